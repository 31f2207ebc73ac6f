#pragma once
// Controls with a window of their own, placed in twips inside their
// container, with handlers that run as the windows expect: a value written
// from code runs the change handler when it changes.

#include "forms/color.h"
#include "forms/container.h"
#include "forms/input_order.h"
#include "forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStaticText>
#include <functional>
#include <vector>

namespace forms {

inline constexpr const char* help_context_property = "helpContextID";

// Twip geometry, visibility, help topic and tooltip for a widget class W.
template <class W>
class Control : public W {
public:
    template <class... Args>
    explicit Control(QWidget& parent, Args&&... args) : W(std::forward<Args>(args)..., &parent)
    {
    }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float v) { Move(v, top_, width_, height_); }
    void setTop(float v) { Move(left_, v, width_, height_); }
    void setWidth(float v) { Move(left_, top_, v, height_); }
    void setHeight(float v) { Move(left_, top_, width_, v); }
    void Move(float left, float top, float width, float height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        int inset = 0;
        if (auto* c = dynamic_cast<Container*>(this->parentWidget())) inset = c->inset_px();
        const int x0 = px_round(left), y0 = px_round(top);
        this->setGeometry(x0 + inset, y0 + inset, std::max(0, px_round(left + width) - x0),
                          std::max(0, px_round(top + height) - y0));
    }

    // The control's own visibility, whether or not its window is shown.
    bool Visible() const { return !this->isHidden(); }
    void setVisible(bool v) override { W::setVisible(v); }
    bool Enabled() const { return this->isEnabled(); }
    void setEnabled(bool v) { W::setEnabled(v); }

    int HelpContextID() const { return this->property(help_context_property).toInt(); }
    void setHelpContextID(int id) { this->setProperty(help_context_property, id); }
    QString ToolTipText() const { return this->toolTip(); }
    void setToolTipText(const QString& t) { this->setToolTip(t); }

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        W::focusInEvent(e);
        if (GotFocus && counts(e)) detail::run_focus_gain(GotFocus);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        W::focusOutEvent(e);
        if (LostFocus && counts(e)) detail::run_focus_loss(*this, e->reason(), LostFocus);
    }

private:
    // Switching windows or opening a menu moves no focus inside the window.
    static bool counts(const QFocusEvent* e)
    {
        return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    }
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

void set_colors(QWidget& w, Color back, Color fore);
// A text box's ShortcutOverride: true when it let a menu's Ctrl shortcut through.
bool leaves_ctrl_letters_to_menus(QEvent* e);

class TextBox final : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget& parent, const QString& text = {});
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    void setCentered(bool on) { setAlignment(on ? Qt::AlignCenter : Qt::AlignLeft); }
    void setColors(Color back, Color fore) { set_colors(*this, back, fore); }

    std::function<void()> Change;
    // Sees the key before the text changes; setting it to 0 consumes the key.
    std::function<void(int& key_ascii)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
};

class Button final : public Control<QPushButton> {
public:
    explicit Button(QWidget& parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    std::function<void()> Click;
};

class CheckBox final : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget& parent, const QString& caption = {});
    // 0 cleared, 1 ticked, 2 greyed.
    int Value() const;
    void setValue(int v);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void setColors(Color back, Color fore);
    // A caption taller than one line wraps at word boundaries.
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    // Greyed is set by code only: a click ticks a cleared or greyed box and clears a ticked one.
    void nextCheckState() override;
};

class OptionButton final : public Control<QRadioButton> {
public:
    explicit OptionButton(QWidget& parent, const QString& caption = {});
    bool Value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ScrollBar final : public Control<QScrollBar> {
public:
    ScrollBar(QWidget& parent, Qt::Orientation orientation);
    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void setMin(int v) { setMinimum(v); }
    void setMax(int v) { setMaximum(v); }
    void setSmallChange(int v) { setSingleStep(v); }
    void setLargeChange(int v) { setPageStep(v); }
    int LargeChange() const { return pageStep(); }
    int SmallChange() const { return singleStep(); }

    // A new value (by code, a click, or the end of a drag).
    std::function<void()> Change;
    // The thumb is being dragged.
    std::function<void()> Scroll;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QRect thumb() const;
    QRect painted_thumb_;
};

class ComboBox final : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget& parent, bool editable = true);
    QString Text() const { return currentText(); }
    void setText(const QString& t);
    void AddItem(const QString& t) { addItem(t); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    // Runs Click when the index changes.
    void setListIndex(int i);
    // A list entry chosen, by the user or by code.
    std::function<void()> Click;
    // The edit text changed.
    std::function<void()> Change;
    std::function<void(int& key_ascii)> KeyPress;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// A list of lines of text, one selectable. Drawn by itself: a list that
// grows by a line at every step of the motion must not lay out or shape all
// its lines again each time, as Qt's item views do.
class ListBox final : public Control<QAbstractScrollArea> {
public:
    explicit ListBox(QWidget& parent);
    void AddItem(const QString& t);
    void Clear();
    int ListCount() const { return static_cast<int>(lines_.size()); }
    QString List(int i) const { return i >= 0 && i < ListCount() ? lines_[static_cast<std::size_t>(i)] : QString(); }
    int ListIndex() const { return current_; }
    // Selects a line (scrolled into view) and runs Click when it changes; -1 selects none.
    void setListIndex(int i);
    // Where a line is drawn, in the coordinates of viewport().
    QRect row_rect(int i) const;
    // A line chosen, by the user or by code.
    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* e) override;

private:
    int row_height() const;
    int visible_rows() const;
    int row_at(int y) const;
    void update_ranges();
    void update_row(int i);
    const QStaticText& text_of(int i) const;

    std::vector<QString> lines_;
    int current_ = -1;
    double widest_ = 0;
    mutable std::vector<QStaticText> shaped_;  // by line, made when first drawn
};

// A captioned frame that holds controls and windowless items.
class Frame final : public Control<Container> {
public:
    Frame(QWidget& parent, const QString& caption);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Color ForeColor() const { return Container::ForeColor(); }
    void setForeColor(Color c);

protected:
    void paint_decoration(QPainter& p) override;

private:
    QString caption_;
};

// A drawing surface with a sunken border, holding controls and items.
class PictureBox final : public Control<Container> {
public:
    explicit PictureBox(QWidget& parent, bool border = true);

protected:
    void paint_decoration(QPainter& p) override;
};

}  // namespace forms
