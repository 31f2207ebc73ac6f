// Scale factors and zoom: the "Scale Factors" frame and the minimum diameter.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "platform/message_box.h"
#include "shared/general.h"

#include <cmath>

using forms::Val;
using GENERAL::exit_requested;

namespace {

constexpr double min_scale = 50;
constexpr double max_scale = 10000000;
constexpr double zoom_factor = 0.9;

}  // namespace

void frmSolar::wire_scales()
{
    btn_Zoom_In.Click = [this] { btn_Zoom_In_Click(); };
    btn_Zoom_Out.Click = [this] { btn_Zoom_Out_Click(); };
    btn_Planets_Zoom_In.Click = [this] { btn_Planets_Zoom_In_Click(); };
    btn_Planets_Zoom_Out.Click = [this] { btn_Planets_Zoom_Out_Click(); };
    chk_to_scale.Click = [this] { chk_to_scale_Click(); };
    chk_planets_to_scale.Click = [this] { chk_planets_to_scale_Click(); };
    chk_sun_to_scale.Click = [this] { chk_sun_to_scale_Click(); };
    chk_lock_scales.Click = [this] { chk_lock_scales_Click(); };
    txt_scale.Change = [this] { txt_scale_Change(); };
    txt_scale.KeyPress = [this](int& key) { txt_scale_KeyPress(key); };
    txt_scale.LostFocus = [this] { txt_scale_LostFocus(); };
    txt_planets_scale.Change = [this] { txt_planets_scale_Change(); };
    txt_planets_scale.KeyPress = [this](int& key) { txt_planets_scale_KeyPress(key); };
    txt_planets_scale.LostFocus = [this] { txt_planets_scale_LostFocus(); };
    txt_min_dia.KeyPress = [this](int& key) { txt_min_dia_KeyPress(key); };
    txt_min_dia.LostFocus = [this] { txt_min_dia_LostFocus(); };
}

// ---- The two scale boxes

// While the scales are locked, the boxes hold the same text.
void frmSolar::copy_locked_scale(forms::TextBox& from)
{
    if (chk_lock_scales.Value() != 1) return;
    forms::TextBox& to = &from == &txt_scale ? txt_planets_scale : txt_scale;
    to.setText(from.Text());
}

void frmSolar::check_scale_limits(forms::TextBox& box)
{
    if (Val(box.Text()) < min_scale) {
        platform::MsgBox(QStringLiteral("Scale factor should be no less than 50"));
        box.setText(QStringLiteral("50"));
    }
    if (Val(box.Text()) > max_scale) {
        platform::MsgBox(QStringLiteral("Scale factor should be no more than 10,000,000"));
        box.setText(QStringLiteral("10000000"));
    }
}

// Enter checks the box and lays out when its check box is set.
void frmSolar::scale_box_KeyPress(forms::TextBox& box, const forms::CheckBox& to_scale, int& key_ascii)
{
    // Every key copies the text as it is before the key.
    copy_locked_scale(box);
    if (key_ascii != 13) return;
    check_scale_limits(box);
    if (to_scale.Value() == 1) reinit_current_mode();
    key_ascii = 0;
}

void frmSolar::txt_scale_Change() { copy_locked_scale(txt_scale); }

void frmSolar::txt_scale_KeyPress(int& key_ascii) { scale_box_KeyPress(txt_scale, chk_to_scale, key_ascii); }

void frmSolar::txt_scale_LostFocus()
{
    if (exit_requested) return;
    check_scale_limits(txt_scale);
    copy_locked_scale(txt_scale);
    if (chk_to_scale.Value() == 1) reinit_current_mode();
}

void frmSolar::txt_planets_scale_Change() { copy_locked_scale(txt_planets_scale); }

void frmSolar::txt_planets_scale_KeyPress(int& key_ascii)
{
    scale_box_KeyPress(txt_planets_scale, chk_planets_to_scale, key_ascii);
}

void frmSolar::txt_planets_scale_LostFocus()
{
    if (exit_requested) return;
    copy_locked_scale(txt_planets_scale);
    check_scale_limits(txt_planets_scale);
    if (chk_planets_to_scale.Value() == 1) reinit_current_mode();
}

// ---- Zoom

void frmSolar::hide_orbits_wider_than_the_window()
{
    for (forms::Shape* o : orbit)
        if (o && o->Width() > Width()) o->setVisible(false);
}

void frmSolar::show_orbits_narrower_than_the_window()
{
    for (forms::Shape* o : orbit)
        if (o && o->Width() < Width()) o->setVisible(true);
}

// The orbits go off around a re-layout and, when they were on, on again
// (which centres them on the Sun and shows those that fit the window).
void frmSolar::reinit_with_orbits_off()
{
    bool switched_off = false;
    if (mnu_orbits.Checked()) {
        mnu_orbits_Click();
        switched_off = true;
    }
    reinit_current_mode();
    if (switched_off && !mnu_orbits.Checked()) mnu_orbits_Click();
}

void frmSolar::zoom(Zoom z)
{
    const bool in = z == Zoom::orbits_in || z == Zoom::planets_in;
    const bool planets = z == Zoom::planets_in || z == Zoom::planets_out;
    forms::TextBox& box = planets ? txt_planets_scale : txt_scale;
    const double scaled = in ? Val(box.Text()) * zoom_factor : Val(box.Text()) / zoom_factor;
    box.setText(QString::number(static_cast<qint64>(std::round(scaled))));
    if (planets && chk_lock_scales.Value() == 1) txt_scale.setText(box.Text());
    // Silently within the limits.
    if (Val(box.Text()) < min_scale) box.setText(QStringLiteral("50"));
    if (Val(box.Text()) > max_scale) box.setText(QStringLiteral("10000000"));
    if (planets && mnu_spiro.Checked()) Cls();

    if (z == Zoom::orbits_in)
        reinit_with_orbits_off();
    else
        reinit_current_mode();

    if (in)
        hide_orbits_wider_than_the_window();
    else if (!mnu_spiro.Checked() && mnu_orbits.Checked())
        show_orbits_narrower_than_the_window();
    if (mnu_spiro.Checked()) Cls();
    // The placement of the current view: a Sun-centred one would leave the
    // other views drawn around the wrong centre.
    redraw_view_mode();
}

void frmSolar::btn_Zoom_In_Click() { zoom(Zoom::orbits_in); }
void frmSolar::btn_Zoom_Out_Click() { zoom(Zoom::orbits_out); }
void frmSolar::btn_Planets_Zoom_In_Click() { zoom(Zoom::planets_in); }
void frmSolar::btn_Planets_Zoom_Out_Click() { zoom(Zoom::planets_out); }

// ---- Check boxes

void frmSolar::chk_to_scale_Click()
{
    const bool on = chk_to_scale.Value() == 1;
    txt_scale.setEnabled(on);
    btn_Zoom_In.setEnabled(on);
    btn_Zoom_Out.setEnabled(on);
    if (mnu_spiro.Checked()) Cls();
    reinit_with_orbits_off();
    hide_orbits_wider_than_the_window();
    if (mnu_spiro.Checked()) Cls();
}

void frmSolar::chk_planets_to_scale_Click()
{
    const bool on = chk_planets_to_scale.Value() == 1;
    txt_planets_scale.setEnabled(on);
    btn_Planets_Zoom_In.setEnabled(on);
    btn_Planets_Zoom_Out.setEnabled(on);
    reinit_current_mode();
}

void frmSolar::chk_sun_to_scale_Click() { reinit_current_mode(); }

void frmSolar::chk_lock_scales_Click()
{
    // The orbit scale wins.
    if (chk_lock_scales.Value() == 1) txt_planets_scale.setText(txt_scale.Text());
    reinit_current_mode();
}

// ---- Minimum diameter

void frmSolar::check_min_dia()
{
    const double pixels = Val(txt_min_dia.Text());
    if (pixels > 100 || pixels < 1) {
        platform::MsgBox(QStringLiteral("Minimum diameter must be between 1 and 100."));
        txt_min_dia.setText(QStringLiteral("3"));
    }
}

void frmSolar::txt_min_dia_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    check_min_dia();
    reinit_current_mode();
    key_ascii = 0;
}

// Checked as on Enter: a size out of range would make every body vanish at
// the next layout.
void frmSolar::txt_min_dia_LostFocus()
{
    if (exit_requested) return;
    check_min_dia();
    if (chk_planets_to_scale.Value() == 1) reinit_current_mode();
}
