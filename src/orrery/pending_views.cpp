// Views still to be built: the Earth-centred view, the picture views, the
// moon phase and the spirograph trail. Their menu entries stay disabled.

#include "main_window/frm_solar.h"

void frmSolar::initialize_EC() {}
void frmSolar::plot_EC() {}
void frmSolar::initialize_images() {}
void frmSolar::pic_plot() {}
void frmSolar::initialize_images_EC() {}
void frmSolar::pic_plot_EC() {}
void frmSolar::Moon_Calc() {}
void frmSolar::Load_Images() {}
void frmSolar::plot_lines() {}
