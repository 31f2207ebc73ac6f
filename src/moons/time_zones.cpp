#include "moons/time_zones.h"

#include "forms/app.h"
#include "platform/small_file.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace time_zones {

const QStringList& entries()
{
    static const QStringList list = {
        QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"),
        QStringLiteral("(GMT-11:00) Midway Island, Samoa"),
        QStringLiteral("(GMT-10:00) Hawaii"),
        QStringLiteral("(GMT-09:00) Alaska"),
        QStringLiteral("(GMT-08:00) Pacific Time (US & Canada)"),
        QStringLiteral("(GMT-07:00) Mountain Time (US & Canada)"),
        QStringLiteral("(GMT-06:00) Central Time (US & Canada)"),
        QStringLiteral("(GMT-05:00) Eastern Time (US & Canada)"),
        QStringLiteral("(GMT-04:00) Atlantic Time (Canada)"),
        QStringLiteral("(GMT-03:30) Newfoundland"),
        QStringLiteral("(GMT-03:00) Sao Paulo, Buenos Aires"),
        QStringLiteral("(GMT-02:00) Mid-Atlantic"),
        QStringLiteral("(GMT-01:00) Azores"),
        QStringLiteral("(GMT+00:00) Greenwich, London, Lisbon"),
        QStringLiteral("(GMT+01:00) Paris, Rome, Madrid, Berlin"),
        QStringLiteral("(GMT+02:00) Cairo, Athens, Jerusalem"),
        QStringLiteral("(GMT+03:00) Moscow, Kuwait, Nairobi"),
        QStringLiteral("(GMT+03:30) Tehran, Abadan, Shiraz"),
        QStringLiteral("(GMT+04:00) Dubai, Abu Dhabi"),
        QStringLiteral("(GMT+04:30) Kabul"),
        QStringLiteral("(GMT+05:00) Karachi"),
        QStringLiteral("(GMT+05:30) Bombay, Calcutta, Colombo"),
        QStringLiteral("(GMT+06:00) Dhaka"),
        QStringLiteral("(GMT+06:30) Yangon"),
        QStringLiteral("(GMT+07:00) Bangkok, Jakarta, Hanoi"),
        QStringLiteral("(GMT+08:00) Hong Kong, Bejing, Singapore"),
        QStringLiteral("(GMT+09:00) Tokyo, Seoul, Pyongyang"),
        QStringLiteral("(GMT+09:30) Adelaide, Darwin"),
        QStringLiteral("(GMT+10:00) Sydney, Guam"),
        QStringLiteral("(GMT+11:00) Noumea, Solomon Island"),
        QStringLiteral("(GMT+12:00) Wellington, Auckland"),
    };
    return list;
}

QString start_text() { return QStringLiteral("(GMT+00:00) Greenwich, London, Lisbon"); }

std::optional<double> entry_offset(const QString& entry)
{
    static const QRegularExpression shape(QStringLiteral("^\\(GMT[+-]\\d\\d:\\d\\d\\)"));
    if (!shape.match(entry).hasMatch()) return std::nullopt;
    const QString hours = entry.mid(4, 3);  // sign and two digits
    const double minutes = forms::Val(entry.mid(8, 2));
    const double sign = hours.startsWith(QLatin1Char('-')) ? -1 : 1;
    return sign * (std::abs(forms::Val(hours)) + minutes / 60);
}

QString shortest(double v)
{
    if (v == 0) v = 0;  // no "-0"
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString offset_text(double hours) { return hours >= 0 ? QLatin1Char('+') + shortest(hours) : shortest(hours); }

QString file_name() { return QStringLiteral("Timezone.ini"); }

QString file_path(const QString& folder) { return QDir(folder).filePath(file_name()); }

namespace {

const QString header = QStringLiteral("Generated file - do not edit!");

QByteArray lines_of(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) out += l.toUtf8() + "\r\n";
    return out;
}

}  // namespace

QByteArray default_contents()
{
    return lines_of({header, QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("+0"), QStringLiteral("3.0"),
                     QStringLiteral(" ")});
}

QString print_form(int n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n) + QLatin1Char(' '); }

QByteArray contents(const Settings& s)
{
    // Three bytes at most for each UTF-16 unit of a text; a whole number's print form within 13 characters.
    static_assert(29 + 2 * 13 + 2 * 3 * longest_kept_text + 1 + 6 * 2 < most_bytes);
    auto kept = [](const QString& text) {
        return text.size() <= longest_kept_text ? text : shortest(forms::Val(text));
    };
    return lines_of({header, print_form(s.list_index), print_form(s.dst), kept(s.offset_text), kept(s.tilt_text),
                     QStringLiteral(" ")});
}

QString error_message(int error_number)
{
    return QStringLiteral("Error number ") + QString::number(error_number) + QStringLiteral(" has occurred.");
}

QStringList split_lines(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    // The end of the last line is not the start of another.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

bool write_file(const QString& path, const QByteArray& bytes, QString* error)
{
    return platform::write_small_file(path, bytes, error);
}

bool names_non_finite(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^\\s*[+-]?(nan|inf)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

std::optional<double> number_within(const QString& text, double low, double high)
{
    if (names_non_finite(text)) return std::nullopt;
    const double v = forms::Val(text);
    if (!std::isfinite(v) || v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace time_zones
