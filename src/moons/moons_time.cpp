// The moons window's own date and time: scroll bars, boxes, "Today" and
// "Now", the zone offset, daylight saving, and the motion loop by minutes.

#include "forms/app.h"
#include "moons/frm_moonsjup.h"
#include "moons/time_zones.h"
#include "orrery/orbital_model.h"
#include "platform/message_box.h"
#include "platform/clock.h"
#include "platform/regional.h"

#include <QDate>
#include <QTime>

using forms::Val;

namespace {
int minutes_of(const QTime& t) { return t.hour() * 60 + t.minute(); }
}  // namespace

// ---- Date and time bars

void frm_Moonsjup::show_bar_date()
{
    day_offset = static_cast<float>(HScroll1.Value());
    txt_date.setText(orbital_model::day_to_date_text(HScroll1.Value()));
}

void frm_Moonsjup::show_bar_time()
{
    const int v = HScroll2.Value();
    txt_time.setText(platform::long_time(QTime(v / 60, v % 60, 0)));
}

void frm_Moonsjup::HScroll1_Change()
{
    show_bar_date();
    plot_moons();
}

void frm_Moonsjup::HScroll1_Scroll()
{
    show_bar_date();
    forms::DoEvents();
    plot_moons();
}

void frm_Moonsjup::HScroll2_Change()
{
    show_bar_time();
    plot_moons();
}

void frm_Moonsjup::HScroll2_Scroll()
{
    show_bar_time();
    forms::DoEvents();
    plot_moons();
}

// ---- Today and Now

void frm_Moonsjup::set_today()
{
    forms::DoEvents();
    txt_date.setText(platform::short_date(platform::today()));
    forms::DoEvents();
    const QDate shown = platform::parse_date(txt_date.Text()).value_or(platform::today());
    day_offset = static_cast<float>(orbital_model::date_to_day_number(shown));
    HScroll1.setValue(static_cast<int>(forms::round_even(day_offset)));
}

void frm_Moonsjup::btn_Today_Click() { set_today(); }

void frm_Moonsjup::btn_Now_Click()
{
    set_today();
    forms::DoEvents();
    const QTime now = platform::now().time();
    txt_time.setText(platform::long_time(now));
    const QTime shown = platform::parse_time(txt_time.Text()).value_or(now);
    minute_of_day = static_cast<float>(minutes_of(shown));
    HScroll2.setValue(static_cast<int>(forms::round_even(minute_of_day)));
    plot_moons();
}

// ---- Typed date and time

bool frm_Moonsjup::typed_date()
{
    const auto date = platform::parse_date(txt_date.Text());
    if (!date) {
        platform::MsgBox(platform::date_format_message());
        btn_Now_Click();
        return false;
    }
    if (!orbital_model::date_in_range(*date)) {
        platform::MsgBox(orbital_model::range_message);
        btn_Now_Click();
        forms::DoEvents();
        return true;
    }
    day_offset = static_cast<float>(orbital_model::date_to_day_number(*date));
    HScroll1.setValue(static_cast<int>(forms::round_even(day_offset)));
    forms::DoEvents();
    return true;
}

void frm_Moonsjup::txt_date_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    // An unreadable date lets the Enter key through to the box.
    if (typed_date()) key_ascii = 0;
}

void frm_Moonsjup::txt_date_LostFocus() { typed_date(); }

bool frm_Moonsjup::typed_time()
{
    const auto time = platform::parse_time(txt_time.Text());
    if (!time) {
        platform::MsgBox(QStringLiteral("Enter a time in the format (hh:mm:ss)"));
        btn_Now_Click();
        return false;
    }
    minute_of_day = static_cast<float>(minutes_of(*time));
    HScroll2.setValue(static_cast<int>(forms::round_even(minute_of_day)));
    plot_moons();
    return true;
}

void frm_Moonsjup::txt_time_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    // An unreadable time lets the Enter key through to the box.
    if (typed_time()) key_ascii = 0;
}

void frm_Moonsjup::txt_time_LostFocus() { typed_time(); }

// ---- Time zone and daylight saving

std::optional<double> frm_Moonsjup::zone_offset() const
{
    return time_zones::number_within(txt_time_zone.Text(), time_zones::lowest_offset, time_zones::highest_offset);
}

void frm_Moonsjup::check_zone_offset()
{
    if (zone_offset()) return;
    platform::MsgBox(QStringLiteral("Enter a time zone offset between -12 and +14"));
    txt_time_zone.setText(entry_offset_text());
}

void frm_Moonsjup::txt_time_zone_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    key_ascii = 0;
    check_zone_offset();
    plot_moons();
}

void frm_Moonsjup::txt_time_zone_LostFocus()
{
    check_zone_offset();
    plot_moons();
}

void frm_Moonsjup::cmb_time_zone_Click()
{
    // A typed offset may differ from the entry; the entry writes its own.
    if (const auto offset = time_zones::entry_offset(cmb_time_zone.Text()))
        txt_time_zone.setText(time_zones::offset_text(*offset));
    plot_moons();
}

void frm_Moonsjup::chk_DST_Click()
{
    dst_hours = chk_DST.Value() == 1 ? 1 : 0;
    plot_moons();
}

// ---- Motion

void frm_Moonsjup::speed_box()
{
    keep_within(txt_step2, QStringLiteral("Speed"), 1000, QStringLiteral("30"));
    step_minutes = static_cast<float>(Val(txt_step2.Text()));
}

void frm_Moonsjup::txt_step2_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    speed_box();
    key_ascii = 0;
}

void frm_Moonsjup::txt_step2_LostFocus() { speed_box(); }

void frm_Moonsjup::btn_test2_Click()
{
    if (btn_test2.Caption() == QLatin1String("Start")) {
        btn_test2.setCaption(QStringLiteral("Stop"));
        moons_running = true;
        Automatic2();
    } else {
        btn_test2.setCaption(QStringLiteral("Start"));
        moons_running = false;
    }
}

void frm_Moonsjup::Automatic2() { motion_.run(); }

// One step of the time, before the pending events that follow it; false
// when the motion has ended.
bool frm_Moonsjup::moons_pass()
{
    if (!moons_running) return false;
    const float t = static_cast<float>(HScroll2.Value()) + step_minutes;
    if (t <= static_cast<float>(HScroll2.Max())) {
        HScroll2.setValue(static_cast<int>(forms::round_even(t)));
        return true;
    }
    // Past midnight: the time wraps without a drawing, then the next date
    // draws once with both.
    no_redraw = 1;
    // A fractional step can round to minute -1: that is midnight.
    HScroll2.setValue(std::max(0, static_cast<int>(forms::round_even(t - HScroll2.Max() - 1))));
    no_redraw = 0;
    if (HScroll1.Value() < HScroll1.Max()) {
        HScroll1.setValue(HScroll1.Value() + 1);
        return true;
    }
    // The last day: the motion ends, the button still reads "Stop", and the
    // view shows the time the box now holds.
    plot_moons();
    return false;
}
