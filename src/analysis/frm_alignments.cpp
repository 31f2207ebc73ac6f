/*
 * Holds the alignment finder's controls and handlers. Option changes clear the list and set
 * GENERAL::new_alignment_search, then call the main window's alignments(), which searches, draws
 * and adds list lines. GENERAL::skip_alignment_entry is set before a call that must draw without
 * adding a line, and alignments() clears it. The date slider and list write the shared
 * GENERAL::day_number and move the main window's slider before it redraws. Several handlers
 * re-check is_loaded and exit_requested after calls that reach other windows' code.
 */
#include "analysis/frm_alignments.h"

#include "analysis/frm_graph.h"
#include "analysis/side_date_box.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/message_box.h"
#include "shared/general.h"

#include <QDate>
#include <algorithm>

using GENERAL::day_number;
using GENERAL::exit_requested;

namespace {

frmSolar& main_window() { return forms::form<frmSolar>(); }

// The tolerance box starts with this value and returns to it after an out-of-range entry.
const QString tolerance_default = QStringLiteral("2");

}  // namespace

frm_alignments::frm_alignments()
    : forms::Form(QStringLiteral("Alignments")),
      List1(client()),
      Frame1(client(), QStringLiteral("Options")),
      Label1(Frame1, QStringLiteral("Tolerance:")),
      txt_tolerance(Frame1, tolerance_default),
      Label2(Frame1, QStringLiteral("degrees")),
      chk_alignments(Frame1, QStringLiteral("Find alignments")),
      Label3(Frame1, QStringLiteral("Find planets in a line from the")),
      chk_alignments_3(Frame1, QStringLiteral("Only record alignments of three or more planets")),
      opt_earth(Frame1, QStringLiteral("Earth")),
      opt_sun(Frame1, QStringLiteral("Sun")),
      chk_both_sides(Frame1, QStringLiteral("Find planets aligned on both sides at once")),
      chk_draw_lines(Frame1, QStringLiteral("Draw lines between aligned planets")),
      HScroll1(Frame1, Qt::Horizontal),
      lbl_date(Frame1, QStringLiteral("Date")),
      Text1(Frame1, QStringLiteral("Text1")),
      btn_start(Frame1, QStringLiteral("Start/Stop")),
      btn_alignment(Frame1, QStringLiteral("Search for Alignments on Date Shown")),
      btn_clear_list(Frame1, QStringLiteral("Clear Alignments List"))
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1100);
    // Positions and sizes are in the form's design units; Form_Resize later moves the right-hand
    // controls to follow the frame's width.
    List1.Move(75, 2520, 5295, 4935);
    Frame1.Move(75, 0, 5295, 2415);
    Label1.Move(2640, 240, 855, 255);
    txt_tolerance.Move(3480, 200, 495, 285);
    Label2.Move(4080, 240, 615, 255);
    chk_alignments.Move(120, 240, 1695, 255);
    Label3.Move(2640, 525, 2055, 255);
    chk_alignments_3.Move(120, 600, 2055, 375);
    opt_earth.Move(2880, 765, 735, 255);
    // The Earth is the reference until the Sun is chosen.
    opt_earth.setValue(true);
    opt_sun.Move(3840, 765, 615, 255);
    chk_both_sides.Move(120, 1080, 1935, 375);
    chk_draw_lines.Move(2640, 1080, 2295, 375);
    // Lines are drawn by default.
    chk_draw_lines.setValue(1);
    HScroll1.Move(120, 1560, 1630, 255);
    lbl_date.Move(1920, 1600, 375, 285);
    Text1.Move(2400, 1560, 1200, 288);
    btn_start.Move(3720, 1560, 1215, 288);
    btn_alignment.Move(120, 1920, 2895, 315);
    btn_clear_list.Move(3240, 1920, 1695, 315);
    setDesignClientSize(5505, 7545);
    wire_handlers();
}

void frm_alignments::wire_handlers()
{
    chk_alignments.Click = [this] { chk_alignments_Click(); };
    chk_draw_lines.Click = [this] { chk_draw_lines_Click(); };
    chk_both_sides.Click = [this] { chk_both_sides_Click(); };
    chk_alignments_3.Click = [this] { chk_alignments_3_Click(); };
    opt_earth.Click = [this] { opt_earth_Click(); };
    opt_sun.Click = [this] { opt_sun_Click(); };
    btn_alignment.Click = [this] { btn_alignment_Click(); };
    btn_clear_list.Click = [this] { btn_clear_list_Click(); };
    btn_start.Click = [this] { btn_start_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    List1.Click = [this] { List1_Click(); };
    Text1.KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text1.LostFocus = [this] { Text1_LostFocus(); };
    txt_tolerance.KeyPress = [this](int& key) { txt_tolerance_KeyPress(key); };
    txt_tolerance.LostFocus = [this] { txt_tolerance_LostFocus(); };
}

// ---- Life cycle

void frm_alignments::Form_Load()
{
    // The slider covers the model's whole day range; a small step is one day and a large one
    // seven.
    HScroll1.setMin(static_cast<int>(orbital_model::min_day_number));
    HScroll1.setMax(static_cast<int>(orbital_model::max_day_number));
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(7);
    if (frmSolar* main = forms::loaded<frmSolar>()) {
        // Beside the main window, where it hides none of the view when the screen has room.
        const float right = main->Left() + main->Width();
        // If the finder does not fit right of the main window, it is pulled left to end at the
        // screen edge, never past 0. For example, a main window at 0 that is 9000 wide, a finder
        // 5600 wide and a screen 12000 wide give 6400.
        setLeft(right + Width() <= forms::Screen::Width() ? right : std::max(0.0f, forms::Screen::Width() - Width()));
        setTop(main->Top());
        // The finder starts on the main window's day.
        HScroll1.setValue(main->HScroll1.Value());
    }
    GENERAL::alignments_loaded = true;
}

void frm_alignments::Form_Activate()
{
    // An activation that arrives after the window was hidden (pictures
    // turned on) must not bring it back.
    if (!Visible()) return;
    frmSolar& main = main_window();
    chk_alignments.setValue(1);
    // The switch is ticked first. Each later step reaches other windows' code, so loading and the
    // exit request are checked again before the next control is touched.
    if (!is_loaded() || exit_requested) return;
    main.alignments();
    if (!is_loaded() || exit_requested) return;
    HScroll1.setValue(main.HScroll1.Value());
    if (!is_loaded() || exit_requested) return;
    Text1.setText(main.Text1.Text());
    apply_tool_tips();
}

void frm_alignments::Form_Resize()
{
    if (WindowState() == 1) return;
    // The client area is kept at least 5100 by 5000 by growing the outer size with its border. For
    // example, a scale width of 4900 in a width of 5020 becomes a width of 5220.
    if (ScaleWidth() < 5100) setWidth(5100 + (Width() - ScaleWidth()));
    if (ScaleHeight() < 5000) setHeight(5000 + (Height() - ScaleHeight()));
    const float width = ScaleWidth(), height = ScaleHeight();
    // The list takes the width less its margins and the height under the frame: a client height of
    // 7545 with the frame's 2415 leaves 4905.
    List1.Move(List1.Left(), List1.Top(), width - 150, height - 150 - Frame1.Height() - 75);
    Frame1.setWidth(width - 150);
    Label2.setLeft(Frame1.Width() - 75 - Label2.Width());
    // Pending events are processed between moves, and the layout stops if the window closed
    // meanwhile.
    forms::DoEvents();
    if (!is_loaded()) return;
    txt_tolerance.setLeft(Label2.Left() - 600);
    forms::DoEvents();
    if (!is_loaded()) return;
    Label1.setLeft(txt_tolerance.Left() - 840);
    // The remaining controls are anchored to the frame's right edge, or placed after the slider
    // with gaps of 60.
    Label3.setLeft(Frame1.Width() - 75 - Label3.Width());
    opt_earth.setLeft(Label3.Left() + 240);
    opt_sun.setLeft(opt_earth.Left() + 960);
    chk_draw_lines.setLeft(Frame1.Width() - 75 - chk_draw_lines.Width());
    lbl_date.setLeft(HScroll1.Left() + HScroll1.Width() + 60);
    Text1.setLeft(lbl_date.Left() + lbl_date.Width() + 60);
    btn_start.setLeft(Frame1.Width() - 100 - btn_start.Width());
    btn_clear_list.setLeft(Frame1.Width() - 100 - btn_clear_list.Width());
}

void frm_alignments::Form_Unload(int& /*cancel*/)
{
    // The lines go with the window.
    if (frmSolar* main = forms::loaded<frmSolar>()) main->Cls();
}

void frm_alignments::apply_tool_tips()
{
    const bool on = main_window().mnu_tooltip.Checked();
    // With tooltips off each control gets an empty tip, so turning them off also clears tips set
    // earlier.
    auto tip = [on](auto& control, const char* text) { control.setToolTipText(on ? QString::fromLatin1(text) : QString()); };
    tip(btn_alignment, " Searches for alignments on the date shown on the main window");
    tip(btn_clear_list, " Clears the list below of all entries");
    tip(chk_alignments, " Toggles whether to find alignments during automatic motion");
    tip(chk_alignments_3,
        " Check box to only find alignments that include at least three or more planets other than the reference body");
    tip(chk_both_sides, " Check box to consider planets aligned on opposite sides of the reference body as aligned");
    tip(chk_draw_lines, " Toggles whether to draw lines between aligned planets on the main window");
    tip(List1, " Aligned planets appear here; planets in the same set are connected by lines");
    tip(opt_earth, " Click to set alignment reference body to Earth");
    tip(opt_sun, " Click to set alignment reference body to the Sun");
    tip(txt_tolerance, " Enter the minimum number of degrees between planets to still consider them aligned");
    // The labels copy their box's tip, so they follow the same switch.
    Label1.setToolTipText(txt_tolerance.ToolTipText());
    tip(btn_start, " Press to start/stop automatic motion of the planets");
    tip(Text1, " Enter a date between 2/23/1915 and 2/25/2086 (mm/dd/yyyy format)");
    lbl_date.setToolTipText(Text1.ToolTipText());
}

// ---- Options

void frm_alignments::chk_alignments_Click()
{
    // Ticking redraws the main view, which with this switch on also searches; unticking clears the
    // lines.
    if (chk_alignments.Value() == 1)
        main_window().redraw_view_mode();
    else
        main_window().Cls();
}

void frm_alignments::chk_draw_lines_Click()
{
    // Ticking draws nothing until the next search.
    if (chk_draw_lines.Value() == 0) main_window().Cls();
}

void frm_alignments::search_anew()
{
    List1.Clear();
    // Without this flag, a search on the same day as the last would count as a repeat and add no
    // line.
    GENERAL::new_alignment_search = true;
    main_window().alignments();
}

void frm_alignments::chk_both_sides_Click() { search_anew(); }
void frm_alignments::chk_alignments_3_Click() { search_anew(); }
void frm_alignments::opt_earth_Click() { search_anew(); }
void frm_alignments::opt_sun_Click() { search_anew(); }

void frm_alignments::btn_alignment_Click()
{
    // The lines and the date of the shown date, without a list line.
    GENERAL::skip_alignment_entry = true;
    main_window().alignments();
}

void frm_alignments::btn_clear_list_Click()
{
    List1.Clear();
    // Both the list and the lines drawn for it go.
    main_window().Cls();
}

// Start/Stop runs the main window's own button.
void frm_alignments::btn_start_Click() { main_window().btn_test_Click(); }

// ---- Date

void frm_alignments::HScroll1_Change()
{
    // GENERAL::day_number is shared with the main window. Its slider gets the day rounded to a
    // whole number before the view is redrawn.
    day_number = HScroll1.Value();
    frmSolar& main = main_window();
    main.HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    if (exit_requested) return;
    main.redraw_by_center();
}

void frm_alignments::HScroll1_Scroll() { HScroll1_Change(); }

void frm_alignments::List1_Click()
{
    const int row = List1.ListIndex();
    if (row < 0) return;  // the list was cleared
    // The redraw below searches this day again, and the flag stops it adding a second line for the
    // same date.
    GENERAL::skip_alignment_entry = true;
    // The first ten characters are the MM/dd/yyyy date that alignments() writes before its tab.
    const QString date = List1.List(row).left(10);
    frmSolar& main = main_window();
    main.Text1.setText(date);
    // The line holds the date as month/day/year whatever the regional format.
    const QDate d = QDate::fromString(date, QStringLiteral("MM/dd/yyyy"));
    // An unreadable date leaves the day as it was, and the main window is still redrawn on that
    // day.
    if (d.isValid()) day_number = orbital_model::date_to_day_number(d);
    main.HScroll1.setValue(static_cast<int>(forms::round_even(day_number)));
    if (exit_requested) return;
    main.redraw_view_mode();
    // The flag was for that redraw's search; a redraw that did not search
    // (finding off, pictures shown) must not cost the next search its line.
    GENERAL::skip_alignment_entry = false;
}

void frm_alignments::Text1_KeyPress(int& key_ascii)
{
    // Only Enter takes the date; setting the key to 0 keeps it out of the box's text.
    if (key_ascii != 13) return;
    key_ascii = 0;
    side_date_box::take(Text1, HScroll1);
}

void frm_alignments::Text1_LostFocus() { side_date_box::take(Text1, HScroll1); }

// ---- Tolerance

void frm_alignments::open_graph()
{
    // Modeless; a graph already open only comes to the front.
    frm_graph& graph = forms::form<frm_graph>();
    // Show alone can leave an open graph behind other windows; raising and activating it brings it
    // forward.
    graph.Show();
    graph.raise();
    graph.activateWindow();
}

void frm_alignments::txt_tolerance_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    key_ascii = 0;
    // The word "graph" opens the angle graph window; the range checks below still run on the text.
    if (txt_tolerance.Text() == QLatin1String("graph")) open_graph();
    // Values above 360 or below 0 are reported, and the box goes back to the default of 2.
    if (forms::Val(txt_tolerance.Text()) > 360) {
        platform::MsgBox(QStringLiteral("Tolerance should be between 0 and 360 degrees"));
        txt_tolerance.setText(tolerance_default);
    }
    if (forms::Val(txt_tolerance.Text()) < 0) {
        platform::MsgBox(QStringLiteral("Tolerance should be between 1 and 360 degrees"));
        txt_tolerance.setText(tolerance_default);
    }
    if (!is_loaded() || exit_requested) return;
    // A changed tolerance starts the list afresh.
    search_anew();
    forms::DoEvents();
}

void frm_alignments::txt_tolerance_LostFocus()
{
    if (exit_requested) return;
    const double t = forms::Val(txt_tolerance.Text());
    if (t > 360 || t < 0) {
        platform::MsgBox(QStringLiteral("Tolerance should be between 1 and 360 degrees"));
        txt_tolerance.setText(tolerance_default);
    }
    if (!is_loaded() || exit_requested) return;
    // Unlike Enter, losing focus keeps the list and sets no new-search flag. So on an unchanged
    // day the search redraws the lines but adds no line.
    main_window().alignments();
    forms::DoEvents();
}
