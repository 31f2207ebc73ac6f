#pragma once
// The calendar and the clock behind seams, so that tests can hold them on a
// day and at a time of their choosing.

#include <QDate>
#include <QDateTime>
#include <functional>

namespace platform {

QDate today();
// Replaces the calendar (an empty function restores the system's).
void set_today(std::function<QDate()> calendar);

// Seconds since midnight, as the clock shows them.
double time_of_day();
// Replaces the clock (an empty function restores the system's).
void set_time_of_day(std::function<double()> clock);

// The calendar's day at the clock's time.
QDateTime now();

}  // namespace platform
