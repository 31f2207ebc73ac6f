// The moons window's two views: the model read from the boxes, the
// projection, the orbit ovals, Jupiter, the labels and the view controls.

#include "forms/app.h"
#include "moons/frm_moonsjup.h"
#include "moons/moon_model.h"
#include "moons/time_zones.h"
#include "platform/message_box.h"
#include "platform/regional.h"

#include <QRegularExpression>
#include <cmath>

using forms::Val;
using moon_model::k;

// Returns at once while no_redraw is 1. Otherwise it reads the date, time and zone offset from the
// boxes, has moon_model::compute turn them into each moon's angle, then projects every angle into
// both views and places each circle so that its centre lands on the projected point.
void frm_Moonsjup::plot_moons()
{
    // moons_pass sets no_redraw while it wraps the time bar past midnight, so nothing is drawn
    // with the new time and the old date; the date bar's change draws both at once.
    if (no_redraw == 1) return;
    // A box being typed in while the motion runs may hold no date or time
    // yet: the moons keep their last places until it does.
    const auto date = platform::parse_date(txt_date.Text());
    const auto time = platform::parse_time(txt_time.Text());
    // Nor does an offset no place on Earth has (being typed, say).
    const auto offset = zone_offset();
    if (!date || !time || !offset) return;
    moon_model::Instant at;
    at.year = date->year();
    at.month = date->month();
    at.day = date->day();
    at.hour = time->hour();
    at.minute = time->minute();
    at.zone_offset = *offset;
    at.dst_hours = dst_hours;
    const moon_model::Positions p = moon_model::compute(at);
    // The window's arrays run from 1 to 4 and the model's from 0 to 3. The angles stored here are
    // not reduced yet.
    for (int i = 1; i <= 4; ++i) moon_angle[i] = p.angles.u[static_cast<std::size_t>(i - 1)];

    // When the tilt box holds no accepted number, earth_tilt keeps the tilt moon 1 already has, so
    // a half-typed tilt leaves the Earth view unchanged.
    const float tilt = earth_tilt();
    for (int i = 1; i <= 4; ++i) earth_view_tilt[i] = tilt;
    for (int i = 1; i <= 4; ++i) {
        // project expects an angle in [0, 360): -30 becomes 330 and 725 becomes 5.
        moon_angle[i] = moon_model::reduce_angle(moon_angle[i]);
        const auto pole = moon_model::project(moon_angle[i], moon_orbit_radius[i], moon_eccentricity[i], mirror_sign,
                                              pole_view_tilt[i], pole_view_width, pole_view_height, km_per_twip);
        const auto earth = moon_model::project(moon_angle[i], moon_orbit_radius[i], moon_eccentricity[i], mirror_sign,
                                               earth_view_tilt[i], earth_view_width, earth_view_height, km_per_twip);
        // Only the north-pole view's drawing angle is kept.
        moon_theta[i] = static_cast<float>(pole.theta);
        // project gives the circle's centre, but shapes are placed by their top-left corner: with
        // a centre x of 3000 twips and moon_size 150, moon_radius is 75 and Left becomes 2925.
        pole_moon[i]->setLeft(static_cast<float>(pole.x - moon_radius));
        pole_moon[i]->setTop(static_cast<float>(pole.y - moon_radius));
        earth_moon[i]->setLeft(static_cast<float>(earth.x - moon_radius));
        earth_moon[i]->setTop(static_cast<float>(earth.y - moon_radius));
    }
    // Each label hangs from its moon's lower right corner.
    for (int i = 1; i <= 4; ++i) {
        // Labels follow the north-pole view's circles only.
        moon_label[i]->setLeft(pole_moon[i]->Left() + pole_moon[i]->Width());
        moon_label[i]->setTop(pole_moon[i]->Top() + pole_moon[i]->Height());
    }
}

// ---- Drawing rules

void frm_Moonsjup::lay_out_oval(forms::Shape& oval, float radius_km, float tilt, float view_width, float view_height)
{
    // The width is the orbit's diameter in twips. The height is foreshortened by sin(tilt), so at
    // 30 degrees the oval is half as tall as it is wide, at 90 a circle and at 0 a flat line.
    oval.setWidth(2 * radius_km / km_per_twip);
    oval.setHeight(static_cast<float>(2 * radius_km * std::sin(tilt * k) / km_per_twip));
    // Centred on the view, where Jupiter sits.
    oval.setLeft(view_width / 2 - oval.Width() / 2);
    oval.setTop(view_height / 2 - oval.Height() / 2);
}

void frm_Moonsjup::lay_out_jupiter(forms::Shape& marker, float view_width, float view_height)
{
    // Jupiter is drawn to the same km_per_twip scale as the orbits; offsetting by the radius puts
    // its centre at the view's centre.
    marker.setHeight(jupiter_diameter_km / km_per_twip);
    marker.setWidth(jupiter_diameter_km / km_per_twip);
    marker.setLeft(view_width / 2 - jupiter_radius_km / km_per_twip);
    marker.setTop(view_height / 2 - jupiter_radius_km / km_per_twip);
}

void frm_Moonsjup::lay_out_pole_orbits()
{
    for (int i = 1; i <= 4; ++i)
        lay_out_oval(*pole_orbit[i], moon_orbit_radius[i], pole_view_tilt[i], pole_view_width, pole_view_height);
}

void frm_Moonsjup::lay_out_earth_orbits()
{
    for (int i = 1; i <= 4; ++i)
        lay_out_oval(*earth_orbit[i], moon_orbit_radius[i], earth_view_tilt[i], earth_view_width, earth_view_height);
}

void frm_Moonsjup::place_jupiter_label()
{
    // Centred across Jupiter whatever the tilt.
    lbl_jupiter2.setLeft(shp_Jupiter.Left() + shp_Jupiter.Width() / 2 - lbl_jupiter2.Width() / 2);
    // Seen nearly edge-on the label would cover the moons: hidden below 10
    // degrees, written over the planet below 25, hung beneath it above.
    if (pole_view_angle < 10)
        lbl_jupiter2.setVisible(false);
    else if (chk_labels.Value() != 0)
        lbl_jupiter2.setVisible(true);
    if (pole_view_angle < 25)
        lbl_jupiter2.setTop(shp_Jupiter.Top());
    else
        lbl_jupiter2.setTop(shp_Jupiter.Top() + shp_Jupiter.Height());
}

// The layout functions read these cached sizes, so this must run before the orbits are laid out
// after a view may have changed size.
void frm_Moonsjup::store_view_sizes()
{
    pole_view_width = Picture1.Width();
    pole_view_height = Picture1.Height();
    pole_view_half_width = pole_view_width / 2;
    pole_view_half_height = pole_view_height / 2;
    earth_view_width = Picture2.Width();
    earth_view_height = Picture2.Height();
    earth_view_half_width = earth_view_width / 2;
    earth_view_half_height = earth_view_height / 2;
}

// ---- Tilt of the north-pole view

void frm_Moonsjup::VScroll1_Change()
{
    // All four moons share the bar's tilt. The tilts are set before the layout and the drawing
    // because both read pole_view_tilt.
    pole_view_angle = static_cast<float>(VScroll1.Value());
    txt_angle.setText(QString::number(VScroll1.Value()));
    forms::DoEvents();
    for (int i = 1; i <= 4; ++i) pole_view_tilt[i] = pole_view_angle;
    lay_out_pole_orbits();
    place_jupiter_label();
    plot_moons();
}

// Dragging the bar redraws exactly as a change does.
void frm_Moonsjup::VScroll1_Scroll() { VScroll1_Change(); }

float frm_Moonsjup::earth_tilt() const
{
    const auto tilt = time_zones::number_within(txt_angle2.Text(), time_zones::lowest_tilt, time_zones::highest_tilt);
    // The last tilt stands in for a text outside [0, 90] or not a number at all.
    return tilt ? static_cast<float>(*tilt) : earth_view_tilt[1];
}

void frm_Moonsjup::clamp_tilt_box(forms::TextBox& box)
{
    // Both checks run, so the second always reads the text the first may have written.
    if (Val(box.Text()) > 90) box.setText(QStringLiteral("90"));
    if (Val(box.Text()) < 0) box.setText(QStringLiteral("0"));
}

void frm_Moonsjup::txt_angle_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    clamp_tilt_box(txt_angle);
    // A typed angle tilts the view as the bar beside it does.
    VScroll1.setValue(static_cast<int>(forms::round_even(Val(txt_angle.Text()))));
    key_ascii = 0;
}

void frm_Moonsjup::txt_angle_LostFocus() { clamp_tilt_box(txt_angle); }

// ---- Tilt of the Earth view

void frm_Moonsjup::txt_angle2_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    clamp_tilt_box(txt_angle2);
    key_ascii = 0;
    // The sizes are refreshed first because lay_out_oval centres each oval on the stored sizes.
    store_view_sizes();
    const float tilt = earth_tilt();
    for (int i = 1; i <= 4; ++i) earth_view_tilt[i] = tilt;
    lay_out_earth_orbits();
    plot_moons();
}

void frm_Moonsjup::txt_angle2_LostFocus() { clamp_tilt_box(txt_angle2); }

void frm_Moonsjup::Picture2_Click()
{
    store_view_sizes();
    const float tilt = earth_tilt();
    for (int i = 1; i <= 4; ++i) earth_view_tilt[i] = tilt;
    lay_out_earth_orbits();
    // The Earth view's orbits come and go with its tilt box.
    const bool show = !shp_io_orbit_2.Visible();
    for (int i = 1; i <= 4; ++i) earth_orbit[i]->setVisible(show);
    txt_angle2.setVisible(show);
    plot_moons();
}

// ---- Moon size (pixels)

void frm_Moonsjup::keep_within(forms::TextBox& box, const QString& what, int most, const QString& reset)
{
    // Both checks run in turn; after a reset the second reads the reset text, so a valid reset
    // passes it.
    if (Val(box.Text()) > most) {
        platform::MsgBox(what + QStringLiteral(" should be no more than ") + QString::number(most));
        box.setText(reset);
    }
    if (Val(box.Text()) < 0) {
        platform::MsgBox(what + QStringLiteral(" should be no less than 0"));
        box.setText(reset);
    }
}

namespace {
// A text without a number, or minus zero, reads as size 0 and would make the
// moons vanish: it counts as below 0.
bool no_size(const QString& text)
{
    // Optional blanks, an optional sign, an optional point, then a digit: " 7" and "-.5" match,
    // while "" and "abc" do not. signbit catches "-0", which passes the pattern yet gives size 0.
    static const QRegularExpression number(QStringLiteral("^[ \\t]*[+-]?\\.?[0-9]"));
    return !number.match(text).hasMatch() || std::signbit(Val(text));
}
}  // namespace

// Pressing Enter checks against 50 and resets to 5; leaving the box checks against 100 and resets
// to 30.
void frm_Moonsjup::check_moon_size(int most, const QString& reset)
{
    keep_within(txt_moon_size, QStringLiteral("Moon size"), most, reset);
    if (no_size(txt_moon_size.Text())) {
        platform::MsgBox(QStringLiteral("Moon size should be no less than 0"));
        txt_moon_size.setText(reset);
    }
}

void frm_Moonsjup::apply_moon_size()
{
    // The box holds pixels and the shapes use twips: 10 pixels at 15 twips per pixel gives a size
    // of 150 and a radius of 75.
    moon_size = static_cast<float>(Val(txt_moon_size.Text()) * forms::Screen::TwipsPerPixelX);
    moon_radius = moon_size / 2;
}

void frm_Moonsjup::txt_moon_size_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    check_moon_size(50, QStringLiteral("5"));
    apply_moon_size();
    // Each circle keeps its centre.
    auto resize_about_centre = [](forms::Shape& s, float size) {
        // Top moves by half the change before the height changes: growing from 150 to 300 moves it
        // up by 75, so the centre stays put.
        s.setTop(s.Top() + (s.Height() - size) / 2);
        s.setHeight(size);
        s.setLeft(s.Left() + (s.Width() - size) / 2);
        s.setWidth(size);
    };
    for (int i = 1; i <= 4; ++i) {
        resize_about_centre(*pole_moon[i], moon_size);
        resize_about_centre(*earth_moon[i], moon_size);
    }
    // Jupiter's marker is resized about its centre to the moon size when that is above 300 twips,
    // and otherwise to 150.
    resize_about_centre(shp_Jupiter, moon_size > 300 ? moon_size : 150);
    key_ascii = 0;
}

void frm_Moonsjup::txt_moon_size_LostFocus()
{
    check_moon_size(100, QStringLiteral("30"));
    apply_moon_size();
    for (int i = 1; i <= 4; ++i)
        for (forms::Shape* s : {pole_moon[i], earth_moon[i]}) {
            // Here the circles keep their top-left corners, so their centres drift until
            // plot_moons next places them.
            s->setHeight(moon_size);
            s->setWidth(moon_size);
        }
}

// ---- Check boxes

void frm_Moonsjup::chk_labels_Click()
{
    const bool on = chk_labels.Value() != 0;
    // Jupiter's label is included, but place_jupiter_label hides it again on the next pole tilt
    // below 10 degrees.
    for (forms::Label* l : {&lbl_jupiter2, &lbl_Io, &lbl_Europa, &lbl_Callisto, &lbl_Ganymede}) l->setVisible(on);
}

void frm_Moonsjup::chk_orbits_Click()
{
    const bool on = chk_orbits.Value() != 0;
    // Only the north-pole view's orbits are switched; the Earth view's follow Picture2_Click.
    for (int i = 1; i <= 4; ++i) pole_orbit[i]->setVisible(on);
}

void frm_Moonsjup::chk_mirror_Click()
{
    // Checked gives +1, the telescope's reversed view; unchecked gives -1.
    mirror_sign = chk_mirror.Value() == 1 ? 1 : -1;
    plot_moons();
}
