#include "platform/message_box.h"

#include "forms/app.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

class RealMessageBoxes final : public MessageBoxes {
public:
    int show(const Message& m) override
    {
        QMessageBox box(QMessageBox::NoIcon, m.title, m.prompt, QMessageBox::Ok, QApplication::activeWindow());
        // A box that waits for the user shows the normal pointer, even inside long work.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        box.exec();
        QApplication::restoreOverrideCursor();
        return vbOK;
    }
};

MessageBoxes* current = nullptr;

}  // namespace

void set_message_boxes(MessageBoxes* boxes) { current = boxes; }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    static RealMessageBoxes real;
    MessageBoxes* boxes = current ? current : &real;
    return boxes->show({prompt, title.isEmpty() ? forms::App().Title : title, buttons});
}

}  // namespace platform
