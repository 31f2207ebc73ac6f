#pragma once
// Program-wide services of the kit: pending-event runs, the pointer, the
// screen, the application's title and help file, and the number of a text.

#include <QString>
#include <functional>

class QWidget;

namespace forms {

// Lets pending window events run; nests inside handlers as the loops need.
void DoEvents();
// Runs at every DoEvents before the pending events, as a user acting between
// the passes of a loop would (tests and the benchmark drive loops with it).
// An empty function removes it.
void set_do_events_observer(std::function<void()> observer);

struct AppInfo {
    QString Title = QStringLiteral("Orvantis");
    QString HelpFile;
    // The program's folder, without a trailing separator.
    QString Path;
};
AppInfo& App();

namespace Screen {
// Screen size in twips.
float Width();
float Height();
inline constexpr int TwipsPerPixelX = 15;
inline constexpr int TwipsPerPixelY = 15;
// 0 default pointer, 11 hourglass.
int MousePointer();
void setMousePointer(int pointer);
}  // namespace Screen

inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;

// The number at the start of a text: leading spaces skipped, a point as the
// decimal separator, reading stops at the first character that cannot
// belong to the number; 0 when there is none.
double Val(const QString& text);

// The windows' design font (a narrow sans serif of 8 points, fonts.h) for every control.
void install_design_font();

// F1 opens the help file at the topic of the focused control, else of its
// window. Installed once on the application.
void install_help_key();
// Sends F1 to a window's focused control without waiting, as a Help button does.
void send_help_key(QWidget& window);

}  // namespace forms
