#include "forms/input_order.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace forms::detail {

namespace {

bool is_user_input(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
    }
}

// What reaching a control ends: the press (or wheel turn) that moved the focus.
bool moves_focus(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::Wheel;
}

QWidget* window_of(QObject* o)
{
    if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
    if (o->isWindowType())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == o) return w;
    return nullptr;
}

class InputOrder final : public QObject {
public:
    // A press moved the focus inside `window` and has not reached its control yet.
    void press_on_its_way(QWidget* window)
    {
        if (window_) return;
        window_ = window;
        blocked_ = false;
        stale_ = false;
        since_.start();
    }

    int handlers = 0;       // focus handlers running
    bool restoring = false;  // the kit itself is moving the focus back

    // Called when the outermost focus handler returns. The press normally
    // reaches its control right after; should it not (it went elsewhere),
    // what waited goes on when the program is idle again.
    void handlers_done()
    {
        if (!window_) return;
        QTimer::singleShot(0, this, [this] {
            if (window_ && handlers == 0) let_go(nullptr);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!window_) return false;
        const QEvent::Type t = e->type();
        if (t == QEvent::WindowBlocked && window_of(o) == window_) blocked_ = true;
        if (!is_user_input(t) || window_of(o) != window_) return false;
        // Input for the window itself comes from the window system after the
        // press; so does input for a control while a focus handler runs.
        const bool arrived = o->isWidgetType() && handlers == 0 && moves_focus(t);
        if (stale_) {
            // The user went on without it: the press that waited acts no more.
            if (!arrived) return false;
            window_ = nullptr;
            return true;
        }
        if (arrived) {
            let_go(static_cast<QWidget*>(o), e);
            return false;
        }
        if (moves_focus(t) && since_.hasExpired(give_up_ms)) {
            // A handler that runs for long (a loop) keeps the press from its
            // control; a user who clicks again is not kept waiting with it.
            stale_ = true;
            let_go_held();
            return false;
        }
        held_.push_back({o, std::unique_ptr<QEvent>(e->clone())});
        return true;
    }

private:
    // The press reached `target` (or went elsewhere): what waited follows it.
    void let_go(QWidget* target, QEvent* press = nullptr)
    {
        window_ = nullptr;
        if (press && target && blocked_ && press->type() == QEvent::MouseButtonPress)
            complete_interrupted_click(*target, *static_cast<QMouseEvent*>(press), held_);
        let_go_held();
    }

    void let_go_held()
    {
        auto held = std::move(held_);
        held_.clear();
        for (auto& h : held)
            if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
    }

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    // A modal box shown while the press was on its way took the release that
    // the window system sent meanwhile: release the button where it was pressed.
    void complete_interrupted_click(QWidget& target, const QMouseEvent& press, std::vector<Held>& held)
    {
        if (QGuiApplication::mouseButtons() & press.button()) return;
        for (const auto& h : held)
            if (h.event->type() == QEvent::MouseButtonRelease) return;
        held.insert(held.begin(), {&target, std::make_unique<QMouseEvent>(
                                                QEvent::MouseButtonRelease, press.position(), press.scenePosition(),
                                                press.globalPosition(), press.button(), Qt::NoButton,
                                                press.modifiers(), press.pointingDevice())});
    }

    static constexpr qint64 give_up_ms = 1000;
    QPointer<QWidget> window_;
    QElapsedTimer since_;
    bool blocked_ = false;
    bool stale_ = false;
    std::vector<Held> held_;
};

InputOrder* keeper = nullptr;

InputOrder& order()
{
    install_input_order();
    return *keeper;
}

struct HandlerScope {
    HandlerScope() { ++order().handlers; }
    ~HandlerScope()
    {
        if (--order().handlers == 0) order().handlers_done();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

}  // namespace

void install_input_order()
{
    if (keeper) return;
    keeper = new InputOrder;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
    QObject::connect(qApp, &QObject::destroyed, [] { keeper = nullptr; });
}

void run_focus_loss(QWidget& control, Qt::FocusReason reason, const std::function<void()>& handler)
{
    InputOrder& o = order();
    if (o.restoring) return;
    // Qt has already made the new control the focus widget.
    QPointer<QWidget> going_to = QApplication::focusWidget();
    QPointer<QWidget> self = &control;
    if (reason == Qt::MouseFocusReason) o.press_on_its_way(control.window());
    {
        HandlerScope scope;
        const auto run = handler;  // the handler may replace itself
        run();
    }
    if (!self || !going_to || going_to == self) return;
    QWidget* now = QApplication::focusWidget();
    // The handler may have moved the focus on purpose; a message box it
    // showed only borrowed it, and the window gives it back to the box.
    const bool borrowed = !now || now == self || now->window() != self->window();
    if (now == going_to || !borrowed || !going_to->isVisible() || !going_to->isEnabled() ||
        going_to->window() != self->window())
        return;
    o.restoring = true;
    going_to->setFocus(reason);
    o.restoring = false;
}

void run_focus_gain(const std::function<void()>& handler)
{
    HandlerScope scope;
    const auto run = handler;
    run();
}

}  // namespace forms::detail
