// The date: the date scroll bar, "Today" and the date box.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/message_box.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "shared/general.h"

using GENERAL::day_number;
using GENERAL::exit_requested;

void frmSolar::wire_date_entry()
{
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    btn_Now.Click = [this] { btn_Now_Click(); };
    mnu_today.Click = [this] { mnu_today_Click(); };
    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
}

void frmSolar::HScroll1_Change()
{
    day_number = HScroll1.Value();
    forms::DoEvents();
    // The window may have closed in the pending events: nothing more to draw.
    if (exit_requested) return;
    pass_on_scrolled_date();
}

void frmSolar::HScroll1_Scroll()
{
    day_number = HScroll1.Value();
    pass_on_scrolled_date();
}

void frmSolar::pass_on_scrolled_date()
{
    if (mnu_spiro.Checked()) {
        forms::form<frm_spiro>().HScroll1.setValue(HScroll1.Value());
        // Its trace step runs pending events, which may have closed the window.
        if (exit_requested) return;
    }
    auto& finder = forms::form<frm_alignments>();
    if (finder.Visible()) finder.HScroll1.setValue(HScroll1.Value());
    redraw_current_mode();
}

void frmSolar::btn_Now_Click()
{
    forms::DoEvents();
    if (exit_requested) return;
    Text1.setText(platform::short_date(platform::today()));
    forms::DoEvents();
    if (exit_requested) return;
    day_number = orbital_model::text_to_day_number(Text1.Text()).value_or(day_number);
    HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    // Closed in the scroll bar's pending events: draw nothing more.
    if (exit_requested) return;
    redraw_current_mode();
}

void frmSolar::mnu_today_Click() { btn_Now_Click(); }

// The Enter handling of the date box; false when the text is no date (then
// today is shown and the caller stops) or the window closed meanwhile.
bool frmSolar::take_typed_date()
{
    const auto date = platform::parse_date(Text1.Text());
    if (!date) {
        platform::MsgBox(platform::date_format_message());
        btn_Now_Click();
        return false;
    }
    if (!orbital_model::date_in_range(*date)) {
        platform::MsgBox(orbital_model::range_message);
        btn_Now_Click();
        forms::DoEvents();
        if (exit_requested) return false;
    }
    day_number = orbital_model::text_to_day_number(Text1.Text()).value_or(day_number);
    HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    return !exit_requested;
}

void frmSolar::copy_date_to_side_windows()
{
    if (mnu_spiro.Checked()) forms::form<frm_spiro>().Text1.setText(Text1.Text());
    forms::form<frm_alignments>().Text1.setText(Text1.Text());
}

void frmSolar::Text1_KeyPress(int& key_ascii)
{
    if (key_ascii == 13) {
        if (!take_typed_date()) return;
        key_ascii = 0;
        redraw_view_mode();
    }
    copy_date_to_side_windows();
}

void frmSolar::Text1_LostFocus()
{
    if (exit_requested) return;
    if (!take_typed_date()) return;
    redraw_view_mode();
    copy_date_to_side_windows();
}
