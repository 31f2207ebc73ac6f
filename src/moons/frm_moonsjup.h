#pragma once
// The moons window "Galilean Moons Simulator": Jupiter's four large moons
// for a local date and time, seen from Jupiter's north pole and from Earth.
//
// Split by concern: frm_moonsjup.cpp holds the design, the life cycle and the
// layout; moons_views.cpp the drawing and the view controls; moons_time.cpp
// the date, time, zone and motion; zone_settings.cpp the zone list and
// Timezone.ini.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/motion.h"

#include <array>
#include <optional>
#include <cstdint>

class frm_Moonsjup final : public forms::Form {
public:
    frm_Moonsjup();

    // ---- Controls
    forms::Label lbl_speed;
    forms::TextBox txt_step2;
    forms::ScrollBar HScroll1;  // date: days from 25 August 1996
    forms::TextBox txt_date;
    forms::Button btn_Today;
    forms::Button btn_test2;
    forms::Button btn_exit;
    forms::Label Label2;
    forms::TextBox txt_moon_size;
    forms::ScrollBar HScroll2;  // time: minutes after midnight
    forms::TextBox txt_time;
    forms::Button btn_Now;
    forms::Button Command2;
    forms::Button btn_print;
    forms::Label Label1;
    forms::TextBox txt_time_zone;
    forms::CheckBox chk_DST;
    forms::ComboBox cmb_time_zone;
    forms::PictureBox Picture1;  // from Jupiter's north pole
    forms::ScrollBar VScroll1;
    forms::TextBox txt_angle;
    forms::PictureBox Picture2;  // from Earth
    forms::TextBox txt_angle2;
    forms::CheckBox chk_labels;
    forms::CheckBox chk_orbits;
    forms::CheckBox chk_mirror;

    // ---- The north-pole view (bottom to top)
    forms::Shape Shp_Io_Orbit, Shp_Europa_Orbit, Shp_Ganymede_Orbit, Shp_Callisto_Orbit;
    forms::Shape shp_Jupiter;
    forms::Shape IO, Europa, Ganymede, Callisto;
    forms::Label lbl_Io, lbl_Europa, lbl_Ganymede, lbl_Callisto, lbl_jupiter2;
    // ---- The Earth view
    forms::Shape shp_io_orbit_2, Shp_Europa_Orbit_2, Shp_Ganymede_Orbit_2, Shp_Callisto_Orbit_2;
    forms::Shape Shp_jupiter_2;
    forms::Shape IO_2, Europa_2, Ganymede_2, Callisto_2;

    // By moon index 1 to 4 (0 unused).
    std::array<forms::Shape*, 5> pole_moon{};
    std::array<forms::Shape*, 5> earth_moon{};
    std::array<forms::Shape*, 5> pole_orbit{};
    std::array<forms::Shape*, 5> earth_orbit{};
    std::array<forms::Label*, 5> moon_label{};

    // ---- Model and view state (indices 1 to 4 used)
    std::int16_t no_redraw = 0;
    float dst_hours = 0;
    std::array<float, 11> moon_orbit_radius{};
    std::array<float, 11> moon_eccentricity{};
    std::array<double, 11> moon_angle{};
    std::array<float, 11> moon_theta{};
    float pole_view_angle = 90;
    std::array<float, 11> pole_view_tilt{};
    std::array<float, 11> earth_view_tilt{};
    float pole_view_width = 0, pole_view_height = 0, pole_view_half_width = 0, pole_view_half_height = 0;
    float earth_view_width = 0, earth_view_height = 0, earth_view_half_width = 0, earth_view_half_height = 0;
    float moon_size = 75, moon_radius = 37.5f;
    std::int16_t mirror_sign = 1;
    float jupiter_radius_km = 0, jupiter_diameter_km = 0;
    float km_per_twip = 0;
    std::int16_t moons_border_height = 0;

    // ---- Date, time and motion state
    float day_offset = 0;
    float minute_of_day = 0;
    float step_minutes = 30;
    bool moons_running = false;

    // ---- Public procedures
    // Starts the moons' motion, or makes the running one go on from the time
    // shown; never nests (forms::Motion).
    void Automatic2();
    void cmb_loader();

    // ---- Handlers: views
    void VScroll1_Change();
    void VScroll1_Scroll();
    void txt_angle_KeyPress(int& key_ascii);
    void txt_angle_LostFocus();
    void txt_angle2_KeyPress(int& key_ascii);
    void txt_angle2_LostFocus();
    void Picture2_Click();
    void txt_moon_size_KeyPress(int& key_ascii);
    void txt_moon_size_LostFocus();
    void chk_labels_Click();
    void chk_orbits_Click();
    void chk_mirror_Click();

    // ---- Handlers: date, time, zone and motion
    void HScroll1_Change();
    void HScroll1_Scroll();
    void HScroll2_Change();
    void HScroll2_Scroll();
    void btn_Today_Click();
    void btn_Now_Click();
    void txt_date_KeyPress(int& key_ascii);
    void txt_date_LostFocus();
    void txt_time_KeyPress(int& key_ascii);
    void txt_time_LostFocus();
    void txt_time_zone_KeyPress(int& key_ascii);
    void txt_time_zone_LostFocus();
    void cmb_time_zone_Click();
    void chk_DST_Click();
    void txt_step2_KeyPress(int& key_ascii);
    void txt_step2_LostFocus();
    void btn_test2_Click();
    void Command2_Click();
    void btn_exit_Click();
    // Printing (info_print/print_request.cpp)
    void btn_print_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void design();
    void design_views();
    void wire_handlers();

    void plot_moons();
    // The drawing rules shared by the load, the resize and the tilt controls.
    void lay_out_oval(forms::Shape& oval, float radius_km, float tilt, float view_width, float view_height);
    void lay_out_jupiter(forms::Shape& marker, float view_width, float view_height);
    void lay_out_pole_orbits();
    void lay_out_earth_orbits();
    void place_jupiter_label();
    void store_view_sizes();
    void clamp_tilt_box(forms::TextBox& box);
    // A box's number above `most` or below 0: the message, then the reset text.
    void keep_within(forms::TextBox& box, const QString& what, int most, const QString& reset);
    void apply_moon_size();
    void check_moon_size(int most, const QString& reset);

    // The bars' values written into the date and time boxes.
    void show_bar_date();
    void show_bar_time();
    // The date part of "Now".
    void set_today();
    // False when the text could not be read (the date or time is then now's).
    bool typed_date();
    bool typed_time();
    void speed_box();
    bool moons_pass();
    forms::Motion motion_{*this};

    void read_timezone_ini();
    void write_timezone_ini();
    // The list index to keep: none (-1) once the user has typed over the entry.
    int zone_list_index() const;
    // The zone box's text for the entry the list shows ("+0" for none).
    QString entry_offset_text() const;
    // The number in the zone box when it is an offset of this world.
    std::optional<double> zone_offset() const;
    // An offset outside the world's: the message, then the entry's offset.
    void check_zone_offset();
    // The Earth-view tilt in its box when within 0 to 90; else the last one.
    float earth_tilt() const;
    // One message for a file that cannot be read or created, however often.
    void report_read_trouble(const QString& message);
    bool read_trouble_reported_ = false;
    bool save_trouble_reported_ = false;

    bool loading_ = false;
};
