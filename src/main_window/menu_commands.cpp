// Menu commands that open side windows.

#include "analysis/frm_alignments.h"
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

void frmSolar::mnu_align_set_Click()
{
    // The search works on the disc views only.
    if (mnu_images.Checked()) mnu_images_Click();
    // Nor does it run beside the spirograph trace.
    if (mnu_spiro.Checked()) mnu_spiro_Click();
    frm_alignments& finder = forms::form<frm_alignments>();
    if (finder.Visible()) return;
    finder.Show();
    finder.activateWindow();
}
