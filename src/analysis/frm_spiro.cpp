/*
 * The spirograph options window: the constructor lays out its controls, ticks every body box and
 * hooks their events to the handlers below, which act mostly on the main window. Loading copies
 * the main window's date and slider, turns the mode on when it is off and sets
 * GENERAL::spiro_loaded; each activation repeats that check and refreshes the tooltips. The slider
 * and the date box move the day and plot a step of dots. The line-weight box sets the main
 * surface's draw width.
 */
#include "analysis/frm_spiro.h"

#include "analysis/side_date_box.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/message_box.h"
#include "shared/general.h"

namespace {

frmSolar& main_window() { return forms::form<frmSolar>(); }

}  // namespace

frm_spiro::frm_spiro()
    : forms::Form(QStringLiteral("Options")),
      btn_start(client(), QStringLiteral("Start/Stop")),
      lbl_date(client(), QStringLiteral("Date")),
      Text1(client(), QStringLiteral("Text1")),
      HScroll1(client(), Qt::Horizontal),
      cmd_clear(client(), QStringLiteral("Clear Lines")),
      chk_sun(client(), QStringLiteral("Show Sun")),
      chk_mercury(client(), QStringLiteral("Show Mercury")),
      chk_venus(client(), QStringLiteral("Show Venus")),
      chk_moon(client(), QStringLiteral("Show Moon")),
      chk_mars(client(), QStringLiteral("Show Mars")),
      chk_jupiter(client(), QStringLiteral("Show Jupiter")),
      chk_saturn(client(), QStringLiteral("Show Saturn")),
      chk_uranus(client(), QStringLiteral("Show Uranus")),
      chk_neptune(client(), QStringLiteral("Show Neptune")),
      chk_pluto(client(), QStringLiteral("Show Pluto")),
      Label1(client(), QStringLiteral("Line Weight")),
      txt_line_weight(client(), QStringLiteral("2")),
      Label2(client(), QStringLiteral("pixels"))
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1101);
    // Indexed like the main window's body arrays; slots 2 and 3 stay null, so any reader must skip
    // them before calling Value.
    planet_box = {&chk_mercury, &chk_venus,  nullptr,      nullptr,      &chk_mars,
                  &chk_jupiter, &chk_saturn, &chk_uranus, &chk_neptune, &chk_pluto};

    btn_start.Move(120, 120, 1335, 288);
    lbl_date.Move(120, 510, 375, 285);
    Text1.Move(555, 480, 1200, 288);
    HScroll1.Move(120, 840, 1630, 255);
    cmd_clear.Move(120, 1200, 1335, 288);
    chk_sun.Move(120, 1560, 1095, 255);
    chk_mercury.Move(120, 1800, 1335, 255);
    chk_venus.Move(120, 2040, 1215, 255);
    chk_moon.Move(120, 2280, 1215, 255);
    chk_mars.Move(120, 2520, 1095, 255);
    chk_jupiter.Move(120, 2760, 1215, 255);
    chk_saturn.Move(120, 3000, 1215, 255);
    chk_uranus.Move(120, 3240, 1335, 255);
    chk_neptune.Move(120, 3480, 1455, 255);
    chk_pluto.Move(120, 3720, 1215, 255);
    for (forms::CheckBox* c : {&chk_sun, &chk_mercury, &chk_venus, &chk_moon, &chk_mars, &chk_jupiter, &chk_saturn,
                               &chk_uranus, &chk_neptune, &chk_pluto})
        c->setValue(1);
    Label1.Move(120, 4035, 855, 255);
    txt_line_weight.Move(1000, 3975, 350, 285);
    Label2.Move(1395, 4035, 405, 255);
    for (forms::Label* l : {&lbl_date, &Label1, &Label2}) l->setBackStyle(0);

    setDesignClientSize(1830, 4335);
    wire_handlers();
}

// Each lambda captures this; the controls are members of the window, so no control can call in
// after the window is gone.
void frm_spiro::wire_handlers()
{
    btn_start.Click = [this] { btn_start_Click(); };
    cmd_clear.Click = [this] { cmd_clear_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    txt_line_weight.KeyPress = [this](int& key) { txt_line_weight_KeyPress(key); };
    txt_line_weight.LostFocus = [this] { txt_line_weight_LostFocus(); };
}

// ---- Life cycle

void frm_spiro::Form_Load()
{
    // The slider's range is the model's whole day-number range, truncated to int; an arrow click
    // moves one day, a page click seven.
    HScroll1.setMin(static_cast<int>(orbital_model::min_day_number));
    HScroll1.setMax(static_cast<int>(orbital_model::max_day_number));
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(7);
    frmSolar& main = main_window();
    // A changed value draws a trace step through the change handling.
    HScroll1.setValue(main.HScroll1.Value());
    Text1.setText(main.Text1.Text());
    enter_mode_unless_on();
    GENERAL::spiro_loaded = true;
}

void frm_spiro::Form_Activate()
{
    enter_mode_unless_on();
    apply_tool_tips();
}

// Load and every activation both call this, so the tick test keeps the mode from being set up
// twice; the tick is set first because set_up_spirograph reads it to enter or leave.
void frm_spiro::enter_mode_unless_on()
{
    frmSolar& main = main_window();
    if (main.mnu_spiro.Checked()) return;
    main.mnu_spiro.setChecked(true);
    main.set_up_spirograph();
}

void frm_spiro::Form_Unload(int& cancel)
{
    // Only hidden while the program lives, so the boxes keep their settings.
    if (GENERAL::app_closing) return;
    Hide();
    cancel = 1;
}

// The switch is read once, and an off switch writes empty tips, clearing earlier ones; the three
// labels copy their partner's tip afterwards, so they follow the same switch.
void frm_spiro::apply_tool_tips()
{
    const bool on = main_window().mnu_tooltip.Checked();
    const auto tip = [on](auto& control, const char* text) {
        control.setToolTipText(on ? QString::fromLatin1(text) : QString());
    };
    tip(btn_start, " Press to start/stop automatic motion of the planets");
    tip(Text1, " Enter a date between 2/23/1915 and 2/25/2086 (mm/dd/yyyy format)");
    lbl_date.setToolTipText(Text1.ToolTipText());
    tip(cmd_clear, " Click to clear all spirograph lines and dots from the main window");
    tip(chk_mercury, " Click to turn on or off the plotting of the line representing Mercury");
    tip(chk_venus, " Click to turn on or off the plotting of the line representing Venus");
    tip(chk_mars, " Click to turn on or off the plotting of the line representing Mars");
    tip(chk_jupiter, " Click to turn on or off the plotting of the line representing Jupiter");
    tip(chk_saturn, " Click to turn on or off the plotting of the line representing Saturn");
    tip(chk_uranus, " Click to turn on or off the plotting of the line representing Uranus");
    tip(chk_neptune, " Click to turn on or off the plotting of the line representing Neptune");
    tip(chk_pluto, " Click to turn on or off the plotting of the line representing Pluto");
    tip(chk_moon, " Click to turn on or off the plotting of the line representing the moon");
    tip(chk_sun, " Click to turn on or off the plotting of the line representing the sun");
    tip(txt_line_weight, " Enter the width in pixels of the lines to be drawn");
    Label1.setToolTipText(txt_line_weight.ToolTipText());
    Label2.setToolTipText(txt_line_weight.ToolTipText());
}

// ---- Controls

void frm_spiro::btn_start_Click() { main_window().btn_test_Click(); }

void frm_spiro::cmd_clear_Click() { main_window().Cls(); }

// Both the settled change and the drag itself follow the slider, so the trace grows while the
// thumb is dragged.
void frm_spiro::HScroll1_Change() { follow_slider(); }
void frm_spiro::HScroll1_Scroll() { follow_slider(); }

// The side slider's value becomes the program's day number: a thumb at day 5000 sets
// GENERAL::day_number and the main slider to 5000, then one step of dots is plotted.
void frm_spiro::follow_slider()
{
    GENERAL::day_number = HScroll1.Value();
    frmSolar& main = main_window();
    // The main slider redraws only when its value changes.
    main.HScroll1.setValue(static_cast<int>(forms::round_even(GENERAL::day_number)));
    // Setting the main slider can run its change handling, during which the program may be asked
    // to exit; then nothing is plotted.
    if (GENERAL::exit_requested) return;
    main.plot_lines();
}

void frm_spiro::Text1_KeyPress(int& key_ascii)
{
    // Only Enter (13) takes the date; the key is zeroed so the box does not also act on it.
    if (key_ascii != 13) return;
    key_ascii = 0;
    side_date_box::take(Text1, HScroll1);
}

// Leaving the box takes the typed date too, so a date entered with Enter is read a second time
// when the focus moves on.
void frm_spiro::Text1_LostFocus() { side_date_box::take(Text1, HScroll1); }

// Val reads the leading number, so "3px" gives 3 and "abc" gives 0, which is refused like anything
// outside 1 to 10 inclusive; a refused value leaves the draw width unchanged.
void frm_spiro::take_line_weight()
{
    const double v = forms::Val(txt_line_weight.Text());
    if (v < 1 || v > 10) {
        platform::MsgBox(QStringLiteral("Line Weight should be between 1 and 10"));
        return;
    }
    main_window().client().setDrawWidth(static_cast<int>(forms::round_even(v)));
}

void frm_spiro::txt_line_weight_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    take_line_weight();
    key_ascii = 0;
}

void frm_spiro::txt_line_weight_LostFocus()
{
    if (GENERAL::exit_requested) return;
    take_line_weight();
}
