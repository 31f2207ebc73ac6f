#pragma once
// The main window: the orrery view and the control panel around it.
//
// The class is split by concern: frm_solar.cpp holds the design and the life
// cycle; the view procedures live in orrery/, the handlers of the panel and
// the menus in the other files of this folder.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/menu.h"
#include "forms/motion.h"
#include "platform/picture_clip.h"

#include <array>
#include <cstdint>

class frmSolar final : public forms::Form {
public:
    frmSolar();

    // ---- Panel controls
    forms::ScrollBar HScroll1;
    forms::Label lbl_date;
    forms::TextBox Text1;
    forms::Button btn_Now;
    forms::Button btn_hide;
    forms::Button cmd_help;
    forms::Button btn_test;
    forms::TextBox txt_min_dia;
    forms::Label lbl_min_dia;
    forms::TextBox txt_step;
    forms::Label lbl_speed;
    forms::Button btn_moons;
    forms::Frame Frame_scales;
    forms::CheckBox chk_to_scale;
    forms::TextBox txt_scale;
    forms::Button btn_Zoom_In;
    forms::Button btn_Zoom_Out;
    forms::CheckBox chk_lock_scales;
    forms::CheckBox chk_planets_to_scale;
    forms::TextBox txt_planets_scale;
    forms::Button btn_Planets_Zoom_In;
    forms::Button btn_Planets_Zoom_Out;
    forms::CheckBox chk_sun_to_scale;
    forms::Line Line1, Line2, Line3, Line4;
    forms::ScrollBar Vscroll_Angle;
    forms::TextBox txt_angle;
    forms::ScrollBar Hscroll_Rotation;
    forms::TextBox txt_rotation;
    forms::Frame frame_Moon_Phase;
    forms::Image Picture1;
    // The grid of Moon phases that Picture1 shows one cell of (never shown itself).
    platform::PictureClip MoonClip;
    forms::Label lbl_loading_images;
    forms::Button btn_distraction;

    // ---- Drawn items of the view (bottom to top)
    forms::Shape Mercury_Orbit, Venus_Orbit, Earth_Orbit, Mars_Orbit, Jupiter_orbit, Saturn_orbit, Uranus_orbit,
        Neptune_orbit, Pluto_orbit;
    forms::Image img_Sun, Img_mercury, Img_venus, img_earth, img_luna, img_mars, img_jupiter, img_saturn,
        img_uranus, img_neptune, img_pluto;
    forms::Shape Sun, Mercury, Venus, Earth, Luna, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto;
    forms::Label lbl_sun, lbl_mercury, lbl_venus, lbl_earth, lbl_mars, lbl_jupiter, lbl_saturn, lbl_uranus,
        lbl_neptune, lbl_pluto;

    // ---- Menus
    forms::MenuItem mnu_file, mnu_start, mnu_today, mnu_defaults, mnu_print, mnu_separate4, mnu_exit;
    forms::MenuItem mnu_view, mnu_color, mnu_jupiter, mnu_info;
    forms::MenuItem mnu_info_sun, mnu_info_mercury, mnu_info_Venus, mnu_info_earth, mnu_info_moon, mnu_info_mars,
        mnu_info_jupiter, mnu_info_saturn, mnu_info_uranus, mnu_info_neptune, mnu_info_pluto;
    forms::MenuItem mnu_controls, mnu_clear;
    forms::MenuItem mnu_options, mnu_orbits, mnu_labels, mnu_images, mnu_sun_image, mnu_moon_phase, mnu_separate1,
        mnu_ec, mnu_separate2, mnu_align_set, mnu_separate3, mnu_spiro, mnu_spiro_controls;
    forms::MenuItem mnu_help, mnu_tooltip, mnu_contents, mnu_about;

    // ---- Layout state shared by the four views (twips unless said)
    float sun_x = 0, sun_y = 0;
    float center_x = 0, center_y = 0;
    float orbit_scale = 0;  // km per twip, orbits to scale
    std::int16_t orbit_unit = 75, size_unit = 75;
    std::array<float, 10> orbit_radius{};
    std::array<float, 10> orbit_km{};
    std::array<float, 10> diameter_km{};
    float view_angle = 90;  // degrees
    std::int16_t rotation = 180;
    float moon_phase_index = 0;
    bool images_loaded = false;
    // The program's folder and a separator, where the body pictures are read from.
    QString image_path;

    // The discs, pictures, labels and orbits by body index (nullptr where a body has none).
    std::array<forms::Shape*, 10> disc{};
    std::array<forms::Image*, 10> picture{};
    std::array<forms::Label*, 10> label{};
    std::array<forms::Shape*, 10> orbit{};

    // ---- Dispatch
    void redraw_current_mode();
    // Without the spirograph case.
    void redraw_view_mode();
    // By "&Earth Center" alone (pictures on: the Earth-centred picture placement).
    void redraw_by_center();
    void reinit_current_mode();

    // ---- Views (orrery/)
    void Initialize();
    void plot();
    void initialize_EC();
    void plot_EC();
    void initialize_images();
    void pic_plot();
    void initialize_images_EC();
    void pic_plot_EC();
    void Moon_Calc();
    void Load_Images();
    void plot_lines();

    // ---- Alignment search (analysis/alignments.cpp)
    void alignments();
    double last_alignment_day = 0;  // the day of the search before

    // ---- Handlers
    void HScroll1_Change();
    void HScroll1_Scroll();
    void btn_Now_Click();
    void mnu_today_Click();
    void Text1_KeyPress(int& key_ascii);
    void Text1_LostFocus();

    void btn_test_Click();
    void mnu_start_Click();
    // What every Start/Stop control does (the button adds hiding "Loading Images...").
    // Returns when the motion it started has ended, or at once when another
    // window's motion was running and the two now run side by side.
    void start_or_stop_motion();
    // Starts the motion at the date bar's day and the speed box's speed, or
    // makes the running motion go on from there at that speed; never nests.
    void Automatic();
    float motion_step = 1;  // days per pass
    void txt_step_KeyPress(int& key_ascii);
    void txt_step_LostFocus();

    // Scale factors and zoom
    void btn_Zoom_In_Click();
    void btn_Zoom_Out_Click();
    void btn_Planets_Zoom_In_Click();
    void btn_Planets_Zoom_Out_Click();
    void chk_to_scale_Click();
    void chk_planets_to_scale_Click();
    void chk_sun_to_scale_Click();
    void chk_lock_scales_Click();
    void txt_scale_Change();
    void txt_scale_KeyPress(int& key_ascii);
    void txt_scale_LostFocus();
    void txt_planets_scale_Change();
    void txt_planets_scale_KeyPress(int& key_ascii);
    void txt_planets_scale_LostFocus();
    void txt_min_dia_KeyPress(int& key_ascii);
    void txt_min_dia_LostFocus();
    void check_min_dia();

    // View angle and rotation
    void Vscroll_Angle_Change();
    void Vscroll_Angle_Scroll();
    void txt_angle_KeyPress(int& key_ascii);
    void txt_angle_LostFocus();
    void Hscroll_Rotation_Change();
    void Hscroll_Rotation_Scroll();
    void txt_rotation_KeyPress(int& key_ascii);
    void txt_rotation_LostFocus();

    void cmd_help_Click();
    void mnu_contents_Click();
    void mnu_exit_Click();

    void mnu_orbits_Click();
    void mnu_labels_Click();
    void mnu_images_Click();
    void mnu_sun_image_Click();
    void mnu_moon_phase_Click();
    void mnu_ec_Click();
    void img_Sun_DblClick();
    void img_earth_DblClick();

    void btn_moons_Click();
    void mnu_jupiter_Click();
    void mnu_align_set_Click();
    void mnu_about_Click();

    // Information requests (info_requests.cpp)
    void lbl_sun_DblClick();
    void lbl_mercury_DblClick();
    void lbl_venus_DblClick();
    void lbl_earth_DblClick();
    void lbl_mars_DblClick();
    void lbl_jupiter_DblClick();
    void lbl_saturn_DblClick();
    void lbl_uranus_DblClick();
    void lbl_neptune_DblClick();
    void lbl_pluto_DblClick();
    void mnu_info_sun_Click();
    void mnu_info_mercury_Click();
    void mnu_info_Venus_Click();
    void mnu_info_earth_Click();
    void mnu_info_moon_Click();
    void mnu_info_mars_Click();
    void mnu_info_jupiter_Click();
    void mnu_info_saturn_Click();
    void mnu_info_uranus_Click();
    void mnu_info_neptune_Click();
    void mnu_info_pluto_Click();

    // Spirograph mode (analysis/spirograph_mode.cpp)
    void mnu_spiro_Click();
    void mnu_spiro_controls_Click();
    void set_up_spirograph();
    // The view as it was before the mode, put back when it ends.
    bool spiro_saved_ec = false, spiro_saved_orbits = false, spiro_saved_labels = false;
    bool spiro_saved_images = false, spiro_saved_moon_phase = false;
    float spiro_saved_planets_scale = 0, spiro_saved_min_dia = 0;
    std::int16_t spiro_saved_lock_scales = 0, spiro_saved_planets_to_scale = 0, spiro_saved_sun_to_scale = 0;
    // Printing (info_print/print_request.cpp)
    void mnu_print_Click();
    void lbl_min_dia_DblClick();
    void lbl_speed_DblClick();

    // Menu commands and the control panel
    void btn_hide_Click();
    void mnu_controls_Click();
    void mnu_clear_Click();
    void mnu_defaults_Click();
    void mnu_color_Click();
    void mnu_tooltip_Click();
    // Applies the check mark of "Show &ToolTip Help Windows" to every window's tooltips and stores it.
    void set_tool_tip_text();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void design_panel();
    void design_view();
    void design_menus();
    void wire_handlers();
    // Date entry
    void wire_date_entry();
    void pass_on_scrolled_date();
    bool take_typed_date();
    void copy_date_to_side_windows();
    // Automatic motion
    void wire_motion();
    bool take_speed();
    bool motion_begin();
    bool motion_pass();
    bool motion_goes_on();
    forms::Motion motion_{*this};
    double motion_end_ = 0;
    double motion_pass_step_ = 0;
    // Scale factors and zoom
    void wire_scales();
    void check_scale_limits(forms::TextBox& box);
    void copy_locked_scale(forms::TextBox& from);
    void scale_box_KeyPress(forms::TextBox& box, const forms::CheckBox& to_scale, int& key_ascii);
    enum class Zoom { orbits_in, orbits_out, planets_in, planets_out };
    void zoom(Zoom z);
    void reinit_with_orbits_off();
    void hide_orbits_wider_than_the_window();
    void show_orbits_narrower_than_the_window();
    // View angle and rotation
    void wire_view_angle();
    void take_typed_angle();
    void take_typed_rotation();
    // The layouts' shared start: the frames and the centre (steps of every layout).
    void place_frames_and_centre();

    // ---- Steps shared by the Earth-centred and picture views (orrery/view_steps.cpp)
    struct LayoutScales {
        double planet_scale = 0;  // km per twip; 0 when the box holds no usable scale
        double min_size = 0;      // twips
        bool orbits_to_scale = false;
        bool planets_to_scale = false;
        bool sun_to_scale = false;
    };
    LayoutScales read_layout_scales();
    // A body's table values, orbit radius and size (returned, twips).
    double lay_out_body(int i, const LayoutScales& s);
    double sun_size(const LayoutScales& s) const;
    static double picture_size(int i, double size);
    void size_orbit_ellipse(int i);
    // A planet (and its label) on its orbit around (sun_x, sun_y); returns its longitude.
    double place_around_sun(int i, forms::Item& body);
    // The Moon around (x, y), and its phase when shown.
    void place_moon(forms::Item& moon, double x, double y, double earth_longitude);
    // The Sun as seen from the Earth at the centre, with its label; sets sun_x, sun_y.
    void place_sun_seen_from_earth(forms::Item& sun, double earth_longitude);
    void centre_orbits_on_sun();
    forms::Item& body_item(int i, bool pictures);
    // The picture layouts' start: the Sun's choice, pending events, the boxes, frames and centre.
    LayoutScales begin_picture_layout();
    // The Earth-centred layouts after the centre: every disc or picture sized, the Earth's centred.
    void size_earth_centred_bodies(const LayoutScales& s, bool pictures);
    // The Earth-centred placements, of the discs or the pictures, up to the date box; false
    // when the spirograph trail draws instead.
    bool place_earth_centred(bool pictures);
    void show_sun_picture(bool picture);

    void wire_view_options();
    void wire_print();
    void design_moon_phase();
    void wire_info_requests();
    void request_info(const QString& body);

    // Spirograph mode
    void wire_spirograph();
    void enter_spirograph();
    void leave_spirograph();
    // The controls the mode locks, enabled or not.
    void enable_spirograph_locks(bool on);

    void wire_menu_commands();
    // Hides or shows the less used controls; true when they are shown now.
    bool toggle_control_panel();

    // The tooltip choice as stored, and whether a start shows tooltips for it.
    static QString stored_tooltip_setting();
    static bool tooltips_on_for(const QString& setting);
    // A choice the store would lose is told once, again only after a save that worked.
    bool tooltip_save_trouble_told_ = false;
};
