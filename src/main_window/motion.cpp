// Automatic motion (built with the motion controls).

#include "main_window/frm_solar.h"

void frmSolar::btn_test_Click() {}
void frmSolar::mnu_start_Click() {}
void frmSolar::Automatic() {}
