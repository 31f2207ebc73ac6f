// The Earth-centred disc view: layout (initialize_EC) and placement (plot_EC).
// The Earth stays at the centre, the Sun stands opposite the Earth's
// direction from it, and the other planets circle the Sun wherever it is.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

void frmSolar::initialize_EC()
{
    forms::DoEvents();
    const LayoutScales s = read_layout_scales();
    place_frames_and_centre();

    const auto size_disc = [this](int i, double size) {
        disc[i]->setHeight(static_cast<float>(size));
        disc[i]->setWidth(static_cast<float>(size));
    };
    const auto lay_out_planet = [&](int i) {
        const double size = lay_out_body(i, s);
        size_orbit_ellipse(i);
        size_disc(i, size);
    };

    lay_out_planet(body::Earth);
    Earth.setLeft(center_x - Earth.Width() / 2);
    Earth.setTop(center_y - Earth.Height() / 2);

    const auto sun = static_cast<float>(sun_size(s));
    Sun.setHeight(sun);
    Sun.setWidth(sun);
    sun_x = center_x;
    sun_y = center_y;

    lay_out_planet(body::Mercury);
    lay_out_planet(body::Venus);
    // The Moon may come closer than the Earth's disc here: no lower bound.
    size_disc(body::Moon, lay_out_body(body::Moon, s));
    for (int i : {body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune, body::Pluto})
        lay_out_planet(i);

    plot_EC();
}

void frmSolar::plot_EC()
{
    // The spirograph draws its trail instead while the motion runs.
    if (mnu_spiro.Checked() && GENERAL::motion_running) return;

    const double earth_longitude = orbital_model::body_longitude(body::Earth, GENERAL::day_number, rotation);
    Earth.setLeft(center_x - Earth.Width() / 2);
    Earth.setTop(center_y - Earth.Width() / 2);
    lbl_earth.setLeft(Earth.Left() + Earth.Width());
    lbl_earth.setTop(Earth.Top() + Earth.Height());

    place_moon(Luna, center_x, center_y, earth_longitude);
    place_sun_seen_from_earth(Sun, earth_longitude);
    for (int i : {body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune,
                  body::Pluto})
        place_around_sun(i, *disc[i]);
    if (mnu_orbits.Checked()) centre_orbits_on_sun();

    const QString date = orbital_model::day_to_date_text(GENERAL::day_number);
    Text1.setText(date);
    // The finder's date follows here even while it is hidden.
    auto& finder = forms::form<frm_alignments>();
    finder.Text1.setText(date);
    if (finder.chk_alignments.Value() == 1) finder.alignments();
}
