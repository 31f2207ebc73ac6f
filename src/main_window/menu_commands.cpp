// Menu commands and the control panel: hiding the less used controls,
// clearing the drawing, restoring the first view, and opening side windows.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "info_print/frm_info.h"
#include "info_print/print_request.h"
#include "main_window/frm_color.h"
#include "main_window/frm_solar.h"
#include "moons/frm_moonsjup.h"
#include "shared/colors.h"
#include "shared/general.h"

#include <functional>

using GENERAL::exit_requested;

namespace {

// Shows a side window modeless and brings it to the front.
void bring_up(forms::Form& window)
{
    const bool behind = window.Visible();
    window.Show();
    if (behind) window.raise();
    window.activateWindow();
}

void show_moons_window()
{
    forms::DoEvents();
    bring_up(forms::form<frm_Moonsjup>());
}

}  // namespace

void frmSolar::wire_menu_commands()
{
    btn_hide.Click = [this] { btn_hide_Click(); };
    mnu_controls.Click = [this] { mnu_controls_Click(); };
    mnu_clear.Click = [this] { mnu_clear_Click(); };
    mnu_defaults.Click = [this] { mnu_defaults_Click(); };
    mnu_color.Click = [this] { mnu_color_Click(); };
    mnu_tooltip.Click = [this] { mnu_tooltip_Click(); };
    btn_moons.Click = [this] { btn_moons_Click(); };
    mnu_jupiter.Click = [this] { mnu_jupiter_Click(); };
}

// ---- The control panel

// Whether the panel is hidden is read from the scale frame alone.
bool frmSolar::toggle_control_panel()
{
    const bool show = !Frame_scales.Visible();
    for (forms::Label* l : {&lbl_min_dia, &lbl_speed}) l->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{&txt_min_dia, &txt_step, &Frame_scales, &btn_moons, &txt_angle,
                                                      &Vscroll_Angle, &txt_rotation, &Hscroll_Rotation})
        w->setVisible(show);
    mnu_controls.setCaption(show ? QStringLiteral("&Hide controls") : QStringLiteral("&Show controls"));
    return show;
}

// The button and the menu entry write "controls" in different letter cases.
void frmSolar::btn_hide_Click()
{
    btn_hide.setCaption(toggle_control_panel() ? QStringLiteral("Hide controls") : QStringLiteral("Show controls"));
}

void frmSolar::mnu_controls_Click()
{
    btn_hide.setCaption(toggle_control_panel() ? QStringLiteral("Hide Controls") : QStringLiteral("Show Controls"));
}

// ---- Clear &Window

void frmSolar::mnu_clear_Click()
{
    // The alignment lines and spirograph dots go; the bodies are items and stay.
    Cls();
    reset_print_switch();
}

// ---- Restore &Defaults

void frmSolar::mnu_defaults_Click()
{
    // Many steps let pending events run: a close among them ends the restore.
    const std::function<void()> steps[] = {
        [this] {
            setWindowState(0);
            setHeight(7300);
            setWidth(8000);
        },
        [this] {
            if (mnu_spiro.Checked()) mnu_spiro_Click();
        },
        [this] {
            if (mnu_ec.Checked()) mnu_ec_Click();
        },
        [this] {
            if (mnu_orbits.Checked()) mnu_orbits_Click();
        },
        [this] {
            if (!mnu_labels.Checked()) mnu_labels_Click();
        },
        [this] {
            for (forms::CheckBox* c : {&chk_lock_scales, &chk_to_scale, &chk_planets_to_scale, &chk_sun_to_scale})
                if (!exit_requested) c->setValue(0);
        },
        [this] {
            txt_scale.setText(QStringLiteral("2000000"));
            if (!exit_requested) txt_planets_scale.setText(QStringLiteral("200"));
        },
        [this] {
            if (mnu_moon_phase.Checked()) mnu_moon_phase_Click();
        },
        [this] {
            // These boxes act on Enter and focus loss only: the next layout and start take them.
            txt_min_dia.setText(QStringLiteral("3"));
            txt_step.setText(QStringLiteral("100"));
        },
        [this] {
            Vscroll_Angle.setValue(90);
            if (!exit_requested) Hscroll_Rotation.setValue(180);
        },
        [this] {
            if (!mnu_sun_image.Checked()) mnu_sun_image_Click();
        },
        [this] {
            if (mnu_images.Checked()) mnu_images_Click();
        },
        [] { GENERAL::restore_colors(); },
        [] {
            forms::unload<frm_alignments>();
            forms::unload<frm_info>();
        },
        [this] {
            if (mnu_tooltip.Checked()) mnu_tooltip_Click();
        },
        [this] { btn_Now_Click(); },
    };
    for (const auto& step : steps) {
        if (exit_requested) return;
        step();
    }
    // A running motion loop ends at its next pass.
    GENERAL::motion_running = false;
    btn_test.setCaption(QStringLiteral("Start"));
}

// ---- Openers

void frmSolar::mnu_color_Click() { bring_up(forms::form<frm_Color>()); }
void frmSolar::btn_moons_Click() { show_moons_window(); }
void frmSolar::mnu_jupiter_Click() { show_moons_window(); }

void frmSolar::mnu_align_set_Click()
{
    // The search works on the disc views only.
    if (mnu_images.Checked()) mnu_images_Click();
    // Nor does it run beside the spirograph trace.
    if (mnu_spiro.Checked()) mnu_spiro_Click();
    frm_alignments& finder = forms::form<frm_alignments>();
    if (finder.Visible()) return;
    finder.Show();
    finder.activateWindow();
}
