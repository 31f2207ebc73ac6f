// The Earth-centred picture view: layout (initialize_images_EC) and placement
// (pic_plot_EC). The Earth's picture stays at the centre; the Sun's picture
// runs around it and the planets' pictures circle the Sun.

#include "main_window/frm_solar.h"
#include "shared/general.h"

void frmSolar::initialize_images_EC()
{
    const LayoutScales s = begin_picture_layout();
    if (GENERAL::exit_requested) return;
    size_earth_centred_bodies(s, true);
    pic_plot_EC();
}

void frmSolar::pic_plot_EC()
{
    show_sun_picture(GENERAL::images_on && mnu_sun_image.Checked() && mnu_sun_image.Enabled());
    place_earth_centred(true);
}
