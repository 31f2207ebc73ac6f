/*
 * Runs Motion objects on one shared loop, paced to the screen's refresh rate. Motion::run adds a
 * motion and calls its begin. The outermost call then enters MotionLoop::run, which on each round
 * waits for the next frame, runs events and calls each motion's pass. A false result from begin or
 * pass removes the motion. A run call on a motion that is already running asks it to begin again
 * on its next turn.
 */
#include "forms/motion.h"

#include "forms/app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace forms {

namespace {

using Clock = std::chrono::steady_clock;

// When off, rounds follow each other with only DoEvents between them.
bool paced = true;

}  // namespace

double frame_rate(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0;
    // A missing, NaN or out-of-range rate (below 1 or above 1000 Hz) falls back to 60.
    return std::isfinite(rate) && rate >= 1 && rate <= 1000 ? rate : 60;
}

struct MotionLoop {
    std::vector<Motion*> motions;
    int depth = 0;
    // Counts rounds. A motion started during round 5 gets begun_at_ 5 and is skipped for the rest
    // of that round, so it never gets a pass right after its begin.
    long long event_runs = 0;
    Clock::time_point next_frame{};

    static MotionLoop& get()
    {
        static MotionLoop loop;
        return loop;
    }

    bool holds(const Motion* m) const { return std::find(motions.begin(), motions.end(), m) != motions.end(); }

    void remove(Motion* m)
    {
        m->running_ = false;
        m->begin_again_ = false;
        motions.erase(std::remove(motions.begin(), motions.end(), m), motions.end());
    }

    // Waits, running events as they come, until the next frame is due: the
    // drawing of the last pass has reached the screen by then.
    void wait_for_frame(QTimer* wake)
    {
        if (!paced || motions.empty()) return;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / frame_rate(motions.front()->window_)));
        const auto now = Clock::now();
        next_frame += period;
        // Far behind (a slow drawing, a message box): no burst to catch up.
        if (next_frame + period < now) next_frame = now;
        for (auto t = Clock::now(); t < next_frame && !motions.empty(); t = Clock::now()) {
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(next_frame - t);
            // The wait is rounded up and is at least 1 ms, so the timer wakes WaitForMoreEvents no
            // earlier than the frame is due.
            wake->start(std::max<std::chrono::milliseconds::rep>(1, ms.count()));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }

    void run()
    {
        ++depth;
        next_frame = Clock::now();
        // Wakes the event loop when the next frame is due.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        while (!motions.empty()) {
            ++event_runs;
            wait_for_frame(&wake);
            DoEvents();
            // A motion may end, join or be destroyed during another's pass.
            const std::vector<Motion*> now = motions;
            for (Motion* m : now) {
                if (!holds(m) || m->begun_at_ == event_runs) continue;
                bool go = false;
                // A restart requested since the last turn calls begin instead of pass.
                if (m->begin_again_) {
                    m->begin_again_ = false;
                    m->begun_at_ = event_runs;
                    go = m->begin && m->begin();
                } else {
                    go = m->pass && m->pass();
                }
                // Started again during its last pass: it begins afresh.
                if (!go && m->begin_again_ && holds(m)) {
                    m->begin_again_ = false;
                    m->begun_at_ = event_runs;
                    go = m->begin && m->begin();
                }
                if (!go && holds(m)) remove(m);
            }
        }
        --depth;
    }
};

Motion::Motion(QWidget& window) : window_(&window) {}

Motion::~Motion()
{
    MotionLoop& loop = MotionLoop::get();
    if (loop.holds(this)) loop.remove(this);
}

void Motion::run()
{
    MotionLoop& loop = MotionLoop::get();
    if (running_) {
        // The running loop sees the flag and calls begin again on the motion's next turn.
        begin_again_ = true;
        return;
    }
    running_ = true;
    begun_at_ = loop.event_runs;
    loop.motions.push_back(this);
    bool go = begin && begin();
    // begin itself called run on this motion: it begins once more.
    if (!go && begin_again_) {
        begin_again_ = false;
        go = begin && begin();
    }
    if (!go) {
        if (loop.holds(this)) loop.remove(this);
        return;
    }
    // A nested call returns here; the loop already running drives the new motion.
    if (loop.depth == 0) loop.run();
}

int motion_loop_depth() { return MotionLoop::get().depth; }

void set_motion_paced(bool p) { paced = p; }

bool motion_paced() { return paced; }

}  // namespace forms
