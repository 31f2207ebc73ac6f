// Orvantis: a desktop simulator of the solar system.

#include "forms/app.h"
#include "forms/form.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setQuitOnLastWindowClosed(false);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/orvantis-32.png"));
    icon.addFile(QStringLiteral(":/icons/orvantis-16.png"));
    QApplication::setWindowIcon(icon);
    forms::install_design_font();
    forms::install_help_key();
    // The program's folder, as the start-up window sets it.
    GENERAL::app_path = QCoreApplication::applicationDirPath();
    forms::App().Path = GENERAL::app_path;
    forms::form<frmSolar>();
    const int code = GENERAL::exit_requested ? 0 : QApplication::exec();
    forms::destroy_all_forms();
    return code;
}
