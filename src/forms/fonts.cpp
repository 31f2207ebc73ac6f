/*
 * Builds the design fonts at whole pixel sizes fixed at 96 per inch, with a sans serif style hint
 * when a family is missing.
 */
#include "forms/fonts.h"

#include <cmath>

namespace forms {

// Rounds to nearest: 8 points give 10.67, so 11 pixels.
int design_pixels(int point_size) { return static_cast<int>(std::lround(point_size * 96.0 / 72.0)); }

namespace {
QFont font(const char* family, int point_size)
{
    QFont f(QString::fromLatin1(family));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(design_pixels(point_size));
    return f;
}
}  // namespace

QFont sans_serif(int point_size) { return font("Liberation Sans Narrow", point_size); }

QFont small_fonts(int point_size) { return font("Liberation Sans", point_size); }

}  // namespace forms
