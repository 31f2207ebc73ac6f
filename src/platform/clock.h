#pragma once
// Today's date behind a seam, so that tests can hold the calendar on a
// day of their choosing.

#include <QDate>
#include <functional>

namespace platform {

QDate today();
// Replaces the calendar (an empty function restores the system's).
void set_today(std::function<QDate()> calendar);

}  // namespace platform
