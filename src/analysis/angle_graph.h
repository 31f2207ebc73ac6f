#pragma once
// The angle graph's arithmetic, free of widgets: the direction of each
// planet and of Pluto on a day, seen from the Sun or from the Earth, as the
// two plotters of the graph window draw it column by column.

#include "forms/color.h"

#include <array>

namespace angle_graph {

inline constexpr double pi = 3.1415926;
inline constexpr double deg_to_rad = pi / 180;
inline constexpr double rad_to_deg = 180 / pi;

enum class Reference { sun, earth };

struct Trace {
    int body;  // index into body_table
    forms::Color color;
};

// Drawn in this order; the Earth's only with the Sun reference.
inline constexpr std::array<Trace, 9> traces = {{
    {0, forms::rgb(0, 128, 0)},       // Mercury
    {1, forms::rgb(255, 255, 0)},     // Venus
    {2, forms::rgb(0, 0, 128)},       // Earth
    {4, forms::rgb(128, 0, 0)},       // Mars
    {5, forms::rgb(255, 128, 0)},     // Jupiter
    {6, forms::rgb(128, 128, 0)},     // Saturn
    {7, forms::rgb(0, 255, 255)},     // Uranus
    {8, forms::rgb(0, 0, 255)},       // Neptune
    {9, forms::rgb(255, 255, 255)},   // Pluto
}};

// An angle to thousandths of a degree: the whole thousandths (halves to
// even) modulo a full turn, keeping the sign, so in (-360, 360). Computed in
// doubles, whose remainder is exact, so no day or step overflows it.
double thousandths(double degrees);
// Brought to [0, 360) a full turn at a time (at most two steps are needed).
double normalised(double degrees);

// Heliocentric mean longitude in degrees, unreduced, without rotation.
double longitude(int body, double day);

// The ring radius of the view not to scale (75 times the orbit factor).
double ring_radius(int body);
// The mean orbit radius in units of 20,000,000 km, as the views hold it.
double true_distance(int body);

// The sawtooth plotter's angle in [0, 360): the body's longitude, or with
// the Earth reference its direction from the Earth on the ring radii. The
// Earth's own angle is its longitude whatever the reference.
double sawtooth_angle(int body, double day, Reference ref);

// The direction in degrees, [0, 360), of a vector; a vertical one gives 90 or
// 270 by the sign of dy (0 when it has no length).
double direction(double dx, double dy);

// The sine plotter's value in [-1, 1] for a body other than the Earth: the
// sine of its longitude, or with the Earth reference of its direction from
// the Earth at the true distances.
double wave_sine(int body, double day, Reference ref);

}  // namespace angle_graph
