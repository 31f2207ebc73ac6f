#pragma once
// The date box of a side window (the alignment finder, the spirograph
// options): a typed date that cannot be read is reported and changes
// nothing; a date out of range is reported and takes every window to today;
// a good date moves the window's own slider, whose change handling carries
// it to the main window.

#include "forms/controls.h"

namespace side_date_box {

// Acts on the text of `box` (on Enter, or when the box loses the focus).
void take(forms::TextBox& box, forms::ScrollBar& slider);

}  // namespace side_date_box
