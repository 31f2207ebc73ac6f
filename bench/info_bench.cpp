// Information window benchmark: starts the real main window on the offscreen
// platform, opens the information window for the first time through the
// "Planet &Info" menu and times it up to that window's own first paint, then shows
// every body once and prints the time of each and the peak memory.
//
//   info_bench [body]        (the first body; default Uranus, the largest picture)

#include "bench_support.h"
#include "forms/app.h"
#include "forms/form.h"
#include "info_print/frm_info.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

#include <QApplication>
#include <cstdio>

namespace {

using bench::Clock;
using bench::ms_between;

// Runs a request through its menu entry and waits for the information
// window's own paint (the main window repaints before it, at once).
double request(QApplication& app, forms::MenuItem& entry)
{
    bench::FirstPaint painted;
    painted.of = [](QObject* o) {
        const auto* w = qobject_cast<QWidget*>(o);
        return w && dynamic_cast<frm_info*>(w->window());
    };
    app.installEventFilter(&painted);
    const auto start = Clock::now();
    entry.action()->trigger();
    while (!painted.seen) QCoreApplication::processEvents(QEventLoop::AllEvents);
    app.removeEventFilter(&painted);
    // Everything the request left pending (the picture's own paint among it).
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return ms_between(start, Clock::now());
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::set_up_program();

    frmSolar& f = forms::form<frmSolar>();
    bench::FirstPaint shown;
    app.installEventFilter(&shown);
    while (!shown.seen) QCoreApplication::processEvents(QEventLoop::AllEvents);
    app.removeEventFilter(&shown);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::printf("main window shown: resident %s, peak %s\n", qPrintable(bench::memory("VmRSS")),
                qPrintable(bench::peak_memory()));

    const std::pair<const char*, forms::MenuItem*> entries[] = {
        {"Sun", &f.mnu_info_sun},         {"Mercury", &f.mnu_info_mercury}, {"Venus", &f.mnu_info_Venus},
        {"Earth", &f.mnu_info_earth},     {"Moon", &f.mnu_info_moon},       {"Mars", &f.mnu_info_mars},
        {"Jupiter", &f.mnu_info_jupiter}, {"Saturn", &f.mnu_info_saturn},   {"Uranus", &f.mnu_info_uranus},
        {"Neptune", &f.mnu_info_neptune}, {"Pluto", &f.mnu_info_pluto}};
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Uranus");
    for (const auto& [name, entry] : entries) {
        if (first.compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
        const double ms = request(app, *entry);
        std::printf("first open (%s): %.1f ms to the painted window; resident %s, peak %s\n", name, ms,
                    qPrintable(bench::memory("VmRSS")), qPrintable(bench::peak_memory()));
    }
    for (const auto& [name, entry] : entries) {
        const double ms = request(app, *entry);
        std::printf("  %-8s %6.1f ms, resident %s, peak %s\n", name, ms, qPrintable(bench::memory("VmRSS")),
                    qPrintable(bench::peak_memory()));
    }
    std::printf("every body shown once: resident %s, peak (VmHWM) %s\n", qPrintable(bench::memory("VmRSS")),
                qPrintable(bench::peak_memory()));

    forms::destroy_all_forms();
    return 0;
}
