#include "platform/regional.h"

#include "platform/clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace platform {

namespace {

QString four_digit_years(QString fmt)
{
    if (!fmt.contains(QLatin1String("yyyy"))) fmt.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return fmt;
}

// Two-digit years: 00 to 29 are this century's, 30 to 99 the last one's.
QDate window_two_digit_year(QDate d)
{
    if (d.isValid() && d.year() < 1930) d = d.addYears(100);
    return d;
}

// The short format without its year ("M/d" for "M/d/yyyy"): a date typed
// without a year is in the current one.
QString without_year(const QString& fmt)
{
    static const QRegularExpression year(QStringLiteral("[^dMy]*y+[^dMy]*"));
    QString f = fmt;
    const auto m = year.match(f);
    if (!m.hasMatch()) return {};
    const bool at_start = m.capturedStart() == 0;
    const bool at_end = m.capturedEnd() == f.size();
    // Keep the separator between the day and the month when the year stood between them.
    QString keep;
    if (!at_start && !at_end) {
        static const QRegularExpression sep(QStringLiteral("[^dMy]+"));
        keep = sep.match(m.captured()).captured();
    }
    return f.replace(m.capturedStart(), m.capturedLength(), keep);
}

// Where the machine has no regional settings (the C or POSIX locale), dates
// are read and written as in the United States: the form the program's
// tooltips and messages speak of, rather than the C locale's "14 Dec 2026".
QLocale date_locale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

// Far longer than any date with a time of day after it. Reading tries each
// leading run of words, so a pasted page would take seconds in every box.
constexpr qsizetype longest_date_text = 100;

}  // namespace

QString short_date_format() { return four_digit_years(date_locale().dateFormat(QLocale::ShortFormat)); }

QString short_date(const QDate& d) { return date_locale().toString(d, short_date_format()); }

QString long_time_format()
{
    // Without the time zone that some long formats carry.
    QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return f.trimmed();
}

QString long_time(const QTime& t) { return QLocale::system().toString(t, long_time_format()); }

QString general_date(const QDateTime& dt) { return short_date(dt.date()) + QLatin1Char(' ') + long_time(dt.time()); }

QString date_format_hint(const QString& format)
{
    QString hint;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {  // quoted text stands as it is
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            hint += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == QLatin1Char('d'))
            hint += QStringLiteral("dd");
        else if (c == QLatin1Char('M'))
            hint += QStringLiteral("mm");
        else if (c == QLatin1Char('y'))
            hint += QStringLiteral("yyyy");
        else
            hint += QString(run, c);
        i += run;
    }
    return hint;
}

QString date_format_message()
{
    return QStringLiteral("Enter a date in the format (") + date_format_hint(short_date_format()) + QLatin1Char(')');
}

std::optional<QDate> parse_date(const QString& text)
{
    const QString simple = text.simplified();
    if (simple.size() > longest_date_text) return std::nullopt;
    const QLocale loc = date_locale();
    const QString full = four_digit_years(loc.dateFormat(QLocale::ShortFormat));
    const QString two = loc.dateFormat(QLocale::ShortFormat);
    const QStringList words = simple.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The longest leading run of words that reads as a date.
    for (qsizetype n = words.size(); n >= 1; --n) {
        const QString part = words.mid(0, n).join(QLatin1Char(' '));
        if (QDate d = loc.toDate(part, full); d.isValid()) return d;
        if (two != full)
            if (QDate d = loc.toDate(part, two); d.isValid()) return window_two_digit_year(d);
        if (QDate d = QDate::fromString(part, Qt::ISODate); d.isValid()) return d;
        if (const QString no_year = without_year(full); !no_year.isEmpty()) {
            if (QDate d = loc.toDate(part + QLatin1Char('/') + QString::number(today().year()),
                                     no_year + QStringLiteral("/yyyy"));
                d.isValid())
                return d;
        }
        if (QDate d = loc.toDate(part, QLocale::LongFormat); d.isValid()) return d;
    }
    return std::nullopt;
}

std::optional<QTime> parse_time(const QString& text)
{
    const QLocale loc = QLocale::system();
    const QString s = text.simplified();
    for (const QString& fmt : {long_time_format(), loc.timeFormat(QLocale::ShortFormat),
                               QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP"), QStringLiteral("H:mm:ss"),
                               QStringLiteral("H:mm")}) {
        if (QTime t = loc.toTime(s, fmt); t.isValid()) return t;
    }
    return std::nullopt;
}

}  // namespace platform
