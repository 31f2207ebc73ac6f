/*
 * Works out where nine bodies stand on a given day and finds which of them line up.
 * heliocentric_angle turns a day number into an angle from each body's mean motion and epoch
 * longitude. angle_list turns those angles into directions seen from the Sun, or from Earth, the
 * last search index. group then gathers angles that lie within a tolerance of one another around a
 * circle of size `wrap`. It returns every group and a text naming the groups that are large
 * enough.
 */
#include "analysis/alignment_search.h"

#include <cmath>
#include <cstdint>

namespace alignment_search {

const std::array<QString, body_count> names = {
    QStringLiteral("Mercury"), QStringLiteral("Venus"),   QStringLiteral("Mars"),
    QStringLiteral("Jupiter"), QStringLiteral("Saturn"),  QStringLiteral("Uranus"),
    QStringLiteral("Neptune"), QStringLiteral("Pluto"),   QStringLiteral("Earth")};

namespace {

// Thousandths of a degree, rounded half to even, reduced with the sign of the value.
double thousandths_mod(double degrees, std::int64_t modulus_thousandths)
{
    // nearbyint rounds half to even in the default rounding mode, and % keeps the sign: 370.0005
    // gives 10.0 and -10 stays -10. That is why the Sun reference adds 360 first.
    const auto whole = static_cast<std::int64_t>(std::nearbyint(degrees * 1000));
    return static_cast<double>(whole % modulus_thousandths) / 1000;
}

}  // namespace

double heliocentric_angle(int search_index, double day_number)
{
    const BodyConstants& b = body_table.at(static_cast<std::size_t>(body_of.at(static_cast<std::size_t>(search_index))));
    return thousandths_mod(day_number * b.mean_motion + b.epoch_longitude, 360000);
}

double direction(double dx, double dy)
{
    // Straight above or below: the arctangent has no value there.
    if (dx == 0) return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    // The arctangent lies in (-90, 90) degrees and the two turns place it in its quadrant: (-1, 1)
    // gives -45 + 180 = 135; (1, -1) gives -45 + 180 + 180 = 315.
    double d = std::atan(dy / dx) * (1 / k);
    if (d < 0) d += 180;
    if (dy < 0) d += 180;
    return d;
}

std::vector<double> angle_list(double day_number, const std::array<float, body::count>& orbit_km, float orbit_scale,
                               Reference reference, bool both_sides)
{
    std::array<double, body_count> a{}, x{}, y{};
    for (int i = 0; i < body_count; ++i) {
        const auto s = static_cast<std::size_t>(i);
        a[s] = heliocentric_angle(i, day_number);
        const float r = orbit_km.at(static_cast<std::size_t>(body_of[s])) / orbit_scale;
        x[s] = r * std::cos(a[s] * k);
        y[s] = r * std::sin(a[s] * k);
    }
    std::vector<double> angles;
    if (reference == Reference::sun) {
        for (double v : a) angles.push_back(thousandths_mod(v + 360, 360000));
    } else {
        const std::size_t earth = body_count - 1;
        // Directions from Earth to each other body, so the list holds one entry fewer than the
        // bodies, in the order of names.
        for (std::size_t i = 0; i < earth; ++i) angles.push_back(direction(x[i] - x[earth], y[i] - y[earth]));
    }
    // Folds opposite directions together: 190 becomes 10.
    if (both_sides)
        for (double& v : angles) v = thousandths_mod(v, 180000);
    return angles;
}

Result group(const std::vector<double>& angles, double wrap, double tolerance, bool three_or_more)
{
    const int n = static_cast<int>(angles.size());
    // gap(i, j) in [0, wrap): small when j lies just behind i, near the wrap when just ahead.
    auto gap = [&](int i, int j) {
        const double g = angles[static_cast<std::size_t>(i)] - angles[static_cast<std::size_t>(j)];
        return g < 0 ? g + wrap : g;
    };
    const double t = tolerance;
    std::vector<bool> placed(angles.size(), false);
    Result result;
    for (int i = 0; i < n; ++i) {
        // Only the start of a group skips bodies already placed; they can
        // still join a later group.
        if (placed[static_cast<std::size_t>(i)]) continue;
        // The group takes gaps below low (just behind i) or above high (just ahead). Each body
        // within t of an edge pushes that edge on by t, so bodies can chain: with t = 2, gaps 1.5
        // and then 3 raise low to 3.5 and then to 5.
        double low = t, high = wrap - t;
        for (bool widened = true; widened;) {
            widened = false;
            for (int j = i + 1; j < n; ++j) {
                const double g = gap(i, j);
                if (g < low) {
                    if (g + t > low) {
                        low = g + t;
                        widened = true;
                    }
                } else if (g > high && g - t < high) {
                    high = g - t;
                    widened = true;
                }
            }
        }
        Group grp;
        grp.first = i;
        for (int j = i + 1; j < n; ++j) {
            const double g = gap(i, j);
            if (g < low || g > high) {
                placed[static_cast<std::size_t>(j)] = true;
                grp.members.push_back(j);
            }
        }
        // A body with no neighbour forms no group.
        if (grp.members.empty()) continue;
        const std::size_t count = grp.members.size() + 1;
        grp.recorded = three_or_more ? count >= 3 : count >= 2;
        if (grp.recorded) {
            QString text = names[static_cast<std::size_t>(i)];
            for (int j : grp.members) text += QStringLiteral(" --- ") + names[static_cast<std::size_t>(j)];
            result.text += text + QStringLiteral("   ");
            result.found = true;
        }
        result.groups.push_back(std::move(grp));
    }
    return result;
}

}  // namespace alignment_search
