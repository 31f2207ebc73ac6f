#pragma once
// Copies of what a user sees of a window: its frame, menu bar, controls and
// drawing. A window's device context stands for the whole window; a copy
// taken from it (BitBlt) holds the window's pixels at that moment. The
// contents come from the window's own rendering, so a window that is covered
// or not on screen copies as it would look; the title bar and borders come
// from the screen where the platform lets a program read them.

#include <QImage>
#include <QtGlobal>

class QWidget;

namespace platform {

using WindowHandle = quintptr;
using DeviceContext = quintptr;

WindowHandle window_handle(QWidget& window);
// The device context of the whole window, frame included; 0 for an unknown window.
DeviceContext GetWindowDC(WindowHandle window);
// Pixels of the area at (x, y) of that size, copied now; a null image when
// the context is not open or its window has gone.
QImage BitBlt(DeviceContext dc, int x, int y, int width, int height);
void ReleaseDC(WindowHandle window, DeviceContext dc);
// Device contexts obtained and not released yet.
int open_device_contexts();

// What a user sees of the window now, frame included, at its outer size in pixels.
QImage window_copy(QWidget& window);

}  // namespace platform
