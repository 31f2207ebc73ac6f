#pragma once
// Starting things outside the program: an address opened with the user's
// default program for it, and a program started on its own.

#include <QString>

namespace platform {

// The scheme of addresses that open the program's own help file: "help:contents"
// shows its contents in the help viewer.
inline constexpr const char* help_scheme = "help";

// Opens an address as the desktop does (a web page in the browser); nothing
// is reported when no program takes it.
void shell_open(const QString& address);

// Starts a program with its own window, independent of this one; false when
// it cannot be started (missing, not executable).
bool start_program(const QString& path);

}  // namespace platform
