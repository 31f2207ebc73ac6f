// Hiding the control panel, "Clear &Window" and "Restore &Defaults".

#include "analysis/frm_alignments.h"
#include "info_print/frm_info.h"
#include "main_window/frm_color.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "main_window/panel_driver.h"
#include "orrery/orbital_model.h"
#include "platform/color_dialog.h"
#include "platform/settings.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QDate>
#include <QtTest>

using namespace test_support;

namespace {

// Reads the stored tooltip setting back from the platform settings under the keys "Orvantis",
// "Settings" and "Tooltiptext", so a test can check what Restore Defaults saved, not just what the
// menu shows.
QString stored_tooltip_setting()
{
    return platform::GetSetting(QStringLiteral("Orvantis"), QStringLiteral("Settings"), QStringLiteral("Tooltiptext"));
}

}  // namespace

// Menu command tests: each slot starts the main window on its own Program, drives it through its
// menus, shortcuts and buttons, then checks the controls, globals and drawing that result.
class TestMenuCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // The ten less used controls.
    static std::vector<bool> panel_shown(frmSolar& f)
    {
        // The order is fixed, so comparing the result with a vector of ten trues or ten falses
        // checks every one of these controls in a single comparison.
        return {f.lbl_min_dia.Visible(), f.txt_min_dia.Visible(), f.lbl_speed.Visible(),  f.txt_step.Visible(),
                f.Frame_scales.Visible(), f.btn_moons.Visible(),  f.txt_angle.Visible(),  f.Vscroll_Angle.Visible(),
                f.txt_rotation.Visible(), f.Hscroll_Rotation.Visible()};
    }

    // Sends Ctrl plus the key, which reaches the menu item's shortcut, then processes pending
    // events so the command's handler has finished before the caller checks anything.
    static void press(frmSolar& f, Qt::Key key)
    {
        QTest::keyClick(&f, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // Copies the eleven body pictures from the application's directory into the program folder;
    // QFile::copy does not overwrite, so a name already present there fails the check.
    void install_body_pictures()
    {
        for (const char* body : {"sun", "mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune",
                                 "pluto", "luna"}) {
            const QString name = QString::fromLatin1(body) + QStringLiteral(".gif");
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                                program->folder.filePath(name)));
        }
    }

private slots:
    // Each test function gets a Program of its own, released again in cleanup.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // The panel is hidden with one control and shown with the other, in both orders, and both
    // captions must follow each time; the expected capitals differ from step to step, so each
    // comparison pins the exact text that path sets.
    void hiding_the_panel_by_button_and_menu_in_both_orders()
    {
        frmSolar& f = start_main_window();
        // Ten entries each, matching the ten values panel_shown returns.
        const std::vector<bool> all_shown(10, true), all_hidden(10, false);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Hide Controls"));
        QCOMPARE(f.mnu_controls.Caption(), QStringLiteral("&Hide Controls"));

        // Button hides, menu shows.
        QTest::mouseClick(&f.btn_hide, Qt::LeftButton);
        QCOMPARE(panel_shown(f), all_hidden);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Show controls"));
        QCOMPARE(f.mnu_controls.Caption(), QStringLiteral("&Show controls"));
        // The date, Today, Start, Help and the button itself stay.
        for (QWidget* w : std::initializer_list<QWidget*>{&f.HScroll1, &f.Text1, &f.btn_Now, &f.btn_hide, &f.cmd_help,
                                                          &f.btn_test})
            QVERIFY(w->isVisible());
        QVERIFY(f.lbl_date.Visible());
        // Opens the View menu and picks the controls item, the same command as the button.
        choose(f, f.mnu_view, f.mnu_controls);
        QCOMPARE(panel_shown(f), all_shown);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Hide Controls"));
        QCOMPARE(f.mnu_controls.Caption(), QStringLiteral("&Hide controls"));

        // Menu (by its shortcut) hides, button shows.
        press(f, Qt::Key_H);
        QCOMPARE(panel_shown(f), all_hidden);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Show Controls"));
        QCOMPARE(f.mnu_controls.Caption(), QStringLiteral("&Show controls"));
        QTest::mouseClick(&f.btn_hide, Qt::LeftButton);
        QCOMPARE(panel_shown(f), all_shown);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Hide controls"));
        QCOMPARE(f.mnu_controls.Caption(), QStringLiteral("&Hide controls"));
        // Checks the QAction behind the menu item as well, so its displayed text agrees with the
        // item's Caption.
        QCOMPARE(f.mnu_controls.action()->text(), QStringLiteral("&Hide controls"));
    }

    void clear_window_clears_lines_and_dots_but_no_body()
    {
        frmSolar& f = start_main_window();
        // The Sun's centre in pixels: left plus half the width, divided by 15 and floored; for
        // example Left 3000 and Width 300 give 3150, which becomes pixel 210.
        const QPoint sun(qFloor((f.Sun.Left() + f.Sun.Width() / 2) / 15), qFloor((f.Sun.Top() + f.Sun.Height() / 2) / 15));
        // A line across the window's left part, where no body stands, and a dot.
        f.client().setDrawWidth(3);
        // At 15 units a pixel this line lies at x 30 and runs from y 100 to 300, covering the
        // pixel (30, 200) checked below.
        f.client().Line(450, 1500, 450, 4500, forms::rgb(255, 0, 0));
        // The dot at 900, 3000 lands on pixel (60, 200).
        f.client().PSet(900, 3000, forms::rgb(0, 255, 0));
        // These globals are given non-default values so the test can see that Clear Window puts
        // them back.
        GENERAL::print_with_controls = true;
        GENERAL::min_dia_clicks = 2;
        GENERAL::speed_clicks = 1;
        QImage before = f.client().grab().toImage();
        QCOMPARE(before.pixelColor(30, 200), QColor(255, 0, 0));
        QCOMPARE(before.pixelColor(60, 200), QColor(0, 255, 0));

        choose(f, f.mnu_view, f.mnu_clear);
        const QImage after = f.client().grab().toImage();
        const QColor back = forms::to_qcolor(f.BackColor());
        QCOMPARE(after.pixelColor(30, 200), back);
        QCOMPARE(after.pixelColor(60, 200), back);
        // Clearing must also drop the stored drawing, not just repaint over it.
        QVERIFY(!f.client().has_drawing());
        // The Sun is still drawn yellow after the clear, so bodies survive it.
        QCOMPARE(after.pixelColor(sun), QColor(255, 255, 0));
        for (const forms::Shape* d : f.disc) QVERIFY(d->Visible());
        QVERIFY(!GENERAL::print_with_controls);
        QCOMPARE(GENERAL::min_dia_clicks, 0);
        QCOMPARE(GENERAL::speed_clicks, 0);
    }

    void restore_defaults_from_a_changed_state()
    {
        install_body_pictures();
        // The recording dialogs hand out the colours in answers in order: the first to the
        // background change, the second to the alignment lines.
        platform::RecordingColorDialogs dialogs;
        frmSolar& f = start_main_window();
        // Taken before the changes, because Restore Defaults must bring the date back to today.
        const double today = orbital_model::date_to_day_number(QDate::currentDate());
        QVERIFY(f.mnu_tooltip.Checked());
        // The width from the first layout, compared again after the restore.
        const float first_mars_width = f.Mars.Width();

        f.setWindowState(2);
        // QTRY_COMPARE polls until the window reports the new state, since the change is not
        // applied at once.
        QTRY_COMPARE(f.WindowState(), 2);
        press(f, Qt::Key_E);  // Earth-centred
        press(f, Qt::Key_L);  // labels off
        press(f, Qt::Key_M);  // moon phase on
        for (forms::CheckBox* c : {&f.chk_to_scale, &f.chk_planets_to_scale, &f.chk_sun_to_scale, &f.chk_lock_scales})
            QTest::mouseClick(c, Qt::LeftButton);
        type_into(f.txt_scale, QStringLiteral("900000"));
        type_into(f.txt_min_dia, QStringLiteral("7"));
        type_into(f.txt_step, QStringLiteral("600"));
        type_into(f.txt_angle, QStringLiteral("30"));
        type_into(f.txt_rotation, QStringLiteral("45"));
        type_into(f.Text1, QStringLiteral("3/4/2001"));
        press(f, Qt::Key_I);  // pictures
        f.mnu_sun_image.action()->trigger();  // the Sun as a disc
        dialogs.answers = {forms::rgb(10, 20, 30), forms::rgb(1, 2, 3)};
        choose(f, f.mnu_view, f.mnu_color);
        frm_Color& selector = forms::form<frm_Color>();
        QVERIFY(QTest::qWaitForWindowActive(&selector));
        QTest::mouseClick(&selector.Btn_change_color, Qt::LeftButton);  // on "Background"
        QCOMPARE(f.BackColor(), forms::rgb(10, 20, 30));
        // Replaces the combo box text so that the second Change click applies to the alignment
        // lines.
        selector.cmb_object.lineEdit()->selectAll();
        QTest::keyClicks(selector.cmb_object.lineEdit(), QStringLiteral("Alignment Lines"));
        QTest::mouseClick(&selector.Btn_change_color, Qt::LeftButton);
        QCOMPARE(GENERAL::alignment_color, forms::rgb(1, 2, 3));
        // The finder and the Saturn info form are opened so that the restore has windows to close.
        forms::form<frm_alignments>().Show();
        f.mnu_info_saturn.action()->trigger();
        QVERIFY(forms::form<frm_info>().Visible());
        // Focus goes back to the main window so that the Ctrl+D below reaches its shortcut.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(!f.mnu_orbits.Checked());

        // Ctrl+D, Restore Defaults.
        press(f, Qt::Key_D);

        QCOMPARE(f.WindowState(), 0);
        QCOMPARE(f.Width(), 8000.0f);
        QCOMPARE(f.Height(), 7300.0f);
        QVERIFY(!f.mnu_ec.Checked());
        QVERIFY(!f.mnu_orbits.Checked());
        QVERIFY(f.mnu_labels.Checked() && f.lbl_mars.Visible());
        QVERIFY(!f.mnu_moon_phase.Checked() && !f.frame_Moon_Phase.Visible());
        for (forms::CheckBox* c : {&f.chk_to_scale, &f.chk_planets_to_scale, &f.chk_sun_to_scale, &f.chk_lock_scales})
            QCOMPARE(c->Value(), 0);
        QCOMPARE(f.txt_scale.Text(), QStringLiteral("2000000"));
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("200"));
        QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("3"));
        QCOMPARE(f.txt_step.Text(), QStringLiteral("100"));
        QCOMPARE(f.Vscroll_Angle.Value(), 90);
        QCOMPARE(f.txt_angle.Text(), QStringLiteral("90"));
        QCOMPARE(f.Hscroll_Rotation.Value(), 180);
        QCOMPARE(f.txt_rotation.Text(), QStringLiteral("180"));
        QCOMPARE(f.rotation, std::int16_t(180));
        QVERIFY(f.mnu_sun_image.Checked());
        QVERIFY(!f.mnu_images.Checked() && !GENERAL::images_on);
        for (const forms::Shape* d : f.disc) QVERIFY(d->Visible());
        QVERIFY(f.Sun.Visible() && !f.img_Sun.Visible());
        QCOMPARE(f.BackColor(), GENERAL::default_colors[11]);
        QCOMPARE(GENERAL::alignment_color, forms::rgb(255, 0, 0));
        // The finder was closed; the redraw of today loaded it again, hidden.
        QVERIFY(!forms::form<frm_alignments>().Visible());
        // The info form stays loaded after the restore, only hidden, so the pointer is used
        // directly.
        QVERIFY(!forms::loaded<frm_info>()->Visible());
        QVERIFY(!f.mnu_tooltip.Checked());
        QVERIFY(f.Text1.ToolTipText().isEmpty());
        // The tooltip choice is written to the settings as "Off", not only unchecked.
        QCOMPARE(stored_tooltip_setting(), QStringLiteral("Off"));
        QCOMPARE(GENERAL::day_number, today);
        QCOMPARE(f.HScroll1.Value(), int(today));
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(today));
        // The first view's layout: the Sun in the middle, the first units.
        QCOMPARE(f.sun_x, f.center_x);
        QCOMPARE(f.Mars.Width(), first_mars_width);
        QVERIFY(program->messages.messages.empty());
    }

    // Restore Defaults started from spirograph mode must turn it off and give the normal view
    // back.
    void restore_defaults_leaves_spirograph_mode()
    {
        frmSolar& f = start_main_window();
        choose(f, f.mnu_options, f.mnu_spiro);
        QVERIFY(f.mnu_spiro.Checked());
        press(f, Qt::Key_D);
        QVERIFY(!f.mnu_spiro.Checked());
        QVERIFY(!f.mnu_ec.Checked());
        QVERIFY(!f.mnu_orbits.Checked());
        QVERIFY(f.mnu_labels.Checked() && f.lbl_mars.Visible());
        for (const forms::Shape* d : f.disc) QVERIFY(d->Visible());
        QCOMPARE(f.sun_x, f.center_x);
        // Automatic redraw on the drawing area is expected on after leaving spirograph mode.
        QVERIFY(f.client().AutoRedraw());
    }

    void restore_defaults_stops_a_running_motion()
    {
        frmSolar& f = start_main_window();
        const double today = orbital_model::date_to_day_number(QDate::currentDate());
        // Starting at day 100 makes the return to today visible.
        f.HScroll1.setValue(100);
        press(f, Qt::Key_O);  // orbits go off; the restore leaves them off too
        bool restored = false;
        {
            // The watch calls back on each pass; on the third, Ctrl+D is queued as a user action,
            // so the restore arrives while the loop runs.
            MotionWatch watch(f, [&](int pass, int) {
                if (pass == 3) queue_user_action([&] {
                    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
                    restored = true;
                });
            });
            QTest::mouseClick(&f.btn_test, Qt::LeftButton);  // returns when the loop has ended
        }
        // Shows that the queued restore ran inside the loop before the Start click returned.
        QVERIFY(restored);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        QCOMPARE(f.HScroll1.Value(), int(today));
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(today));
    }
};

// Creates the application and runs each private slot in turn; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMenuCommands)
#include "test_menu_commands.moc"
