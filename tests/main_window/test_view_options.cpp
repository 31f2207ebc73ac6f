// The "&Options" menu's view options and the double-clicks on the body pictures.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_solar.h"
#include "shared/body_table.h"
#include "support/main_window.h"
#include "support/warnings.h"

#include <QApplication>
#include <QtTest>

using test_support::centre_of;
using test_support::Program;
using test_support::start_main_window;

// Each test gets a fresh Program from init and drops it in cleanup, so installed pictures, menu
// state and recorded messages never carry from one test into the next.
class TestViewOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Ctrl shortcuts sent by press only act on an active window, so this waits for activation; a
    // timeout only warns, leaving the checks that follow to report the failure.
    frmSolar& start_active()
    {
        frmSolar& f = start_main_window();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        return f;
    }

    // Ctrl plus the key is the menu shortcut; processing events afterwards lets the menu handler
    // run before the caller checks the result.
    static void press(frmSolar& f, Qt::Key key)
    {
        QTest::keyClick(&f, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // centre_of gives twips, 15 to a pixel; flooring picks the pixel holding the centre. A centre
    // at 1507, 982 twips gives 100.47, 65.47 and so the point 100, 65.
    static QPoint pixel_at_centre(const forms::Item& i)
    {
        const QPointF c = centre_of(i) / 15;
        return {qFloor(c.x()), qFloor(c.y())};
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void earth_center_turns_the_orbits_off_and_greys_their_entry()
    {
        frmSolar& f = start_active();
        for (forms::MenuItem* m : {&f.mnu_labels, &f.mnu_images, &f.mnu_moon_phase, &f.mnu_ec})
            QVERIFY(m->Enabled());
        // Orbits start checked, so the checks after Ctrl-E show that the Earth-centred view
        // unchecks and greys them.
        QVERIFY(f.mnu_orbits.Checked());
        press(f, Qt::Key_E);
        QVERIFY(f.mnu_ec.Checked());
        QVERIFY(!f.mnu_orbits.Checked());
        QVERIFY(!f.mnu_orbits.Enabled());
        // Entries of orbit may be null and are skipped.
        for (const forms::Shape* o : f.orbit)
            if (o) QVERIFY(!o->Visible());
        QCOMPARE(centre_of(f.Earth), QPointF(f.center_x, f.center_y));
        press(f, Qt::Key_O);  // greyed: nothing happens
        QVERIFY(!f.mnu_orbits.Checked());
        press(f, Qt::Key_E);
        QVERIFY(!f.mnu_ec.Checked());
        // Leaving the Earth-centred view puts the Sun back at the centre and enables the orbits
        // entry, but leaves it unchecked until the user presses it again.
        QCOMPARE(centre_of(f.Sun), QPointF(f.center_x, f.center_y));
        QVERIFY(f.mnu_orbits.Enabled());
        QVERIFY(!f.mnu_orbits.Checked());
        press(f, Qt::Key_O);
        QVERIFY(f.mnu_orbits.Checked());
        QVERIFY(f.Earth_Orbit.Visible());

        // Turned on again, an orbit exactly as wide as the window shows; 15 twips wider, it stays hidden.
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        // Focus and select-all make the typed scale replace the box's text; Return then applies
        // it.
        f.txt_scale.setFocus(Qt::MouseFocusReason);
        f.txt_scale.selectAll();
        QTest::keyClicks(&f.txt_scale, QStringLiteral("1400000"));
        QTest::keyClick(&f.txt_scale, Qt::Key_Return);
        QVERIFY(f.Pluto_orbit.Width() > 8000);  // wider than the narrowest window
        for (const float wider : {0.0f, 15.0f}) {
            // The window is set to the orbit's width minus 0 or 15 twips, and two presses turn the
            // orbits off and on so their visibility is worked out again for that width. With an
            // orbit 9000 twips wide and 15, the window is 8985 and Pluto's orbit stays hidden,
            // while Neptune's narrower orbit still shows.
            f.setWidth(f.Pluto_orbit.Width() - wider);
            press(f, Qt::Key_O);
            press(f, Qt::Key_O);
            QVERIFY(f.mnu_orbits.Checked());
            QCOMPARE(f.Pluto_orbit.Width() - f.Width(), wider);
            QCOMPARE(f.Pluto_orbit.Visible(), wider == 0);
            QVERIFY(f.Neptune_orbit.Visible());
        }
    }

    void labels_come_and_go_together()
    {
        frmSolar& f = start_active();
        // lbl_sun plus the non-null entries of label must come to ten, so a label left out of the
        // list would fail the count.
        std::vector<const forms::Label*> labels{&f.lbl_sun};
        for (const forms::Label* l : f.label)
            if (l) labels.push_back(l);
        QCOMPARE(labels.size(), std::size_t(10));
        press(f, Qt::Key_L);
        QVERIFY(!f.mnu_labels.Checked());
        for (const forms::Label* l : labels) QVERIFY(!l->Visible());
        press(f, Qt::Key_L);
        for (const forms::Label* l : labels) QVERIFY(l->Visible());
    }

    void pictures_replace_the_discs_and_hide_the_alignment_finder()
    {
        // The pictures are installed before the main window opens, so turning images on has
        // pictures to show.
        test_support::install_body_pictures(*program);
        frmSolar& f = start_active();
        // Showing the finder takes the focus; the main window is activated again so that Ctrl-I
        // reaches it.
        frm_alignments& finder = forms::form<frm_alignments>();
        finder.Show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        press(f, Qt::Key_I);
        QVERIFY(f.mnu_images.Checked());
        QVERIFY(GENERAL::images_on);
        QVERIFY(!finder.Visible());
        for (int i = 0; i < body::count; ++i) {
            QVERIFY(f.picture[i]->Visible());
            QVERIFY(!f.picture[i]->Picture().isNull());
            QVERIFY(!f.disc[i]->Visible());
        }
        QVERIFY(f.img_Sun.Visible() && !f.Sun.Visible());
        QVERIFY(f.mnu_sun_image.Enabled());
        // Laid out by the picture layout: Saturn's picture is the larger one.
        QVERIFY(f.img_saturn.Width() > f.Saturn.Width());
        f.mnu_sun_image.action()->trigger();
        QVERIFY(!f.mnu_sun_image.Checked());
        QVERIFY(!f.img_Sun.Visible() && f.Sun.Visible());
        // The Sun picture is turned back on before images go off, which is why its entry is still
        // checked while greyed below.
        f.mnu_sun_image.action()->trigger();
        press(f, Qt::Key_I);
        QVERIFY(!GENERAL::images_on);
        for (int i = 0; i < body::count; ++i) QVERIFY(!f.picture[i]->Visible() && f.disc[i]->Visible());
        QVERIFY(!f.img_Sun.Visible() && f.Sun.Visible());
        QVERIFY(!f.mnu_sun_image.Enabled());
        QVERIFY(f.mnu_sun_image.Checked());
        // Earth-centred pictures, then back.
        press(f, Qt::Key_I);
        press(f, Qt::Key_E);
        QCOMPARE(centre_of(f.img_earth), QPointF(f.center_x, f.center_y));
        QVERIFY(f.img_Sun.Visible());
        QVERIFY(program->messages.messages.empty());
    }

    void sun_picture_double_click_shows_the_disc_in_its_place()
    {
        test_support::install_body_pictures(*program);
        frmSolar& f = start_active();
        // The click handler is called directly, turning images on without a shortcut.
        f.mnu_images_Click();
        // The picture's rectangle is kept so the disc can be checked to take exactly its place.
        const QRectF picture(f.img_Sun.Left(), f.img_Sun.Top(), f.img_Sun.Width(), f.img_Sun.Height());
        // The double-click goes to the client area at the pixel under the picture's centre.
        QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, pixel_at_centre(f.img_Sun));
        QVERIFY(!f.img_Sun.Visible());
        QVERIFY(f.Sun.Visible());
        QCOMPARE(QRectF(f.Sun.Left(), f.Sun.Top(), f.Sun.Width(), f.Sun.Height()), picture);
        QVERIFY(!f.mnu_sun_image.Checked());
        // The next layout keeps the disc, now that the Sun picture is off.
        f.reinit_current_mode();
        QVERIFY(!f.img_Sun.Visible() && f.Sun.Visible());
    }

    void earth_picture_double_click_shows_the_earth_and_other_pictures_do_nothing()
    {
        test_support::install_body_pictures(*program);
        frmSolar& f = start_active();
        f.mnu_images_Click();
        // Windows open before the click on Jupiter are recorded, so any window it creates can be
        // found and must be hidden.
        const QWidgetList before = QApplication::topLevelWidgets();
        QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, pixel_at_centre(f.img_jupiter));
        QVERIFY(GENERAL::info_body.isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w)) QVERIFY(!w->isVisible());
        QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, pixel_at_centre(f.img_earth));
        QCOMPARE(GENERAL::info_body, QStringLiteral("Earth"));
        // The Earth's information shows, and the request left no notice or hourglass behind.
        const frm_info* info = forms::loaded<frm_info>();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->Caption(), QStringLiteral("Information about Earth"));
        // The request must leave no loading notice showing and the default mouse pointer restored.
        QVERIFY(!f.lbl_loading_images.Visible());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
        QVERIFY(f.mnu_sun_image.Checked() && f.img_Sun.Visible());
    }

    void moon_phase_places_the_discs_once_and_shows_its_frame()
    {
        test_support::install_body_pictures(*program);
        frmSolar& f = start_active();
        f.mnu_images_Click();
        // Images on and the Earth-centred view come before the moon phase, so the discs are hidden
        // and stand apart from the pictures.
        f.mnu_ec_Click();
        const QPointF mars_picture = centre_of(f.img_mars);
        press(f, Qt::Key_M);
        QVERIFY(f.frame_Moon_Phase.Visible());
        QVERIFY(!f.Picture1.Picture().isNull());
        // The pictures stay; the hidden discs went to their places around the Sun.
        QCOMPARE(centre_of(f.img_mars), mars_picture);
        QVERIFY(!f.Mars.Visible());
        QCOMPARE(centre_of(f.Mars), mars_picture);
        press(f, Qt::Key_M);
        QVERIFY(!f.frame_Moon_Phase.Visible());
    }
};

QTEST_MAIN(TestViewOptions)
#include "test_view_options.moc"
