/*
 * Turns a day number into body longitudes and dates. Each longitude grows linearly with the day
 * from table constants, the Moon's follows from the Earth's, and the phase cell comes from the
 * difference between the two.
 */
#include "orrery/orbital_model.h"

#include "forms/twips.h"
#include "platform/regional.h"
#include "shared/body_table.h"

#include <algorithm>
#include <cmath>

namespace orbital_model {

double body_longitude(int body, double day_number, std::int16_t rotation)
{
    const BodyConstants& b = body_table.at(static_cast<std::size_t>(body));
    return day_number * b.mean_motion + b.epoch_longitude + static_cast<double>(rotation);
}

double moon_longitude(double earth_longitude, std::int16_t rotation)
{
    // The rotation is taken off before scaling and added back after, so turning the view moves the
    // Moon by the same degrees as the planets.
    return ((earth_longitude - rotation) + 180) * moon_rate_factor - 91 + rotation;
}

Offset screen_offset(float radius, double longitude, float view_angle)
{
    const double r = radius;
    // Only y is foreshortened: with a view angle of 30, radius 1000 and longitude 90 give x near 0
    // and y 500.
    return {r * std::cos(longitude * deg_to_rad_longitude),
            r * std::sin(longitude * deg_to_rad_longitude) * std::sin(view_angle * deg_to_rad_tilt)};
}

Offset flat_offset(float radius, double longitude)
{
    const double r = radius;
    return {r * std::cos(longitude * deg_to_rad_longitude), r * std::sin(longitude * deg_to_rad_longitude)};
}

float moon_phase_index(double moon_longitude, double earth_longitude)
{
    double a = moon_longitude - earth_longitude;
    // This wraps negative angles too: -30 becomes 330, and 330 / 12.414 = 26.58 picks cell 26.
    a = (a / 360 - std::floor(a / 360)) * 360;
    const auto index = static_cast<float>(a / phase_cell_degrees);
    // An angle a hair below 360 would round up to 29, a cell that does not
    // exist: it is the last cell, the almost full Moon.
    return std::min(index, std::nextafter(29.0f, 0.0f));
}

QDate day_to_date(double day_number)
{
    // Day 0 gives d = 25, and 1 August plus 24 days is 25 August 1996, the epoch date.
    const auto d = static_cast<qint64>(forms::round_even(day_number + 25));
    return QDate(1996, 8, 1).addDays(d - 1);
}

QString day_to_date_text(double day_number) { return platform::short_date(day_to_date(day_number)); }

double date_to_day_number(const QDate& date) { return static_cast<double>(epoch_date.daysTo(date)); }

std::optional<double> text_to_day_number(const QString& text)
{
    const auto date = platform::parse_date(text);
    if (!date) return std::nullopt;
    return date_to_day_number(*date);
}

bool date_in_range(const QDate& date)
{
    return date >= QDate(1915, 2, 23) && date <= QDate(2086, 2, 25);
}

}  // namespace orbital_model
