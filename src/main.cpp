// Orvantis: a desktop simulator of the solar system.

#include "forms/app.h"
#include "main_window/start_up.h"

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QtMessageHandler qt_handler = nullptr;

struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

// Qt ends the process when its platform cannot start, with advice that does
// not help a user without a graphical session: say what is missing instead.
// What Qt says meanwhile is held, and passed on once the platform runs.
void watch_platform_start(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, message});
        return;
    }
    const bool refused = std::any_of(held.begin(), held.end(), [](const HeldMessage& m) {
        return m.text.startsWith(QLatin1String("could not connect to display"));
    });
    if (!refused && !(qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        for (const HeldMessage& m : held) qt_handler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
        qt_handler(type, context, message);
        return;
    }
    // Named but refused: nothing listens there, or what listens turns the program away.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray why = display.isEmpty() ? QByteArray("DISPLAY is not set")
                                             : "no X server accepts a connection at DISPLAY=" + display;
    std::fprintf(stderr,
                 "Orvantis needs a graphical session and could not open a display (%s).\n"
                 "Start it from a desktop, or with DISPLAY naming a running X server.\n",
                 why.constData());
    std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    qt_handler = qInstallMessageHandler(watch_platform_start);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_handler);
    for (const HeldMessage& m : held) qt_handler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
    held.clear();
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setQuitOnLastWindowClosed(false);
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvantis-32.png"));
    icon.addFile(QStringLiteral(":/icons/orvantis-16.png"));
    QApplication::setWindowIcon(icon);
    forms::install_design_font();
    forms::install_help_key();
    // The program's folder as the system reports it.
    forms::App().Path = QCoreApplication::applicationDirPath();
    return run_program();
}
