// The view angle (tilt of the orbits' plane) and the rotation about the centre.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

using forms::Val;
using GENERAL::exit_requested;

// Scroll and Change on each bar share one handler, so dragging the thumb and releasing it both
// apply the value at once.
void frmSolar::wire_view_angle()
{
    Vscroll_Angle.Change = [this] { Vscroll_Angle_Change(); };
    Vscroll_Angle.Scroll = [this] { Vscroll_Angle_Scroll(); };
    txt_angle.KeyPress = [this](int& key) { txt_angle_KeyPress(key); };
    txt_angle.LostFocus = [this] { txt_angle_LostFocus(); };
    Hscroll_Rotation.Change = [this] { Hscroll_Rotation_Change(); };
    Hscroll_Rotation.Scroll = [this] { Hscroll_Rotation_Scroll(); };
    txt_rotation.KeyPress = [this](int& key) { txt_rotation_KeyPress(key); };
    txt_rotation.LostFocus = [this] { txt_rotation_LostFocus(); };
}

// ---- View angle: 90 looks straight down, 0 is edge-on

void frmSolar::Vscroll_Angle_Change()
{
    // The bar's whole-degree value is the source here, and the box is rewritten from it so the two
    // always agree.
    view_angle = static_cast<float>(Vscroll_Angle.Value());
    txt_angle.setText(QString::number(Vscroll_Angle.Value()));
    // Pending events run before the redraw; if one of them asked the program to quit, the redraw
    // is skipped.
    forms::DoEvents();
    if (exit_requested) return;
    reinit_current_mode();
}

void frmSolar::Vscroll_Angle_Scroll() { Vscroll_Angle_Change(); }

void frmSolar::take_typed_angle()
{
    // Val reads the typed text, so "45.7" is kept unrounded in view_angle while the bar below
    // receives 46; "120" is clamped to 90 and the box shows "90".
    view_angle = static_cast<float>(Val(txt_angle.Text()));
    if (view_angle > 90) {
        view_angle = 90;
        txt_angle.setText(QStringLiteral("90"));
    }
    if (view_angle < 0) {
        view_angle = 0;
        txt_angle.setText(QStringLiteral("0"));
    }
    // A new whole value runs the scroll bar's handling, which writes the box.
    Vscroll_Angle.setValue(static_cast<int>(forms::round_even(view_angle)));
    // The redraw below runs even when the bar's value did not change, so a typed value that rounds
    // to the bar's current position is still applied.
    if (exit_requested) return;
    reinit_current_mode();
}

void frmSolar::txt_angle_KeyPress(int& key_ascii)
{
    // Only Enter (13) commits the text; setting the key to 0 afterwards swallows it so the box
    // never receives it.
    if (key_ascii != 13) return;
    take_typed_angle();
    key_ascii = 0;
}

void frmSolar::txt_angle_LostFocus()
{
    // A focus change while the program is closing must not reparse the box and redraw.
    if (exit_requested) return;
    take_typed_angle();
}

// ---- Rotation: degrees added to every longitude

void frmSolar::Hscroll_Rotation_Change()
{
    // Rotation only redraws the current view through redraw_view_mode, with no event pass first,
    // unlike the angle's full reinit.
    rotation = static_cast<std::int16_t>(Hscroll_Rotation.Value());
    txt_rotation.setText(QString::number(Hscroll_Rotation.Value()));
    redraw_view_mode();
}

void frmSolar::Hscroll_Rotation_Scroll() { Hscroll_Rotation_Change(); }

void frmSolar::take_typed_rotation()
{
    // Clamped before it becomes a whole number of degrees: any size is fine.
    const double typed = forms::round_even(Val(txt_rotation.Text()));
    // Rounding comes first, so 359.6 becomes 360 and passes, 400 is clamped to 360 and -5 to 0; an
    // in-range value keeps the text as typed.
    if (typed > 360) {
        rotation = 360;
        txt_rotation.setText(QStringLiteral("360"));
    } else if (typed < 0) {
        rotation = 0;
        txt_rotation.setText(QStringLiteral("0"));
    } else {
        rotation = static_cast<std::int16_t>(typed);
    }
    // Moving the bar can run its Change handler, which rewrites the box with the clamped number.
    Hscroll_Rotation.setValue(rotation);
    redraw_view_mode();
}

void frmSolar::txt_rotation_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    take_typed_rotation();
    key_ascii = 0;
}

void frmSolar::txt_rotation_LostFocus()
{
    if (exit_requested) return;
    take_typed_rotation();
}
