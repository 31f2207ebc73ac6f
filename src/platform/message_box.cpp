#include "platform/message_box.h"

#include "forms/app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {

class RealMessageBoxes final : public MessageBoxes {
public:
    int show(const Message& m) override
    {
        const QPointer<QWidget> owner = QApplication::activeWindow();
        // A carriage return alone breaks the line too.
        QString prompt = m.prompt;
        prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const bool yes_no = (m.buttons & 7) == vbYesNo;
        const auto icon = (m.buttons & vbQuestion)      ? QMessageBox::Question
                          : (m.buttons & vbInformation) ? QMessageBox::Information
                                                        : QMessageBox::NoIcon;
        QMessageBox box(icon, m.title, prompt, yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
        // A box that waits for the user shows the normal pointer, even inside long work.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int pressed = box.exec();
        QApplication::restoreOverrideCursor();
        // The window the box came from is active again, also where no window
        // manager hands the activation back.
        if (owner && owner->isVisible()) owner->activateWindow();
        if (yes_no) return pressed == QMessageBox::Yes ? vbYes : vbNo;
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
