// Orvantis: a desktop simulator of the solar system.

#include "forms/app.h"
#include "main_window/start_up.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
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
