// The Sun-centred picture view: layout (initialize_images) and placement
// (pic_plot). The bodies are pictures scaled to their controls; the Sun shows
// as its picture or as its disc.

#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

void frmSolar::initialize_images()
{
    const LayoutScales s = begin_picture_layout();
    if (GENERAL::exit_requested) return;

    const auto lay_out_planet = [&](int i) {
        const auto size = static_cast<float>(picture_size(i, lay_out_body(i, s)));
        size_orbit_ellipse(i);
        forms::Shape& ellipse = *orbit[i];
        ellipse.setLeft(sun_x - ellipse.Width() / 2);
        ellipse.setTop(sun_y - ellipse.Height() / 2);
        picture[i]->setHeight(size);
        picture[i]->setWidth(size);
    };

    lay_out_planet(body::Mercury);

    // The Sun has the same size and place as its picture or as its disc.
    const auto sun = static_cast<float>(sun_size(s));
    img_Sun.setHeight(sun);
    img_Sun.setWidth(sun);
    img_Sun.setLeft(sun_x - img_Sun.Width() / 2);
    img_Sun.setTop(sun_y - img_Sun.Height() / 2);
    lbl_sun.setLeft(sun_x + 20);
    lbl_sun.setTop(sun_y + 20);
    Sun.setHeight(sun);
    Sun.setWidth(sun);
    Sun.setLeft(sun_x - Sun.Width() / 2);
    Sun.setTop(sun_y - Sun.Height() / 2);

    lay_out_planet(body::Venus);
    lay_out_planet(body::Earth);

    // The Moon keeps outside the Earth's picture when the orbits are to scale.
    const auto moon = static_cast<float>(lay_out_body(body::Moon, s));
    img_luna.setHeight(moon);
    img_luna.setWidth(moon);
    if (s.orbits_to_scale && orbit_radius[body::Moon] < img_earth.Height())
        orbit_radius[body::Moon] = img_earth.Height();

    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto})
        lay_out_planet(i);

    pic_plot();
}

void frmSolar::pic_plot()
{
    if (GENERAL::images_on) show_sun_picture(mnu_sun_image.Checked() && mnu_sun_image.Enabled());

    place_around_sun(body::Mercury, Img_mercury);
    place_around_sun(body::Venus, Img_venus);
    const double earth_longitude = place_around_sun(body::Earth, img_earth);
    place_moon(img_luna, img_earth.Left() + img_earth.Width() / 2, img_earth.Top() + img_earth.Height() / 2,
               earth_longitude);
    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto})
        place_around_sun(i, *picture[i]);

    Text1.setText(orbital_model::day_to_date_text(GENERAL::day_number));
}
