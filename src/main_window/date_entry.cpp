// The date: the date scroll bar, "Today" and the date box.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

void frmSolar::HScroll1_Change()
{
    GENERAL::day_number = HScroll1.Value();
    forms::DoEvents();
    auto& finder = forms::form<frm_alignments>();
    if (finder.Visible()) finder.HScroll1.setValue(HScroll1.Value());
    redraw_current_mode();
}

void frmSolar::HScroll1_Scroll()
{
    GENERAL::day_number = HScroll1.Value();
    auto& finder = forms::form<frm_alignments>();
    if (finder.Visible()) finder.HScroll1.setValue(HScroll1.Value());
    redraw_current_mode();
}

// Built with date entry.
void frmSolar::btn_Now_Click() {}
void frmSolar::mnu_today_Click() {}
void frmSolar::Text1_KeyPress(int& /*key_ascii*/) {}
void frmSolar::Text1_LostFocus() {}
