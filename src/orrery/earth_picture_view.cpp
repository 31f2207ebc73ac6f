// The Earth-centred picture view: layout (initialize_images_EC) and placement
// (pic_plot_EC). The Earth's picture stays at the centre; the Sun's picture
// runs around it and the planets' pictures circle the Sun.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

void frmSolar::initialize_images_EC()
{
    if (GENERAL::images_on) show_sun_picture(mnu_sun_image.Checked());
    forms::DoEvents();
    const LayoutScales s = read_layout_scales();
    place_frames_and_centre();
    sun_x = center_x;
    sun_y = center_y;

    const auto size_picture = [this](int i, double size) {
        const auto side = static_cast<float>(picture_size(i, size));
        picture[i]->setHeight(side);
        picture[i]->setWidth(side);
    };
    const auto lay_out_planet = [&](int i) {
        const double size = lay_out_body(i, s);
        size_orbit_ellipse(i);
        size_picture(i, size);
    };

    lay_out_planet(body::Earth);
    img_earth.setLeft(center_x - img_earth.Width() / 2);
    img_earth.setTop(center_y - img_earth.Height() / 2);

    // The placement puts the Sun where it stands; the disc waits up and left meanwhile.
    const auto sun = static_cast<float>(sun_size(s));
    img_Sun.setHeight(sun);
    img_Sun.setWidth(sun);
    Sun.setHeight(sun);
    Sun.setWidth(sun);
    Sun.setLeft(center_x - orbit_radius[body::Earth] - Sun.Width() / 2);
    Sun.setTop(center_y - orbit_radius[body::Earth] - Sun.Height() / 2);
    sun_x = center_x;
    sun_y = center_y;

    lay_out_planet(body::Mercury);
    lay_out_planet(body::Venus);
    // No lower bound on the Moon's distance in this view.
    size_picture(body::Moon, lay_out_body(body::Moon, s));
    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto})
        lay_out_planet(i);

    pic_plot_EC();
}

void frmSolar::pic_plot_EC()
{
    show_sun_picture(GENERAL::images_on && mnu_sun_image.Checked() && mnu_sun_image.Enabled());
    // The spirograph draws its trail instead while the motion runs.
    if (mnu_spiro.Checked() && GENERAL::motion_running) return;

    const double earth_longitude = orbital_model::body_longitude(body::Earth, GENERAL::day_number, rotation);
    img_earth.setLeft(center_x - img_earth.Width() / 2);
    img_earth.setTop(center_y - img_earth.Width() / 2);
    lbl_earth.setLeft(img_earth.Left() + img_earth.Width());
    lbl_earth.setTop(img_earth.Top() + img_earth.Height());

    place_moon(img_luna, center_x, center_y, earth_longitude);
    place_sun_seen_from_earth(img_Sun, earth_longitude);
    Sun.setLeft(sun_x - Sun.Width() / 2);
    Sun.setTop(sun_y - Sun.Width() / 2);
    for (int i : {body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune,
                  body::Pluto})
        place_around_sun(i, *picture[i]);
    if (mnu_orbits.Checked()) centre_orbits_on_sun();

    Text1.setText(orbital_model::day_to_date_text(GENERAL::day_number));
}
