#pragma once
// Jupiter's Galilean moons by the low-accuracy method of J. Meeus (epoch
// 1900 January 0.5): the Julian day of a local civil date and time, the days
// since that epoch and each moon's angle around Jupiter, then the projection
// of an angle into a view. Pure functions, free of widgets.

#include <array>

namespace moon_model {

// Degrees to radians and pi, to the precision the drawing has always used.
inline constexpr double k = 0.0174532925;
inline constexpr double pi = 3.14159265;

inline constexpr int moon_count = 4;  // Io, Europa, Ganymede, Callisto (indices 1 to 4 in the window)

// Orbit radii in km, and Jupiter's size in km.
inline constexpr std::array<float, moon_count> orbit_radius_km{421600, 670900, 1070000, 1880000};
inline constexpr float jupiter_radius_km = 71398;
inline constexpr float jupiter_diameter_km = 142796;

// Universal time in hours of a local hour: may fall below 0 or reach 24 and
// beyond, which moves the instant into the neighbouring day.
float universal_hours(int hour, double zone_offset, double dst_hours);
// The part of a day to add to the Julian day number (which counts from noon).
float day_fraction(float universal_hours, int minute);

// The Julian day number of a civil date (Gregorian after 1585).
long julian_day_number(int year, int month, int day);
// Days since 1899-12-31 12:00 UT.
double days_since_1900(long julian_day_number, float day_fraction);

struct Angles {
    double earth_distance_au = 0;           // Earth to Jupiter
    std::array<double, moon_count> u{};     // degrees, not reduced
};
Angles moon_angles(double days_since_1900);

// Into [0, 360), also for negative angles.
double reduce_angle(double degrees);

struct Instant {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0;
    double zone_offset = 0;  // hours east of Greenwich
    double dst_hours = 0;    // 0 or 1
};
struct Positions {
    long julian_day_number = 0;
    double days_since_1900 = 0;
    Angles angles;
};
Positions compute(const Instant& at);

// Where a moon at `angle_deg` (reduced) is drawn in a view of the given size
// (twips) tilted by `tilt_deg`: the centre of its circle. `mirror_sign` is +1
// for the telescope's left-right reversed view.
struct ViewPoint {
    double theta = 0;  // drawing angle, radians, a 32-bit value
    double x = 0;
    double y = 0;
};
ViewPoint project(double angle_deg, double orbit_radius_km, double eccentricity, int mirror_sign, double tilt_deg,
                  double view_width, double view_height, double km_per_twip);

}  // namespace moon_model
