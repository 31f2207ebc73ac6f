#pragma once
// Reading and writing the colour of one of the colour selector's items on
// the main window (GENERAL::color_item gives the items).

#include "forms/color.h"

class frmSolar;

namespace main_colors {

enum Item {
    background = 0, sun, mercury, venus, earth, moon, mars, jupiter, saturn, uranus, neptune, pluto,
    labels, orbits, alignment_lines
};

// The item's current colour: for the labels that of the Sun's label, for
// the orbits that of Mercury's orbit.
forms::Color current(frmSolar& f, Item item);
// Colours what the item stands for; the alignment colour re-runs the search
// when "Find alignments" is ticked.
void apply(frmSolar& f, Item item, forms::Color c);

}  // namespace main_colors
