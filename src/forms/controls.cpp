#include "forms/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace forms {

namespace {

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

void CheckBox::setColors(Color back, Color fore) { set_colors(*this, back, fore); }

void CheckBox::paintEvent(QPaintEvent* e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paint_wrapped_caption(*this, opt, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents)) QCheckBox::paintEvent(e);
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

ListBox::ListBox(QWidget& parent) : Control<QListWidget>(parent)
{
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
