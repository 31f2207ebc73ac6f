#pragma once
// A text box of several lines with a vertical scroll bar, wrapping at words.
// Its text keeps the CR LF line ends the windows' texts are written with.

#include "forms/controls.h"

#include <QPlainTextEdit>
#include <functional>

namespace forms {

class MultiLineTextBox final : public Control<QPlainTextEdit> {
public:
    explicit MultiLineTextBox(QWidget& parent, const QString& text = {});

    // Lines end in CR LF, as they were written.
    QString Text() const;
    void setText(const QString& t);
    // A locked box shows and selects its text but takes no typing.
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on);

    std::function<void()> Change;

protected:
    bool event(QEvent* e) override;
};

}  // namespace forms
