#pragma once
// The requests to print a window: the main window's "&Print...", the
// information window's picture and the moons window's "Print" fill
// GENERAL::print_request and open the page setup window.

#include <QImage>

// "Clear &Window" ends the hidden switch that keeps the main window's
// control panel on its print: both counts back to 0, the switch off.
void reset_print_switch();

// The picture a request of kind "picture" prints: the information window's.
QImage requested_picture();
