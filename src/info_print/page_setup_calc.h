#pragma once
// The page calculation of the page setup window: where the image goes on the
// sheet and how large, from the window's boxes and the printer's sheet.
// Free of widgets, so it tests without a window or a printer.

#include <QString>
#include <cstdint>
#include <optional>

namespace page_setup_calc {

struct Inputs {
    bool fit_to_page = false;  // "Fit to Page"
    bool center = false;       // "Center on Page"
    QString percent_text;      // txt_percent
    QString top_margin_text;   // txt_top_margin, inches
    QString left_margin_text;  // txt_left_margin, inches
    int sheet_width = 0;       // twips, whole sheet, current orientation
    int sheet_height = 0;
    double print_width_twips = 0;  // the object at 100 %
    double print_height_twips = 0;
};

struct Result {
    // Which of the boxes (and their spinners) take input.
    bool percent_enabled = true;
    bool top_margin_enabled = true;
    bool left_margin_enabled = true;
    // The scale box's new text, when the calculation rewrote it.
    std::optional<QString> percent_text;

    float print_scale_pct = 0;
    float object_width = 0, object_height = 0;
    float page_image_width = 0, page_image_height = 0;
    float page_image_x = 0, page_image_y = 0;
    std::int16_t page_top_margin = 0, page_left_margin = 0;

    // False when a margin did not fit its 16 bits: the values up to the
    // image size stand, the margins and the position were not computed.
    bool complete = true;
};

Result calculate(const Inputs& in);

// A margin box's inches as whole twips; nothing when it does not fit 16 bits.
std::optional<std::int16_t> margin_twips(const QString& box_text);
// A margin as its box writes it: inches with two decimals, more when two do not give it back.
QString margin_text(std::int16_t twips);

// The spinners: the box's text after a click on the down or the up arrow.
QString margin_down(const QString& box_text);
QString margin_up(const QString& box_text);

}  // namespace page_setup_calc
