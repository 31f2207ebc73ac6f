#pragma once
// Twips are the layout unit of every window: 1440 per inch, 15 per pixel.

#include <QRectF>
#include <cmath>

namespace forms {

inline constexpr int twips_per_pixel = 15;

inline constexpr double to_px(double twips) { return twips / twips_per_pixel; }
inline constexpr double to_twips(double px) { return px * twips_per_pixel; }

// Whole pixels for a widget's geometry: the nearest pixel edge.
inline int px_round(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

inline QRectF to_px_rect(double left, double top, double width, double height)
{
    return {to_px(left), to_px(top), to_px(width), to_px(height)};
}

// Round half to even, the rounding of the system's integer conversions.
inline double round_even(double v) { return std::nearbyint(v); }

}  // namespace forms
