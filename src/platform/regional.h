#pragma once
// Dates and times as text in the user's regional format.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace platform {

// The short date format with a four-digit year ("M/d/yyyy" in the United States).
QString short_date_format();
QString short_date(const QDate& d);
// Date and time together, as the system's general date format shows them.
QString general_date(const QDateTime& dt);
QString long_time_format();
QString long_time(const QTime& t);

// A date format as a user reads it: "mm/dd/yyyy" for "M/d/yyyy".
QString date_format_hint(const QString& format);
// The message for a typed date that cannot be read; it names the format the
// date boxes read ("Enter a date in the format (mm/dd/yyyy)" in the United States).
QString date_format_message();

// Reads the date at the start of a text in the regional format (a time of
// day after it is ignored); nothing when there is no readable date.
std::optional<QDate> parse_date(const QString& text);
std::optional<QTime> parse_time(const QString& text);

}  // namespace platform
