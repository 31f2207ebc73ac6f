/*
 * Backs clipboard() with the system's Qt clipboard unless set_clipboard has installed another.
 * This version's clear and set_picture always return true, and picture always returns a value,
 * null when there is no image, so it never reports itself busy.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

class SystemClipboard final : public Clipboard {
public:
    bool clear() override
    {
        QGuiApplication::clipboard()->clear();
        return true;
    }
    bool set_picture(const QImage& picture) override
    {
        QGuiApplication::clipboard()->setImage(picture);
        return true;
    }
    std::optional<QImage> picture() override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasImage()) return QImage();
        return QGuiApplication::clipboard()->image();
    }
};

// The pointer is not owned: whoever installs it must keep the object alive until it is replaced or
// reset to nullptr.
Clipboard* installed = nullptr;

}  // namespace

Clipboard& clipboard()
{
    // Built on the first call and reused afterwards, even while another clipboard is installed.
    static SystemClipboard system;
    return installed ? *installed : system;
}

void set_clipboard(Clipboard* c) { installed = c; }

}  // namespace platform
