#pragma once
// The orbital model: circular orbits in one plane at constant rates from
// their longitudes on day 0 (25 August 1996), the Moon's direction from the
// Earth's, the Moon's phase, and dates as day numbers.

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace orbital_model {

inline constexpr double min_day_number = -29769;  // 23 February 1915
inline constexpr double max_day_number = 32691;   // 25 February 2086
inline const QDate epoch_date{1996, 8, 25};

// Two constants, each for its own kind of angle.
inline constexpr double deg_to_rad_longitude = 0.017453292;
inline constexpr double deg_to_rad_tilt = 0.0174532925;
inline constexpr double moon_rate_factor = 13.36887973246;
inline constexpr double phase_cell_degrees = 12.41379310345;

inline const QString range_message = QStringLiteral("Date must be between 2/23/1915 and 2/25/2086.");

// Degrees, unreduced: day_number x mean_motion + epoch_longitude + rotation.
double body_longitude(int body, double day_number, std::int16_t rotation);
// The Moon's direction around the Earth, from the Earth's longitude (rotation included).
double moon_longitude(double earth_longitude, std::int16_t rotation);

struct Offset {
    double x;  // to the right
    double y;  // upwards
};
Offset screen_offset(float radius, double longitude, float view_angle);
// The spirograph's offset: no tilt.
Offset flat_offset(float radius, double longitude);

// In [0, 29): the cell of the moon-phase picture is its whole part.
float moon_phase_index(double moon_longitude, double earth_longitude);

QDate day_to_date(double day_number);
QString day_to_date_text(double day_number);
double date_to_day_number(const QDate& date);
// The day number of the date at the start of a text; nothing when unreadable.
std::optional<double> text_to_day_number(const QString& text);
bool date_in_range(const QDate& date);

}  // namespace orbital_model
