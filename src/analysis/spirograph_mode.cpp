// Spirograph mode: the main window becomes a trace. The Earth is held at the
// centre of a flat, Earth-centred view and every step of the date leaves a dot
// where the Sun, the Moon and each chosen planet stand, so the dots draw the
// looped paths of the bodies as seen from the Earth. Entering saves the view
// options and locks what would disturb the trace; leaving puts them back.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "shared/general.h"

using namespace orbital_model;

namespace {

// A single's general number text: up to seven significant digits ("200", "1E+07").
QString single_text(float v)
{
    return QString::number(static_cast<double>(v), 'g', 7).toUpper();
}

// The four view options the mode turns off, in the order it saves and restores them.
struct SavedOption {
    bool frmSolar::*saved;
    forms::MenuItem frmSolar::*entry;
    void (frmSolar::*toggle)();
};
constexpr SavedOption saved_options[] = {
    {&frmSolar::spiro_saved_orbits, &frmSolar::mnu_orbits, &frmSolar::mnu_orbits_Click},
    {&frmSolar::spiro_saved_labels, &frmSolar::mnu_labels, &frmSolar::mnu_labels_Click},
    {&frmSolar::spiro_saved_images, &frmSolar::mnu_images, &frmSolar::mnu_images_Click},
    {&frmSolar::spiro_saved_moon_phase, &frmSolar::mnu_moon_phase, &frmSolar::mnu_moon_phase_Click},
};

}  // namespace

void frmSolar::wire_spirograph()
{
    mnu_spiro.Click = [this] { mnu_spiro_Click(); };
    mnu_spiro_controls.Click = [this] { mnu_spiro_controls_Click(); };
}

void frmSolar::mnu_spiro_Click()
{
    mnu_spiro.setChecked(!mnu_spiro.Checked());
    set_up_spirograph();
}

void frmSolar::mnu_spiro_controls_Click()
{
    // Its load or activation turns the mode on when it is off.
    frm_spiro& options = forms::form<frm_spiro>();
    const bool behind = options.Visible();
    options.Show();
    if (behind) options.raise();
    options.activateWindow();
}

void frmSolar::set_up_spirograph()
{
    if (mnu_spiro.Checked())
        enter_spirograph();
    else
        leave_spirograph();
}

void frmSolar::enable_spirograph_locks(bool on)
{
    for (forms::MenuItem* m : {&mnu_images, &mnu_labels, &mnu_ec}) m->setEnabled(on);
    chk_sun_to_scale.setEnabled(on);
    chk_planets_to_scale.setEnabled(on);
    chk_lock_scales.setEnabled(on);
    // Unlocked, these follow their own rules again: the orbits are off in the
    // Earth-centred view, the planet scale works only with "Planets to Scale".
    mnu_orbits.setEnabled(on && !mnu_ec.Checked());
    const bool planet_scale = on && chk_planets_to_scale.Value() == 1;
    txt_planets_scale.setEnabled(planet_scale);
    btn_Planets_Zoom_In.setEnabled(planet_scale);
    btn_Planets_Zoom_Out.setEnabled(planet_scale);
}

void frmSolar::enter_spirograph()
{
    // The finder never runs beside the trace.
    if (auto* finder = forms::loaded<frm_alignments>(); finder && finder->Visible()) finder->Unload();

    spiro_saved_ec = mnu_ec.Checked();
    // The Earth-centred view turns the orbits off: their mark is taken before it.
    const bool orbits_were_on = mnu_orbits.Checked();
    if (!spiro_saved_ec) mnu_ec_Click();
    for (const SavedOption& o : saved_options) {
        this->*o.saved = (this->*o.entry).Checked();
        if (this->*o.saved) (this->*o.toggle)();
    }
    spiro_saved_orbits = orbits_were_on;
    if (GENERAL::exit_requested) return;

    spiro_saved_planets_scale = static_cast<float>(forms::Val(txt_planets_scale.Text()));
    spiro_saved_min_dia = static_cast<float>(forms::Val(txt_min_dia.Text()));
    spiro_saved_lock_scales = static_cast<std::int16_t>(chk_lock_scales.Value());
    if (spiro_saved_lock_scales != 0) chk_lock_scales.setValue(0);
    spiro_saved_planets_to_scale = static_cast<std::int16_t>(chk_planets_to_scale.Value());
    if (spiro_saved_planets_to_scale == 0) chk_planets_to_scale.setValue(1);
    spiro_saved_sun_to_scale = static_cast<std::int16_t>(chk_sun_to_scale.Value());
    if (spiro_saved_sun_to_scale == 0) chk_sun_to_scale.setValue(1);
    // At this scale, with no minimum diameter, every disc is far below a pixel:
    // the dots are all that is seen of the bodies.
    txt_planets_scale.setText(QStringLiteral("5000000"));
    initialize_EC();
    if (GENERAL::exit_requested) return;

    enable_spirograph_locks(false);
    client().setAutoRedraw(false);
    txt_min_dia.setText(QStringLiteral("0"));
    Cls();
    initialize_EC();
    if (GENERAL::exit_requested) return;
    plot_lines();
}

void frmSolar::leave_spirograph()
{
    if (!spiro_saved_ec) mnu_ec_Click();
    // Only what is off now: the moon phase may have been turned on again in the mode,
    // and its handler would turn it off.
    for (const SavedOption& o : saved_options)
        if (this->*o.saved && !(this->*o.entry).Checked()) (this->*o.toggle)();
    if (GENERAL::exit_requested) return;

    if (spiro_saved_lock_scales != 0) chk_lock_scales.setValue(1);
    if (spiro_saved_planets_to_scale == 0) chk_planets_to_scale.setValue(0);
    if (spiro_saved_sun_to_scale == 0) chk_sun_to_scale.setValue(0);
    txt_planets_scale.setText(single_text(spiro_saved_planets_scale));
    txt_min_dia.setText(single_text(spiro_saved_min_dia));

    enable_spirograph_locks(true);
    client().setAutoRedraw(true);
    if (GENERAL::images_on) mnu_images.setChecked(true);
    if (img_Sun.Visible()) mnu_sun_image.setChecked(true);
    reinit_current_mode();
    if (GENERAL::exit_requested) return;
    Cls();
    forms::unload<frm_spiro>();
}

void frmSolar::plot_lines()
{
    // Reading its boxes loads the options window, hidden, on the first step.
    frm_spiro& options = forms::form<frm_spiro>();
    forms::Container& surface = client();
    const double day = GENERAL::day_number;

    const double earth_longitude = body_longitude(body::Earth, day, rotation);
    const Offset earth = flat_offset(orbit_radius[body::Earth], earth_longitude);
    lbl_earth.setLeft(Earth.Left() + Earth.Width());
    lbl_earth.setTop(Earth.Top() + Earth.Height());

    // The phase follows the true Moon, drawn or not.
    const double moon = moon_longitude(earth_longitude, rotation);
    if (options.chk_moon.Value() != 0) {
        const Offset o = flat_offset(orbit_radius[body::Moon], moon);
        const double x = center_x + o.x;
        const double y = center_y - o.y;
        Luna.setLeft(static_cast<float>(x - Luna.Width() / 2));
        Luna.setTop(static_cast<float>(y - Luna.Height() / 2));
        surface.PSet(static_cast<float>(x), static_cast<float>(y), Luna.FillColor());
    }
    if (mnu_moon_phase.Checked()) {
        moon_phase_index = orbital_model::moon_phase_index(moon, earth_longitude);
        Moon_Calc();
    }

    // The Sun, seen from the Earth, is the point reflection of the Earth around the Sun.
    lbl_sun.setLeft(Sun.Left() + Sun.Width());
    lbl_sun.setTop(Sun.Top() + Sun.Height());
    sun_x = static_cast<float>(center_x - earth.x);
    sun_y = static_cast<float>(center_y + earth.y);
    if (options.chk_sun.Value() != 0) surface.PSet(sun_x, sun_y, Sun.FillColor());

    for (int i : {body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Saturn, body::Uranus, body::Neptune,
                  body::Pluto}) {
        if (options.planet_box[i]->Value() == 0) continue;
        const Offset o = flat_offset(orbit_radius[i], body_longitude(i, day, rotation));
        forms::Shape& d = *disc[i];
        label[i]->setLeft(d.Left() + d.Width());
        label[i]->setTop(d.Top() + d.Height());
        surface.PSet(static_cast<float>(sun_x + o.x), static_cast<float>(sun_y - o.y), d.FillColor());
    }

    Text1.setText(day_to_date_text(day));
    if (mnu_spiro.Checked()) options.Text1.setText(Text1.Text());
    forms::DoEvents();
}
