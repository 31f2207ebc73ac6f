/*
 * Sets up the angle graph window and routes its controls to the plots. graph_day, the first
 * column's day, is set from the date box, the slider or today's date, and set_slider keeps the
 * slider in step with it. Most controls then redraw with sinwaves_old, while Today draws with
 * sinwaves_to_scale. The load takes the main window's date text when that window is loaded, and
 * today's date otherwise.
 */
#include "analysis/frm_graph.h"

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/regional.h"
#include "shared/general.h"

frm_graph::frm_graph()
    : forms::Form(QStringLiteral("GRAPH")),
      Pic1(client()),
      btn_work(client(), QStringLiteral("work")),
      lbl_date(client(), QStringLiteral("Date")),
      Text1(client()),
      HScroll1(client(), Qt::Horizontal),
      btn_Now(client(), QStringLiteral("Today")),
      chk_hide(client(), QStringLiteral("Hide Connectors")),
      txt_y_scale(client(), QStringLiteral(".95")),
      lbl_y_scale(client(), QStringLiteral("Y_scale")),
      txt_x_step(client(), QStringLiteral("1")),
      lbl_x_step(client(), QStringLiteral("X_step")),
      frm_type(client(), QStringLiteral("Type")),
      opt_sun(frm_type, QStringLiteral("Sun")),
      opt_earth(frm_type, QStringLiteral("Earth")),
      btn_play(client(), QStringLiteral("PLAY"))
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1102);
    Pic1.Move(120, 720, 10455, 2415);
    // The load draws before the window is first shown.
    Pic1.setAutoRedraw(true);
    Pic1.setSmoothDrawing(false);
    btn_work.Move(120, 3360, 1215, 495);
    lbl_date.Move(1440, 3390, 375, 285);
    Text1.Move(1875, 3360, 1200, 288);
    HScroll1.Move(3240, 3360, 2412, 288);
    // The slider spans -32767 to 32767 days, with small steps of 30 and large steps of 365; days
    // beyond it are clamped by set_slider.
    HScroll1.setMin(-32767);
    HScroll1.setMax(32767);
    HScroll1.setSmallChange(30);
    HScroll1.setLargeChange(365);
    btn_Now.Move(5760, 3360, 600, 288);
    chk_hide.Move(6480, 3360, 1575, 255);
    txt_y_scale.Move(120, 4080, 855, 285);
    lbl_y_scale.Move(240, 4440, 735, 255);
    txt_x_step.Move(1080, 4080, 855, 285);
    lbl_x_step.Move(1200, 4440, 735, 255);
    frm_type.Move(120, 4680, 2175, 615);
    opt_sun.Move(120, 240, 1335, 255);
    opt_earth.Move(1200, 240, 855, 255);
    opt_earth.setValue(true);
    btn_play.Move(9360, 3960, 1215, 495);
    // These three controls open their own help pages rather than the window's.
    Text1.setHelpContextID(1031);
    btn_Now.setHelpContextID(1032);
    HScroll1.setHelpContextID(1050);

    setDesignClientSize(10740, 5310);
    // The window is centred on the screen but never placed above or left of its corner.
    setLeft(std::max(0.0f, (forms::Screen::Width() - Width()) / 2));
    setTop(std::max(0.0f, (forms::Screen::Height() - Height()) / 2));
    wire_handlers();
}

void frm_graph::wire_handlers()
{
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    btn_Now.Click = [this] { btn_Now_Click(); };
    btn_work.Click = [this] { btn_work_Click(); };
    chk_hide.Click = [this] { chk_hide_Click(); };
    opt_earth.Click = [this] { opt_earth_Click(); };
    opt_sun.Click = [this] { opt_sun_Click(); };
    txt_x_step.KeyPress = [this](int& key) { txt_x_step_KeyPress(key); };
    txt_y_scale.KeyPress = [this](int& key) { txt_y_scale_KeyPress(key); };
    // Leaving either box redraws with the new step or scale, as Enter does.
    txt_x_step.LostFocus = [this] { sinwaves_old(); };
    txt_y_scale.LostFocus = [this] { sinwaves_old(); };
    btn_play.Click = [this] { btn_play_Click(); };
}

void frm_graph::Form_Load()
{
    // Pending events run first, and the window may have closed by then.
    forms::DoEvents();
    if (!is_loaded()) return;
    const frmSolar* main = forms::loaded<frmSolar>();
    Text1.setText(main ? main->Text1.Text() : platform::short_date(platform::today()));
    forms::DoEvents();
    if (!is_loaded()) return;
    // Text that yields no day leaves the shared GENERAL::day_number as the first day.
    graph_day = orbital_model::text_to_day_number(Text1.Text()).value_or(GENERAL::day_number);
    set_slider();
    sinwaves_old();
}

void frm_graph::set_slider()
{
    // A day beyond the slider's reach leaves it at its end.
    const double day = std::clamp(forms::round_even(graph_day), -32767.0, 32767.0);
    HScroll1.setValue(static_cast<int>(day));
}

// ---- Date

void frm_graph::HScroll1_Change()
{
    graph_day = HScroll1.Value();
    sinwaves_old();
}

void frm_graph::HScroll1_Scroll()
{
    // While the slider is dragged only the date text follows; the plot redraws on Change.
    graph_day = HScroll1.Value();
    Text1.setText(orbital_model::day_to_date_text(graph_day));
}

void frm_graph::take_date()
{
    const auto date = platform::parse_date(Text1.Text());
    const bool readable = date.has_value();
    if (!readable || !orbital_model::date_in_range(*date)) {
        // Text that is no date falls back to today like a date out of range.
        platform::MsgBox(readable ? orbital_model::range_message : platform::date_format_message());
        if (!is_loaded()) return;
        btn_Now_Click();
        if (!is_loaded()) return;
        forms::DoEvents();
        if (!is_loaded()) return;
    }
    // If the text still yields no day, graph_day keeps its value.
    graph_day = orbital_model::text_to_day_number(Text1.Text()).value_or(graph_day);
    set_slider();
}

void frm_graph::Text1_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    take_date();
    // The key is cleared after the date is taken, so Enter adds nothing to the box.
    key_ascii = 0;
    if (!is_loaded()) return;
    sinwaves_old();
}

void frm_graph::Text1_LostFocus()
{
    take_date();
    if (!is_loaded()) return;
    sinwaves_old();
}

void frm_graph::btn_Now_Click()
{
    forms::DoEvents();
    if (!is_loaded()) return;
    Text1.setText(platform::short_date(platform::today()));
    forms::DoEvents();
    if (!is_loaded()) return;
    graph_day = orbital_model::text_to_day_number(Text1.Text()).value_or(graph_day);
    set_slider();
    if (!is_loaded()) return;
    // Today draws the to-scale sines, not the sawtooth traces.
    sinwaves_to_scale();
}

// ---- Options

void frm_graph::btn_work_Click() { sinwaves_old(); }
void frm_graph::chk_hide_Click() { sinwaves_old(); }

void frm_graph::opt_earth_Click()
{
    // Each option sets the other to the opposite value before the redraw.
    opt_sun.setValue(!opt_earth.Value());
    sinwaves_old();
}

void frm_graph::opt_sun_Click()
{
    opt_earth.setValue(!opt_sun.Value());
    sinwaves_old();
}

void frm_graph::txt_x_step_KeyPress(int& key_ascii)
{
    // Only Enter redraws; other keys are typed into the box as usual.
    if (key_ascii == 13) sinwaves_old();
}

void frm_graph::txt_y_scale_KeyPress(int& key_ascii)
{
    if (key_ascii == 13) sinwaves_old();
}
