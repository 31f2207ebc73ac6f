#pragma once
// Colours as the system stores them: 0x00BBGGRR for an RGB colour (red in the
// low byte), or a system colour reference when the high bit is set.

#include <QColor>
#include <cstdint>

namespace forms {

using Color = std::uint32_t;

inline constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// System colour references used by the design values.
inline constexpr Color sys_app_workspace = 0x8000000C;
inline constexpr Color sys_button_face = 0x8000000F;
inline constexpr Color sys_button_text = 0x80000012;
inline constexpr Color sys_window_text = 0x80000008;
inline constexpr Color sys_window = 0x80000005;

// The sixteen colours of the classic palette (QBColor).
Color qb_color(int index);

QColor to_qcolor(Color c);
Color from_qcolor(const QColor& c);

}  // namespace forms
