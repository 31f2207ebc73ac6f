// Steps that the Earth-centred view and the two picture views share.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

#include <cmath>

using namespace orbital_model;

frmSolar::LayoutScales frmSolar::read_layout_scales()
{
    LayoutScales s;
    // This also stores the orbit scale on the form, not only in the returned value: a positive
    // entry replaces it, and anything else keeps the old one.
    if (const double v = forms::Val(txt_scale.Text()); v > 0) orbit_scale = static_cast<float>(v);
    // A planet scale of 0 or less would divide by zero or turn sizes negative:
    // the bodies keep their unscaled sizes then.
    if (const double v = forms::Val(txt_planets_scale.Text()); v > 0) s.planet_scale = v;
    s.min_size = forms::Val(txt_min_dia.Text()) * forms::Screen::TwipsPerPixelX;
    // Any nonzero check value counts here, so a grayed box (value 2) switches scaling on, while
    // Initialize asks for exactly 1.
    s.orbits_to_scale = chk_to_scale.Value() != 0;
    s.planets_to_scale = chk_planets_to_scale.Value() != 0 && s.planet_scale > 0;
    s.sun_to_scale = chk_sun_to_scale.Value() != 0 && s.planet_scale > 0;
    return s;
}

// This is the same calculation as Initialize's per-body step, minus the controls. It writes
// diameter_km, orbit_km and orbit_radius for body i and returns the size its disc should get.
double frmSolar::lay_out_body(int i, const LayoutScales& s)
{
    const BodyConstants& b = body_table[static_cast<std::size_t>(i)];
    diameter_km[i] = static_cast<float>(b.diameter_km);
    orbit_km[i] = static_cast<float>(b.orbit_km);
    // Whole size factors multiply as 16-bit integers, fractional ones in 64 bits.
    double size = b.size_factor == std::floor(b.size_factor)
                      ? static_cast<std::int16_t>(size_unit * static_cast<int>(b.size_factor))
                      : size_unit * b.size_factor;
    orbit_radius[i] = static_cast<std::int16_t>(orbit_unit * b.orbit_factor);
    if (s.orbits_to_scale) orbit_radius[i] = orbit_km[i] / orbit_scale;
    if (s.planets_to_scale) size = diameter_km[i] / s.planet_scale;
    if (size < s.min_size) size = s.min_size;
    return size;
}

double frmSolar::sun_size(const LayoutScales& s) const
{
    // The product is always truncated to a 16-bit integer, even for a fractional factor: 100 ×
    // 1.234 gives 123.
    double size = static_cast<std::int16_t>(size_unit * sun_size_factor);
    // sun_to_scale is set only with a positive planet scale, so this division never divides by
    // zero.
    if (s.sun_to_scale) size = sun_diameter_km / s.planet_scale;
    if (size < s.min_size) size = s.min_size;
    return size;
}

double frmSolar::picture_size(int i, double size)
{
    // Saturn's picture has room for its rings around the planet's own size.
    return i == body::Saturn ? size * 1.77 : size;
}

void frmSolar::size_orbit_ellipse(int i)
{
    // This only sizes the ellipse; the callers centre it on the Sun afterwards.
    forms::Shape& ellipse = *orbit[i];
    ellipse.setHeight(static_cast<float>((orbit_radius[i] + orbit_radius[i]) * std::sin(view_angle * deg_to_rad_tilt)));
    ellipse.setWidth(orbit_radius[i] + orbit_radius[i]);
}

// Positions are taken from sun_x and sun_y, so in the Earth-centred view the Sun must be placed
// first.
double frmSolar::place_around_sun(int i, forms::Item& body)
{
    const double longitude = body_longitude(i, GENERAL::day_number, rotation);
    const Offset o = screen_offset(orbit_radius[i], longitude, view_angle);
    // Every body is square: its width serves for both axes.
    body.setLeft(static_cast<float>(sun_x + o.x - body.Width() / 2));
    body.setTop(static_cast<float>(sun_y - o.y - body.Width() / 2));
    // The label goes to the body's lower right corner.
    label[i]->setLeft(body.Left() + body.Width());
    label[i]->setTop(body.Top() + body.Height());
    return longitude;
}

void frmSolar::place_moon(forms::Item& moon, double x, double y, double earth_longitude)
{
    const double longitude = moon_longitude(earth_longitude, rotation);
    const Offset o = screen_offset(orbit_radius[body::Moon], longitude, view_angle);
    moon.setLeft(static_cast<float>(x + o.x - moon.Width() / 2));
    moon.setTop(static_cast<float>(y - o.y - moon.Height() / 2));
    if (mnu_moon_phase.Checked()) {
        // The phase uses the Moon's rotated longitude against the Earth's, both with the same
        // rotation.
        moon_phase_index = orbital_model::moon_phase_index(longitude, earth_longitude);
        Moon_Calc();
    }
}

void frmSolar::place_sun_seen_from_earth(forms::Item& sun, double earth_longitude)
{
    // If the Earth lies at offset o from the Sun, the Sun lies at -o from the Earth. Screen y
    // grows downward, which is why y adds o.y.
    const Offset o = screen_offset(orbit_radius[body::Earth], earth_longitude, view_angle);
    const double x = center_x - o.x;
    const double y = center_y + o.y;
    sun.setLeft(static_cast<float>(x - sun.Width() / 2));
    sun.setTop(static_cast<float>(y - sun.Width() / 2));
    lbl_sun.setLeft(sun.Left() + sun.Width());
    lbl_sun.setTop(sun.Top() + sun.Height());
    // The stored centre is what place_around_sun and centre_orbits_on_sun read next.
    sun_x = static_cast<float>(x);
    sun_y = static_cast<float>(y);
}

void frmSolar::centre_orbits_on_sun()
{
    for (forms::Shape* o : orbit) {
        // Entries without an ellipse are skipped.
        if (!o) continue;
        o->setLeft(sun_x - o->Width() / 2);
        o->setTop(sun_y - o->Height() / 2);
    }
}

void frmSolar::show_sun_picture(bool picture)
{
    img_Sun.setVisible(picture);
    Sun.setVisible(!picture);
}

forms::Item& frmSolar::body_item(int i, bool pictures)
{
    if (pictures) return *picture[i];
    return *disc[i];
}

frmSolar::LayoutScales frmSolar::begin_picture_layout()
{
    // The Sun's visibility is set before the pending events run.
    if (GENERAL::images_on) show_sun_picture(mnu_sun_image.Checked());
    // The caller stops when the window closed among these pending events.
    forms::DoEvents();
    const LayoutScales s = read_layout_scales();
    place_frames_and_centre();
    // The Sun starts at the centre, as in the Sun-centred view.
    sun_x = center_x;
    sun_y = center_y;
    return s;
}

void frmSolar::size_earth_centred_bodies(const LayoutScales& s, bool pictures)
{
    // The side is computed once and set on both axes, keeping each body square; Saturn's picture
    // gets its ring allowance.
    const auto size_item = [&](int i, double size) {
        const auto side = static_cast<float>(pictures ? picture_size(i, size) : size);
        body_item(i, pictures).setHeight(side);
        body_item(i, pictures).setWidth(side);
    };
    const auto lay_out_planet = [&](int i) {
        const double size = lay_out_body(i, s);
        size_orbit_ellipse(i);
        size_item(i, size);
    };

    // The Earth comes first, so it is centred before anything else is placed.
    lay_out_planet(body::Earth);
    forms::Item& earth = body_item(body::Earth, pictures);
    earth.setLeft(center_x - earth.Width() / 2);
    earth.setTop(center_y - earth.Height() / 2);

    const auto sun = static_cast<float>(sun_size(s));
    Sun.setHeight(sun);
    Sun.setWidth(sun);
    if (pictures) {
        img_Sun.setHeight(sun);
        img_Sun.setWidth(sun);
        // The placement puts the Sun where it stands; the disc waits up and left meanwhile.
        Sun.setLeft(center_x - orbit_radius[body::Earth] - Sun.Width() / 2);
        Sun.setTop(center_y - orbit_radius[body::Earth] - Sun.Height() / 2);
    }
    // The centre is restored here; the placement moves it to the Sun's real place.
    sun_x = center_x;
    sun_y = center_y;

    lay_out_planet(body::Mercury);
    lay_out_planet(body::Venus);
    // The Moon may come closer than the Earth's disc or picture here: no lower bound.
    size_item(body::Moon, lay_out_body(body::Moon, s));
    // Ellipses are only sized here. place_earth_centred centres them on the Sun, and only when the
    // orbits menu is checked.
    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto})
        lay_out_planet(i);
}

bool frmSolar::place_earth_centred(bool pictures)
{
    // The spirograph draws its trail instead while the motion runs.
    if (mnu_spiro.Checked() && GENERAL::motion_running) return false;

    const double earth_longitude = body_longitude(body::Earth, GENERAL::day_number, rotation);
    forms::Item& earth = body_item(body::Earth, pictures);
    earth.setLeft(center_x - earth.Width() / 2);
    earth.setTop(center_y - earth.Width() / 2);
    lbl_earth.setLeft(earth.Left() + earth.Width());
    lbl_earth.setTop(earth.Top() + earth.Height());

    place_moon(body_item(body::Moon, pictures), center_x, center_y, earth_longitude);
    if (pictures) {
        // The Sun is placed before the planets because place_around_sun reads the sun_x and sun_y
        // it sets.
        place_sun_seen_from_earth(img_Sun, earth_longitude);
        // The hidden disc follows the picture's new centre, so it is ready if the picture is
        // switched off.
        Sun.setLeft(sun_x - Sun.Width() / 2);
        Sun.setTop(sun_y - Sun.Width() / 2);
    } else {
        place_sun_seen_from_earth(Sun, earth_longitude);
    }
    for (int i : {body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune,
                  body::Pluto})
        place_around_sun(i, body_item(i, pictures));
    if (mnu_orbits.Checked()) centre_orbits_on_sun();
    Text1.setText(day_to_date_text(GENERAL::day_number));
    return true;
}
