#pragma once
// The calendar held on a day, and the clock at a time, for as long as they
// live, so that what a test sees does not depend on when it runs.

#include "platform/clock.h"

#include <QDate>
#include <QTime>

struct CalendarOn {
    explicit CalendarOn(QDate day) { platform::set_today([day] { return day; }); }
    ~CalendarOn() { platform::set_today({}); }
    CalendarOn(const CalendarOn&) = delete;
    CalendarOn& operator=(const CalendarOn&) = delete;
};

struct ClockAt {
    explicit ClockAt(QTime time)
    {
        const double seconds = time.msecsSinceStartOfDay() / 1000.0;
        platform::set_time_of_day([seconds] { return seconds; });
    }
    ~ClockAt() { platform::set_time_of_day({}); }
    ClockAt(const ClockAt&) = delete;
    ClockAt& operator=(const ClockAt&) = delete;
};
