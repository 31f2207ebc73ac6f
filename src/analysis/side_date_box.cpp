/*
 * Reads a side window's typed date. Unreadable text shows the format message and stops. An
 * out-of-range date shows the range message, sets the main window to today, moves and redraws it,
 * then writes today into the side box. The box's day number then goes to GENERAL::day_number and
 * the side slider.
 */
#include "analysis/side_date_box.h"

#include "forms/app.h"
#include "forms/form.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/message_box.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "shared/general.h"

namespace side_date_box {

void take(forms::TextBox& box, forms::ScrollBar& slider)
{
    using GENERAL::day_number;
    if (GENERAL::exit_requested) return;
    const auto date = platform::parse_date(box.Text());
    if (!date) {
        platform::MsgBox(platform::date_format_message());
        return;
    }
    if (!orbital_model::date_in_range(*date)) {
        platform::MsgBox(orbital_model::range_message);
        frmSolar& main = forms::form<frmSolar>();
        const QString today = platform::short_date(platform::today());
        main.Text1.setText(today);
        // Events run here may ask the program to exit, so each pass is followed by a check.
        forms::DoEvents();
        if (GENERAL::exit_requested) return;
        day_number = orbital_model::text_to_day_number(main.Text1.Text()).value_or(day_number);
        main.HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
        if (GENERAL::exit_requested) return;
        main.redraw_by_center();
        forms::DoEvents();
        if (GENERAL::exit_requested) return;
        box.setText(today);
    }
    day_number = orbital_model::text_to_day_number(box.Text()).value_or(day_number);
    slider.setValue(static_cast<int>(forms::round_even(day_number)));
}

}  // namespace side_date_box
