#include "main_window/start_up.h"

#include "forms/form.h"
#include "main_window/frm_solar.h"
#include "main_window/splash.h"
#include "shared/general.h"

#include <QApplication>

int run_program()
{
    forms::form<Splash>().Show();
    const int code = QApplication::exec();
    forms::destroy_all_forms();
    return code;
}

void open_main_window()
{
    GENERAL::opening_animation = true;
    // Its load sets the window up and shows it, unless the program is ending.
    frmSolar& f = forms::form<frmSolar>();
    if (!GENERAL::exit_requested) f.Show();
}

void end_program()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}
