#pragma once
// The help viewer: shows a topic of the program's help file.
//
// The help file is an HTML document; each topic is a section that starts at
// an anchor named after its number (<a name="1000">). One viewer serves the
// whole program: asking again moves it to the new topic and raises it.

#include <QString>

class QWidget;

namespace platform {

// The largest help file shown: many times the program's own, read in a blink.
inline constexpr long long most_help_bytes = 2 * 1024 * 1024;

// Opens the viewer (modeless) on a topic, beside the window of `asker` (the
// active window when none is given); topic 0 shows the contents (topic 1000).
void show_help(const QString& help_file, int topic, const QWidget* asker = nullptr);

// The open viewer, or null when none is open.
QWidget* help_viewer();

struct HelpRequest {
    QString file;
    int topic = -1;
};
// The last request made, for tests and diagnostics.
const HelpRequest& last_help_request();

}  // namespace platform
