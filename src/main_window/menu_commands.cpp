// Menu commands that open side windows.

#include "main_window/frm_solar.h"

// Built with the moons window.
void frmSolar::btn_moons_Click() {}
void frmSolar::mnu_jupiter_Click() {}
