// Menu commands that open side windows.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "moons/frm_moonsjup.h"

namespace {

void show_moons_window()
{
    forms::DoEvents();
    frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
    const bool behind = moons.Visible();
    moons.Show();
    if (behind) moons.raise();
    moons.activateWindow();
}

}  // namespace

void frmSolar::btn_moons_Click() { show_moons_window(); }
void frmSolar::mnu_jupiter_Click() { show_moons_window(); }
