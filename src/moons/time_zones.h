#pragma once
// The moons window's time-zone list and its settings file Timezone.ini:
// entries, offsets as text, and the file's lines. No widgets here.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace time_zones {

// The 31 entries, "(GMT+hh:mm) places", west to east.
const QStringList& entries();
// The combo box's text before anything is chosen.
QString start_text();

// Hours east of Greenwich of an entry, the minutes carrying the hour's sign;
// nothing when the text is not shaped like an entry.
std::optional<double> entry_offset(const QString& entry);
// The shortest decimal text of a number ("5.5", "-3.5", "0", "12").
QString shortest(double v);
// An offset as the zone box shows it: "+" in front of 0 and above.
QString offset_text(double hours);

// ---- Timezone.ini: six lines ended by CR LF.

QString file_name();
QString file_path(const QString& folder);

struct Settings {
    int list_index = 13;
    int dst = 0;
    QString offset_text = QStringLiteral("+0");
    QString tilt_text = QStringLiteral("3.0");
};

// The lines a missing file is created with.
QByteArray default_contents();
// The lines written at every close: the numbers in print form.
QByteArray contents(const Settings& s);
// A whole number as the file has always printed it: a sign place (a space
// for 0 and above), the digits, a trailing space.
QString print_form(int n);

// Error numbers reported while reading, as the program has always numbered them.
inline constexpr int error_input_past_end = 62;
inline constexpr int error_invalid_value = 380;
QString error_message(int error_number);

// The lines of a file's text, CR LF or LF ended.
QStringList split_lines(const QByteArray& text);

// Replaces a file as a whole: a crash or a full disk leaves the old file.
bool write_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace time_zones
