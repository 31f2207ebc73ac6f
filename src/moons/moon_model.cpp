/*
 * Finds where Jupiter's four large moons stand on their orbits for a local date and time, and
 * projects a moon onto a view. compute turns the local hour into universal hours and the calendar
 * date into a Julian day number, then counts days from Julian day 2415020. moon_angles turns that
 * day count into each moon's angle in degrees, taken at the light-time-corrected moment, together
 * with the Earth distance it uses. reduce_angle brings any angle into the range 0 to 360. project
 * turns one angle, orbit radius and tilt into view coordinates in twips.
 */
#include "moons/moon_model.h"

#include <cmath>

namespace moon_model {

namespace {

// Angles at day zero and degrees per day, with index 0 to 3 matching moon 1 to 4 of the window.
constexpr std::array<double, moon_count> epoch_angle{84.5506, 41.5015, 109.977, 176.3586};
constexpr std::array<double, moon_count> daily_motion{203.405863, 101.2916323, 50.2345169, 21.4879802};

// INT floors, so -0.5 gives -1 rather than 0.
double INT(double v) { return std::floor(v); }

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

float universal_hours(int hour, double zone_offset, double dst_hours)
{
    // For example, 14 h in zone +2 with 1 DST hour gives 11 universal hours.
    return static_cast<float>(hour - zone_offset - dst_hours);
}

float day_fraction(float universal_hours, int minute)
{
    // For 11 universal hours and minute 30: 11/24 + 30/1440 - 0.5 = 0.4583 + 0.0208 - 0.5 =
    // -0.0208.
    return universal_hours / 24.0f + static_cast<float>(minute) / 1440.0f - 0.5f;
}

long julian_day_number(int year, int month, int day)
{
    // Whole-number arithmetic throughout; every value is exact in a double.
    const double g = year > 1585 ? 1 : 0;
    // For 1 January 2000 this line gives -3500, j3 becomes -15, the next line -3484, and the total
    // is -3484 + 1721027 + 2 + 734000 = 2451545.
    double j = -INT(7 * (INT((month + 9) / 12.0) + year) / 4.0);
    const int s = sign(month - 9);
    const int a = std::abs(month - 9);
    double j3 = INT(year + s * INT(a / 7.0));
    j3 = -INT((INT(j3 / 100) + 1) * 3 / 4.0);
    j = j + INT(275.0 * month / 9) + day + g * j3;
    j = j + 1721027 + 2 * g + 367.0 * year;
    return static_cast<long>(j);
}

double days_since_1900(long julian_day_number, float day_fraction)
{
    return static_cast<double>(julian_day_number) - 2415020 + static_cast<double>(day_fraction);
}

Angles moon_angles(double d)
{
    const double m = (358.476 + 0.9856003 * d) * k;
    const double n = (225.328 + 0.0830853 * d) * k;
    const double jd = 221.647 + 0.9025179 * d;
    const double a = 1.92 * std::sin(m) + 0.02 * std::sin(2 * m);
    const double b = 5.55 * std::sin(n) + 0.17 * std::sin(2 * n);
    const double kk = (jd + a - b) * k;
    const double delta = std::sqrt(28.07 - 10.406 * std::cos(kk));
    const double x = std::sin(kk) / delta;
    // This computes the arcsine of x by way of atan, which gives the same result for |x| below 1.
    const double psi = std::atan(x / std::sqrt(1 - x * x)) / k;
    // Earth distance delta 5 takes the moons back 5/173, about 0.029 day.
    const double t = d - delta / 173;  // light time
    Angles out;
    out.earth_distance_au = delta;
    for (int i = 0; i < moon_count; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        out.u[ui] = epoch_angle[ui] + daily_motion[ui] * t + psi - b;
    }
    return out;
}

// 725 gives (2.0139 - 2) * 360 = 5; -30 gives (-0.0833 + 1) * 360 = 330.
double reduce_angle(double u) { return (u / 360 - INT(u / 360)) * 360; }

Positions compute(const Instant& at)
{
    Positions p;
    const float f = day_fraction(universal_hours(at.hour, at.zone_offset, at.dst_hours), at.minute);
    p.julian_day_number = julian_day_number(at.year, at.month, at.day);
    p.days_since_1900 = days_since_1900(p.julian_day_number, f);
    p.angles = moon_angles(p.days_since_1900);
    return p;
}

ViewPoint project(double angle_deg, double orbit_radius_km, double eccentricity, int mirror_sign, double tilt_deg,
                  double view_width, double view_height, double km_per_twip)
{
    ViewPoint v;
    // The drawing angle is kept as a 32-bit value; the sine and cosine take that value.
    v.theta = static_cast<float>(mirror_sign * angle_deg * k + pi);
    const double e = eccentricity;
    // With zero eccentricity r is the orbit radius itself.
    const double r = orbit_radius_km * (1 - e * e) / (1 + e * std::cos(v.theta));
    // A mirror_sign of -1 negates the angle and therefore the sine, which flips the horizontal
    // offset about the view's centre.
    v.x = view_width / 2 + r * std::sin(v.theta) / km_per_twip;
    // The vertical offset is rounded half up to whole twips.
    v.y = view_height / 2 - INT(0.5 + r * std::cos(v.theta) * std::sin(tilt_deg * k) / km_per_twip);
    return v;
}

}  // namespace moon_model
