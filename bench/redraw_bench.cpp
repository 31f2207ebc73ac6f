// Redraw benchmark: starts the real main window at its default size (orbits
// and labels on) on the platform QT_QPA_PLATFORM names, offscreen when unset
// (where the picture costs nothing to reach a screen), times the start, then
// runs the motion loop for a fixed number of passes at speed 100, then the
// same run in spirograph mode with every body dotted, then with the alignment
// finder searching at every pass, and prints passes per second, the median
// pass, the share of the plain rate and the memory; then runs the motion
// paced to the screen, as the program does, and prints the processor share
// it takes.
//
//   redraw_bench [passes] [paced passes]        (default 20000 and 300)

#include "bench_support.h"

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/motion.h"
#include "main_window/frm_solar.h"
#include "main_window/start_up.h"
#include "shared/general.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::ms_between;
using bench::peak_memory;
using bench::FirstPaint;

// Milliseconds since the process started, from the kernel's start time
// (clock ticks since boot, so a resolution of one tick).
double ms_since_process_start()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double start_ticks = fields.value(19).toDouble();  // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double now_ms = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return now_ms - start_ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor time of the process, user and system.
double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[])
{
    const double ms_before_main = ms_since_process_start();
    const auto main_entered = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int paced_passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    // Passes as fast as they come: the drawing's own cost.
    forms::set_motion_paced(false);

    QApplication app(argc, argv);
    bench::set_up_program();

    // The opening animation: from the first of its pending-event runs to the
    // first run after it.
    Clock::time_point animation_start{}, animation_end{};
    forms::set_do_events_observer([&] {
        const auto now = Clock::now();
        if (GENERAL::opening_animation && animation_start == Clock::time_point{}) animation_start = now;
        if (!GENERAL::opening_animation && animation_start != Clock::time_point{} &&
            animation_end == Clock::time_point{})
            animation_end = now;
    });

    FirstPaint first_paint;
    app.installEventFilter(&first_paint);
    open_main_window();  // as "Agree" does
    frmSolar& f = forms::form<frmSolar>();
    while (!first_paint.seen) QCoreApplication::processEvents(QEventLoop::AllEvents);
    app.removeEventFilter(&first_paint);
    forms::set_do_events_observer({});
    const double start_ms = ms_before_main + ms_between(main_entered, first_paint.at);

    std::printf("start: %.1f ms from process start to the first drawn main window "
                "(%.1f ms before main, opening animation %.2f ms)\n",
                start_ms, ms_before_main, ms_between(animation_start, animation_end));
    std::printf("window: %.0f x %.0f twips, orbits %s, labels %s\n", f.Width(), f.Height(),
                f.mnu_orbits.Checked() ? "on" : "off", f.mnu_labels.Checked() ? "on" : "off");

    // Speed 100 from the day that makes the range end after `passes` passes.
    const auto run_motion = [&](const char* what) {
        f.txt_step.setText(QStringLiteral("100"));
        f.HScroll1.setValue(static_cast<int>(f.HScroll1.Max()) - passes + 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents);

        std::vector<double> pass_us;
        pass_us.reserve(static_cast<std::size_t>(passes));
        auto last = Clock::now();
        const auto draw = f.HScroll1.Change;
        f.HScroll1.Change = [&] {
            draw();
            const auto now = Clock::now();
            pass_us.push_back(std::chrono::duration<double, std::micro>(now - last).count());
            last = now;
        };
        const QString rss_before = bench::memory("VmRSS");
        const auto loop_start = Clock::now();
        const double cpu_start = cpu_seconds();
        last = loop_start;
        f.btn_test_Click();
        const double loop_s = ms_between(loop_start, Clock::now()) / 1000;
        const double loop_cpu_s = cpu_seconds() - cpu_start;
        f.HScroll1.Change = draw;

        std::sort(pass_us.begin(), pass_us.end());
        const double median = pass_us.empty() ? 0 : pass_us[pass_us.size() / 2];
        // The first pass draws nothing: the scroll bar is already on its day.
        std::printf("%s: %d passes (%zu drawn) in %.3f s: %.0f passes/s, median pass %.1f us, caption \"%s\"\n",
                    what, passes, pass_us.size(), loop_s, passes / loop_s, median, qPrintable(f.btn_test.Caption()));
        std::printf("  memory in use (VmRSS) before %s, after %s\n", qPrintable(rss_before),
                    qPrintable(bench::memory("VmRSS")));
        return std::pair{loop_s, loop_cpu_s};
    };
    const auto plain = run_motion("motion");

    // The same run as a spirograph trace: all ten bodies dotted at every pass.
    f.mnu_spiro_Click();
    const auto tracing = run_motion("spirograph motion");
    std::printf("  %.0f%% of the plain passes per second (%.0f%% by processor time)\n", 100 * plain.first / tracing.first,
                100 * plain.second / tracing.second);
    f.mnu_spiro_Click();

    // The same run with the alignment finder shown and searching from the Sun
    // at every pass, its lines drawn and its list filling.
    frm_alignments& finder = forms::form<frm_alignments>();
    finder.Show();
    finder.chk_alignments.setValue(1);
    finder.opt_sun.setValue(true);
    finder.txt_tolerance.setText(QStringLiteral("2"));
    finder.chk_draw_lines.setValue(1);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const auto searching = run_motion("motion with alignments");
    std::printf("  %d list lines; %.0f%% of the plain passes per second (%.0f%% by processor time)\n",
                finder.List1.ListCount(), 100 * plain.first / searching.first, 100 * plain.second / searching.second);
    finder.Unload();

    std::printf("peak memory (VmHWM): %s\n", qPrintable(peak_memory()));

    // Paced as in the program: the share of one core it takes at speed 100.
    forms::set_motion_paced(true);
    f.HScroll1.setValue(static_cast<int>(f.HScroll1.Max()) - paced_passes + 1);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double cpu_before = cpu_seconds();
    const auto paced_start = Clock::now();
    f.btn_test_Click();
    const double paced_s = ms_between(paced_start, Clock::now()) / 1000;
    const double cpu_s = cpu_seconds() - cpu_before;
    std::printf("paced motion: %d passes in %.2f s: %.1f passes (days) per second, processor %.1f %% of one core\n",
                paced_passes, paced_s, paced_passes / paced_s, 100 * cpu_s / paced_s);

    forms::destroy_all_forms();
    return 0;
}
