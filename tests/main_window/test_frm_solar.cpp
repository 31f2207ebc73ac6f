/*
 * Checks the main window's start-up state and behaviour under a fixed calendar day and clock: its
 * menu tree, each panel control's text, twip placement and state, tab order, layout and resize
 * rules, drawn discs, help topics and shutdown. Panel controls are looked up by name in a table of
 * lambdas, and each lambda builds a Seen record through the overloaded seen() functions, so each
 * data row checks one control. Every test slot gets a fresh Program from init and opens the window
 * with start(), which waits until the window is exposed. The closing test runs the event loop
 * itself and expects the program's end to stop it.
 */
#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "analysis/frm_spiro.h"
#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/print_text.h"
#include "main_window/frm_about.h"
#include "main_window/frm_color.h"
#include "main_window/splash.h"
#include "moons/frm_moonsjup.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/help.h"
#include "platform/settings.h"
#include "shared/body_table.h"
#include "support/calendar.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QApplication>
#include <QDate>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <map>

using test_support::Program;

namespace {

// What a control of the panel shows at start: its caption or text, its place
// in twips, and its state (kind where it matters, disabled, hidden, ticks,
// ranges, colours).
struct Seen {
    // Caption or text; empty for scroll bars.
    QString text;
    // Position and size in twips, as the control reports them.
    QRectF place;
    // Compared as an ordered list: shown_state's entries come first, and then any kind-specific
    // entries.
    QStringList state;
};

template <class C>
QRectF place_of(const C& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}
// Lists "disabled" before "hidden", and gives an empty list for an enabled, visible control. The
// data rows are written in this order.
template <class C>
QStringList shown_state(const C& c)
{
    QStringList state;
    if (!c.Enabled()) state << QStringLiteral("disabled");
    if (!c.Visible()) state << QStringLiteral("hidden");
    return state;
}
// For example, white on grey gives "#ffffff on #808080", the form used in chk_lock_scales's row.
QString colours(const QColor& back, const QColor& fore) { return fore.name() + QStringLiteral(" on ") + back.name(); }
Seen seen(const forms::TextBox& c) { return {c.Text(), place_of(c), shown_state(c)}; }
Seen seen(const forms::Button& c) { return {c.Caption(), place_of(c), shown_state(c)}; }
Seen seen(const forms::CheckBox& c)
{
    Seen s{c.Caption(), place_of(c), shown_state(c)};
    // "ticked" or "clear" follows any disabled or hidden entries.
    s.state << (c.Value() ? QStringLiteral("ticked") : QStringLiteral("clear"));
    return s;
}
Seen seen(const forms::Frame& c) { return {c.Caption(), place_of(c), shown_state(c)}; }
// Labels report only "hidden" and are never marked disabled.
Seen seen(const forms::Label& c)
{
    Seen s{c.Caption(), place_of(c), {}};
    if (!c.Visible()) s.state << QStringLiteral("hidden");
    return s;
}
Seen seen(const forms::ScrollBar& c)
{
    Seen s{{}, place_of(c), shown_state(c)};
    s.state << QStringLiteral("%1 %2..%3 by %4/%5")
                   .arg(c.orientation() == Qt::Horizontal ? "horizontal" : "vertical")
                   .arg(c.Min())
                   .arg(c.Max())
                   .arg(c.SmallChange())
                   .arg(c.LargeChange());
    return s;
}

Seen panel_control(frmSolar& f, const QString& name)
{
    // The table is rebuilt on every call. Its lambdas hold f by reference and only run when looked
    // up, so only the named control is read.
    const std::map<QString, std::function<Seen()>> controls = {
        {"HScroll1", [&] { return seen(f.HScroll1); }},
        {"lbl_date", [&] { return seen(f.lbl_date); }},
        {"Text1", [&] { return seen(f.Text1); }},
        {"btn_Now", [&] { return seen(f.btn_Now); }},
        {"btn_hide", [&] { return seen(f.btn_hide); }},
        {"cmd_help", [&] { return seen(f.cmd_help); }},
        {"btn_test", [&] { return seen(f.btn_test); }},
        {"txt_min_dia", [&] { return seen(f.txt_min_dia); }},
        {"lbl_min_dia", [&] { return seen(f.lbl_min_dia); }},
        {"txt_step", [&] { return seen(f.txt_step); }},
        {"lbl_speed", [&] { return seen(f.lbl_speed); }},
        {"btn_moons", [&] { return seen(f.btn_moons); }},
        {"Frame_scales", [&] { return seen(f.Frame_scales); }},
        {"chk_to_scale", [&] { return seen(f.chk_to_scale); }},
        {"txt_scale", [&] { return seen(f.txt_scale); }},
        {"btn_Zoom_In", [&] { return seen(f.btn_Zoom_In); }},
        {"btn_Zoom_Out", [&] { return seen(f.btn_Zoom_Out); }},
        {"chk_lock_scales",
         [&] {
             Seen s = seen(f.chk_lock_scales);
             // The lock box also reports its palette colours, in the fore-on-back form.
             s.state << colours(f.chk_lock_scales.palette().color(QPalette::Window),
                                f.chk_lock_scales.palette().color(QPalette::WindowText));
             return s;
         }},
        {"chk_planets_to_scale", [&] { return seen(f.chk_planets_to_scale); }},
        {"txt_planets_scale", [&] { return seen(f.txt_planets_scale); }},
        {"btn_Planets_Zoom_In", [&] { return seen(f.btn_Planets_Zoom_In); }},
        {"btn_Planets_Zoom_Out", [&] { return seen(f.btn_Planets_Zoom_Out); }},
        {"chk_sun_to_scale", [&] { return seen(f.chk_sun_to_scale); }},
        {"Vscroll_Angle",
         [&] {
             Seen s = seen(f.Vscroll_Angle);
             // The current value follows the range, for example "at 90".
             s.state << QStringLiteral("at %1").arg(f.Vscroll_Angle.Value());
             return s;
         }},
        {"txt_angle", [&] { return seen(f.txt_angle); }},
        {"Hscroll_Rotation",
         [&] {
             Seen s = seen(f.Hscroll_Rotation);
             s.state << QStringLiteral("at %1").arg(f.Hscroll_Rotation.Value());
             return s;
         }},
        {"txt_rotation", [&] { return seen(f.txt_rotation); }},
        {"frame_Moon_Phase", [&] { return seen(f.frame_Moon_Phase); }},
        {"lbl_loading_images",
         [&] {
             Seen s = seen(f.lbl_loading_images);
             // The loading label's colours are read from its BackColor and ForeColor properties.
             s.state << colours(forms::to_qcolor(f.lbl_loading_images.BackColor()),
                                forms::to_qcolor(f.lbl_loading_images.ForeColor()));
             return s;
         }},
        {"btn_distraction", [&] { return seen(f.btn_distraction); }},
    };
    const auto it = controls.find(name);
    // An unknown name gives a placeholder text, which then fails the text comparison instead of
    // crashing.
    return it == controls.end() ? Seen{QStringLiteral("(no such control)"), {}, {}} : it->second();
}

}  // namespace

class TestFrmSolar : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    frmSolar& start()
    {
        // Waiting until the window is exposed makes geometry and grabs reflect the shown window. A
        // failed wait only warns.
        frmSolar& f = forms::form<frmSolar>();
        if (!QTest::qWaitForWindowExposed(&f)) qWarning("main window not exposed");
        return f;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void starts_on_today_centred_at_its_design_size()
    {
        // A second before midnight: the day is still the calendar's.
        const CalendarOn calendar(QDate(2031, 7, 9));
        const ClockAt clock(QTime(23, 59, 59));
        frmSolar& f = start();
        QVERIFY(f.Visible());
        QCOMPARE(f.Caption(), QStringLiteral("Orvantis"));
        QCOMPARE(f.BackColor(), forms::sys_button_face);
        QCOMPARE(f.client().ForeColor(), forms::rgb(0, 0, 0));  // text and drawing
        QCOMPARE(f.Width(), 8000.0f);
        QCOMPARE(f.Height(), 7300.0f);
        // The window is centred: half of the 8000-twip width is 4000, and half of the 7300-twip
        // height is 3650.
        QCOMPARE(f.Left(), forms::Screen::Width() / 2 - 4000);
        QCOMPARE(f.Top(), forms::Screen::Height() / 2 - 3650);
        // The expected day number uses the model's own conversion; the scroll bar holds its
        // integer part.
        const double today = orbital_model::date_to_day_number(QDate(2031, 7, 9));
        QCOMPARE(GENERAL::day_number, today);
        QCOMPARE(f.HScroll1.Value(), int(today));
        QCOMPARE(f.HScroll1.Min(), -29769);
        QCOMPARE(f.HScroll1.Max(), 32691);
        QCOMPARE(f.HScroll1.LargeChange(), 7);
        QCOMPARE(f.Text1.Text(), QStringLiteral("7/9/2031"));
        QCOMPARE(f.rotation, std::int16_t(180));
        QVERIFY(f.mnu_orbits.Checked());
        QVERIFY(f.mnu_labels.Checked());
        QCOMPARE(f.HelpContextID(), 1000);
        // The first drawing loaded the alignment finder, hidden; its flag is clear.
        QVERIFY(forms::loaded<frm_alignments>() != nullptr);
        QVERIFY(!forms::loaded<frm_alignments>()->Visible());
        QVERIFY(!GENERAL::alignments_loaded);
        // These are sample entries of the start-up colour table, which holds at least 14 entries.
        QCOMPARE(GENERAL::default_colors[0], forms::rgb(255, 255, 0));
        QCOMPARE(GENERAL::default_colors[4], forms::rgb(255, 0, 0));
        QCOMPARE(GENERAL::default_colors[12], forms::rgb(0, 0, 255));
        QCOMPARE(GENERAL::default_colors[13], forms::rgb(128, 128, 128));
        QCOMPARE(GENERAL::alignment_color, forms::rgb(255, 0, 0));
        QVERIFY(f.mnu_tooltip.Checked());  // no stored setting: on
    }

    void stored_tooltip_setting_sets_the_mark_data()
    {
        // Only the exact text "On" ticks the mark. The lower-case row shows that the comparison is
        // case-sensitive.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("On") << "On" << true;
        QTest::newRow("other case") << "on" << false;
        QTest::newRow("Off") << "Off" << false;
    }
    void stored_tooltip_setting_sets_the_mark()
    {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        // The setting is saved before the window opens, because start() creates the window that
        // reads it.
        platform::SaveSetting(QStringLiteral("Orvantis"), QStringLiteral("Settings"), QStringLiteral("Tooltiptext"),
                              stored);
        frmSolar& f = start();
        QCOMPARE(f.mnu_tooltip.Checked(), on);
    }

    // Every entry with its caption, shortcut, check mark and whether it can be chosen.
    void menu_tree_captions_and_shortcuts()
    {
        frmSolar& f = start();
        QStringList seen;
        // Walks each menu of the bar and one level of submenus. A separator is written "-", a
        // shortcut follows "|", " [x]" marks a checked entry and " (greyed)" a disabled one.
        // Submenu entries start with ">" and carry no shortcut.
        for (QAction* menu : f.menu_bar().actions()) {
            seen << menu->text();
            for (QAction* a : menu->menu()->actions()) {
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                            (a->shortcut().isEmpty() ? QString() : QLatin1Char('|') + a->shortcut().toString()) +
                            (a->isChecked() ? QStringLiteral(" [x]") : QString()) +
                            (a->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
                if (a->menu())
                    for (QAction* b : a->menu()->actions())
                        seen << QStringLiteral(">") + b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString()) +
                                    (b->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
            }
        }
        const QStringList expected = {
            "&File", "&Start/Stop Motion", "&Today|Ctrl+T", "Restore &Defaults|Ctrl+D", "&Print...|Ctrl+P", "-",
            "E&xit|Ctrl+Q",
            "&View", "&Color Selector...", "Galilean Moons of &Jupiter Simulator...|Ctrl+J", "Planet &Info",
            ">&The Sun", ">Mercur&y", ">&Venus", ">&Earth", ">   Earth's M&oon", ">&Mars", ">&Jupiter", ">&Saturn",
            ">&Uranus", ">&Neptune", ">&Pluto", "&Hide Controls|Ctrl+H", "Clear &Window",
            // The orbits' mark is the load's; the tooltips' is the missing setting's.
            "&Options", "Show &Orbits|Ctrl+O [x]", "Show &Labels|Ctrl+L [x]", "Show Planet &Images|Ctrl+I",
            "     Show &Sun Image [x] (greyed)", "Show &Moon Phase|Ctrl+M", "-", "&Earth Center|Ctrl+E", "-",
            "&Alignment Finder...", "-", "&Spirograph", "Spirograph &Options...",
            "&Help", "Show &ToolTip Help Windows [x]", "&Help Contents", "&About Orvantis"};
        QCOMPARE(seen, expected);
    }

    // The panel's controls as the window opens: caption or text, place in
    // twips, state. A place of -1 is the resize's or the layout's to give
    // (resize_rules and layout_at_the_design_size hold those).
    void panel_controls_at_start_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<QStringList>("state");
        // An empty state list means the control is enabled and visible, with no extra state
        // entries.
        const auto row = [](const char* control, const char* text, QRectF place, QStringList state = {}) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(text) << place << state;
        };
        row("HScroll1", "", {60, 60, 2415, 288}, {"horizontal -29769..32691 by 1/7"});
        row("lbl_date", "Date", {2520, 90, 375, 285});
        row("btn_Now", "Today", {4200, 60, 625, 288});
        row("btn_hide", "Hide Controls", {4920, 60, 1335, 288});
        row("cmd_help", "Help", {6360, 60, 720, 288});
        row("btn_test", "Start", {7200, 60, 615, 288});
        row("txt_min_dia", "3", {480, 410, 612, 288});
        row("lbl_min_dia", "Minimum Planet Diameter", {480, 760, 732, 612});
        row("txt_step", "100", {1320, 410, 615, 288});
        row("lbl_speed", "Speed", {1320, 760, 612, 252});
        row("btn_moons", "Galilean Moons of Jupiter Simulator", {4920, 410, 2900, 288});
        row("Frame_scales", "Scale Factors", {-1, -1, 2772, 2148});
        row("chk_to_scale", "Orbits to Scale", {240, 240, 1452, 252}, {"clear"});
        row("txt_scale", "2000000", {240, 480, 1332, 288}, {"disabled"});
        row("btn_Zoom_In", "Zoom  In ", {1700, 240, 960, 252}, {"disabled"});
        row("btn_Zoom_Out", "Zoom Out", {1700, 480, 960, 252}, {"disabled"});
        row("chk_lock_scales", "Lock  Scales  Together", {240, 900, 2412, 200}, {"clear", "#ffffff on #808080"});
        row("chk_planets_to_scale", "Planets to Scale", {240, 1200, 1452, 252}, {"clear"});
        row("txt_planets_scale", "200", {240, 1440, 1332, 288}, {"disabled"});
        row("btn_Planets_Zoom_In", "Larger", {1700, 1200, 960, 252}, {"disabled"});
        row("btn_Planets_Zoom_Out", "Smaller", {1700, 1440, 960, 252}, {"disabled"});
        row("chk_sun_to_scale", "Sun to Scale", {240, 1800, 1452, 252}, {"clear"});
        // The scroll bar's height is left to the resize, so it is given as -1.
        row("Vscroll_Angle", "", {60, 360, 288, -1}, {"vertical 0..90 by 1/5", "at 90"});
        row("txt_angle", "90", {60, -1, 288, 288});
        row("Hscroll_Rotation", "", {480, -1, 5415, 288}, {"horizontal 0..360 by 1/5", "at 180"});
        row("txt_rotation", "180", {5880, -1, 408, 288});
        row("frame_Moon_Phase", "Moon Phase", {-1, -1, 1452, 1572}, {"hidden"});
        row("lbl_loading_images", "Loading Images...", {-1, -1, 1896, 252}, {"hidden", "#000000 on #ffff00"});
        // A left edge of 100000 twips puts the button far outside the 8000-twip window.
        row("btn_distraction", "BOO", {100000, 3600, 615, 495});
    }
    void panel_controls_at_start()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QRectF, place);
        QFETCH(QStringList, state);
        frmSolar& f = start();
        const Seen s = panel_control(f, control);
        QCOMPARE(s.text, text);
        // Each coordinate is checked only when the expected value is non-negative, so -1 skips it.
        if (place.left() >= 0) QCOMPARE(s.place.left(), place.left());
        if (place.top() >= 0) QCOMPARE(s.place.top(), place.top());
        if (place.width() >= 0) QCOMPARE(s.place.width(), place.width());
        if (place.height() >= 0) QCOMPARE(s.place.height(), place.height());
        QCOMPARE(s.state, state);
    }

    // The date box's text and the lines of the scale frame's bracket.
    void date_box_and_bracket_at_start()
    {
        frmSolar& f = start();
        // Text1 has no data row; its placement and empty state are checked here.
        QCOMPARE(panel_control(f, QStringLiteral("Text1")).place, QRectF(2950, 60, 1200, 288));
        QVERIFY(panel_control(f, QStringLiteral("Text1")).state.isEmpty());
        // Each pair holds a line and its expected x1, y1, x2, y2 in twips.
        const std::pair<const forms::Line*, QLineF> bracket[] = {{&f.Line1, {240, 600, 120, 600}},
                                                                  {&f.Line2, {120, 1560, 120, 600}},
                                                                  {&f.Line3, {240, 1560, 120, 1560}},
                                                                  {&f.Line4, {240, 984, 120, 984}}};
        for (const auto& [line, expected] : bracket) {
            QCOMPARE(QLineF(line->X1(), line->Y1(), line->X2(), line->Y2()), expected);
            QVERIFY(line->Visible());
        }
    }

    // Tab runs through the controls in the panel's order, the scale boxes
    // and their buttons included once their check boxes enable them.
    void tab_order_of_the_panel()
    {
        frmSolar& f = start();
        // Ticking both scale boxes enables their text boxes and zoom buttons, which then take part
        // in the tab order.
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        // The window must be active for focus and Tab presses to act on its widgets.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.btn_test.setFocus();
        QCOMPARE(QApplication::focusWidget(), &f.btn_test);
        const std::map<const QWidget*, QString> names = {
            {&f.btn_test, "btn_test"},
            {&f.HScroll1, "HScroll1"},
            {&f.Text1, "Text1"},
            {&f.btn_Now, "btn_Now"},
            {&f.txt_min_dia, "txt_min_dia"},
            {&f.btn_hide, "btn_hide"},
            {&f.txt_step, "txt_step"},
            {&f.chk_sun_to_scale, "chk_sun_to_scale"},
            {&f.txt_planets_scale, "txt_planets_scale"},
            {&f.chk_planets_to_scale, "chk_planets_to_scale"},
            {&f.chk_to_scale, "chk_to_scale"},
            {&f.txt_scale, "txt_scale"},
            {&f.btn_Zoom_In, "btn_Zoom_In"},
            {&f.btn_Zoom_Out, "btn_Zoom_Out"},
            {&f.btn_Planets_Zoom_In, "btn_Planets_Zoom_In"},
            {&f.btn_Planets_Zoom_Out, "btn_Planets_Zoom_Out"},
            {&f.chk_lock_scales, "chk_lock_scales"},
            {&f.btn_moons, "btn_moons"},
            {&f.txt_angle, "txt_angle"},
            {&f.Vscroll_Angle, "Vscroll_Angle"},
            {&f.Hscroll_Rotation, "Hscroll_Rotation"},
            {&f.txt_rotation, "txt_rotation"},
            {&f.cmd_help, "cmd_help"},
            {&f.btn_distraction, "btn_distraction"}};
        QStringList order;
        // There are 25 presses for the 24 named controls: the last entry, btn_test again, shows
        // the order wraps around. A widget not in the map is recorded as "?".
        for (int i = 0; i < 25; ++i) {
            const auto it = names.find(QApplication::focusWidget());
            order << (it == names.end() ? QStringLiteral("?") : it->second);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"btn_test", "HScroll1", "Text1", "btn_Now", "txt_min_dia", "btn_hide", "txt_step",
                                     "chk_sun_to_scale", "txt_planets_scale", "chk_planets_to_scale", "chk_to_scale",
                                     "txt_scale", "btn_Zoom_In", "btn_Zoom_Out", "btn_Planets_Zoom_In",
                                     "btn_Planets_Zoom_Out", "chk_lock_scales", "btn_moons", "txt_angle",
                                     "Vscroll_Angle", "Hscroll_Rotation", "txt_rotation", "cmd_help",
                                     "btn_distraction", "btn_test"}));
    }

    void layout_at_the_design_size()
    {
        frmSolar& f = start();
        QCOMPARE(f.center_x, 4000.0f);
        QCOMPARE(f.center_y, 3575.0f);
        QCOMPARE(f.sun_x, 4000.0f);
        QCOMPARE(f.sun_y, 3575.0f);
        // The moon-phase frame's right edge sits 200 twips inside the 8000-twip width, and its
        // bottom 700 twips above the 7300-twip height.
        QCOMPARE(f.frame_Moon_Phase.Left(), 8000.0f - 1452 - 200);
        QCOMPARE(f.frame_Moon_Phase.Top(), 7300.0f - 1572 - 700);
        QCOMPARE(f.Frame_scales.Left(), 8000.0f - 2772 - 200);
        // The Sun's label sits 20 twips right of and below the window centre.
        QCOMPARE(f.lbl_sun.Left(), 4020.0f);
        QCOMPARE(f.lbl_sun.Top(), 3595.0f);
    }

    void layout_not_to_scale_with_units_of_75()
    {
        frmSolar& f = start();
        // The border is the outer height minus the inner height, so asking for 6800 plus the
        // border makes the inner height exactly 6800.
        const float border = f.Height() - f.ScaleHeight();
        f.setHeight(6800 + border);  // inside: 6800 twips, both units 75
        QCOMPARE(f.orbit_unit, std::int16_t(75));
        QCOMPARE(f.size_unit, std::int16_t(75));
        f.txt_min_dia.setText(QStringLiteral("4"));  // 60 twips
        f.Initialize();
        // Each orbit's shape must be exactly twice its radius wide; entries of f.orbit may be
        // null.
        const float radii[] = {375, 675, 975, 150, 1275, 1575, 1875, 2175, 2475, 2775};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.orbit_radius[i], radii[i]);
            if (f.orbit[i]) QCOMPARE(f.orbit[i]->Width(), 2 * radii[i]);
        }
        // The entries of 60 equal the minimum diameter set just above.
        const float sizes[] = {60, 105, 112.5, 60, 150, 225, 206.25, 150, 150, 60};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.disc[i]->Width(), sizes[i]);
            QCOMPARE(f.picture[i]->Height(), sizes[i]);
        }
        QCOMPARE(f.Sun.Width(), 300.0f);
        // The 300-twip Sun is centred on sun_x, so its left edge is 150 to the left.
        QCOMPARE(f.Sun.Left(), f.sun_x - 150);
        // A label's top left corner touches its disc's bottom right corner.
        QCOMPARE(f.lbl_mars.Left(), f.Mars.Left() + f.Mars.Width());
        QCOMPARE(f.lbl_mars.Top(), f.Mars.Top() + f.Mars.Height());
    }

    void view_angle_flattens_the_orbits()
    {
        frmSolar& f = start();
        f.Initialize();
        // At the start angle of 90, every orbit is a circle.
        for (forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->Height(), o->Width());
        // At angle 0, every orbit flattens to height 0 and every disc's vertical centre lies on
        // sun_y. The Moon's disc is skipped.
        f.txt_angle.setText(QStringLiteral("0"));
        f.Initialize();
        for (int i = 0; i < 10; ++i) {
            if (f.orbit[i]) QCOMPARE(f.orbit[i]->Height(), 0.0f);
            if (i == body::Moon) continue;
            QCOMPARE(f.disc[i]->Top() + f.disc[i]->Width() / 2, f.sun_y);
        }
    }

    void orbits_to_scale_keep_the_moon_outside_the_earth()
    {
        frmSolar& f = start();
        f.chk_to_scale.setValue(1);
        f.txt_scale.setText(QStringLiteral("100000"));
        f.Initialize();
        // At a scale of 100000, Earth's orbit radius must be 1496.386 twips, within 0.001.
        QVERIFY(qAbs(f.orbit_radius[body::Earth] - 1496.386f) < 0.001f);
        QCOMPARE(f.orbit_radius[body::Moon], f.Earth.Height());
        // A scale box not above 0 keeps the previous scale.
        f.txt_scale.setText(QStringLiteral("0"));
        f.Initialize();
        QCOMPARE(f.orbit_scale, 100000.0f);
    }

    void resize_rules()
    {
        frmSolar& f = start();
        const float border = f.Height() - f.ScaleHeight();
        // A width below the design width snaps back to 8000. A height of 1000 is raised to an
        // inner height of 3600.
        f.setWidth(5000);
        QCOMPARE(f.Width(), 8000.0f);
        f.setHeight(1000);
        QCOMPARE(f.Height(), border + 3600);
        QCOMPARE(f.ScaleHeight(), 3600.0f);
        QCOMPARE(f.orbit_unit, std::int16_t(40));  // 3600 x 75 / 6800 = 39.7
        // The angle box sits 400 twips above the bottom of the inner area, and the rotation bar
        // shares its top.
        QCOMPARE(f.txt_angle.Top(), f.Height() - 400 - border);
        QCOMPARE(f.Hscroll_Rotation.Top(), f.txt_angle.Top());
        // The angle scroll bar fills down to 5 twips above the angle box.
        QCOMPARE(f.Vscroll_Angle.Height(), f.txt_angle.Top() - f.Vscroll_Angle.Top() - 5);
        QCOMPARE(f.Frame_scales.Top(), 750.0f);
        // The scale frame's top is 80 at a width of 10900 and 750 at 10899, which checks both
        // sides of the switch point.
        f.setWidth(10900);
        QCOMPARE(f.Frame_scales.Top(), 80.0f);
        f.setWidth(10899);
        QCOMPARE(f.Frame_scales.Top(), 750.0f);
        // Orbits wider than the window stay hidden when the orbits come on.
        f.mnu_orbits_Click();
        f.mnu_orbits_Click();
        for (forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->Visible(), o->Width() <= f.Width());
        // The loading label sits at two thirds of the height and is centred across the width.
        QCOMPARE(f.lbl_loading_images.Top(), f.Height() / 3 * 2);
        QCOMPARE(f.lbl_loading_images.Left(), f.Width() / 2 - f.lbl_loading_images.Width() / 2);
    }

    void minimised_window_is_not_laid_out()
    {
        frmSolar& f = start();
        const float left = f.Mercury_Orbit.Left();
        // After the window is minimised and its events have run, the layout must not move the
        // orbits.
        f.setWindowState(1);
        QCoreApplication::processEvents();
        QCOMPARE(f.Mercury_Orbit.Left(), left);
    }

    void discs_are_drawn_where_their_twips_say()
    {
        frmSolar& f = start();
        const QImage img = f.client().grab().toImage();
        int checked = 0;
        std::vector<const forms::Shape*> discs(f.disc.begin(), f.disc.end());
        // The Sun is added to the ten discs, so 11 centres are tried.
        discs.push_back(&f.Sun);
        for (const forms::Shape* d : discs) {
            const QPoint at(qFloor((d->Left() + d->Width() / 2) / 15), qFloor((d->Top() + d->Height() / 2) / 15));
            // Skip a disc hidden under a control or another body.
            QWidget* over = f.client().childAt(at);
            bool covered = over != nullptr;
            for (const forms::Shape* other : discs)
                if (other != d && QRectF(other->Left() / 15, other->Top() / 15, other->Width() / 15,
                                         other->Height() / 15).contains(at))
                    covered = true;
            for (const forms::Label* l : f.label)
                if (l && QRectF(l->Left() / 15, l->Top() / 15, l->Width() / 15, l->Height() / 15).contains(at))
                    covered = true;
            if (covered) continue;
            QCOMPARE(img.pixelColor(at), forms::to_qcolor(d->FillColor()));
            ++checked;
        }
        // At least 8 of the 11 centres must be uncovered and drawn in their fill colour. The count
        // is printed if the check fails.
        QVERIFY2(checked >= 8, qPrintable(QString::number(checked)));
    }

    void help_opens_at_the_focused_control_topic()
    {
        frmSolar& f = start();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text1.setFocus();
        // F1 asks for the focused control's topic, which is 1031 for the date box.
        QTest::keyClick(&f.Text1, Qt::Key_F1);
        QCOMPARE(platform::last_help_request().topic, 1031);
        QVERIFY(platform::last_help_request().file.endsWith(QStringLiteral("Orvantis.hlp")));
        QTest::mouseClick(&f.cmd_help, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The help button and the contents menu both ask for 1000, the window's HelpContextID,
        // even while the date box has focus.
        QCOMPARE(platform::last_help_request().topic, 1000);
        f.Text1.setFocus();
        f.mnu_contents.action()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(platform::last_help_request().topic, 1000);
    }

    // With every other window loaded, the hidden ones too, closing the main
    // window unloads each of them for real and the program ends.
    void closing_unloads_every_window_and_ends_the_program()
    {
        frmSolar& f = start();
        program->messages.answers = {platform::vbNo};  // the print-text window asks as it opens
        // Each entry of window_kinds loads one kind of window. Three of them are then shown, while
        // the rest stay loaded and hidden.
        for (const auto& touch : forms::window_kinds()) touch();
        for (forms::Form* w : {static_cast<forms::Form*>(forms::loaded<frm_info>()),
                               static_cast<forms::Form*>(forms::loaded<frmAbout>()),
                               static_cast<forms::Form*>(forms::loaded<frm_spiro>())})
            w->Show();
        // As the program runs: only the last window unloaded ends it, not the last one hidden.
        QApplication::setQuitOnLastWindowClosed(false);
        // The close is queued with a zero timer, so it runs only once exec has started the event
        // loop.
        QTimer::singleShot(0, &f, [&f] { f.close(); });
        QTimer guard;  // a window left loaded keeps it running
        guard.setSingleShot(true);
        // After 5 seconds the guard exits with 99, so a window left loaded fails the exit-code
        // check instead of hanging the test.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int code = QCoreApplication::exec();
        // The default is restored so that later tests keep the usual quit behaviour.
        QApplication::setQuitOnLastWindowClosed(true);
        // A code of 0 means the loop ended through the program's own exit, not through the guard.
        QCOMPARE(code, 0);
        QVERIFY(GENERAL::exit_requested);
        QVERIFY(GENERAL::app_closing);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        QVERIFY(!forms::loaded<frm_Color>());
        QVERIFY(!forms::loaded<frm_alignments>());
        QVERIFY(!forms::loaded<frm_Moonsjup>());
        QVERIFY(!forms::loaded<frm_info>());
        QVERIFY(!forms::loaded<frm_spiro>());
        QVERIFY(!forms::loaded<Splash>());
        QVERIFY(!forms::loaded<Page_Setup>());
        QVERIFY(!forms::loaded<frm_WordWrap>());
        QVERIFY(!forms::loaded<frmAbout>());
        QVERIFY(!forms::loaded<frm_graph>());
    }

    void exit_menu_ends_the_program()
    {
        frmSolar& f = start();
        // The exit action unloads the main window immediately, without the event loop running.
        f.mnu_exit.action()->trigger();
        QVERIFY(GENERAL::exit_requested);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed for
// the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestFrmSolar)
#include "test_frm_solar.moc"
