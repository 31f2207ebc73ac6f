#pragma once
// Drives the main window's panel as a user does: starts the window, types
// into its boxes, and watches the passes of the motion loop.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "main_window/start_up.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace test_support {

inline frmSolar& start_main_window()
{
    open_main_window();  // as "Agree" opens it
    frmSolar& f = forms::form<frmSolar>();
    if (!QTest::qWaitForWindowExposed(&f)) qWarning("main window not exposed");
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
    return f;
}

// Replaces the box's text by typing, then presses Enter (or leaves it as is).
inline void type_into(forms::TextBox& box, const QString& text, bool enter = true)
{
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, text);
    if (enter) QTest::keyClick(&box, Qt::Key_Return);
}

// Runs `action` among the pending events, as a user's click or key would.
inline void queue_user_action(std::function<void()> action)
{
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Runs `action` from the event loop and closes the main window among the
// pending events that `bar`'s change handling runs. Returns the program's
// exit code; the window is closed by then.
inline int close_during_change_of(frmSolar& f, forms::ScrollBar& bar, std::function<void()> action)
{
    const auto change = bar.Change;
    bool inside = false;
    bool closing = false;
    bar.Change = [&] {
        inside = true;
        change();
        inside = false;
    };
    forms::set_do_events_observer([&] {
        if (inside && !closing) {
            closing = true;
            queue_user_action([&f] { f.close(); });
        }
    });
    QTimer::singleShot(0, &f, std::move(action));
    const int code = QCoreApplication::exec();
    forms::set_do_events_observer({});
    bar.Change = change;
    return code;
}

// Calls `on_pass` at the start of every pass of the motion loop, with the
// pass's number (from 1) and the date scroll bar's value then, which is the
// value the pass before left. Passes are the pending-event runs of the loop
// itself, told apart from the runs inside the scroll bar's drawing. What a
// user does during a pass goes through queue_user_action.
class MotionWatch {
public:
    using OnPass = std::function<void(int pass, int value)>;
    MotionWatch(frmSolar& f, OnPass on_pass) : f_(f), on_pass_(std::move(on_pass))
    {
        draw_ = f.HScroll1.Change;
        f.HScroll1.Change = [this] {
            ++draws;
            in_draw_ = true;
            draw_();
            in_draw_ = false;
        };
        forms::set_do_events_observer([this] { seen(); });
    }
    ~MotionWatch()
    {
        forms::set_do_events_observer({});
        if (forms::loaded<frmSolar>() == &f_) f_.HScroll1.Change = draw_;
    }
    MotionWatch(const MotionWatch&) = delete;
    MotionWatch& operator=(const MotionWatch&) = delete;

    int passes = 0;
    int draws = 0;
    bool in_draw() const { return in_draw_; }

private:
    void seen()
    {
        if (busy_ || in_draw_) return;
        busy_ = true;
        ++passes;
        on_pass_(passes, f_.HScroll1.Value());
        busy_ = false;
    }
    frmSolar& f_;
    OnPass on_pass_;
    std::function<void()> draw_;
    bool in_draw_ = false;
    bool busy_ = false;
};

}  // namespace test_support
