// The view options of the "&Options" menu.

#include "main_window/frm_solar.h"

void frmSolar::mnu_orbits_Click()
{
    mnu_orbits.setChecked(!mnu_orbits.Checked());
    if (mnu_orbits.Checked()) {
        for (forms::Shape* o : orbit) {
            if (!o) continue;
            o->setLeft(sun_x - o->Width() / 2);
            o->setTop(sun_y - o->Height() / 2);
        }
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

// Built with the picture views and the Earth-centred view.
void frmSolar::mnu_labels_Click() {}
void frmSolar::mnu_images_Click() {}
void frmSolar::mnu_sun_image_Click() {}
void frmSolar::mnu_moon_phase_Click() {}
void frmSolar::mnu_ec_Click() {}
