#include "forms/form.h"

#include "forms/controls.h"
#include "forms/input_order.h"
#include "forms/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace forms {

namespace {

QMargins& assumed_frame()
{
    static QMargins m(2, 2, 2, 2);
    return m;
}

struct Tracked {
    Form* form;
    std::function<void()> clear_slot;
};

std::vector<Tracked>& tracked()
{
    static std::vector<Tracked> all;
    return all;
}

std::vector<Form*>& buried()
{
    static std::vector<Form*> all;
    return all;
}

// The window that last became active among the program's windows.
QPointer<Form>& last_active()
{
    static QPointer<Form> form;
    return form;
}

int& live_forms()
{
    static int n = 0;
    return n;
}

}  // namespace

QMargins Form::frame_margins() { return assumed_frame(); }

Form::Form(const QString& caption) : QWidget(nullptr), frame_(assumed_frame())
{
    detail::install_input_order();
    setWindowTitle(caption);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    client_ = new Container(this);
    client_->setMinimumSize(0, 0);
    layout_->addWidget(client_);
    setMinimumSize(1, 1);
}

Form::~Form() = default;

QMenuBar& Form::menu_bar()
{
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        layout_->setMenuBar(menu_bar_);
        apply_geometry();
    }
    return *menu_bar_;
}

int Form::WindowState() const
{
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void Form::setWindowState(int state)
{
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1) s |= Qt::WindowMinimized;
    if (state == 2) s |= Qt::WindowMaximized;
    QWidget::setWindowState(s);
}

int Form::HelpContextID() const { return property(help_context_property).toInt(); }
void Form::setHelpContextID(int id) { setProperty(help_context_property, id); }

void Form::Move(float left, float top, float width, float height)
{
    const bool resized_now = width != width_ || height != height_;
    if (resized_now) design_client_.reset();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    apply_geometry();
    if (resized_now) resized();
}

void Form::setDesignClientSize(float width, float height)
{
    Move(left_, top_, width + static_cast<float>(to_twips(frame_.left() + frame_.right())),
         height + static_cast<float>(to_twips(frame_.top() + frame_.bottom())));
    design_client_ = QSizeF(width, height);
}

void Form::setFixedBorder(bool fixed)
{
    fixed_border_ = fixed;
    if (!fixed) {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    apply_geometry();
}

void Form::apply_geometry()
{
    if (isMinimized() || isMaximized()) return;
    const int w = std::max(1, px_round(width_) - frame_.left() - frame_.right());
    const int h = std::max(1, px_round(height_) - frame_.top() - frame_.bottom());
    expected_size_ = QSize(w, h);
    applying_ = true;
    if (fixed_border_) setFixedSize(w, h);
    // The frame's corner, not the client area's: a window not yet known to
    // the window system asks it to put the frame there, whatever frame it
    // draws; a known one is placed by the frame it has.
    move(px_round(left_), px_round(top_));
    resize(w, h);
    // The layout places the client area only when the window is shown.
    const int bar = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    if (menu_bar_) menu_bar_->setGeometry(0, 0, w, bar);
    client_->setGeometry(0, bar, w, std::max(0, h - bar));
    applying_ = false;
}

void Form::resized()
{
    if (loaded_) Form_Resize();
}

bool Form::learn_frame()
{
    // Until it is drawn, a window manager may not have framed it yet.
    if (!isVisible() || !exposed_) return false;
    const QMargins m(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                     frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    if (m == frame_) return false;
    frame_ = m;
    assumed_frame() = m;
    // The outer geometry is what was asked for: the client area gives way,
    // unless the window keeps the client area it was designed with.
    if (design_client_) {
        width_ = static_cast<float>(design_client_->width() + to_twips(m.left() + m.right()));
        height_ = static_cast<float>(design_client_->height() + to_twips(m.top() + m.bottom()));
    }
    apply_geometry();
    resized();
    return true;
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (applying_ || size() == expected_size_ || isMinimized()) return;
    // Resized by the user or the window system: the twips follow.
    expected_size_ = size();
    const int bar = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
    width_ = static_cast<float>(to_twips(width() + frame_.left() + frame_.right()));
    height_ = static_cast<float>(to_twips(height() + frame_.top() + frame_.bottom()));
    resized();
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Until the window is drawn, and when a move brings a new frame, it is the
    // window system placing and framing the window, which may pass through
    // other places meanwhile: the place asked for stands. Later moves are the
    // user's (or the window manager's, at the user's request).
    if (!exposed_ || learn_frame()) return;
    if (!applying_ && isVisible() && !isMinimized() && !isMaximized()) {
        left_ = static_cast<float>(to_twips(frameGeometry().left()));
        top_ = static_cast<float>(to_twips(frameGeometry().top()));
    }
}

bool Form::eventFilter(QObject* watched, QEvent* e)
{
    // A window manager frames a window between showing and drawing it, and
    // its client area need not move meanwhile.
    if (e->type() == QEvent::Expose && watched == static_cast<QObject*>(windowHandle()) && windowHandle()->isExposed()) {
        const bool first = !exposed_;
        exposed_ = true;
        // Framed by now: the frame's corner goes where it was asked, whatever
        // the window system made of the place before it knew the frame.
        if (!learn_frame() && first) apply_geometry();
    }
    return QWidget::eventFilter(watched, e);
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window made anew (new flags) is watched anew.
    if (QWindow* w = windowHandle(); w && w != watched_window_) {
        w->installEventFilter(this);
        watched_window_ = w;
    }
    if (!shown_once_) {
        shown_once_ = true;
        apply_geometry();
        resized();
    }
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Activation counts when it moves from another of the program's windows,
    // not when it comes back from a message box or another program.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && last_active() != this) {
        last_active() = this;
        Form_Activate();
    }
    if (e->type() == QEvent::WindowStateChange) {
        if (!isMinimized() && !isMaximized()) apply_geometry();
        resized();
    }
}

void Form::closeEvent(QCloseEvent* e)
{
    if (!loaded_ || Unload())
        e->accept();
    else
        e->ignore();
}

void Form::Show()
{
    if (!loaded_) run_load();
    show();
}

void Form::run_load()
{
    if (loaded_) return;
    loaded_ = true;
    ++live_forms();
    Form_Load();
}

bool Form::Unload()
{
    if (!loaded_) return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0 || !loaded_) return cancel == 0;
    loaded_ = false;
    hide();
    if (on_unloaded) on_unloaded();
    if (--live_forms() == 0) QCoreApplication::quit();
    return true;
}

namespace {
std::vector<Form& (*)()>& kinds()
{
    static std::vector<Form& (*)()> all;
    return all;
}
}  // namespace

const std::vector<Form& (*)()>& window_kinds() { return kinds(); }

namespace detail {

void register_window_kind(Form& (*touch)()) { kinds().push_back(touch); }

void track(Form* f, std::function<void()> clear_slot) { tracked().push_back({f, std::move(clear_slot)}); }

void bury(Form* f) { buried().push_back(f); }

}  // namespace detail

void destroy_all_forms()
{
    auto all = std::move(tracked());
    tracked().clear();
    buried().clear();
    for (auto& t : all) t.clear_slot();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->form->is_loaded()) --live_forms();
        delete it->form;
    }
    live_forms() = 0;
}

}  // namespace forms
