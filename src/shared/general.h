#pragma once
// The program's shared variables, in one module.

#include "forms/color.h"

#include <QString>
#include <array>

struct PrintRequest {
    QString print_source;  // "form" or "picture"
    double print_width_twips = 0;
    double print_height_twips = 0;
    quintptr print_hwnd = 0;
    quintptr print_hdc = 0;
    int print_src_x = 0;
    int print_src_y = 0;
    int print_width_px = 0;
    int print_height_px = 0;
};

// Where the page calculation put the image on the sheet, twips; read by the page print.
struct PageLayout {
    float print_scale_pct = 0;
    float object_width = 0, object_height = 0;
    float page_image_width = 0, page_image_height = 0;
    float page_image_x = 0, page_image_y = 0;
};

namespace GENERAL {

// The simulated date: days since 25 August 1996.
inline double day_number = 0;

inline bool motion_running = false;
inline bool exit_requested = false;
inline bool app_closing = false;
inline bool images_on = false;
inline bool spiro_loaded = false;
inline bool alignments_loaded = false;
inline bool info_loaded = false;
inline bool opening_animation = false;
inline bool print_with_controls = false;
inline int min_dia_clicks = 0;
inline int speed_clicks = 0;

// Design colours saved at start: the eleven discs (Sun, Mercury, Venus,
// Earth, Mars, Moon, Jupiter, Saturn, Uranus, Neptune, Pluto), then the
// background, the labels and the orbits.
inline std::array<forms::Color, 14> default_colors{};
inline forms::Color alignment_color = forms::rgb(255, 0, 0);
// The next alignment search adds no list line / counts as new on an unchanged date.
inline bool skip_alignment_entry = false;
inline bool new_alignment_search = false;

inline QString info_body;
inline PrintRequest print_request;
inline PageLayout page_layout;
inline QString app_path;
inline int help_context = 1000;
inline QString tooltip_setting;

// Back to the values of a program start (tests run several starts in one process).
void reset();

}  // namespace GENERAL
