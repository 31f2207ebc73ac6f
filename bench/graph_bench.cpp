// Angle graph benchmark: starts the real main window on the offscreen
// platform, opens the graph window, and times full redraws of the graph (the
// plot and the repaint of the picture) at the window's default size and with
// the picture 1600 pixels wide, for both references, the sawtooth plotter
// and the sine plotter of "Today"; prints the median and the slowest.
//
//   graph_bench [redraws]        (each case; default 100)

#include "analysis/frm_graph.h"
#include "bench_support.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/motion.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

#include <QApplication>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Clock;
using bench::ms_between;

void time_case(const char* name, int redraws, frm_graph& g, const std::function<void()>& redraw)
{
    std::vector<double> ms;
    for (int i = 0; i < redraws; ++i) {
        const auto start = Clock::now();
        redraw();
        g.Pic1.repaint();
        ms.push_back(ms_between(start, Clock::now()));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-40s median %6.2f ms, slowest %6.2f ms\n", name, ms[ms.size() / 2], ms.back());
}

void time_all(int redraws, frm_graph& g)
{
    g.opt_earth.setValue(true);
    time_case("sawtooth, Earth reference", redraws, g, [&] { g.sinwaves_old(); });
    g.opt_sun.setValue(true);
    time_case("sawtooth, Sun reference", redraws, g, [&] { g.sinwaves_old(); });
    g.chk_hide.setValue(1);
    time_case("sawtooth, Sun reference, hide connectors", redraws, g, [&] { g.sinwaves_old(); });
    g.chk_hide.setValue(0);
    g.opt_earth.setValue(true);
    time_case("Today (sine plotter), Earth reference", redraws, g, [&] { g.btn_Now_Click(); });
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::set_up_program();
    forms::set_motion_paced(false);
    const int redraws = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    forms::form<frmSolar>();
    frm_graph& g = forms::form<frm_graph>();
    g.Show();
    if (!QTest::qWaitForWindowExposed(&g)) std::printf("graph window not exposed\n");
    // The handlers that the option buttons run would redraw too: time the plotters alone.
    g.opt_earth.Click = g.opt_sun.Click = g.chk_hide.Click = nullptr;

    std::printf("default size: %.0f columns, %.0f pixels high\n", g.Pic1.Width() / 15, g.Pic1.Height() / 15);
    time_all(redraws, g);

    g.setWidth(g.Width() + (1600 * 15 - g.Pic1.Width()));
    g.Pic1.setWidth(1600 * 15);
    QCoreApplication::processEvents();
    std::printf("picture 1600 pixels wide: %.0f columns\n", g.Pic1.Width() / 15);
    time_all(redraws, g);

    forms::destroy_all_forms();
    return 0;
}
