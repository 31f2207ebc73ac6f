// Views still to be built: the spirograph trail. Its menu entries stay disabled.

#include "main_window/frm_solar.h"

void frmSolar::plot_lines() {}
