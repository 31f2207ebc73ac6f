#pragma once
// A window: outer geometry in twips (frame and menu bar included), a client
// area that holds the controls and the drawing, load on first touch, hide
// versus unload, and an unload that its handler can cancel.

#include "forms/container.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMenuBar;
class QWindow;
class QVBoxLayout;

namespace forms {

class Form : public QWidget {
public:
    explicit Form(const QString& caption = {});
    ~Form() override;

    // Outer geometry, twips. Values read back exactly as written.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float v) { Move(v, top_, width_, height_); }
    void setTop(float v) { Move(left_, v, width_, height_); }
    void setWidth(float v) { Move(left_, top_, v, height_); }
    void setHeight(float v) { Move(left_, top_, width_, v); }
    void Move(float left, float top, float width, float height);

    // A window designed by its client area: the outer size is that area plus
    // the frame, the one assumed now and the window's own once the window
    // system has framed it, until the program sets the outer size itself.
    void setDesignClientSize(float width, float height);

    // Inner (client) size, twips: below the menu bar, inside the frame.
    float ScaleWidth() const { return client_->ScaleWidth(); }
    float ScaleHeight() const { return client_->ScaleHeight(); }

    // A fixed border: the size is the program's to set (Move and the rest),
    // the window system offers the user none to drag.
    void setFixedBorder(bool fixed);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void setWindowState(int state);
    int HelpContextID() const;
    void setHelpContextID(int id);

    Container& client() { return *client_; }
    QMenuBar& menu_bar();

    // Drawing surface of the client area.
    void Cls() { client_->Cls(); }
    Color BackColor() const { return client_->BackColor(); }
    void setBackColor(Color c) { client_->setBackColor(c); }

    void Show();
    void Hide() { QWidget::hide(); }
    bool Visible() const { return isVisible(); }
    // Runs the unload handler; false when it cancelled.
    bool Unload();
    bool is_loaded() const { return loaded_; }

    // Called by the loader.
    void run_load();
    std::function<void()> on_unloaded;

    // The frame the window system draws around a window, in pixels; assumed
    // from the last window shown until this one is shown itself.
    static QMargins frame_margins();

protected:
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void apply_geometry();
    // True when the frame was new: the geometry has been applied again.
    bool learn_frame();
    void resized();

    Container* client_;
    QVBoxLayout* layout_;
    QMenuBar* menu_bar_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QSize expected_size_;
    std::optional<QSizeF> design_client_;
    QMargins frame_;
    bool loaded_ = false;
    bool shown_once_ = false;
    bool applying_ = false;
    bool fixed_border_ = false;
    QPointer<QWindow> watched_window_;
    bool exposed_ = false;
};

template <class F>
F& form();

namespace detail {
// Every window class that the program touches somewhere registers itself
// before the program starts, so that the whole set can be walked.
void register_window_kind(Form& (*touch)());
template <class F>
Form& touch_as_form()
{
    return form<F>();
}
template <class F>
struct WindowKind {
    static inline const bool registered = (register_window_kind(&touch_as_form<F>), true);
};

void track(Form* f, std::function<void()> clear_slot);
void bury(Form* f);
template <class F>
F*& slot()
{
    static F* instance = nullptr;
    return instance;
}
}  // namespace detail

// Touches a window: creates and loads it, hidden, when it is not loaded.
template <class F>
F& form()
{
    (void)detail::WindowKind<F>::registered;
    F*& p = detail::slot<F>();
    if (!p) {
        p = new F();
        detail::track(p, [] { detail::slot<F>() = nullptr; });
        p->on_unloaded = [] {
            detail::bury(detail::slot<F>());
            detail::slot<F>() = nullptr;
        };
        p->run_load();
    }
    return *p;
}

// The window when it is loaded, without touching it.
template <class F>
F* loaded()
{
    return detail::slot<F>();
}

// Unloads a loaded window; a window that is not loaded stays so.
template <class F>
void unload()
{
    if (F* p = loaded<F>()) p->Unload();
}

// A function for each kind of window the program can create; calling it
// touches that window (creates and loads it when it is not loaded).
const std::vector<Form& (*)()>& window_kinds();

// Destroys every window, loaded or not (program end; tests between cases).
void destroy_all_forms();

}  // namespace forms
