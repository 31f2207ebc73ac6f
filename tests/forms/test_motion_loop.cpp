#include "forms/app.h"
#include "forms/motion.h"
#include "support/warnings.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <ctime>

namespace {

// A motion of a fixed number of passes that notes what ran when.
struct Counter {
    explicit Counter(QWidget& w, int passes) : motion(w), left(passes)
    {
        motion.begin = [this] {
            ++begins;
            return true;
        };
        motion.pass = [this] {
            ++passes_run;
            if (on_pass) on_pass(passes_run);
            return --left > 0;
        };
    }
    forms::Motion motion;
    int left;
    int begins = 0;
    int passes_run = 0;
    std::function<void(int)> on_pass;
};

void queue(std::function<void()> action) { QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection); }

double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

class TestMotionLoop : public QObject {
    Q_OBJECT
    QWidget window;

private slots:
    void init()
    {
        test_support::fail_on_unexpected_warnings();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void cleanup()
    {
        test_support::fail_on_unexpected_warnings();
        forms::set_motion_paced(false);
        forms::set_do_events_observer({});
    }

    // Starts never nest: the same motion begins afresh at its next pass, and
    // another one joins the loop that runs and returns at once.
    void a_start_inside_a_motion_never_nests()
    {
        Counter a(window, 10), b(window, 3);
        bool b_returned = false;
        int depth = 0;
        a.on_pass = [&](int n) {
            depth = std::max(depth, forms::motion_loop_depth());
            if (n == 2) queue([&] { a.motion.run(); });
            if (n == 3) queue([&] {
                b.motion.run();
                b_returned = true;
            });
        };
        a.motion.run();
        QVERIFY(!a.motion.running());
        QVERIFY(b_returned);
        QCOMPARE(depth, 1);
        QCOMPARE(forms::motion_loop_depth(), 0);
        // The new beginning took the place of a pass.
        QCOMPARE(a.begins, 2);
        QCOMPARE(a.passes_run, 10);
        QCOMPARE(b.begins, 1);
        QCOMPARE(b.passes_run, 3);
    }

    // A pass ends when its drawing can have reached the screen: at most one a
    // frame, waiting (not spinning) with the events running meanwhile.
    void paced_passes_follow_the_screen()
    {
        const double rate = window.screen()->refreshRate() >= 1 ? window.screen()->refreshRate() : 60;
        constexpr int passes = 30;
        Counter c(window, passes);
        int events_between = 0;
        c.on_pass = [&](int) { queue([&] { ++events_between; }); };
        forms::set_motion_paced(true);
        QElapsedTimer clock;
        clock.start();
        const double cpu_before = cpu_seconds();
        c.motion.run();
        const double cpu = cpu_seconds() - cpu_before;
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        QCOMPARE(c.passes_run, passes);
        QCOMPARE(events_between, passes - 1);
        QVERIFY2(seconds >= (passes - 1) / rate * 0.99, qPrintable(QString::number(seconds)));
        QVERIFY2(cpu < seconds / 2, qPrintable(QStringLiteral("%1 s of %2 s").arg(cpu).arg(seconds)));

        // Unpaced, the same passes need no frames.
        forms::set_motion_paced(false);
        Counter fast(window, 1000);
        fast.motion.run();
        QCOMPARE(fast.passes_run, 1000);
    }

    // A motion destroyed while the loop runs leaves it.
    void a_motion_destroyed_meanwhile_leaves_the_loop()
    {
        Counter a(window, 5);
        auto b = std::make_unique<Counter>(window, 1000);
        a.on_pass = [&](int n) {
            if (n == 1) b->motion.run();
            if (n == 3) b.reset();
        };
        a.motion.run();
        QCOMPARE(a.passes_run, 5);
        QCOMPARE(forms::motion_loop_depth(), 0);
    }
};

QTEST_MAIN(TestMotionLoop)
#include "test_motion_loop.moc"
