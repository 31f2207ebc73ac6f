// The view options of the "&Options" menu and the double-clicks on the body
// pictures. Each menu handler toggles its own mark first, so code can call
// it as a procedure to switch an option.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

void frmSolar::wire_view_options()
{
    design_moon_phase();
    mnu_labels.Click = [this] { mnu_labels_Click(); };
    mnu_images.Click = [this] { mnu_images_Click(); };
    mnu_sun_image.Click = [this] { mnu_sun_image_Click(); };
    mnu_moon_phase.Click = [this] { mnu_moon_phase_Click(); };
    mnu_ec.Click = [this] { mnu_ec_Click(); };
    img_Sun.DblClick = [this] { img_Sun_DblClick(); };
    img_earth.DblClick = [this] { img_earth_DblClick(); };
}

void frmSolar::mnu_orbits_Click()
{
    mnu_orbits.setChecked(!mnu_orbits.Checked());
    if (mnu_orbits.Checked()) {
        centre_orbits_on_sun();
        for (forms::Shape* o : orbit)
            if (o) o->setVisible(true);
        // An ellipse wider than the window stays hidden.
        for (forms::Shape* o : orbit)
            if (o && o->Width() > Width()) o->setVisible(false);
    } else {
        for (forms::Shape* o : orbit)
            if (o) o->setVisible(false);
    }
}

void frmSolar::mnu_labels_Click()
{
    mnu_labels.setChecked(!mnu_labels.Checked());
    lbl_sun.setVisible(mnu_labels.Checked());
    for (forms::Label* l : label)
        if (l) l->setVisible(mnu_labels.Checked());
}

void frmSolar::mnu_images_Click()
{
    if (!mnu_images.Checked()) {
        // The picture views have no alignment search.
        if (auto* finder = forms::loaded<frm_alignments>()) finder->Hide();
        mnu_images.setChecked(true);
    } else {
        mnu_images.setChecked(false);
    }
    forms::DoEvents();
    if (!images_loaded) {
        forms::Screen::setMousePointer(forms::vbHourglass);
        lbl_loading_images.setVisible(true);
        forms::DoEvents();
        Load_Images();
        lbl_loading_images.setVisible(false);
        forms::Screen::setMousePointer(forms::vbDefault);
        pic_plot();
    }
    GENERAL::images_on = mnu_images.Checked();
    reinit_current_mode();
    for (forms::Image* p : picture) p->setVisible(mnu_images.Checked());
    for (forms::Shape* d : disc) d->setVisible(!GENERAL::images_on);
    show_sun_picture(mnu_images.Checked() && mnu_sun_image.Checked());
    mnu_sun_image.setEnabled(mnu_images.Checked());
}

void frmSolar::mnu_sun_image_Click()
{
    mnu_sun_image.setChecked(!mnu_sun_image.Checked());
    reinit_current_mode();
}

void frmSolar::mnu_moon_phase_Click()
{
    mnu_moon_phase.setChecked(!mnu_moon_phase.Checked());
    forms::DoEvents();
    if (mnu_moon_phase.Checked()) {
        // The Sun-centred placement, whatever the view, brings the phase up to date.
        plot();
        forms::DoEvents();
        frame_Moon_Phase.setVisible(true);
    } else {
        frame_Moon_Phase.setVisible(false);
    }
}

void frmSolar::mnu_ec_Click()
{
    mnu_ec.setChecked(!mnu_ec.Checked());
    reinit_current_mode();
    if (mnu_ec.Checked()) {
        // Orbits around a moving Sun would only clutter the Earth-centred view.
        mnu_orbits.setEnabled(false);
        if (mnu_orbits.Checked()) mnu_orbits_Click();
    } else {
        mnu_orbits.setEnabled(true);
    }
}

void frmSolar::img_Sun_DblClick()
{
    // The drawn Sun takes the picture's place until the next layout sizes it.
    Sun.setHeight(img_Sun.Height());
    Sun.setWidth(img_Sun.Width());
    Sun.setLeft(img_Sun.Left());
    Sun.setTop(img_Sun.Top());
    img_Sun.setVisible(false);
    Sun.setVisible(true);
    mnu_sun_image.setChecked(false);
}

void frmSolar::img_earth_DblClick()
{
    // Asks for the Earth's information, as a double-click on its label does.
    lbl_earth_DblClick();
}
