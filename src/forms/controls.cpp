#include "forms/controls.h"

#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStaticText>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace forms {

namespace {

// Paints a list line as one line of plain text, its shaped glyphs kept
// between repaints: a list that grows at every step of the motion repaints
// its visible lines each time, and shaping them anew cost most of a step.
class LineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selected = o.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group = o.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (selected) p->fillRect(o.rect, o.palette.brush(group, QPalette::Highlight));
        if (cache_.size() > 2000) cache_.clear();
        auto it = cache_.find(o.text);
        if (it == cache_.end()) {
            QStaticText t(o.text);
            t.setTextFormat(Qt::PlainText);
            t.setPerformanceHint(QStaticText::AggressiveCaching);
            it = cache_.insert(o.text, t);
        }
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const int margin = o.widget ? o.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1 : 3;
        const QSizeF size = it->size();
        p->drawStaticText(QPointF(o.rect.left() + margin, o.rect.top() + (o.rect.height() - size.height()) / 2), *it);
        p->restore();
        if (o.state.testFlag(QStyle::State_HasFocus) && o.widget) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(o);
            o.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, o.widget);
        }
    }

private:
    mutable QHash<QString, QStaticText> cache_;
};

// A list's scroll bar: a list that grows by a line at a time at its end
// changes the range and the value at every line, mostly without moving the
// thumb by a pixel once the thumb is at its least length.
class ListScrollBar final : public QScrollBar {
public:
    ListScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}

protected:
    void sliderChange(SliderChange change) override
    {
        if (change != SliderStepsChange && look() == painted_) return;
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* e) override
    {
        painted_ = look();
        QScrollBar::paintEvent(e);
    }

private:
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

void CheckBox::setColors(Color back, Color fore) { set_colors(*this, back, fore); }

void CheckBox::setWordWrap(bool on)
{
    word_wrap_ = on;
    update();
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    if (!word_wrap_) {
        QCheckBox::paintEvent(e);
        return;
    }
    // The style draws the box alone; the caption goes beside it, wrapped.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_CheckBox, option);
    initStyleOption(&option);
    const QRect text = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const QRect area(text.left(), 0, width() - text.left(), height());
    p.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                   isEnabled(), this->text(), QPalette::WindowText);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return word_wrap_ ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget& parent, const QString& caption) : Control<QRadioButton>(parent, caption)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Click) Click();
    });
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

ListBox::ListBox(QWidget& parent) : Control<QListWidget>(parent)
{
    // Every line is one line of text: the list then lays out a new line
    // without measuring all the others again.
    setUniformItemSizes(true);
    setItemDelegate(new LineDelegate(this));
    setVerticalScrollBar(new ListScrollBar(Qt::Vertical, this));
    // Opaque, so that its repaints leave the window beneath it alone.
    setAutoFillBackground(true);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (Click) Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (DblClick) DblClick();
    });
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
    p.save();
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRectF(0.5, top + 0.5, width() - 1.0, height() - top - 1.0));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(QRectF(1.5, top + 1.5, width() - 3.0, height() - top - 3.0));
    if (!caption_.isEmpty()) {
        const QRect text(7, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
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
