#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTime>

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

Clipboard* installed = nullptr;

std::function<double()>& clock_source()
{
    static std::function<double()> source;
    return source;
}

}  // namespace

Clipboard& clipboard()
{
    static SystemClipboard system;
    return installed ? *installed : system;
}

void set_clipboard(Clipboard* c) { installed = c; }

double time_of_day()
{
    if (clock_source()) return clock_source()();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void set_time_of_day(std::function<double()> clock) { clock_source() = std::move(clock); }

}  // namespace platform
