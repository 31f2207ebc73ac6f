/*
 * Builds the main window and runs its life cycle. The constructor creates every control inside its
 * parent and gathers the per-body discs, images, labels and orbits into parallel arrays. It then
 * lays out the panel, view and menus and wires each feature area's handlers. Form_Load runs an
 * opening animation, sets the day range and first plot, and records the starting colours as the
 * defaults that Restore Colors brings back. Form_Resize rescales the drawing units, and
 * Form_Unload sets the shared exit flags before unloading the side windows; the dispatch helpers
 * pick a plot or initialise routine from the ticked options.
 */
#include "main_window/frm_solar.h"

#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_about.h"
#include "main_window/splash.h"
#include "info_print/page_setup.h"
#include "main_window/frm_color.h"
#include "info_print/print_text.h"
#include "moons/frm_moonsjup.h"
#include "orrery/orbital_model.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "shared/general.h"

#include <QDir>
#include <QMenuBar>

using forms::rgb;
using forms::Val;
using namespace GENERAL;

namespace {
// Builds a Ctrl shortcut from one letter; for example, ctrl('T') gives Ctrl+T for the Today menu
// item.
QKeySequence ctrl(char letter) { return QKeySequence(QStringLiteral("Ctrl+%1").arg(QLatin1Char(letter))); }
}  // namespace

frmSolar::frmSolar()
    : forms::Form(QStringLiteral("Orvantis")),
      HScroll1(client(), Qt::Horizontal),
      lbl_date(client(), QStringLiteral("Date")),
      Text1(client(), QStringLiteral("Text1")),
      btn_Now(client(), QStringLiteral("Today")),
      btn_hide(client(), QStringLiteral("Hide Controls")),
      cmd_help(client(), QStringLiteral("Help")),
      btn_test(client(), QStringLiteral("Start")),
      txt_min_dia(client(), QStringLiteral("3")),
      lbl_min_dia(client(), QStringLiteral("Minimum Planet Diameter")),
      txt_step(client(), QStringLiteral("100")),
      lbl_speed(client(), QStringLiteral("Speed")),
      btn_moons(client(), QStringLiteral("Galilean Moons of Jupiter Simulator")),
      Frame_scales(client(), QStringLiteral("Scale Factors")),
      chk_to_scale(Frame_scales, QStringLiteral("Orbits to Scale")),
      txt_scale(Frame_scales, QStringLiteral("2000000")),
      btn_Zoom_In(Frame_scales, QStringLiteral("Zoom  In ")),
      btn_Zoom_Out(Frame_scales, QStringLiteral("Zoom Out")),
      chk_lock_scales(Frame_scales, QStringLiteral("Lock  Scales  Together")),
      chk_planets_to_scale(Frame_scales, QStringLiteral("Planets to Scale")),
      txt_planets_scale(Frame_scales, QStringLiteral("200")),
      btn_Planets_Zoom_In(Frame_scales, QStringLiteral("Larger")),
      btn_Planets_Zoom_Out(Frame_scales, QStringLiteral("Smaller")),
      chk_sun_to_scale(Frame_scales, QStringLiteral("Sun to Scale")),
      Line1(Frame_scales),
      Line2(Frame_scales),
      Line3(Frame_scales),
      Line4(Frame_scales),
      Vscroll_Angle(client(), Qt::Vertical),
      txt_angle(client(), QStringLiteral("90")),
      Hscroll_Rotation(client(), Qt::Horizontal),
      txt_rotation(client(), QStringLiteral("180")),
      frame_Moon_Phase(client(), QStringLiteral("Moon Phase")),
      Picture1(frame_Moon_Phase),
      lbl_loading_images(client(), QStringLiteral("Loading Images...")),
      btn_distraction(client(), QStringLiteral("BOO")),
      Mercury_Orbit(client(), forms::Shape::Oval),
      Venus_Orbit(client(), forms::Shape::Oval),
      Earth_Orbit(client(), forms::Shape::Oval),
      Mars_Orbit(client(), forms::Shape::Oval),
      Jupiter_orbit(client(), forms::Shape::Oval),
      Saturn_orbit(client(), forms::Shape::Oval),
      Uranus_orbit(client(), forms::Shape::Oval),
      Neptune_orbit(client(), forms::Shape::Oval),
      Pluto_orbit(client(), forms::Shape::Oval),
      img_Sun(client()),
      Img_mercury(client()),
      Img_venus(client()),
      img_earth(client()),
      img_luna(client()),
      img_mars(client()),
      img_jupiter(client()),
      img_saturn(client()),
      img_uranus(client()),
      img_neptune(client()),
      img_pluto(client()),
      Sun(client(), forms::Shape::Circle),
      Mercury(client(), forms::Shape::Circle),
      Venus(client(), forms::Shape::Circle),
      Earth(client(), forms::Shape::Circle),
      Luna(client(), forms::Shape::Circle),
      Mars(client(), forms::Shape::Circle),
      Jupiter(client(), forms::Shape::Circle),
      Saturn(client(), forms::Shape::Circle),
      Uranus(client(), forms::Shape::Circle),
      Neptune(client(), forms::Shape::Circle),
      Pluto(client(), forms::Shape::Circle),
      lbl_sun(client(), QStringLiteral("Sun")),
      lbl_mercury(client(), QStringLiteral("Mercury")),
      lbl_venus(client(), QStringLiteral("Venus")),
      lbl_earth(client(), QStringLiteral("Earth")),
      lbl_mars(client(), QStringLiteral("Mars")),
      lbl_jupiter(client(), QStringLiteral("Jupiter")),
      lbl_saturn(client(), QStringLiteral("Saturn")),
      lbl_uranus(client(), QStringLiteral("Uranus")),
      lbl_neptune(client(), QStringLiteral("Neptune")),
      lbl_pluto(client(), QStringLiteral("Pluto")),
      mnu_file(menu_bar(), QStringLiteral("&File")),
      mnu_start(mnu_file, QStringLiteral("&Start/Stop Motion")),
      mnu_today(mnu_file, QStringLiteral("&Today"), ctrl('T')),
      mnu_defaults(mnu_file, QStringLiteral("Restore &Defaults"), ctrl('D')),
      mnu_print(mnu_file, QStringLiteral("&Print..."), ctrl('P')),
      mnu_separate4(mnu_file, QStringLiteral("-")),
      mnu_exit(mnu_file, QStringLiteral("E&xit"), ctrl('Q')),
      mnu_view(menu_bar(), QStringLiteral("&View")),
      mnu_color(mnu_view, QStringLiteral("&Color Selector...")),
      mnu_jupiter(mnu_view, QStringLiteral("Galilean Moons of &Jupiter Simulator..."), ctrl('J')),
      mnu_info(mnu_view, QStringLiteral("Planet &Info")),
      mnu_info_sun(mnu_info, QStringLiteral("&The Sun")),
      mnu_info_mercury(mnu_info, QStringLiteral("Mercur&y")),
      mnu_info_Venus(mnu_info, QStringLiteral("&Venus")),
      mnu_info_earth(mnu_info, QStringLiteral("&Earth")),
      mnu_info_moon(mnu_info, QStringLiteral("   Earth's M&oon")),
      mnu_info_mars(mnu_info, QStringLiteral("&Mars")),
      mnu_info_jupiter(mnu_info, QStringLiteral("&Jupiter")),
      mnu_info_saturn(mnu_info, QStringLiteral("&Saturn")),
      mnu_info_uranus(mnu_info, QStringLiteral("&Uranus")),
      mnu_info_neptune(mnu_info, QStringLiteral("&Neptune")),
      mnu_info_pluto(mnu_info, QStringLiteral("&Pluto")),
      mnu_controls(mnu_view, QStringLiteral("&Hide Controls"), ctrl('H')),
      mnu_clear(mnu_view, QStringLiteral("Clear &Window")),
      mnu_options(menu_bar(), QStringLiteral("&Options")),
      mnu_orbits(mnu_options, QStringLiteral("Show &Orbits"), ctrl('O')),
      mnu_labels(mnu_options, QStringLiteral("Show &Labels"), ctrl('L')),
      mnu_images(mnu_options, QStringLiteral("Show Planet &Images"), ctrl('I')),
      mnu_sun_image(mnu_options, QStringLiteral("     Show &Sun Image")),
      mnu_moon_phase(mnu_options, QStringLiteral("Show &Moon Phase"), ctrl('M')),
      mnu_separate1(mnu_options, QStringLiteral("-")),
      mnu_ec(mnu_options, QStringLiteral("&Earth Center"), ctrl('E')),
      mnu_separate2(mnu_options, QStringLiteral("-")),
      mnu_align_set(mnu_options, QStringLiteral("&Alignment Finder...")),
      mnu_separate3(mnu_options, QStringLiteral("-")),
      mnu_spiro(mnu_options, QStringLiteral("&Spirograph")),
      mnu_spiro_controls(mnu_options, QStringLiteral("Spirograph &Options...")),
      mnu_help(menu_bar(), QStringLiteral("&Help")),
      mnu_tooltip(mnu_help, QStringLiteral("Show &ToolTip Help Windows")),
      mnu_contents(mnu_help, QStringLiteral("&Help Contents")),
      mnu_about(mnu_help, QStringLiteral("&About Orvantis"))
{
    // The four arrays share one index, 0 for Mercury through 9 for Pluto, with the Moon at 3 and
    // the Sun absent. The Moon has no label and no orbit, so those slots are null, and every loop
    // over label or orbit must skip them, as design_view and set_orbit_colour do.
    disc = {&Mercury, &Venus, &Earth, &Luna, &Mars, &Jupiter, &Saturn, &Uranus, &Neptune, &Pluto};
    picture = {&Img_mercury, &Img_venus, &img_earth, &img_luna, &img_mars,
               &img_jupiter, &img_saturn, &img_uranus, &img_neptune, &img_pluto};
    label = {&lbl_mercury, &lbl_venus, &lbl_earth, nullptr, &lbl_mars,
             &lbl_jupiter, &lbl_saturn, &lbl_uranus, &lbl_neptune, &lbl_pluto};
    orbit = {&Mercury_Orbit, &Venus_Orbit, &Earth_Orbit, nullptr,      &Mars_Orbit,
             &Jupiter_orbit, &Saturn_orbit, &Uranus_orbit, &Neptune_orbit, &Pluto_orbit};

    // Form_Load later reads this back colour as the default background that restore_colors returns
    // to.
    setBackColor(forms::sys_button_face);
    // Layout runs before any handler is wired, so values set while designing, such as the angle
    // and rotation scroll bars' positions, find no handler attached yet.
    design_panel();
    design_view();
    design_menus();
    wire_handlers();
    wire_view_options();
    wire_date_entry();
    wire_motion();
    wire_scales();
    wire_view_angle();
    wire_spirograph();
    wire_print();
    wire_menu_commands();
}

void frmSolar::design_panel()
{
    // All positions and sizes are in twips from the client area's top left: left, top, width,
    // height.
    HScroll1.Move(60, 60, 2415, 288);
    HScroll1.setHelpContextID(1050);
    lbl_date.Move(2520, 90, 375, 285);
    Text1.Move(2950, 60, 1200, 288);
    Text1.setHelpContextID(1031);
    btn_Now.Move(4200, 60, 625, 288);
    btn_Now.setHelpContextID(1032);
    btn_hide.Move(4920, 60, 1335, 288);
    btn_hide.setHelpContextID(1033);
    cmd_help.Move(6360, 60, 720, 288);
    cmd_help.setHelpContextID(1000);
    btn_test.Move(7200, 60, 615, 288);
    btn_test.setHelpContextID(1035);
    txt_min_dia.Move(480, 410, 612, 288);
    txt_min_dia.setHelpContextID(1037);
    lbl_min_dia.Move(480, 760, 732, 612);
    txt_step.Move(1320, 410, 615, 288);
    txt_step.setHelpContextID(1038);
    lbl_speed.Move(1320, 760, 612, 252);
    btn_moons.Move(4920, 410, 2900, 288);
    btn_moons.setHelpContextID(1047);

    // The frame's children below are placed relative to the frame itself; Form_Resize moves only
    // the frame's top.
    Frame_scales.Move(5040, 840, 2772, 2148);
    chk_to_scale.Move(240, 240, 1452, 252);
    chk_to_scale.setHelpContextID(1005);
    txt_scale.Move(240, 480, 1332, 288);
    txt_scale.setEnabled(false);
    txt_scale.setHelpContextID(1077);
    btn_Zoom_In.Move(1700, 240, 960, 252);
    btn_Zoom_In.setEnabled(false);
    btn_Zoom_In.setHelpContextID(1078);
    btn_Zoom_Out.Move(1700, 480, 960, 252);
    btn_Zoom_Out.setEnabled(false);
    btn_Zoom_Out.setHelpContextID(1078);
    chk_lock_scales.Move(240, 900, 2412, 200);
    // The lock box gets grey back and white text of its own; set_background in colors.cpp
    // recolours the other three check boxes but not this one.
    chk_lock_scales.setColors(rgb(0x80, 0x80, 0x80), rgb(255, 255, 255));
    chk_lock_scales.setHelpContextID(1082);
    chk_planets_to_scale.Move(240, 1200, 1452, 252);
    chk_planets_to_scale.setHelpContextID(1079);
    txt_planets_scale.Move(240, 1440, 1332, 288);
    txt_planets_scale.setEnabled(false);
    txt_planets_scale.setHelpContextID(1080);
    btn_Planets_Zoom_In.Move(1700, 1200, 960, 252);
    btn_Planets_Zoom_In.setEnabled(false);
    btn_Planets_Zoom_In.setHelpContextID(1081);
    btn_Planets_Zoom_Out.Move(1700, 1440, 960, 252);
    btn_Planets_Zoom_Out.setEnabled(false);
    btn_Planets_Zoom_Out.setHelpContextID(1081);
    chk_sun_to_scale.Move(240, 1800, 1452, 252);
    chk_sun_to_scale.setHelpContextID(1079);
    // A bracket joining the two scale boxes, with a tick at the lock box.
    Line1.setPoints(240, 600, 120, 600);
    Line2.setPoints(120, 1560, 120, 600);
    Line3.setPoints(240, 1560, 120, 1560);
    Line4.setPoints(240, 984, 120, 984);

    // The angle bar runs from 0 to 90 and starts at 90, matching txt_angle's "90". The rotation
    // bar runs from 0 to 360 and starts at 180, matching txt_rotation and the rotation field that
    // Form_Load sets.
    Vscroll_Angle.Move(60, 360, 288, 6852);
    Vscroll_Angle.setMin(0);
    Vscroll_Angle.setMax(90);
    Vscroll_Angle.setValue(90);
    Vscroll_Angle.setLargeChange(5);
    Vscroll_Angle.setHelpContextID(1072);
    txt_angle.Move(60, 7320, 288, 288);
    txt_angle.setHelpContextID(1072);
    Hscroll_Rotation.Move(480, 7320, 5415, 288);
    Hscroll_Rotation.setMin(0);
    Hscroll_Rotation.setMax(360);
    Hscroll_Rotation.setValue(180);
    Hscroll_Rotation.setLargeChange(5);
    Hscroll_Rotation.setHelpContextID(1073);
    txt_rotation.Move(5880, 7320, 408, 288);
    txt_rotation.setHelpContextID(1073);

    frame_Moon_Phase.Move(6360, 4920, 1452, 1572);
    frame_Moon_Phase.setVisible(false);
    frame_Moon_Phase.setHelpContextID(1044);
    Picture1.setStretch(true);
    Picture1.Move(120, 240, 1212, 1212);

    lbl_loading_images.Move(3240, 4800, 1896, 252);
    lbl_loading_images.setBackColor(rgb(255, 255, 0));
    lbl_loading_images.setVisible(false);
    lbl_loading_images.ZOrder(0);
    // Placed at x 100000, far outside the client area, so it is never seen yet still holds the
    // last place in the tab order below.
    btn_distraction.Move(100000, 3600, 615, 495);

    for (forms::Label* l : {&lbl_date, &lbl_min_dia, &lbl_speed, &lbl_loading_images}) l->setBackStyle(1);

    // Tab order of the controls that take the focus.
    const std::initializer_list<QWidget*> tabs = {
        &btn_test,     &HScroll1,         &Text1,      &btn_Now,          &txt_min_dia,  &btn_hide,
        &txt_step,     &chk_sun_to_scale, &txt_planets_scale, &chk_planets_to_scale, &chk_to_scale, &txt_scale,
        &btn_Zoom_In,  &btn_Zoom_Out,     &btn_Planets_Zoom_In, &btn_Planets_Zoom_Out, &chk_lock_scales,
        &btn_moons,    &txt_angle,        &Vscroll_Angle, &Hscroll_Rotation, &txt_rotation, &cmd_help,
        &btn_distraction};
    // Links each widget to the next in list order; previous is null only for the first widget,
    // which has nothing before it.
    QWidget* previous = nullptr;
    for (QWidget* w : tabs) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void frmSolar::design_view()
{
    const QFont small = forms::small_fonts();
    struct DiscDesign {
        forms::Shape* shape;
        forms::Color fill;
    };
    // These fills are the starting disc colours. Form_Load reads them back from the discs into
    // default_colors, so changing one here changes what Restore Colors gives.
    const DiscDesign discs[] = {
        {&Sun, rgb(255, 255, 0)},     {&Mercury, rgb(255, 255, 255)}, {&Venus, rgb(255, 0, 255)},
        {&Earth, rgb(0, 0, 255)},     {&Mars, rgb(255, 0, 0)},        {&Luna, rgb(255, 255, 255)},
        {&Jupiter, rgb(255, 128, 0)}, {&Saturn, rgb(192, 192, 0)},    {&Uranus, rgb(0, 255, 0)},
        {&Neptune, rgb(0, 255, 255)}, {&Pluto, rgb(128, 128, 128)}};
    for (const auto& d : discs) {
        d.shape->setFillStyle(0);
        d.shape->setFillColor(d.fill);
        d.shape->setBorderColor(d.fill);
        // Every disc starts 75 twips square at the origin, 75 being the size_unit that Form_Load
        // sets.
        d.shape->Move(0, 0, 75, 75);
    }
    // The loop skips the Moon's null slot; each orbit is drawn hollow with fill style 1, grey, and
    // hidden at first.
    for (forms::Shape* o : orbit) {
        if (!o) continue;
        o->setFillStyle(1);
        o->setBorderColor(rgb(128, 128, 128));
        o->setVisible(false);
    }
    // Only Mercury's orbit takes the system's application-workspace colour. main_colors::current
    // reads the orbits' colour from it, while Form_Load's default for orbits comes from Mars's
    // orbit, which stays grey.
    Mercury_Orbit.setBorderColor(forms::sys_app_workspace);
    for (forms::Label* l : {&lbl_sun, &lbl_mercury, &lbl_venus, &lbl_earth, &lbl_mars, &lbl_jupiter, &lbl_saturn,
                            &lbl_uranus, &lbl_neptune, &lbl_pluto}) {
        l->setBackStyle(0);
        l->setForeColor(rgb(0, 0, 255));
        l->setFont(small);
        l->setAutoSize(true);
    }
    for (forms::Image* i : {&img_Sun, &Img_mercury, &Img_venus, &img_earth, &img_luna, &img_mars, &img_jupiter,
                            &img_saturn, &img_uranus, &img_neptune, &img_pluto}) {
        i->setStretch(true);
        i->setVisible(false);
    }
}

void frmSolar::design_menus()
{
    // Labels start shown, and the Sun image option starts ticked but disabled.
    mnu_labels.setChecked(true);
    mnu_sun_image.setChecked(true);
    mnu_sun_image.setEnabled(false);
    // Help Contents uses page 1000, the same page as the Help button and the window itself.
    mnu_contents.HelpContextID = 1000;
    // F1 while a menu is open explains the menus.
    menu_bar().setProperty(forms::help_context_property, 1110);
}

// The info menu items are wired by wire_info_requests, between the other commands and About.
void frmSolar::wire_handlers()
{
    cmd_help.Click = [this] { cmd_help_Click(); };
    mnu_contents.Click = [this] { mnu_contents_Click(); };
    mnu_exit.Click = [this] { mnu_exit_Click(); };
    mnu_orbits.Click = [this] { mnu_orbits_Click(); };
    mnu_align_set.Click = [this] { mnu_align_set_Click(); };
    wire_info_requests();
    mnu_about.Click = [this] { mnu_about_Click(); };
}

// ---- Life cycle

void frmSolar::Form_Load()
{
    // A close requested before loading finishes skips the whole setup.
    if (exit_requested) return;
    forms::DoEvents();
    // The help file is Orvantis.hlp in app_path, written with the platform's separators.
    forms::App().HelpFile = QDir::toNativeSeparators(app_path + QStringLiteral("/Orvantis.hlp"));
    help_context = 1000;
    setHelpContextID(help_context);
    rotation = 180;
    size_unit = 75;
    orbit_unit = 75;

    // The opening animation grows the window from its centre, before it shows.
    opening_animation = true;
    // Starting from 2000 x 1300 twips, each of ten steps moves the corner 300 up and left and
    // grows both sides by 600. The centre stays put, and the window ends at 8000 x 7300.
    setHeight(1300);
    setWidth(2000);
    for (int i = 0; i < 10; ++i) {
        setLeft(Left() - 300);
        setTop(Top() - 300);
        setHeight(Height() + 600);
        setWidth(Width() + 600);
        forms::DoEvents();
    }
    // The flag is cleared only after the ten steps; while it is set, Form_Resize returns at once,
    // so neither the minimum sizes nor the re-initialise interfere with the animation.
    opening_animation = false;

    // The window is then centred on the screen at its final size.
    setLeft(forms::Screen::Width() / 2 - Width() / 2);
    setTop(forms::Screen::Height() / 2 - Height() / 2);
    forms::DoEvents();
    // The date box starts with the current date and time in the general form; a text that does not
    // convert makes the day number 0.
    Text1.setText(platform::general_date(platform::now()));
    forms::DoEvents();

    // The model's day range is given to the scroll bar before its value is set from the rounded
    // day number.
    HScroll1.setMax(static_cast<int>(orbital_model::max_day_number));
    HScroll1.setMin(static_cast<int>(orbital_model::min_day_number));
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(7);
    day_number = orbital_model::text_to_day_number(Text1.Text()).value_or(0);
    HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    plot();
    images_loaded = false;
    Initialize();
    forms::DoEvents();
    // The orbits option is unticked first and then its handler runs, so the handler always starts
    // from an unticked state.
    mnu_orbits.setChecked(false);
    mnu_orbits_Click();
    Show();

    // Fourteen entries, in the order restore_colors reads them: Sun, Mercury, Venus, Earth, Mars,
    // Moon, then Jupiter to Pluto (0 to 10), background (11), labels taken from Mars's label (12)
    // and orbits taken from Mars's orbit (13).
    default_colors = {Sun.FillColor(),     Mercury.FillColor(), Venus.FillColor(),   Earth.FillColor(),
                      Mars.FillColor(),    Luna.FillColor(),    Jupiter.FillColor(), Saturn.FillColor(),
                      Uranus.FillColor(),  Neptune.FillColor(), Pluto.FillColor(),   BackColor(),
                      lbl_mars.ForeColor(), Mars_Orbit.BorderColor()};
    alignment_color = forms::qb_color(12);
    // The side windows count as not yet loaded.
    alignments_loaded = spiro_loaded = info_loaded = false;

    // The tooltip menu tick follows the stored setting.
    tooltip_setting = stored_tooltip_setting();
    mnu_tooltip.setChecked(tooltips_on_for(tooltip_setting));
    // Also loads the colour selector and the moons window, hidden.
    set_tool_tip_text();
}

void frmSolar::Form_Resize()
{
    // Nothing is resized during the opening animation or while WindowState is 1.
    if (opening_animation || WindowState() == 1) return;
    // The border is the outer height minus the client height, so the checks below limit the client
    // area rather than the frame.
    const float border = Height() - ScaleHeight();
    // The client area keeps at least 3600 twips of height, and the window at least 8000 of width.
    if (Height() < border + 3600) setHeight(border + 3600);
    if (Width() < 8000) setWidth(8000);
    // Both units scale with the client height, 75 at 6800 twips; a client 5440 high gives 5440 *
    // 75 / 6800 = 60.
    const auto unit = static_cast<std::int16_t>(forms::round_even(ScaleHeight() * 75 / 6800));
    orbit_unit = unit;
    size_unit = unit;
    // A window at least 10900 wide puts the scale frame at 80, level with the top row; a narrower
    // one drops it to 750, below the top buttons.
    Frame_scales.setTop(Width() >= 10900 ? 80 : 750);
    forms::DoEvents();
    // The bottom row sits 400 twips above the client's bottom edge, and the angle bar stretches
    // down to 5 twips above txt_angle.
    const float bottom_row = Height() - 400 - border;
    Hscroll_Rotation.setTop(bottom_row);
    txt_rotation.setTop(bottom_row);
    txt_angle.setTop(bottom_row);
    Vscroll_Angle.setHeight(txt_angle.Top() - Vscroll_Angle.Top() - 5);
    // The current mode is re-initialised with the new units, and the window is then cleared.
    reinit_current_mode();
    lbl_loading_images.setTop(Height() / 3 * 2);
    lbl_loading_images.setLeft(Width() / 2 - lbl_loading_images.Width() / 2);
    Cls();
}

// Pending events run first, so the focus lands on the date box after activation has settled.
void frmSolar::Form_Activate()
{
    forms::DoEvents();
    Text1.setFocus(Qt::OtherFocusReason);
}

// The order matters. exit_requested and motion_running are set before DoEvents, so loops running
// in pending events see them and stop. app_closing is set only after that, so each side window's
// Form_Unload, which cancels while app_closing is false, now lets its unload go through.
void frmSolar::Form_Unload(int& /*cancel*/)
{
    exit_requested = true;
    motion_running = false;
    forms::DoEvents();
    app_closing = true;
    forms::unload<frm_Color>();
    forms::unload<frm_alignments>();
    forms::unload<frm_Moonsjup>();
    forms::unload<frm_info>();
    forms::unload<frm_spiro>();
    forms::unload<Splash>();
    forms::unload<Page_Setup>();
    forms::unload<frm_WordWrap>();
    forms::unload<frmAbout>();
    forms::unload<frm_graph>();
}

// Motion stops and pending events run before exit_requested is set and the window unloads;
// Form_Unload then sets the same flags again.
void frmSolar::mnu_exit_Click()
{
    motion_running = false;
    forms::DoEvents();
    exit_requested = true;
    Unload();
}

// ---- Help

void frmSolar::cmd_help_Click() { forms::send_help_key(*this); }

// The focus moves to the Help button first, so the help key goes out with that button focused, and
// its context is 1000.
void frmSolar::mnu_contents_Click()
{
    cmd_help.setFocus(Qt::OtherFocusReason);
    forms::DoEvents();
    forms::send_help_key(*this);
}

// ---- Dispatch

void frmSolar::redraw_current_mode()
{
    // Spirograph mode draws lines; otherwise redraw_view_mode chooses a plot from the Earth-centre
    // and images options.
    if (mnu_spiro.Checked())
        plot_lines();
    else
        redraw_view_mode();
}

// Four cases: Earth centre with images uses pic_plot_EC, Earth centre alone uses plot_EC, images
// alone use pic_plot, and neither uses plot.
void frmSolar::redraw_view_mode()
{
    if (mnu_ec.Checked()) {
        if (mnu_images.Checked())
            pic_plot_EC();
        else
            plot_EC();
    } else if (mnu_images.Checked()) {
        pic_plot();
    } else {
        plot();
    }
}

// Unlike redraw_view_mode, without Earth centre this always uses plot, even when images are
// ticked.
void frmSolar::redraw_by_center()
{
    if (!mnu_ec.Checked())
        plot();
    else if (mnu_images.Checked())
        pic_plot_EC();
    else
        plot_EC();
}

// The choice goes by the images_on field rather than the images menu tick, and then by the
// Earth-centre option.
void frmSolar::reinit_current_mode()
{
    if (images_on) {
        if (mnu_ec.Checked())
            initialize_images_EC();
        else
            initialize_images();
    } else if (mnu_ec.Checked()) {
        initialize_EC();
    } else {
        Initialize();
    }
}
