#pragma once
// The alignment search without its window: the angles of the bodies as seen
// from the Sun or the Earth on a day, and their grouping into alignments
// within a tolerance. The finder reads its controls and draws; this decides.

#include "shared/body_table.h"

#include <QString>
#include <array>
#include <vector>

namespace alignment_search {

// The search bodies in search order, which is also the order of names in a
// result; the Earth comes last so that it drops out with the Earth as reference.
inline constexpr int body_count = 9;
inline constexpr std::array<int, body_count> body_of = {body::Mercury, body::Venus,  body::Mars,
                                                        body::Jupiter, body::Saturn, body::Uranus,
                                                        body::Neptune, body::Pluto,  body::Earth};
extern const std::array<QString, body_count> names;

// Degrees to radians as the search has always taken them.
inline constexpr double k = 3.1415926 / 180;

enum class Reference { sun, earth };

// Heliocentric longitude to 0.001 degree, in (-360, 360), negative before the
// epoch's turn: no rotation, no tilt.
double heliocentric_angle(int search_index, double day_number);

// Direction in [0, 360) of an offset (dx, dy), counted like a longitude.
double direction(double dx, double dy);

// One angle per search body taking part (nine from the Sun, eight from the
// Earth), in search order. `orbit_km` is indexed by body, `orbit_scale` in km
// per twip; both-sides folds every angle into [0, 180).
std::vector<double> angle_list(double day_number, const std::array<float, body::count>& orbit_km, float orbit_scale,
                               Reference reference, bool both_sides);

struct Group {
    int first = 0;             // the search body the group starts from
    std::vector<int> members;  // the later bodies that line up with it, in search order
    bool recorded = false;     // counted in the result (two or more, or three or more)
};

struct Result {
    std::vector<Group> groups;  // every group with at least one member
    QString text;               // the recorded groups, each followed by three spaces
    bool found = false;
};

// Groups the angles (wrap 360, or 180 with both sides) within `tolerance`
// degrees. A body joins through any body already reached, so a chain of
// close bodies is one group even when its ends lie farther apart.
Result group(const std::vector<double>& angles, double wrap, double tolerance, bool three_or_more);

}  // namespace alignment_search
