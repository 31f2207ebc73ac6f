// Start-up benchmark: the real program's start on whatever display the
// environment names (an X server, or the offscreen platform). Prints the
// time from process start to the start-up window's first drawing, how long
// the logo grew before the window became active, and the time from "Agree"
// to the main window's first drawing with the closing animation's share.
//
//   startup_bench

#include "forms/app.h"
#include "forms/form.h"
#include "main_window/frm_solar.h"
#include "main_window/splash.h"
#include "main_window/start_up.h"
#include "shared/general.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Milliseconds since the process started (kernel start time, one clock tick's resolution).
double ms_since_process_start()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double start_ticks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double now_ms = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return now_ms - start_ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Notes the first paint of each of two windows (or of their children).
class FirstPaints final : public QObject {
public:
    QWidget* splash = nullptr;
    QWidget* main = nullptr;
    Clock::time_point splash_at{}, main_at{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(o)->window();
            if (w == splash && splash_at == Clock::time_point{}) splash_at = Clock::now();
            if (w == main && main_at == Clock::time_point{}) main_at = Clock::now();
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    const double ms_before_main = ms_since_process_start();
    const auto main_entered = Clock::now();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setQuitOnLastWindowClosed(false);
    forms::install_design_font();
    forms::install_help_key();
    forms::App().Path = QCoreApplication::applicationDirPath();

    FirstPaints paints;
    app.installEventFilter(&paints);
    Splash& s = forms::form<Splash>();
    paints.splash = &s;
    s.Show();
    while (paints.splash_at == Clock::time_point{} || s.Timer1.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::printf("start-up window drawn %.1f ms after process start (%.1f ms before main); "
                "logo grew %d of 30 steps before the window became active\n",
                ms_before_main + ms_between(main_entered, paints.splash_at), ms_before_main, s.grow_step);

    // "Agree", as the button's click runs it.
    Clock::time_point shrunk{};
    QTimer::singleShot(0, [&] {
        const auto agree = Clock::now();
        // The main window is made inside the click; note it as soon as it exists.
        forms::set_do_events_observer([&] {
            if (!s.Visible() && shrunk == Clock::time_point{}) shrunk = Clock::now();
            if (!paints.main) paints.main = forms::loaded<frmSolar>();
        });
        s.btn_agree.click();
        if (!paints.main) paints.main = forms::loaded<frmSolar>();
        while (paints.main_at == Clock::time_point{}) QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::printf("main window drawn %.1f ms after \"Agree\" (closing animation %.1f ms)\n",
                    ms_between(agree, paints.main_at), ms_between(agree, shrunk));
        forms::set_do_events_observer({});
        QCoreApplication::exit(0);
    });
    const int code = QApplication::exec();
    forms::destroy_all_forms();
    return code;
}
