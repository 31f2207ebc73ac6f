#pragma once
// The help viewer: shows a topic of the program's help file.
//
// The help file is an HTML document; each topic is a section that starts at
// an anchor named after its number (<a name="1000">).

#include <QString>

namespace platform {

// Opens the viewer (modeless) on a topic; topic 0 shows the contents.
void show_help(const QString& help_file, int topic);

struct HelpRequest {
    QString file;
    int topic = -1;
};
// The last request made, for tests and diagnostics.
const HelpRequest& last_help_request();

}  // namespace platform
