// The print requests of the main window and the moons window, and the
// main window's hidden switch that keeps its control panel on the print.

#include "info_print/print_request.h"

#include "forms/app.h"
#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/print_text.h"
#include "main_window/frm_solar.h"
#include "moons/frm_moonsjup.h"
#include "platform/clipboard.h"
#include "platform/window_copy.h"
#include "shared/general.h"

#include <QApplication>
#include <QWidget>

using forms::DoEvents;
using forms::Screen::setMousePointer;
using GENERAL::print_request;

namespace {

// The window's outer size, twips.
void request_twips(const forms::Form& window)
{
    print_request.print_width_twips = forms::round_even(window.Width());
    print_request.print_height_twips = forms::round_even(window.Height());
}

// The whole window, from its top left corner, in pixels.
void request_area(const forms::Form& window)
{
    print_request.print_src_x = 0;
    print_request.print_src_y = 0;
    print_request.print_width_px = static_cast<int>(forms::round_even(window.Width() / forms::Screen::TwipsPerPixelX));
    print_request.print_height_px =
        static_cast<int>(forms::round_even(window.Height() / forms::Screen::TwipsPerPixelY));
}

void request_window_dc(forms::Form& window)
{
    print_request.print_hwnd = platform::window_handle(window);
    print_request.print_hdc = platform::GetWindowDC(print_request.print_hwnd);
}

void empty_clipboard() { platform::clipboard().clear(); }

// The ten controls that "Hide Controls" hides (two of them labels); the panel
// counts as shown while the scale frame is.
void show_panel(frmSolar& f, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{&f.btn_moons, &f.txt_min_dia, &f.txt_step, &f.Frame_scales,
                                                      &f.txt_angle, &f.txt_rotation, &f.Hscroll_Rotation,
                                                      &f.Vscroll_Angle})
        w->setVisible(on);
    f.lbl_min_dia.setVisible(on);
    f.lbl_speed.setVisible(on);
}

// Counts stop at the top of their 16 bits.
void count(int& clicks)
{
    if (clicks < 32767) ++clicks;
}

}  // namespace

void reset_print_switch()
{
    GENERAL::min_dia_clicks = 0;
    GENERAL::speed_clicks = 0;
    GENERAL::print_with_controls = false;
}

QImage requested_picture()
{
    const frm_info* info = forms::loaded<frm_info>();
    return info ? info->Image1.Picture() : QImage();
}

// ---- The main window

void frmSolar::wire_print()
{
    mnu_print.Click = [this] { mnu_print_Click(); };
    lbl_min_dia.DblClick = [this] { lbl_min_dia_DblClick(); };
    lbl_speed.DblClick = [this] { lbl_speed_DblClick(); };
}

void frmSolar::mnu_print_Click()
{
    setMousePointer(forms::vbHourglass);
    print_request.print_source = QStringLiteral("form");
    DoEvents();
    bool hid_panel = false;
    if (!GENERAL::print_with_controls && Frame_scales.Visible()) {
        show_panel(*this, false);
        btn_hide.setCaption(QStringLiteral("Show controls"));
        hid_panel = true;
    }
    btn_distraction.setFocus(Qt::OtherFocusReason);
    request_twips(*this);
    empty_clipboard();
    // The window repaints itself without the panel before it is copied.
    for (int i = 0; i < 100000; ++i) DoEvents();
    request_area(*this);
    request_window_dc(*this);
    DoEvents();
    show_page_setup();
    if (hid_panel && !Frame_scales.Visible()) {
        show_panel(*this, true);
        btn_hide.setCaption(QStringLiteral("Hide controls"));
    }
    setMousePointer(forms::vbDefault);
}

void frmSolar::lbl_min_dia_DblClick() { count(GENERAL::min_dia_clicks); }

void frmSolar::lbl_speed_DblClick()
{
    if (GENERAL::min_dia_clicks == 10) count(GENERAL::speed_clicks);
    if (GENERAL::min_dia_clicks == 10 && GENERAL::speed_clicks == 10) {
        Cls();
        GENERAL::print_with_controls = true;
    }
}

// ---- The moons window

void frm_Moonsjup::btn_print_Click()
{
    setMousePointer(forms::vbHourglass);
    print_request.print_source = QStringLiteral("form");
    DoEvents();
    request_twips(*this);
    empty_clipboard();
    request_area(*this);
    request_window_dc(*this);
    DoEvents();
    show_page_setup();
    setMousePointer(forms::vbDefault);
}

// ---- The information window

void frm_info::btn_print_Click()
{
    setMousePointer(forms::vbHourglass);
    print_request.print_source = QStringLiteral("picture");
    print_request.print_width_twips = forms::round_even(Image1.Width());
    print_request.print_height_twips = forms::round_even(Image1.Height());
    request_area(*this);
    request_window_dc(*this);
    DoEvents();
    show_page_setup();
    setMousePointer(forms::vbDefault);
}

void frm_info::btn_print_text_Click()
{
    setMousePointer(forms::vbHourglass);
    // An open print-text window only comes to the front: no new copy, no question.
    if (frm_WordWrap* open = forms::loaded<frm_WordWrap>()) {
        open->Show();
        open->raise();
        open->activateWindow();
        setMousePointer(forms::vbDefault);
        return;
    }
    forms::form<frm_WordWrap>().Show();
}
