#pragma once
// How the program starts and ends.

// Shows the start-up window and runs the program until it ends; the exit code.
int run_program();

// Opens the main window as "Agree" does (its opening animation included).
void open_main_window();

// Ends the program at once with exit code 0: no window's unload runs.
void end_program();
