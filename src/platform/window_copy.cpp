/*
 * Gives Qt widgets numeric window handles and device contexts. window_handle registers a widget
 * under its address, GetWindowDC hands out a new number tied to that window, BitBlt crops a
 * window_copy of the widget, and ReleaseDC forgets the number. Both maps hold QPointer, so after a
 * widget is destroyed, lookups fail rather than reach it. A context is released only when the same
 * window is given back with it.
 */
#include "platform/window_copy.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <map>

namespace platform {

namespace {

struct OpenContext {
    WindowHandle window;
    QPointer<QWidget> widget;
};

std::map<DeviceContext, OpenContext>& contexts()
{
    static std::map<DeviceContext, OpenContext> all;
    return all;
}

std::map<WindowHandle, QPointer<QWidget>>& windows()
{
    static std::map<WindowHandle, QPointer<QWidget>> all;
    return all;
}

// Numbers only grow from 0x100, so 0, the failure value of GetWindowDC, is never handed out.
DeviceContext next_dc = 0x100;

// The screen shows the frame only on a platform with a real screen.
bool screen_shows_frames()
{
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

}  // namespace

WindowHandle window_handle(QWidget& window)
{
    // The handle is the widget's address, so registering the same widget again reuses its entry.
    const auto handle = reinterpret_cast<WindowHandle>(&window);
    windows()[handle] = &window;
    return handle;
}

DeviceContext GetWindowDC(WindowHandle window)
{
    const auto it = windows().find(window);
    if (it == windows().end() || !it->second) return 0;
    const DeviceContext dc = next_dc++;
    contexts()[dc] = {window, it->second};
    return dc;
}

QImage BitBlt(DeviceContext dc, int x, int y, int width, int height)
{
    const auto it = contexts().find(dc);
    if (it == contexts().end() || !it->second.widget) return {};
    return window_copy(*it->second.widget).copy(x, y, width, height);
}

void ReleaseDC(WindowHandle window, DeviceContext dc)
{
    const auto it = contexts().find(dc);
    // A context named with another window stays open and is still counted by open_device_contexts.
    if (it != contexts().end() && it->second.window == window) contexts().erase(it);
}

int open_device_contexts() { return static_cast<int>(contexts().size()); }

QImage window_copy(QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    QImage copy(outer.size(), QImage::Format_RGB32);
    // The Dark palette colour shows wherever no screen grab lands, such as the frame on an
    // offscreen platform or of a hidden window.
    copy.fill(window.palette().color(QPalette::Dark));
    QPainter p(&copy);
    if (window.isVisible() && outer != inner && screen_shows_frames()) {
        if (QScreen* screen = window.screen()) {
            // Grabs that rectangle of the whole screen, so anything over the window shows in the
            // frame; the inner part is painted over next.
            const QPixmap frame = screen->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
            if (!frame.isNull()) p.drawPixmap(0, 0, frame);
        }
    }
    QPixmap contents = window.grab();
    // grab() returns device pixels: at ratio 2, a 200x100 window gives 400x200, which is scaled
    // back to 200x100 to fit the frame copy.
    contents.setDevicePixelRatio(1);
    p.drawPixmap(inner.topLeft() - outer.topLeft(), contents.scaled(inner.size()));
    return copy;
}

}  // namespace platform
