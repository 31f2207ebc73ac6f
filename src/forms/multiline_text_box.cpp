/*
 * Wraps a plain-text editor so its text goes out with CR LF line ends and comes in with them
 * turned back to LF. The Change callback follows every change of the text, whether typed or set.
 */
#include "forms/multiline_text_box.h"

namespace forms {

MultiLineTextBox::MultiLineTextBox(QWidget& parent, const QString& text) : Control<QPlainTextEdit>(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves the focus on, as in every other box of the windows.
    setTabChangesFocus(true);
    setText(text);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (Change) Change();
    });
}

QString MultiLineTextBox::Text() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void MultiLineTextBox::setText(const QString& t)
{
    QString plain = t;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // When the converted text equals what the box already holds, the document is left alone: no
    // Change fires, and the cursor and scroll position stay where they are.
    if (plain == toPlainText()) return;
    setPlainText(plain);
}

void MultiLineTextBox::setLocked(bool on)
{
    setReadOnly(on);
    // After read-only is switched on, both selection flags are set, so the locked text can be
    // selected with the keyboard as well as the mouse.
    if (on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool MultiLineTextBox::event(QEvent* e)
{
    // When leaves_ctrl_letters_to_menus reports that it has taken the event, the editor never sees
    // it; every other event goes through the usual handling.
    if (leaves_ctrl_letters_to_menus(e)) return true;
    return QPlainTextEdit::event(e);
}

}  // namespace forms
