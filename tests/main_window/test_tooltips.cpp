// Tooltips on every window, their switch and the stored setting.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_color.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "moons/frm_moonsjup.h"
#include "platform/settings.h"
#include "support/main_window.h"
#include "support/side_window_tips.h"
#include "support/warnings.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>
#include <functional>

using test_support::choose;
using test_support::Program;
using test_support::start_main_window;

namespace {

const QString app = QStringLiteral("Orvantis"), section = QStringLiteral("Settings"),
              key = QStringLiteral("Tooltiptext");

QString stored() { return platform::GetSetting(app, section, key, QStringLiteral("(missing)")); }

// One expected tooltip: `control` labels a failure message, `read` fetches the control's current
// text, `text` is what it must show while tooltips are on, and `always` marks a control whose text
// stays the same when they are off.
struct Tip {
    QString control;
    // The closure holds a reference to a control on a live form, so a Tip must not outlive that
    // form; `every_tip` builds a fresh list on each call for this reason.
    std::function<QString()> read;
    QString text;         // when on
    bool always = false;  // the same when off
};

// Captures `c` by reference, so any type with `ToolTipText()` works. The text is converted from
// UTF-8, and `always` is left false.
template <class C>
Tip tip(const QString& control, C& c, const char* text)
{
    return {control, [&c] { return c.ToolTipText(); }, QString::fromUtf8(text)};
}

// Shared by the main window's date box and label, the moons window's date box, the finder's
// `lbl_date` and the spirograph options' `lbl_date`. Like every expected text here, it begins with
// a space.
const char* const date_tip = " Enter a date between 2/23/1915 and 2/25/2086 (mm/dd/yyyy format)";

// The side windows that keep their tooltips apart from the switch until they
// have loaded once since the main window did.
void add_side_window_tips(std::vector<Tip>& tips)
{
    // Prefixes each control name with the window's name, so "finder " and "btn_alignment" label
    // the entry "finder btn_alignment". The three-member brace initialisation leaves `always`
    // false.
    const auto add = [&tips](const char* window, const std::vector<test_support::Tip>& side) {
        for (const test_support::Tip& t : side)
            tips.push_back({QLatin1String(window) + QLatin1String(t.control), t.read, t.text});
    };
    // Both the flag and a loaded form are required. A finder loaded before the flags were cleared
    // has no flag and is skipped, which matches
    // `the_alignment_finder_follows_once_it_has_loaded_again`.
    if (GENERAL::alignments_loaded && forms::loaded<frm_alignments>())
        add("finder ", test_support::finder_tips(*forms::loaded<frm_alignments>()));
    if (GENERAL::info_loaded && forms::loaded<frm_info>()) {
        frm_info& i = *forms::loaded<frm_info>();
        // Copied from the shared body name. After `mnu_info_mars` this gives " Mars" for the
        // picture and " A short summary about Mars" for the text.
        const QString body = GENERAL::info_body;
        Tip picture = tip("info Image1", i.Image1, "");
        // The picture's expected text is only the body name with a leading space, e.g. " Mars".
        picture.text = QLatin1Char(' ') + body;
        // Set because the picture names its body whether the switch is on or off, as
        // `the_information_window_follows_once_opened` checks.
        picture.always = true;
        tips.push_back(picture);
        // The fixed prefix is passed here and the body name is appended afterwards, because `tip`
        // only accepts a literal.
        Tip text = tip("info Text1", i.Text1, " A short summary about ");
        text.text += body;
        tips.push_back(text);
        tips.push_back(tip("info Combo1", i.Combo1, " Click to change the object to get info about"));
        tips.push_back(tip("info btn_print", i.btn_print, " Click to print the picture above"));
        tips.push_back(tip("info btn_print_text", i.btn_print_text, " Click to print the summary below"));
    }
    if (GENERAL::spiro_loaded && forms::loaded<frm_spiro>())
        add("spiro ", test_support::spiro_tips(*forms::loaded<frm_spiro>()));
}

// Dereferences the main, colour and moons forms without checking them, so all three must be
// loaded; `start_main_window` loads the latter two hidden. The list is rebuilt on every call, so
// after `restart` no reference to a destroyed form is used.
std::vector<Tip> every_tip()
{
    frmSolar& f = *forms::loaded<frmSolar>();
    frm_Color& c = *forms::loaded<frm_Color>();
    frm_Moonsjup& m = *forms::loaded<frm_Moonsjup>();
    // Each of these strings is shared by an input and its label. Both must show the same text.
    const char* speed = " Enter the speed for automatic motion (Numbers between 1 and 10,000 are reasonable)";
    const char* min_dia = " Enter the minimum diameter to draw planets (Numbers between 1 and 25 pixels are reasonable)";
    const char* zone = " Click to manually change time offset from Greenwich Mean Time";
    const char* size = " Click to change size of moons";
    const char* moon_speed = " Click to change automatic motion speed";
    // Order does not matter. A failure reports the first mismatching entry's name with the text it
    // actually read.
    std::vector<Tip> tips = {
        tip("Text1", f.Text1, date_tip),
        tip("lbl_date", f.lbl_date, date_tip),
        tip("txt_step", f.txt_step, speed),
        tip("lbl_speed", f.lbl_speed, speed),
        tip("txt_min_dia", f.txt_min_dia, min_dia),
        tip("lbl_min_dia", f.lbl_min_dia, min_dia),
        tip("txt_angle", f.txt_angle, " Enter the angle at which to view the planets; 0 is from the plane of the "
                                      "orbits and 90 is from directly above"),
        tip("txt_rotation", f.txt_rotation, " Enter a value between 0 and 360 to veiw the planets at a different rotation"),
        tip("btn_test", f.btn_test, " Press to start/stop automatic motion of the planets"),
        tip("btn_moons", f.btn_moons, " Press to use the Galilean Moons of Jupiter Simulator"),
        tip("btn_hide", f.btn_hide, " Press to hide or show some of the less vital controls"),
        tip("btn_Now", f.btn_Now, " Press to see the planet positions for today"),
        tip("Frame_scales", f.Frame_scales,
            " This panel contains controls for scaling the planets and their orbits to more accurate sizes"),
        tip("chk_to_scale", f.chk_to_scale, " Check box to set orbits to the scale shown in the box to the right; "
                                            "reasonable values are between 200 and 2,000,000"),
        tip("chk_planets_to_scale", f.chk_planets_to_scale, " Check box to set planets to the scale shown in the box "
                                                            "to the right; reasonable values are between 200 and "
                                                            "2,000,000"),
        tip("chk_sun_to_scale", f.chk_sun_to_scale, " Check box to include sun while setting planets to scale"),
        tip("btn_Zoom_In", f.btn_Zoom_In, " Click to decrease orbit scale factor by 10%"),
        tip("btn_Planets_Zoom_In", f.btn_Planets_Zoom_In, " Click to decrease planet scale factor by 10%"),
        tip("btn_Zoom_Out", f.btn_Zoom_Out, " Click to increase orbit scale factor by 10%"),
        tip("btn_Planets_Zoom_Out", f.btn_Planets_Zoom_Out, " Click to increase planet scale factor by 10%"),
        tip("chk_lock_scales", f.chk_lock_scales, " Check box to set the scale factors for the orbits and the planets "
                                                  "equal to each other, for a more accurate representation of actual "
                                                  "distances"),
        tip("frame_Moon_Phase", f.frame_Moon_Phase, " Shows the phase of Earth's moon for the date shown"),
        tip("cmd_help", f.cmd_help, " Press to view the Orvantis help file"),
        tip("Btn_change_color", c.Btn_change_color, " Click to change color of selected item"),
        tip("btn_restore_color", c.btn_restore_color, " Click to restore all colors to default"),
        tip("cmb_object", c.cmb_object, " Click to select the object to change the color of"),
        tip("moons btn_exit", m.btn_exit, " Click to close this window"),
        tip("moons btn_Now", m.btn_Now, " Click to see the positions of the moons for the current time and date"),
        tip("moons txt_time", m.txt_time, " Enter a time of day (hh:mm:ss format)"),
        tip("moons btn_print", m.btn_print, " Click to print a copy of this window"),
        tip("moons btn_test2", m.btn_test2, " Click to start/stop automatic motion of the moons"),
        tip("moons btn_Today", m.btn_Today, " Click to see the positions of the moons for the current date"),
        tip("moons txt_date", m.txt_date, date_tip),
        tip("moons chk_DST", m.chk_DST, " Click to toggle daylight savings time"),
        tip("moons chk_labels", m.chk_labels, " Click to toggle the moons' labels"),
        tip("moons chk_mirror", m.chk_mirror, " Check box to see the moons as seen from a telescope"),
        tip("moons chk_orbits", m.chk_orbits, " Click to toggle the moons' orbits around jupiter"),
        tip("moons cmb_time_zone", m.cmb_time_zone, " Click to change the time zone you live in"),
        tip("moons Command2", m.Command2, " Click to view the help section for the Galilean Moons of Jupiter Simulator"),
        tip("moons Label1", m.Label1, zone),
        tip("moons txt_time_zone", m.txt_time_zone, zone),
        tip("moons Label2", m.Label2, size),
        tip("moons txt_moon_size", m.txt_moon_size, size),
        tip("moons lbl_speed", m.lbl_speed, moon_speed),
        tip("moons txt_step2", m.txt_step2, moon_speed),
        tip("moons Picture1", m.Picture1, " Positions of Jupiter's moons as seen from Jupiter's North Pole"),
        tip("moons Picture2", m.Picture2, " Positions of Jupiter's moons as seen from Earth"),
        tip("moons txt_angle", m.txt_angle, " Enter the angle at which to view the moons; 0 is from the plane of the "
                                            "orbits and 90 is from directly above"),
    };
    // Side windows are appended last, and only those whose load flag and form are both present.
    add_side_window_tips(tips);
    return tips;
}

// Each entry must equal its text when `on` or `always` holds, and be empty otherwise. For example,
// with the switch off "info Image1" still expects " Mars" while "btn_test" expects "".
void expect_tips(bool on)
{
    for (const Tip& t : every_tip())
        QVERIFY2(t.read() == (on || t.always ? t.text : QString()), qPrintable(t.control + QStringLiteral(": ") + t.read()));
}

// What a pointer resting at `at` on `w` shows (empty: nothing).
QString hover(QWidget& w, const QPoint& at)
{
    // Hides any earlier tooltip and waits up to 5000 ms for it to go. Otherwise text left from the
    // previous hover could be read as this one's; if it stays, only a warning is printed.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) qWarning("a tooltip is still shown");
    // Carries both the local point and its global equivalent, then is delivered synchronously to
    // the widget.
    QHelpEvent e(QEvent::ToolTip, at, w.mapToGlobal(at));
    QCoreApplication::sendEvent(&w, &e);
    // Counts only when the widget accepted the event and a tooltip is actually shown. In every
    // other case the result is empty.
    return e.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

// Every test function, and every data row, runs against its own `Program` created in `init` and
// dropped in `cleanup`.
class TestTooltips : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Ends the program's windows and starts them again, with the same store.
    frmSolar& restart()
    {
        // Destroys all forms first, so that `start_main_window` builds new ones rather than
        // reusing any.
        forms::destroy_all_forms();
        GENERAL::reset();
        // Assigned after `reset`, pointing the new start at the same `Program` folder and
        // therefore the same stored setting.
        GENERAL::app_path = program->folder.path();
        return start_main_window();
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void every_tooltip_on_and_off_by_the_help_menu()
    {
        frmSolar& f = start_main_window();
        // Loaded hidden at start by writing their tooltips.
        QVERIFY(forms::loaded<frm_Color>() && !forms::loaded<frm_Color>()->Visible());
        QVERIFY(forms::loaded<frm_Moonsjup>() && !forms::loaded<frm_Moonsjup>()->Visible());
        // Default state: the menu item is enabled and checked, every tooltip is present, and "On"
        // has been written back.
        QVERIFY(f.mnu_tooltip.Enabled());
        QVERIFY(f.mnu_tooltip.Checked());
        expect_tips(true);
        QCOMPARE(stored(), QStringLiteral("On"));

        // Switching off updates both the wrapper's checked state and its `QAction`, stores "Off",
        // and leaves the mouse pointer at the default.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QVERIFY(!f.mnu_tooltip.Checked());
        QVERIFY(!f.mnu_tooltip.action()->isChecked());
        expect_tips(false);
        QCOMPARE(stored(), QStringLiteral("Off"));
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        choose(f, f.mnu_help, f.mnu_tooltip);
        QVERIFY(f.mnu_tooltip.Checked());
        expect_tips(true);
        QCOMPARE(stored(), QStringLiteral("On"));

        // The side windows, once loaded since the main window was, follow too:
        // the alignment finder loaded again by a drawing after it closed for
        // real, the information window and the spirograph options opened and
        // closed.
        forms::loaded<frm_alignments>()->close();
        // Ctrl+T triggers a drawing, which loads the closed finder again.
        QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
        f.mnu_info_mars.action()->trigger();
        forms::loaded<frm_info>()->close();
        choose(f, f.mnu_options, f.mnu_spiro_controls);
        forms::loaded<frm_spiro>()->close();
        // All three flags and forms are now present, so `every_tip` includes the side windows'
        // tooltips in the two checks that follow.
        QVERIFY(GENERAL::alignments_loaded && GENERAL::info_loaded && GENERAL::spiro_loaded);
        QVERIFY(forms::loaded<frm_alignments>() && forms::loaded<frm_info>() && forms::loaded<frm_spiro>());
        choose(f, f.mnu_help, f.mnu_tooltip);
        expect_tips(false);
        choose(f, f.mnu_help, f.mnu_tooltip);
        expect_tips(true);
    }

    void the_alignment_finder_follows_once_it_has_loaded_again()
    {
        frmSolar& f = start_main_window();
        // Loaded by the first drawing before the flags were cleared: left alone.
        frm_alignments* first = forms::loaded<frm_alignments>();
        // This first finder predates the flags. Toggling off and on twice never gives it a
        // tooltip, so its button stays empty.
        QVERIFY(first && !GENERAL::alignments_loaded);
        choose(f, f.mnu_help, f.mnu_tooltip);
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(first->btn_alignment.ToolTipText(), QString());

        first->close();  // for real
        // Closing it for real unloads it, unlike the information and spirograph windows, whose
        // `close` only hides them.
        QVERIFY(!forms::loaded<frm_alignments>());
        // The next drawing loads it again, hidden; from now on the switch reaches it.
        QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
        frm_alignments& finder = *forms::loaded<frm_alignments>();
        // Reloaded by the drawing with its flag set and still hidden.
        QVERIFY(GENERAL::alignments_loaded && !finder.Visible());
        const QString tolerance = QStringLiteral(
            " Enter the minimum number of degrees between planets to still consider them aligned");
        // Off: every listed finder control is empty.
        choose(f, f.mnu_help, f.mnu_tooltip);
        for (const QString& t : {finder.btn_alignment.ToolTipText(), finder.List1.ToolTipText(),
                                 finder.txt_tolerance.ToolTipText(), finder.Label1.ToolTipText(),
                                 finder.Text1.ToolTipText(), finder.lbl_date.ToolTipText()})
            QCOMPARE(t, QString());
        // On again: the texts come back, including the finder's copy of the shared date text.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(finder.btn_clear_list.ToolTipText(), QStringLiteral(" Clears the list below of all entries"));
        QCOMPARE(finder.Label1.ToolTipText(), tolerance);
        QCOMPARE(finder.lbl_date.ToolTipText(), QString::fromLatin1(date_tip));

        // Closed for real again: the next switch loads it, hidden.
        finder.close();
        // With the flag still set, the switch itself reloads the closed finder, and keeps it
        // hidden.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QVERIFY(forms::loaded<frm_alignments>() && !forms::loaded<frm_alignments>()->Visible());
    }

    void the_information_window_follows_once_opened()
    {
        frmSolar& f = start_main_window();
        // Neither switch loads a window that has never been opened.
        choose(f, f.mnu_help, f.mnu_tooltip);  // off before it was ever opened: not loaded by this
        QVERIFY(!forms::loaded<frm_info>());
        choose(f, f.mnu_help, f.mnu_tooltip);
        QVERIFY(!forms::loaded<frm_info>());

        f.mnu_info_mars.action()->trigger();
        frm_info& info = *forms::loaded<frm_info>();
        QVERIFY(info.Visible());
        info.close();  // only hides; its flag stays set
        QVERIFY(!info.Visible());
        // Off: only the picture keeps its body name; the other four controls are cleared.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral(" Mars"));  // the picture names its body always
        for (const QString& t : {info.Text1.ToolTipText(), info.Combo1.ToolTipText(), info.btn_print.ToolTipText(),
                                 info.btn_print_text.ToolTipText()})
            QCOMPARE(t, QString());
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral(" Mars"));
        QCOMPARE(info.Text1.ToolTipText(), QStringLiteral(" A short summary about Mars"));
        QCOMPARE(info.Combo1.ToolTipText(), QStringLiteral(" Click to change the object to get info about"));
        QCOMPARE(info.btn_print.ToolTipText(), QStringLiteral(" Click to print the picture above"));
        QCOMPARE(info.btn_print_text.ToolTipText(), QStringLiteral(" Click to print the summary below"));
        // Switching tooltips does not show the hidden window.
        QVERIFY(!info.Visible());
    }

    void the_spirograph_options_follow_once_opened()
    {
        frmSolar& f = start_main_window();
        // Switched off before the options were ever opened, so they are not loaded by it.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QVERIFY(!forms::loaded<frm_spiro>());
        choose(f, f.mnu_options, f.mnu_spiro_controls);
        frm_spiro& options = *forms::loaded<frm_spiro>();
        options.close();  // only hides
        // On: the line-weight input and both labels share one text.
        choose(f, f.mnu_help, f.mnu_tooltip);
        const QString weight = QStringLiteral(" Enter the width in pixels of the lines to be drawn");
        QCOMPARE(options.txt_line_weight.ToolTipText(), weight);
        QCOMPARE(options.Label1.ToolTipText(), weight);
        QCOMPARE(options.Label2.ToolTipText(), weight);
        QCOMPARE(options.lbl_date.ToolTipText(), QString::fromLatin1(date_tip));
        QCOMPARE(options.chk_moon.ToolTipText(),
                 QStringLiteral(" Click to turn on or off the plotting of the line representing the moon"));
        QCOMPARE(options.cmd_clear.ToolTipText(),
                 QStringLiteral(" Click to clear all spirograph lines and dots from the main window"));
        // Off again: the listed controls are all empty, and the window stays hidden.
        choose(f, f.mnu_help, f.mnu_tooltip);
        for (const QString& t : {options.btn_start.ToolTipText(), options.Label1.ToolTipText(),
                                 options.Label2.ToolTipText(), options.lbl_date.ToolTipText(),
                                 options.chk_sun.ToolTipText(), options.txt_line_weight.ToolTipText()})
            QCOMPARE(t, QString());
        QVERIFY(!options.Visible());
    }

    void resting_the_pointer_shows_the_tooltip_of_a_control_or_a_label()
    {
        frmSolar& f = start_main_window();
        // Centre of an item divided by 15 and floored. For example, Left 1500 and Width 600 give x
        // = (1500 + 300) / 15 = 120.
        const auto at = [](const forms::Item& i) {
            return QPoint(qFloor((i.Left() + i.Width() / 2) / 15), qFloor((i.Top() + i.Height() / 2) / 15));
        };
        // The speed label shows the same text as `txt_step`, since both were given `speed`.
        QCOMPARE(hover(f.client(), at(f.lbl_speed)), f.txt_step.ToolTipText());
        QCOMPARE(hover(f.btn_hide, f.btn_hide.rect().center()), f.btn_hide.ToolTipText());
        // A body label has none, nor has the window.
        QCOMPARE(hover(f.client(), at(f.lbl_mars)), QString());
        // Triggering the action directly switches tooltips off, the same as choosing the menu
        // item.
        f.mnu_tooltip.action()->trigger();
        QCOMPARE(hover(f.client(), at(f.lbl_speed)), QString());
        QCOMPARE(hover(f.btn_hide, f.btn_hide.rect().center()), QString());
    }

    void the_stored_setting_is_read_at_start_data()
    {
        // Only an exact "On", no stored value, or "<No Value>" counts as on. Lower-case "on",
        // empty and damaged values all count as off.
        QTest::addColumn<QString>("value");  // "(missing)": none stored
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << "(missing)" << true;
        QTest::newRow("On") << "On" << true;
        QTest::newRow("Off") << "Off" << false;
        QTest::newRow("lower case on") << "on" << false;
        QTest::newRow("damaged") << "O\u00ffn\u0001" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("the missing marker itself") << "<No Value>" << true;
    }
    void the_stored_setting_is_read_at_start()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        // The "missing" row writes nothing, so the start finds no stored value.
        if (value != QLatin1String("(missing)")) platform::SaveSetting(app, section, key, value);
        frmSolar& f = start_main_window();
        QCOMPARE(f.mnu_tooltip.Checked(), on);
        // `btn_test` stands for the whole switch: its tooltip is empty exactly when the switch is
        // off.
        QCOMPARE(f.btn_test.ToolTipText().isEmpty(), !on);
        // Stored back at once, in its proper form.
        QCOMPARE(stored(), on ? QStringLiteral("On") : QStringLiteral("Off"));
    }

    void the_choice_survives_a_restart()
    {
        frmSolar& f = start_main_window();
        choose(f, f.mnu_help, f.mnu_tooltip);
        // "Off" stored by the first run is read by the second, so tooltips stay off across the
        // restart.
        frmSolar& again = restart();
        QVERIFY(!again.mnu_tooltip.Checked());
        expect_tips(false);
        choose(again, again.mnu_help, again.mnu_tooltip);
        // Switching back on is likewise kept across a second restart.
        QVERIFY(restart().mnu_tooltip.Checked());
        expect_tips(true);
    }

    // A folder where the store's file should be: nothing can be read or
    // written. A choice that the next start would not show is told, once.
    void a_store_that_cannot_be_read_or_written_leaves_the_default()
    {
        // A directory now sits at the store's file path, so the settings file can be neither read
        // nor written.
        QDir(program->settings_folder.path()).mkpath(QStringLiteral("Orvantis/Orvantis.conf"));
        // This write cannot land, so the start below still shows the default of on.
        platform::SaveSetting(app, section, key, QStringLiteral("Off"));
        frmSolar& f = start_main_window();
        QVERIFY(f.mnu_tooltip.Checked());
        expect_tips(true);
        // Tooltips on is what the next start shows: nothing to tell.
        QVERIFY(program->messages.messages.empty());
        // The switch still works for this run.
        choose(f, f.mnu_help, f.mnu_tooltip);
        expect_tips(false);
        const auto prompts = [this] { return program->messages.prompts(); };
        // Turning off a choice that cannot be saved brings exactly one prompt naming the settings
        // file.
        QCOMPARE(prompts().size(), std::size_t(1));
        QVERIFY2(prompts()[0].startsWith(QStringLiteral("The choice \"Show ToolTip Help Windows\" cannot be saved to ")),
                 qPrintable(prompts()[0]));
        QVERIFY(prompts()[0].contains(QStringLiteral("Orvantis.conf")));
        QVERIFY(prompts()[0].endsWith(QStringLiteral("the next start shows tooltips on.")));
        // Switching on and then off again adds no second prompt: the loss is told once.
        choose(f, f.mnu_help, f.mnu_tooltip);
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(prompts().size(), std::size_t(1));
        // Writable again: the choice is saved, and nothing is said.
        QVERIFY(QDir(program->settings_folder.filePath(QStringLiteral("Orvantis/Orvantis.conf"))).removeRecursively());
        // With the directory gone, switching on writes a real file holding "On", and no prompt is
        // added.
        choose(f, f.mnu_help, f.mnu_tooltip);
        QCOMPARE(stored(), QStringLiteral("On"));
        QCOMPARE(prompts().size(), std::size_t(1));
        // Unwritable after that save: the next lost choice is told again.
        QVERIFY(QFile::remove(program->settings_folder.filePath(QStringLiteral("Orvantis/Orvantis.conf"))));
        QDir(program->settings_folder.path()).mkpath(QStringLiteral("Orvantis/Orvantis.conf"));
        choose(f, f.mnu_help, f.mnu_tooltip);
        expect_tips(false);
        // Because a save succeeded in between, this lost choice is told again, making the second
        // prompt.
        QCOMPARE(prompts().size(), std::size_t(2));
        QVERIFY(prompts()[1].endsWith(QStringLiteral("the next start shows tooltips on.")));
        // The unreadable store at start leaves the default, so tooltips are on again.
        QVERIFY(restart().mnu_tooltip.Checked());
    }
};

// `QTEST_MAIN` supplies `main`. The moc include is needed because `Q_OBJECT` is declared in this
// `.cpp` file.
QTEST_MAIN(TestTooltips)
#include "test_tooltips.moc"
