/*
 * Converts between packed 0x00BBGGRR colour values and QColor, resolving system colour references
 * through the application's current palette.
 */
#include "forms/color.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace forms {

Color qb_color(int index)
{
    static constexpr std::array<Color, 16> palette = {
        rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0), rgb(255, 255, 255)};
    // Only the low four bits count, so 17 gives entry 1 and -1 gives entry 15.
    return palette.at(static_cast<std::size_t>(index & 15));
}

QColor to_qcolor(Color c)
{
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        // The low byte picks the palette role; any unlisted reference falls back to Window.
        switch (c & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0C: return pal.color(QPalette::Mid);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x0F:
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is the low byte: rgb(255, 128, 0) packs to 0x80FF and unpacks to 255, 128, 0.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Alpha is dropped; the result is a plain RGB value with the high bit clear.
Color from_qcolor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

}  // namespace forms
