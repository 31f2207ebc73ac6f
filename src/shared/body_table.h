#pragma once
// The constants of the bodies. Index order of every body array:
// 0 Mercury, 1 Venus, 2 Earth, 3 Moon, 4 Mars, 5 Jupiter, 6 Saturn,
// 7 Uranus, 8 Neptune, 9 Pluto. The Sun has no index.

#include <array>

namespace body {
inline constexpr int Mercury = 0, Venus = 1, Earth = 2, Moon = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7,
                     Neptune = 8, Pluto = 9;
inline constexpr int count = 10;
}  // namespace body

struct BodyConstants {
    double mean_motion;      // degrees per day (none for the Moon)
    double epoch_longitude;  // degrees on day 0 (none for the Moon)
    double orbit_km;         // mean orbit radius; the Moon's distance from the Earth
    double diameter_km;
    double size_factor;      // drawn diameter not to scale, in size units
    int orbit_factor;        // drawn orbit radius not to scale, in orbit units
};

inline constexpr std::array<BodyConstants, body::count> body_table = {{
    {4.092385, 281.18017, 57924108.607499994, 4878, 0.7, 5},
    {1.602159, 20.17002, 108235958.5695, 12104, 1.4, 9},
    {0.9855931, 333.586, 149638616.0796, 12756, 1.5, 13},
    {0, 0, 384400, 3476, 0.5, 2},
    {0.5240218, 73.77336, 228003857.1447, 6787, 2, 17},
    {0.08310024, 292.64251, 778475568.9990001, 142800, 3, 21},
    {0.03333857, 8.91324, 1430820464.691, 120660, 2.75, 25},
    {0.01162075, 298.87491, 2888630057.25, 51118, 2, 29},
    {0.005916098, 297.58472, 4499429488.25676, 49528, 2, 33},
    {0.003968789, 260.5, 5907921163.202491, 2300, 0.7, 37},
}};

inline constexpr double sun_diameter_km = 1400000;
inline constexpr int sun_size_factor = 4;
