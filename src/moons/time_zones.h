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
// The lines written at every close: the numbers in print form, the texts as
// the boxes hold them unless longer than this, when the number a text starts
// with stands for it (all the file's reader takes from it), so that what is
// written is always read back.
inline constexpr int longest_kept_text = 100;
QByteArray contents(const Settings& s);
// A whole number as the file has always printed it: a sign place (a space
// for 0 and above), the digits, a trailing space.
QString print_form(int n);

// Error numbers reported while reading, as the program has always numbered them.
inline constexpr int error_input_past_end = 62;
inline constexpr int error_file_access = 75;
inline constexpr int error_invalid_value = 380;
QString error_message(int error_number);

// The file is read only when it is a regular file of at most this many bytes
// (its six lines need well under a kilobyte).
inline constexpr qint64 most_bytes = 4096;

// The lines of a file's text, CR LF or LF ended.
QStringList split_lines(const QByteArray& text);

// Replaces a regular file as a whole (a crash or a full disk leaves the old
// one) or creates a new one; anything else is left as it is.
bool write_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// ---- Values the window accepts, from the file or its boxes.

// The zone offsets of the world, hours east of Greenwich.
inline constexpr double lowest_offset = -12;
inline constexpr double highest_offset = 14;
// The Earth-view tilt, degrees.
inline constexpr double lowest_tilt = 0;
inline constexpr double highest_tilt = 90;

// A text that spells a value no number has ("nan", "-inf", "Infinity").
bool names_non_finite(const QString& text);
// The number at the start of a text when it is finite and within [low, high].
std::optional<double> number_within(const QString& text, double low, double high);

}  // namespace time_zones
