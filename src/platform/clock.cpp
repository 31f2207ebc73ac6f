#include "platform/clock.h"

namespace platform {

namespace {

std::function<QDate()>& calendar_source()
{
    static std::function<QDate()> source;
    return source;
}

}  // namespace

QDate today() { return calendar_source() ? calendar_source()() : QDate::currentDate(); }

void set_today(std::function<QDate()> calendar) { calendar_source() = std::move(calendar); }

}  // namespace platform
