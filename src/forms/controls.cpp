#include "forms/controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace forms {

namespace {

// A list's scroll bar: a list that grows by a line at a time at its end
// changes the range and the value at every line, mostly without moving the
// thumb by a pixel once the thumb is at its least length.
class ListScrollBar final : public QScrollBar {
public:
    ListScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderStepsChange) {
            QScrollBar::sliderChange(change);
            return;
        }
        // A line added and then selected moves the range and then the value,
        // and the thumb back to where it was: what changed is judged once,
        // after both, before the window repaints.
        if (look_check_due_) return;
        look_check_due_ = true;
        QCoreApplication::postEvent(this, new QEvent(look_check_event()), Qt::HighEventPriority);
    }
    bool event(QEvent* e) override
    {
        if (e->type() != look_check_event()) return QScrollBar::event(e);
        look_check_due_ = false;
        if (look() != painted_) update();
        return true;
    }
    void paintEvent(QPaintEvent* e) override
    {
        painted_ = look();
        // Qt fills the tall groove through its thread pool, whose waking costs
        // more than the drawing: drawn in strips of rows instead, unless the
        // pointer is on it or a button is down (which part shows lit or
        // pressed only QScrollBar's own drawing knows).
        if (height() <= strip_rows || underMouse() || QApplication::mouseButtons() != Qt::NoButton) {
            QScrollBar::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = QStyle::SC_None;
        const QRect area = e->rect();
        for (int top = area.top(); top <= area.bottom(); top += strip_rows) {
            p.setClipRect(QRect(area.left(), top, area.width(), std::min(strip_rows, area.bottom() + 1 - top)));
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
        }
    }

private:
    static constexpr int strip_rows = 64;
    static QEvent::Type look_check_event()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    // What a repaint shows: the thumb, and whether either end is reached.
    struct Look {
        QRect thumb;
        bool at_min = false, at_max = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum()};
    }
    Look painted_;
    bool look_check_due_ = false;
};

int key_ascii_of(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}

// A caption wider than the room beside the box wraps at word ends, centred
// on the control's height, as the windows' tall check boxes were designed.
// False when it fits on one line and the style paints it as usual.
bool paint_wrapped_caption(QAbstractButton& b, QStyleOptionButton opt, QStyle::ControlElement whole,
                           QStyle::SubElement contents)
{
    const QRect room = b.style()->subElementRect(contents, &opt, &b);
    if (b.fontMetrics().horizontalAdvance(QString(opt.text).remove(QLatin1Char('&'))) <= room.width()) return false;
    QStylePainter p(&b);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(whole, opt);
    p.drawItemText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                   b.isEnabled(), caption, QPalette::WindowText);
    return true;
}

}  // namespace

void set_colors(QWidget& w, Color back, Color fore)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, to_qcolor(back));
    pal.setColor(QPalette::Base, to_qcolor(back));
    pal.setColor(QPalette::Button, to_qcolor(back));
    pal.setColor(QPalette::WindowText, to_qcolor(fore));
    pal.setColor(QPalette::Text, to_qcolor(fore));
    pal.setColor(QPalette::ButtonText, to_qcolor(fore));
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

// ---- TextBox

TextBox::TextBox(QWidget& parent, const QString& text) : Control<QLineEdit>(parent)
{
    QLineEdit::setText(text);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) Change();
    });
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    int key = key_ascii_of(e);
    if (KeyPress && key != 0) {
        KeyPress(key);
        if (key == 0) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool leaves_ctrl_letters_to_menus(QEvent* e)
{
    // Some desktops give text boxes Emacs keys (Ctrl+E: end of line, Ctrl+K,
    // Ctrl+U), which would swallow the menus' shortcuts while a box has the
    // focus. The windows' text boxes claim only the common editing keys.
    if (e->type() != QEvent::ShortcutOverride) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool ctrl_letter = k->modifiers() == Qt::ControlModifier && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z;
    if (!ctrl_letter || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) ||
        k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
        k->matches(QKeySequence::SelectAll))
        return false;
    e->ignore();
    return true;
}

bool TextBox::event(QEvent* e)
{
    if (leaves_ctrl_letters_to_menus(e)) return true;
    return QLineEdit::event(e);
}

// ---- Button

Button::Button(QWidget& parent, const QString& caption) : Control<QPushButton>(parent, caption)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) Click();
    });
}

// ---- CheckBox

CheckBox::CheckBox(QWidget& parent, const QString& caption) : Control<QCheckBox>(parent, caption)
{
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (Click) Click();
    });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int v)
{
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

void CheckBox::setColors(Color back, Color fore)
{
    // The colours stand behind and in the caption; the square keeps the
    // system's own, so that it shows on any background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, to_qcolor(back));
    pal.setColor(QPalette::Button, to_qcolor(back));  // what the control fills itself with
    pal.setColor(QPalette::WindowText, to_qcolor(fore));
    setPalette(pal);
    setAutoFillBackground(true);
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paint_wrapped_caption(*this, opt, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents)) QCheckBox::paintEvent(e);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    // A wrapped caption fills the control: a click anywhere on it counts.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    if (fontMetrics().horizontalAdvance(QString(opt.text).remove(QLatin1Char('&'))) > room.width())
        return rect().contains(pos);
    return QCheckBox::hitButton(pos);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget& parent, const QString& caption) : Control<QRadioButton>(parent, caption)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Click) Click();
    });
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paint_wrapped_caption(*this, opt, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents))
        QRadioButton::paintEvent(e);
}

// ---- ScrollBar

ScrollBar::ScrollBar(QWidget& parent, Qt::Orientation orientation) : Control<QScrollBar>(parent, orientation)
{
    // A scroll bar takes the focus like any control, so a click on it first
    // runs the focus-loss handling of the box the user was typing in.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown()) {
            if (Scroll) Scroll();
        } else if (Change) {
            Change();
        }
    });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (Change) Change();
    });
}

QRect ScrollBar::thumb() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
}

void ScrollBar::sliderChange(SliderChange change)
{
    // A date bar moves its thumb by a pixel every few hundred values: a new
    // value that leaves the thumb where it is needs no repaint.
    if (change == SliderValueChange && thumb() == painted_thumb_) return;
    QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent* e)
{
    painted_thumb_ = thumb();
    QScrollBar::paintEvent(e);
}

// ---- ComboBox

ComboBox::ComboBox(QWidget& parent, bool editable) : Control<QComboBox>(parent)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (Click) Click();
    });
    if (editable) {
        lineEdit()->installEventFilter(this);
        connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (Change) Change();
        });
    }
}

void ComboBox::setText(const QString& t)
{
    if (isEditable())
        setEditText(t);
    else
        setCurrentIndex(findText(t));
}

void ComboBox::setListIndex(int i)
{
    const int before = currentIndex();
    setCurrentIndex(i);
    if (currentIndex() != before && Click) Click();
}

bool ComboBox::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && KeyPress) {
        int key = key_ascii_of(static_cast<QKeyEvent*>(e));
        if (key != 0) {
            KeyPress(key);
            if (key == 0) return true;
        }
    }
    return Control<QComboBox>::eventFilter(o, e);
}

// ---- ListBox

ListBox::ListBox(QWidget& parent) : Control<QAbstractScrollArea>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBar(new ListScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new ListScrollBar(Qt::Horizontal, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Opaque, so that its repaints leave the window beneath it alone.
    setAutoFillBackground(true);
}

int ListBox::row_height() const { return fontMetrics().height() + 1; }

int ListBox::visible_rows() const { return std::max(1, viewport()->height() / row_height()); }

int ListBox::row_at(int y) const { return verticalScrollBar()->value() + y / row_height(); }

QRect ListBox::row_rect(int i) const
{
    return {-horizontalScrollBar()->value(), (i - verticalScrollBar()->value()) * row_height(),
            std::max(viewport()->width(), static_cast<int>(std::ceil(widest_)) + 8), row_height()};
}

const QStaticText& ListBox::text_of(int i) const
{
    const auto at = static_cast<std::size_t>(i);
    if (shaped_.size() < lines_.size()) shaped_.resize(lines_.size());
    QStaticText& t = shaped_[at];
    if (t.text().isEmpty() && !lines_[at].isEmpty()) {
        t = QStaticText(lines_[at]);
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), font());
    }
    return t;
}

void ListBox::update_ranges()
{
    const int rows = visible_rows();
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, ListCount() - rows));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(widest_)) + 8 - viewport()->width()));
}

void ListBox::update_row(int i)
{
    if (i < 0) return;
    const QRect r = row_rect(i);
    if (r.intersects(viewport()->rect())) viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

void ListBox::AddItem(const QString& t)
{
    lines_.push_back(t);
    widest_ = std::max(widest_, text_of(ListCount() - 1).size().width());
    update_ranges();
    update_row(ListCount() - 1);
}

void ListBox::Clear()
{
    lines_.clear();
    shaped_.clear();
    current_ = -1;
    widest_ = 0;
    update_ranges();
    viewport()->update();
}

void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= ListCount() || i == current_) return;
    const int before = current_;
    current_ = i;
    if (i >= 0) {
        QScrollBar& bar = *verticalScrollBar();
        if (i < bar.value())
            bar.setValue(i);
        else if (i >= bar.value() + visible_rows())
            bar.setValue(i - visible_rows() + 1);
    }
    // Where the two lines are once scrolled.
    update_row(before);
    update_row(i);
    if (Click) Click();
}

void ListBox::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.setFont(font());
    const QRect dirty = e->rect();
    const int h = row_height();
    const int first = row_at(dirty.top());
    const QColor base = palette().color(QPalette::Base);
    // Row by row, so that no fill is large.
    for (int top = (first - verticalScrollBar()->value()) * h; top <= dirty.bottom(); top += h) {
        const int i = row_at(top);
        const QRect band(dirty.left(), top, dirty.width(), h);
        const bool selected = i == current_ && i < ListCount();
        p.fillRect(band, selected ? palette().brush(QPalette::Highlight) : QBrush(base));
        if (i >= ListCount()) continue;
        const QStaticText& t = text_of(i);
        p.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        p.drawStaticText(QPointF(3 - horizontalScrollBar()->value(), top + (h - t.size().height()) / 2), t);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(0, top, viewport()->width(), h);
            focus.backgroundColor = palette().color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    if (const int i = row_at(e->position().toPoint().y()); i < ListCount()) setListIndex(i);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && row_at(e->position().toPoint().y()) < ListCount() && DblClick) DblClick();
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (ListCount() == 0) {
        Control<QAbstractScrollArea>::keyPressEvent(e);
        return;
    }
    const int last = ListCount() - 1, page = visible_rows();
    int i = current_;
    switch (e->key()) {
    case Qt::Key_Up: i = std::max(0, i - 1); break;
    case Qt::Key_Down: i = std::min(last, i + 1); break;
    case Qt::Key_PageUp: i = std::max(0, i - page); break;
    case Qt::Key_PageDown: i = std::min(last, std::max(0, i) + page); break;
    case Qt::Key_Home: i = 0; break;
    case Qt::Key_End: i = last; break;
    default: Control<QAbstractScrollArea>::keyPressEvent(e); return;
    }
    setListIndex(i);
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    Control<QAbstractScrollArea>::resizeEvent(e);
    update_ranges();
}

void ListBox::scrollContentsBy(int dx, int dy)
{
    // The lines still in view are moved, not drawn again: a list that follows
    // its last line scrolls by one at every new line.
    viewport()->scroll(dx, dy * row_height());
}

void ListBox::changeEvent(QEvent* e)
{
    Control<QAbstractScrollArea>::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        shaped_.clear();
        widest_ = 0;
        for (int i = 0; i < ListCount(); ++i) widest_ = std::max(widest_, text_of(i).size().width());
        update_ranges();
    }
}

// ---- Frame

Frame::Frame(QWidget& parent, const QString& caption) : Control<Container>(parent), caption_(caption) {}

void Frame::setCaption(const QString& c)
{
    caption_ = c;
    update();
}

void Frame::setForeColor(Color c)
{
    Container::setForeColor(c);
    update();
}

void Frame::paint_decoration(QPainter& p)
{
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // A repaint of a control inside it (a date box at every step of a
    // motion) needs neither the border nor the caption.
    const QRegion& dirty = painting_region();
    const QRect within_border(2, top + 2, width() - 4, height() - top - 4);
    const QRect text(7, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
    const bool border = dirty.isEmpty() || !(dirty - within_border).isEmpty();
    const bool caption = !caption_.isEmpty() && (dirty.isEmpty() || dirty.intersects(text));
    if (!border && !caption) return;
    p.save();
    if (border) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRectF(0.5, top + 0.5, width() - 1.0, height() - top - 1.0));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(QRectF(1.5, top + 1.5, width() - 3.0, height() - top - 3.0));
    }
    if (caption) {
        p.fillRect(text, to_qcolor(BackColor()));
        p.setPen(to_qcolor(Container::ForeColor()));
        p.drawText(text, Qt::AlignCenter, caption_);
    }
    p.restore();
}

// ---- PictureBox

PictureBox::PictureBox(QWidget& parent, bool border) : Control<Container>(parent)
{
    if (border) set_inset(2);
}

void PictureBox::paint_decoration(QPainter& p)
{
    if (inset_px() == 0) return;
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.lineWidth = inset_px();
    opt.frameShape = QFrame::Panel;
    opt.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
}

}  // namespace forms
