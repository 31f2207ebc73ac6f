#include "platform/color_dialog.h"

#include <QApplication>
#include <QColorDialog>

namespace platform {

namespace {

class RealColorDialogs final : public ColorDialogs {
public:
    std::optional<forms::Color> choose(forms::Color start) override
    {
        // A dialog that waits for the user shows the normal pointer, even inside long work.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const QColor c = QColorDialog::getColor(forms::to_qcolor(start), QApplication::activeWindow());
        QApplication::restoreOverrideCursor();
        if (!c.isValid()) return std::nullopt;
        return forms::from_qcolor(c);
    }
};

ColorDialogs* current = nullptr;

}  // namespace

void set_color_dialogs(ColorDialogs* dialogs) { current = dialogs; }

void CommonDialog::ShowColor()
{
    static RealColorDialogs real;
    ColorDialogs* dialogs = current ? current : &real;
    if (const std::optional<forms::Color> chosen = dialogs->choose(Color)) Color = *chosen;
}

}  // namespace platform
