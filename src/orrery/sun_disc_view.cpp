// The Sun-centred disc view: layout (Initialize) and placement (plot).

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

#include <cmath>

using namespace orbital_model;

void frmSolar::place_frames_and_centre()
{
    // The moon-phase frame sits 200 twips in from the right edge and 700 up from the bottom, and
    // the scales frame keeps the same right margin.
    frame_Moon_Phase.setLeft(Width() - frame_Moon_Phase.Width() - 200);
    frame_Moon_Phase.setTop(Height() - frame_Moon_Phase.Height() - 700);
    Frame_scales.setLeft(Width() - Frame_scales.Width() - 200);
    // The centre comes from the outer size; controls count from the client area.
    center_x = Width() / 2;
    center_y = Height() / 2 - 75;
}

namespace {

// Whole size factors multiply as 16-bit integers, fractional ones in 64 bits.
double unscaled_size(std::int16_t size_unit, double factor)
{
    // With size_unit 100, a factor of 3 gives 300 as a 16-bit integer, and a factor of 1.5 gives
    // 150.0.
    if (factor == std::floor(factor)) return static_cast<std::int16_t>(size_unit * static_cast<int>(factor));
    return size_unit * factor;
}

}  // namespace

void frmSolar::Initialize()
{
    const bool orbits_were_shown = mnu_orbits.Checked();
    forms::DoEvents();
    // Closed among the pending events: the window is gone, touch nothing.
    if (GENERAL::exit_requested) return;
    // Only a positive value replaces orbit_scale; otherwise the previous scale stays in use.
    if (const double v = forms::Val(txt_scale.Text()); v > 0) orbit_scale = static_cast<float>(v);
    double planet_scale = 0;
    if (const double v = forms::Val(txt_planets_scale.Text()); v > 0) planet_scale = v;
    // The minimum diameter is typed in pixels and turned into twips, the unit of every size and
    // position here.
    const double min_size = forms::Val(txt_min_dia.Text()) * forms::Screen::TwipsPerPixelX;
    view_angle = static_cast<float>(forms::Val(txt_angle.Text()));

    place_frames_and_centre();
    sun_x = center_x;
    sun_y = center_y;
    // This is the vertical squash of every orbit ellipse: 1 at 90 degrees gives circles, and 0
    // flattens them to lines.
    const double tilt = std::sin(view_angle * deg_to_rad_tilt);
    // Without a usable planet scale the bodies keep their unscaled sizes.
    const bool planets_to_scale = chk_planets_to_scale.Value() == 1 && planet_scale > 0;

    // Fills the body's km fields and orbit radius, sizes its ellipse around the Sun, and gives its
    // disc and picture the same square size.
    auto lay_out = [&](int i) {
        const BodyConstants& b = body_table[static_cast<std::size_t>(i)];
        diameter_km[i] = static_cast<float>(b.diameter_km);
        orbit_km[i] = static_cast<float>(b.orbit_km);
        double size = unscaled_size(size_unit, b.size_factor);
        // The table radius is truncated to a 16-bit integer; to-scale orbits replace it with
        // kilometres divided by the orbit scale.
        orbit_radius[i] = static_cast<std::int16_t>(orbit_unit * b.orbit_factor);
        if (chk_to_scale.Value() == 1) orbit_radius[i] = orbit_km[i] / orbit_scale;
        if (planets_to_scale) size = diameter_km[i] / planet_scale;
        // The minimum applies after any scaling, so a tiny to-scale planet still shows at least
        // min_size across.
        if (size < min_size) size = min_size;
        forms::Shape& ellipse = *orbit[i];
        // With a radius of 1000 and an angle of 30, the ellipse is 2000 wide and 1000 high.
        ellipse.setHeight(static_cast<float>((orbit_radius[i] + orbit_radius[i]) * tilt));
        ellipse.setWidth(orbit_radius[i] + orbit_radius[i]);
        ellipse.setLeft(sun_x - ellipse.Width() / 2);
        ellipse.setTop(sun_y - ellipse.Height() / 2);
        const auto s = static_cast<float>(size);
        disc[i]->setHeight(s);
        disc[i]->setWidth(s);
        picture[i]->setHeight(s);
        picture[i]->setWidth(s);
    };

    lay_out(body::Mercury);

    double sun_size = unscaled_size(size_unit, sun_size_factor);
    if (chk_sun_to_scale.Value() == 1 && planet_scale > 0) sun_size = sun_diameter_km / planet_scale;
    if (sun_size < min_size) sun_size = min_size;
    // The Sun's disc and its picture get the same size and centre, so switching between them
    // changes nothing else.
    for (forms::Item* s : std::initializer_list<forms::Item*>{&Sun, &img_Sun}) {
        s->setHeight(static_cast<float>(sun_size));
        s->setWidth(static_cast<float>(sun_size));
        s->setLeft(sun_x - s->Width() / 2);
        s->setTop(sun_y - s->Height() / 2);
    }
    lbl_sun.setLeft(sun_x + 20);
    lbl_sun.setTop(sun_y + 20);

    lay_out(body::Venus);
    lay_out(body::Earth);

    // The Moon: no ellipse; its distance is kept outside the Earth disc.
    const BodyConstants& moon = body_table[body::Moon];
    diameter_km[body::Moon] = static_cast<float>(moon.diameter_km);
    orbit_km[body::Moon] = static_cast<float>(moon.orbit_km);
    double moon_size = unscaled_size(size_unit, moon.size_factor);
    orbit_radius[body::Moon] = static_cast<std::int16_t>(orbit_unit * moon.orbit_factor);
    if (planets_to_scale) moon_size = moon.diameter_km / planet_scale;
    if (moon_size < min_size) moon_size = min_size;
    for (forms::Item* m : std::initializer_list<forms::Item*>{&Luna, &img_luna}) {
        m->setHeight(static_cast<float>(moon_size));
        m->setWidth(static_cast<float>(moon_size));
    }
    if (chk_to_scale.Value() == 1) {
        orbit_radius[body::Moon] = static_cast<float>(moon.orbit_km / orbit_scale);
        if (orbit_radius[body::Moon] < Earth.Height()) orbit_radius[body::Moon] = Earth.Height();
    }

    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto}) lay_out(i);

    // The orbits menu's click handler runs only when the menu was checked on entry and is no
    // longer checked.
    if (orbits_were_shown && !mnu_orbits.Checked()) mnu_orbits_Click();
    plot();
}

void frmSolar::plot()
{
    auto place = [&](int i) {
        const double longitude = body_longitude(i, GENERAL::day_number, rotation);
        const Offset o = screen_offset(orbit_radius[i], longitude, view_angle);
        forms::Shape& d = *disc[i];
        // One move each: a repaint of the old and the new place at once.
        d.Move(static_cast<float>(sun_x + o.x - d.Width() / 2), static_cast<float>(sun_y - o.y - d.Width() / 2),
               d.Width(), d.Height());
        forms::Label& l = *label[i];
        // Each label hangs from its body's lower right corner.
        l.Move(d.Left() + d.Width(), d.Top() + d.Height(), l.Width(), l.Height());
        return longitude;
    };

    place(body::Mercury);
    place(body::Venus);
    const double earth_longitude = place(body::Earth);

    const double moon = moon_longitude(earth_longitude, rotation);
    const Offset o = screen_offset(orbit_radius[body::Moon], moon, view_angle);
    const double ex = Earth.Left() + Earth.Width() / 2;
    const double ey = Earth.Top() + Earth.Height() / 2;
    Luna.Move(static_cast<float>(ex + o.x - Luna.Width() / 2), static_cast<float>(ey - o.y - Luna.Height() / 2),
              Luna.Width(), Luna.Height());
    // The phase cell is worked out only while the phase menu is checked.
    if (mnu_moon_phase.Checked()) {
        moon_phase_index = orbital_model::moon_phase_index(moon, earth_longitude);
        Moon_Calc();
    }

    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto}) place(i);

    const QString date = day_to_date_text(GENERAL::day_number);
    Text1.setText(date);
    auto& finder = forms::form<frm_alignments>();
    // The finder's date box is updated only while the finder is visible, but its alignments still
    // run whenever its check box is set.
    if (finder.Visible()) finder.Text1.setText(date);
    if (finder.chk_alignments.Value() == 1) alignments();
}
