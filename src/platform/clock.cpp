#include "platform/clock.h"

#include <QTime>

namespace platform {

namespace {

std::function<QDate()>& calendar_source()
{
    static std::function<QDate()> source;
    return source;
}

std::function<double()>& clock_source()
{
    static std::function<double()> source;
    return source;
}

}  // namespace

QDate today() { return calendar_source() ? calendar_source()() : QDate::currentDate(); }

void set_today(std::function<QDate()> calendar) { calendar_source() = std::move(calendar); }

double time_of_day()
{
    return clock_source() ? clock_source()() : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void set_time_of_day(std::function<double()> clock) { clock_source() = std::move(clock); }

QDateTime now()
{
    // One reading of the system's, so that a midnight between two readings
    // cannot pair yesterday's date with today's time.
    if (!calendar_source() && !clock_source()) return QDateTime::currentDateTime();
    constexpr int ms_a_day = 24 * 60 * 60 * 1000;
    const int ms = static_cast<int>(time_of_day() * 1000) % ms_a_day;
    return {today(), QTime::fromMSecsSinceStartOfDay(ms)};
}

}  // namespace platform
