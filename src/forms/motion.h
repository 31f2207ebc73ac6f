#pragma once
// Automatic motions: loops of passes with the pending events run between
// them, so that everything the user does acts inside the motion.
//
// One loop runs every motion of the program. A start never begins a loop
// inside a running one: a motion started while the loop runs joins it, and
// a motion started again while it runs (a new speed, Stop and Start among
// the same events) begins afresh at its next pass. The stack stays flat
// however often that happens, and several windows' motions run side by side.
//
// The passes are paced to the screen: at most one a frame of the window's
// screen (60 a second when the platform does not say), waiting in the event
// loop between them. Tests and the benchmark switch the pacing off.

#include <functional>

class QWidget;

namespace forms {

class Motion {
public:
    // `window`'s screen paces the passes.
    explicit Motion(QWidget& window);
    ~Motion();
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    // What runs before the first pending-event run: at the start and at each
    // new beginning. False ends the motion.
    std::function<bool()> begin;
    // What runs after each pending-event run. False ends the motion.
    std::function<bool()> pass;

    // Starts the motion, or makes a running one begin afresh at its next
    // pass. Returns when the loop has no motion left, or at once when the
    // loop was already running (it runs this motion from then on).
    void run();
    bool running() const { return running_; }

private:
    friend struct MotionLoop;
    QWidget* window_;
    bool running_ = false;
    bool begin_again_ = false;
    // The loop's event run during or after which the motion began: its first
    // pass waits for the next run.
    long long begun_at_ = 0;
};

// The motion loops on the stack: never more than one.
int motion_loop_depth();

// Frames a second of the window's screen; 60 when the platform does not say
// or says something no screen does.
double frame_rate(const QWidget* window);

// Passes paced to the screen (the default), or as fast as they come.
void set_motion_paced(bool paced);
bool motion_paced();

}  // namespace forms
