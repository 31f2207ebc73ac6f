#pragma once
// The fonts the windows were designed with, mapped once to what this machine
// has. Sizes are whole pixels at the layout's 96 pixels an inch (15 twips a
// pixel), so captions keep their designed room on any screen.

#include <QFont>

namespace forms {

// Pixels of a point size at 96 pixels an inch: 8 points are 11 pixels.
int design_pixels(int point_size);
// "MS Sans Serif", the controls' and labels' font: a narrow sans serif, as
// narrow as the design's, so every caption fits the room it was given.
QFont sans_serif(int point_size = 8);
// "Small Fonts", the names in the views: a small sans serif.
QFont small_fonts(int point_size = 6);

}  // namespace forms
