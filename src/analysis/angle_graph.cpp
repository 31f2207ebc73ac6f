/*
 * Turns each body's mean longitude on a day into the graph's angles. thousandths and normalised
 * reduce degrees, while longitude and the two radii feed sawtooth_angle and wave_sine. direction
 * turns an offset into a bearing. The sawtooth plotter works on the ring radii of the view not to
 * scale, and the sine plotter on the true distances.
 */
#include "analysis/angle_graph.h"

#include "forms/twips.h"
#include "shared/body_table.h"

#include <cmath>

namespace angle_graph {

double thousandths(double degrees)
{
    // For example, -370.0004 becomes -370000 thousandths with remainder -10000, giving -10.
    return std::fmod(forms::round_even(degrees * 1000), 360000.0) / 1000;
}

double normalised(double degrees)
{
    while (degrees < 0) degrees = thousandths(degrees + 3600);
    return degrees;
}

double longitude(int body, double day)
{
    return day * body_table[body].mean_motion + body_table[body].epoch_longitude;
}

double ring_radius(int body) { return 75.0 * body_table[body].orbit_factor; }

double true_distance(int body) { return static_cast<float>(body_table[body].orbit_km) / 20000000.0; }

double sawtooth_angle(int body, double day, Reference ref)
{
    const double e = thousandths(normalised(longitude(body::Earth, day)));
    if (body == body::Earth) return e;
    const double p = normalised(longitude(body, day));
    if (ref == Reference::sun) return thousandths(p);

    // In the frame turned so that the body lies on the x axis.
    const double r = thousandths(p - e + 360);
    const double earth_r = ring_radius(body::Earth);
    const double dy = earth_r * std::sin(r * deg_to_rad);
    const double dx = ring_radius(body) - earth_r * std::cos(r * deg_to_rad);
    if (dx == 0) return 0;
    const double t = std::atan(dy / dx) + r * deg_to_rad;
    double a = thousandths(t * rad_to_deg + e + 360);
    // The arc tangent's half turn, for a body inside the Earth's ring; at an
    // exact conjunction (dy 0) t is 0 with the body on the Sun's side.
    if (t < 0 || (dy == 0 && dx < 0)) a += 180;
    if (t > 2 * pi) a += 180;
    return thousandths(a);
}

double direction(double dx, double dy)
{
    if (dx == 0) return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    double a = std::atan(dy / dx) * rad_to_deg;
    // For example, (-1, 1) gives an arc tangent of -45, raised here to 135; (1, -1) gives 135,
    // then 315 on the next line.
    if (a < 0) a += 180;
    if (dy < 0) a += 180;
    return a;
}

double wave_sine(int body, double day, Reference ref)
{
    const double p = thousandths(longitude(body, day));
    // The angle in radians is rounded to thousandths before its sine is taken.
    if (ref == Reference::sun) return std::sin(forms::round_even(p * deg_to_rad * 1000) / 1000);
    const double e = thousandths(longitude(body::Earth, day));
    const double re = true_distance(body::Earth), rb = true_distance(body);
    const double dx = rb * std::cos(p * deg_to_rad) - re * std::cos(e * deg_to_rad);
    const double dy = rb * std::sin(p * deg_to_rad) - re * std::sin(e * deg_to_rad);
    return std::sin(direction(dx, dy) * deg_to_rad);
}

}  // namespace angle_graph
