#pragma once
// The drawn items of the main window that take a colour of the user's
// choice, and the restore of the start-up colours.

#include <QString>
#include <array>

namespace GENERAL {

// The colour selector's items, in the order of its list; the text is also
// what the selector compares.
inline constexpr std::array<const char*, 15> color_item = {
    "Background", "Sun",     "Mercury", "Venus", "Earth", "Moon",   "Mars",           "Jupiter",
    "Saturn",     "Uranus",  "Neptune", "Pluto", "Labels", "Orbits", "Alignment Lines"};

// The index of an item's text in color_item (exact, case counts), or -1.
int color_item_index(const QString& text);

// Gives every item back the colour it had when the program started.
void restore_colors();

}  // namespace GENERAL
