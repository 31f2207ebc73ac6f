/*
 * Builds and runs the Galilean moons window. The constructor creates every control on the client
 * area or on one of the two picture boxes, then fills the pointer arrays indexed 1 to 4 that later
 * loops use. It also sets positions in twips, colours and help IDs, and wires each control event
 * to its handler. Form_Load fills the model state (scale, orbit radii from moon_model and tilts),
 * lays out both views, reads the zone settings and sets the date and time to now, with loading_
 * holding off Form_Resize until it finishes. Form_Resize pins the width, stretches the north-pole
 * view with the height and lays everything out again. Closing saves the zone settings and only
 * hides the window unless the program is closing, and the motion hooks run moons_pass for each
 * step.
 */
#include "moons/frm_moonsjup.h"

#include "forms/app.h"
#include "moons/moon_model.h"
#include "orrery/orbital_model.h"
#include "shared/general.h"

using forms::rgb;

namespace {
const forms::Color red = rgb(255, 0, 0), yellow = rgb(255, 255, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255);
}  // namespace

frm_Moonsjup::frm_Moonsjup()
    : forms::Form(QStringLiteral("Galilean Moons Simulator")),
      lbl_speed(client(), QStringLiteral("Speed")),
      txt_step2(client(), QStringLiteral("30")),
      HScroll1(client(), Qt::Horizontal),
      txt_date(client(), QStringLiteral("1/1/00")),
      btn_Today(client(), QStringLiteral("Today")),
      btn_test2(client(), QStringLiteral("Start")),
      btn_exit(client(), QStringLiteral("Exit")),
      Label2(client(), QStringLiteral("Moon Size")),
      txt_moon_size(client(), QStringLiteral("5")),
      HScroll2(client(), Qt::Horizontal),
      txt_time(client(), QStringLiteral("12:00:00 AM")),
      btn_Now(client(), QStringLiteral("Now")),
      Command2(client(), QStringLiteral("Help")),
      btn_print(client(), QStringLiteral("Print")),
      Label1(client(), QStringLiteral("GMT")),
      txt_time_zone(client(), QStringLiteral("+0")),
      chk_DST(client(), QStringLiteral("DST")),
      cmb_time_zone(client(), true),
      Picture1(client()),
      VScroll1(client(), Qt::Vertical),
      txt_angle(client(), QStringLiteral("90")),
      Picture2(client()),
      txt_angle2(Picture2, QStringLiteral("3")),
      chk_labels(client(), QStringLiteral("Show Labels")),
      chk_orbits(client(), QStringLiteral("Show Orbits")),
      chk_mirror(client(), QStringLiteral("Telescope  View  ( Left - Right  Reversed )")),
      Shp_Io_Orbit(Picture1, forms::Shape::Oval),
      Shp_Europa_Orbit(Picture1, forms::Shape::Oval),
      Shp_Ganymede_Orbit(Picture1, forms::Shape::Oval),
      Shp_Callisto_Orbit(Picture1, forms::Shape::Oval),
      shp_Jupiter(Picture1, forms::Shape::Circle),
      IO(Picture1, forms::Shape::Circle),
      Europa(Picture1, forms::Shape::Circle),
      Ganymede(Picture1, forms::Shape::Circle),
      Callisto(Picture1, forms::Shape::Circle),
      lbl_Io(Picture1, QStringLiteral("Io")),
      lbl_Europa(Picture1, QStringLiteral("Europa")),
      lbl_Ganymede(Picture1, QStringLiteral("Ganymede")),
      lbl_Callisto(Picture1, QStringLiteral("Callisto")),
      lbl_jupiter2(Picture1, QStringLiteral("Jupiter")),
      shp_io_orbit_2(Picture2, forms::Shape::Oval),
      Shp_Europa_Orbit_2(Picture2, forms::Shape::Oval),
      Shp_Ganymede_Orbit_2(Picture2, forms::Shape::Oval),
      Shp_Callisto_Orbit_2(Picture2, forms::Shape::Oval),
      Shp_jupiter_2(Picture2, forms::Shape::Circle),
      IO_2(Picture2, forms::Shape::Circle),
      Europa_2(Picture2, forms::Shape::Circle),
      Ganymede_2(Picture2, forms::Shape::Circle),
      Callisto_2(Picture2, forms::Shape::Circle)
{
    // Slot 0 is null so index i matches moon 1 to 4 in the order Io, Europa, Ganymede, Callisto,
    // and loops run from 1 to 4.
    pole_moon = {nullptr, &IO, &Europa, &Ganymede, &Callisto};
    earth_moon = {nullptr, &IO_2, &Europa_2, &Ganymede_2, &Callisto_2};
    pole_orbit = {nullptr, &Shp_Io_Orbit, &Shp_Europa_Orbit, &Shp_Ganymede_Orbit, &Shp_Callisto_Orbit};
    earth_orbit = {nullptr, &shp_io_orbit_2, &Shp_Europa_Orbit_2, &Shp_Ganymede_Orbit_2, &Shp_Callisto_Orbit_2};
    moon_label = {nullptr, &lbl_Io, &lbl_Europa, &lbl_Ganymede, &lbl_Callisto};

    // The design client area is 7200 x 7500 twips.
    setDesignClientSize(7200, 7500);
    // The form and the Help button share topic 1047.
    setHelpContextID(1047);
    design();
    design_views();
    wire_handlers();
}

void frm_Moonsjup::design()
{
    lbl_speed.Move(30, 120, 612, 252);
    lbl_speed.setAlignment(forms::Label::RightJustify);
    txt_step2.Move(720, 60, 612, 288);
    txt_step2.setHelpContextID(1056);
    HScroll1.Move(1440, 60, 2532, 288);
    // One click in the page area moves the date by 7 steps; Form_Load sets a small step of 1 and
    // the range from the model's day bounds.
    HScroll1.setLargeChange(7);
    HScroll1.setHelpContextID(1050);
    txt_date.Move(4080, 60, 972, 288);
    txt_date.setCentered(true);
    txt_date.setHelpContextID(1051);
    btn_Today.Move(5160, 60, 650, 288);
    btn_Today.setHelpContextID(1032);
    btn_test2.Move(5880, 60, 600, 288);
    btn_test2.setHelpContextID(1057);
    btn_exit.Move(6550, 60, 550, 288);
    btn_exit.setHelpContextID(1036);

    Label2.Move(0, 480, 900, 252);
    Label2.setAlignment(forms::Label::RightJustify);
    txt_moon_size.Move(960, 420, 372, 288);
    txt_moon_size.setHelpContextID(1065);
    HScroll2.Move(1440, 420, 2532, 288);
    HScroll2.setMin(0);
    // The range 0 to 1439 covers the 1440 minutes of a day, so 720 is noon; the page step of 30 is
    // half an hour.
    HScroll2.setMax(1439);
    HScroll2.setSmallChange(1);
    HScroll2.setLargeChange(30);
    HScroll2.setHelpContextID(1053);
    txt_time.Move(4080, 420, 972, 288);
    txt_time.setCentered(true);
    txt_time.setHelpContextID(1054);
    btn_Now.Move(5160, 420, 650, 288);
    btn_Now.setHelpContextID(1055);
    Command2.Move(5880, 420, 600, 288);
    Command2.setHelpContextID(1047);
    btn_print.Move(6550, 420, 550, 288);
    btn_print.setHelpContextID(1034);

    Label1.Move(0, 828, 492, 252);
    Label1.setAlignment(forms::Label::RightJustify);
    txt_time_zone.Move(600, 780, 612, 288);
    txt_time_zone.setCentered(true);
    txt_time_zone.setHelpContextID(1062);
    chk_DST.Move(1320, 840, 720, 192);
    chk_DST.setHelpContextID(1064);
    cmb_time_zone.Move(2040, 780, 5052, 315);
    cmb_time_zone.setText(QStringLiteral("(GMT+00:00) Greenwich Mean Time, London, Lisbon"));
    cmb_time_zone.setHelpContextID(1061);

    Picture1.Move(120, 1130, 6700, 4600);
    VScroll1.Move(6855, 1130, 252, 4260);
    VScroll1.setMin(0);
    // The tilt runs from 0 to 90 and starts at 90, which matches the box's "90" and
    // pole_view_angle.
    VScroll1.setMax(90);
    VScroll1.setLargeChange(5);
    VScroll1.setValue(90);
    VScroll1.setHelpContextID(1069);
    txt_angle.Move(6840, 5420, 288, 288);
    txt_angle.setCentered(true);
    txt_angle.setHelpContextID(1069);
    Picture2.Move(120, 5760, 6700, 564);
    // The Earth-view tilt box sits inside Picture2 and starts hidden; its "3" matches
    // earth_view_tilt set in Form_Load.
    txt_angle2.Move(0, 0, 372, 288);
    txt_angle2.setCentered(true);
    txt_angle2.setVisible(false);
    txt_angle2.setHelpContextID(1069);

    chk_labels.Move(240, 6390, 1332, 252);
    // All three view options start ticked.
    chk_labels.setValue(1);
    chk_labels.setHelpContextID(1066);
    chk_orbits.Move(1920, 6390, 1332, 252);
    chk_orbits.setValue(1);
    chk_orbits.setHelpContextID(1067);
    chk_mirror.Move(3480, 6390, 3612, 252);
    chk_mirror.setValue(1);
    chk_mirror.setHelpContextID(1068);
}

void frm_Moonsjup::design_views()
{
    // Entry 0 only pads the array so that colors[i] belongs to moon i.
    const forms::Color colors[] = {0, red, yellow, green, blue};
    for (int i = 1; i <= 4; ++i) {
        for (forms::Shape* s : {pole_moon[i], earth_moon[i]}) {
            s->setFillStyle(0);
            s->setFillColor(colors[i]);
            s->setBorderColor(colors[i]);
        }
        // Pole-view orbits are grey, while the Earth-view ones take their moon's colour and start
        // hidden.
        pole_orbit[i]->setBorderColor(rgb(128, 128, 128));
        earth_orbit[i]->setBorderColor(colors[i]);
        earth_orbit[i]->setVisible(false);
    }
    for (forms::Shape* j : {&shp_Jupiter, &Shp_jupiter_2}) {
        j->setFillStyle(0);
        j->setFillColor(rgb(255, 128, 0));
        j->setBorderColor(rgb(0, 0, 0));
    }
    for (forms::Label* l : {&lbl_Io, &lbl_Europa, &lbl_Ganymede, &lbl_Callisto, &lbl_jupiter2}) {
        l->setBackStyle(0);
        l->setForeColor(blue);
        l->setFont(forms::small_fonts());
        l->setAutoSize(true);
    }
}

// ---- Life cycle

void frm_Moonsjup::Form_Load()
{
    // The layout waits for the first showing, when every value it reads is set.
    loading_ = true;
    // A sign of 1 draws the unreversed view; the mirror option works through this value.
    mirror_sign = 1;
    // The frame's height outside the client area is kept so that Form_Resize can place the bottom
    // row inside the client area.
    moons_border_height = static_cast<std::int16_t>(forms::round_even(Height() - ScaleHeight()));
    setHeight(6595);
    // The window is centred on the screen.
    setLeft(forms::Screen::Width() / 2 - Width() / 2);
    setTop(forms::Screen::Height() / 2 - Height() / 2);
    HScroll1.setMax(static_cast<int>(orbital_model::max_day_number));
    HScroll1.setMin(static_cast<int>(orbital_model::min_day_number));
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(7);
    store_view_sizes();
    // The starting scale is 1,880,000 km over 1700 twips, about 1106 km per twip.
    km_per_twip = 1880000.0f / 1700;
    jupiter_radius_km = moon_model::jupiter_radius_km;
    jupiter_diameter_km = moon_model::jupiter_diameter_km;
    for (int i = 1; i <= 4; ++i) {
        moon_orbit_radius[i] = moon_model::orbit_radius_km[static_cast<std::size_t>(i - 1)];
        // With zero eccentricity, moon_model::project draws every orbit as a circle of the model
        // radius.
        moon_eccentricity[i] = 0;
    }
    pole_view_angle = 90;
    for (int i = 1; i <= 4; ++i) {
        pole_view_tilt[i] = 90;
        // The Earth view starts at 3 degrees. Because project scales vertical offsets by the sine
        // of the tilt, that is about 0.05 of full height, so its orbits are nearly edge-on.
        earth_view_tilt[i] = 3;
    }
    lay_out_jupiter(shp_Jupiter, pole_view_width, pole_view_height);
    lay_out_jupiter(Shp_jupiter_2, earth_view_width, earth_view_height);
    lay_out_pole_orbits();
    lay_out_earth_orbits();
    lbl_jupiter2.setLeft(shp_Jupiter.Left() + shp_Jupiter.Width() / 2 - lbl_jupiter2.Width() / 2);
    lbl_jupiter2.setTop(shp_Jupiter.Top() + shp_Jupiter.Height());
    // The box value times 15 gives the size in twips, so the default "5" gives 75 with a radius of
    // 37.5, the same as the header's defaults.
    moon_size = static_cast<float>(forms::Val(txt_moon_size.Text()) * 15);
    moon_radius = moon_size / 2;
    for (int i = 1; i <= 4; ++i)
        for (forms::Shape* s : {pole_moon[i], earth_moon[i]}) {
            s->setHeight(moon_size);
            s->setWidth(moon_size);
        }
    // The zone list is filled and the saved zone settings are read before the date and time are
    // set to now, and each step lets pending events run.
    cmb_loader();
    forms::DoEvents();
    read_timezone_ini();
    forms::DoEvents();
    btn_Today_Click();
    forms::DoEvents();
    btn_Now_Click();
    // The time bar's handling then runs once for the time just set.
    HScroll2_Scroll();
    // Resizes are laid out from here on.
    loading_ = false;
}

void frm_Moonsjup::Form_Resize()
{
    // Layout applies only in the normal window state (0), so minimising or maximising changes
    // nothing.
    if (loading_ || WindowState() != 0) return;
    // The width is fixed and the height has a minimum of 7030 twips.
    setWidth(7300);
    if (Height() < 7030) setHeight(7030);
    // The check boxes sit 75 twips above the client area's bottom, and the Earth view sits 75
    // twips above them.
    chk_labels.setTop(Height() - moons_border_height - 75 - chk_labels.Height() - 75);
    chk_orbits.setTop(chk_labels.Top());
    chk_mirror.setTop(chk_labels.Top());
    Picture2.setTop(chk_labels.Top() - 75 - Picture2.Height());
    if (Height() > 7000) {
        // The pole view grows down to meet the Earth view, and its tilt bar stays 340 twips
        // shorter.
        Picture1.setHeight(Picture2.Top() - Picture1.Top());
        VScroll1.setHeight(Picture1.Height() - 340);
    } else {
        Picture1.setHeight(4600);
        VScroll1.setHeight(4260);
    }
    // The tilt box follows the bottom of the pole view, 20 twips inside it.
    txt_angle.setTop(Picture1.Top() + Picture1.Height() - txt_angle.Height() - 20);
    // 900 km per twip for a view 4600 twips high: the orbits keep their share of the view.
    km_per_twip = 4600 / Picture1.Height() * 900;
    store_view_sizes();
    pole_view_angle = static_cast<float>(VScroll1.Value());
    txt_angle.setText(QString::number(VScroll1.Value()));
    // Every moon's pole-view tilt follows the one bar value.
    for (int i = 1; i <= 4; ++i) pole_view_tilt[i] = pole_view_angle;
    // Orbits and Jupiter are laid out again for the new sizes and scale before the moons are
    // replotted.
    lay_out_pole_orbits();
    lay_out_earth_orbits();
    lay_out_jupiter(shp_Jupiter, pole_view_width, pole_view_height);
    lay_out_jupiter(Shp_jupiter_2, earth_view_width, earth_view_height);
    place_jupiter_label();
    plot_moons();
}

void frm_Moonsjup::Form_Unload(int& cancel)
{
    // Clearing the flag ends the running motion before the settings are saved.
    moons_running = false;
    write_timezone_ini();
    forms::DoEvents();
    // The window is hidden before the unload can be cancelled, so the window goes away either way.
    Hide();
    // Closing only hides the window while the program lives: it opens again as it was.
    if (!GENERAL::app_closing) cancel = 1;
}

void frm_Moonsjup::btn_exit_Click() { Unload(); }

void frm_Moonsjup::Command2_Click() { forms::send_help_key(*this); }

void frm_Moonsjup::wire_handlers()
{
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Scroll(); };
    txt_angle.KeyPress = [this](int& k) { txt_angle_KeyPress(k); };
    txt_angle.LostFocus = [this] { txt_angle_LostFocus(); };
    txt_angle2.KeyPress = [this](int& k) { txt_angle2_KeyPress(k); };
    txt_angle2.LostFocus = [this] { txt_angle2_LostFocus(); };
    Picture2.Click = [this] { Picture2_Click(); };
    txt_moon_size.KeyPress = [this](int& k) { txt_moon_size_KeyPress(k); };
    txt_moon_size.LostFocus = [this] { txt_moon_size_LostFocus(); };
    chk_labels.Click = [this] { chk_labels_Click(); };
    chk_orbits.Click = [this] { chk_orbits_Click(); };
    chk_mirror.Click = [this] { chk_mirror_Click(); };

    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    HScroll2.Change = [this] { HScroll2_Change(); };
    HScroll2.Scroll = [this] { HScroll2_Scroll(); };
    btn_Today.Click = [this] { btn_Today_Click(); };
    btn_Now.Click = [this] { btn_Now_Click(); };
    txt_date.KeyPress = [this](int& k) { txt_date_KeyPress(k); };
    txt_date.LostFocus = [this] { txt_date_LostFocus(); };
    txt_time.KeyPress = [this](int& k) { txt_time_KeyPress(k); };
    txt_time.LostFocus = [this] { txt_time_LostFocus(); };
    txt_time_zone.KeyPress = [this](int& k) { txt_time_zone_KeyPress(k); };
    txt_time_zone.LostFocus = [this] { txt_time_zone_LostFocus(); };
    cmb_time_zone.Click = [this] { cmb_time_zone_Click(); };
    chk_DST.Click = [this] { chk_DST_Click(); };
    txt_step2.KeyPress = [this](int& k) { txt_step2_KeyPress(k); };
    txt_step2.LostFocus = [this] { txt_step2_LostFocus(); };
    btn_test2.Click = [this] { btn_test2_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    btn_exit.Click = [this] { btn_exit_Click(); };
    btn_print.Click = [this] { btn_print_Click(); };

    // A run starts by reading the step from the speed box, then makes its first pass; later passes
    // reuse step_minutes.
    motion_.begin = [this] {
        step_minutes = static_cast<float>(forms::Val(txt_step2.Text()));
        return moons_pass();
    };
    motion_.pass = [this] { return moons_pass(); };
}
