// Automatic motion: passes that move the date by the speed, with pending
// events run between them (forms::Motion), so that everything else acts
// inside the motion.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "platform/message_box.h"
#include "shared/general.h"

using GENERAL::day_number;
using GENERAL::exit_requested;
using GENERAL::motion_running;

namespace {
const QString start_caption = QStringLiteral("Start");
}

void frmSolar::wire_motion()
{
    btn_test.Click = [this] { btn_test_Click(); };
    mnu_start.Click = [this] { mnu_start_Click(); };
    txt_step.KeyPress = [this](int& key) { txt_step_KeyPress(key); };
    txt_step.LostFocus = [this] { txt_step_LostFocus(); };
    motion_.begin = [this] { return motion_begin(); };
    motion_.pass = [this] { return motion_pass(); };
}

void frmSolar::btn_test_Click()
{
    lbl_loading_images.setVisible(false);
    start_or_stop_motion();
}

void frmSolar::mnu_start_Click() { start_or_stop_motion(); }

// The caption is the switch every Start/Stop control tests.
void frmSolar::start_or_stop_motion()
{
    if (btn_test.Caption() != start_caption) {
        btn_test.setCaption(start_caption);
        motion_running = false;
        return;
    }
    btn_test.setCaption(QStringLiteral("Stop"));
    motion_running = true;
    Automatic();
}

void frmSolar::Automatic() { motion_.run(); }

// From the date bar's day at the speed box's speed; end and step stay as
// read here until the motion begins again.
bool frmSolar::motion_begin()
{
    // Closed while a new beginning was due: touch nothing.
    if (exit_requested) return false;
    const double start = HScroll1.Value();
    motion_step = static_cast<float>(forms::Val(txt_step.Text()) / 100);
    motion_end_ = HScroll1.Max();
    motion_pass_step_ = motion_step;
    day_number = start;
    return motion_goes_on();
}

// The test at the start of every pass; past the range the motion stops itself.
bool frmSolar::motion_goes_on()
{
    if (motion_pass_step_ >= 0 ? day_number <= motion_end_ : day_number >= motion_end_) return true;
    if (day_number > HScroll1.Max()) {
        day_number = HScroll1.Max();
        btn_test.setCaption(start_caption);
        motion_running = false;
    }
    return false;
}

// After the pending events of a pass.
bool frmSolar::motion_pass()
{
    // Closed in the pending events: the window is gone, touch nothing.
    if (exit_requested) return false;
    if (day_number > HScroll1.Max()) {
        motion_running = false;
        day_number = HScroll1.Max();
        return false;
    }
    // A new whole day runs the scroll bar's change handling, which draws.
    HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    if (!motion_running) return false;
    day_number += motion_pass_step_;
    return motion_goes_on();
}

// The speed box; false when the speed was out of range.
bool frmSolar::take_speed()
{
    const double speed = forms::Val(txt_step.Text());
    motion_step = static_cast<float>(speed / 100);
    if (speed > 10000 || speed < 0) {
        platform::MsgBox(QStringLiteral("Enter a speed between 0 and 10000"));
        txt_step.setText(QStringLiteral("10000"));
        return false;
    }
    // The motion goes on from the day reached at the new speed.
    if (motion_running) Automatic();
    return true;
}

void frmSolar::txt_step_KeyPress(int& key_ascii)
{
    if (key_ascii == 13 && take_speed()) key_ascii = 0;
}

void frmSolar::txt_step_LostFocus()
{
    if (exit_requested) return;
    take_speed();
}
