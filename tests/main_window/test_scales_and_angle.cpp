/*
 * Qt Test cases that drive the main solar window's scale boxes, zoom buttons, minimum diameter,
 * view angle and rotation with simulated clicks and typing. Each case then checks the boxes' text,
 * the drawn sizes and positions, and the messages raised. Every case gets a fresh Program in init
 * and loses it in cleanup, so the message list starts empty each time; start_main_window supplies
 * the frmSolar under test. Each `_data` function feeds rows, by matching name, to the case of the
 * same stem.
 */
#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "main_window/panel_driver.h"
#include "shared/body_table.h"
#include "support/program.h"
#include "support/views.h"
#include "support/warnings.h"

#include <QtTest>
#include <cmath>
#include <map>

using namespace test_support;

namespace {

// Prompts the scale boxes raise below 50 and above 10,000,000; panel_boxes_keep_their_limits
// compares them with the recorded messages.
const QString too_small = QStringLiteral("Scale factor should be no less than 50");
const QString too_large = QStringLiteral("Scale factor should be no more than 10,000,000");

// Clicks the button `times` times and records the box's text after each click, so a whole run of
// zoom steps compares in one QCOMPARE; zero or fewer clicks give an empty list.
QStringList click(forms::Button& button, forms::TextBox& box, int times)
{
    QStringList seen;
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(&button, Qt::LeftButton);
        seen << box.Text();
    }
    return seen;
}

}  // namespace

class TestScalesAndAngle : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    // Qt Test calls init before and cleanup after every test function, so no case sees another's
    // windows or messages.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void zoom_steps_and_limits()
    {
        frmSolar& f = start_main_window();
        QVERIFY(!f.btn_Planets_Zoom_In.Enabled());
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        QVERIFY(f.btn_Planets_Zoom_In.Enabled() && f.txt_planets_scale.Enabled());
        // Each click takes about nine tenths of the shown value, rounded: 162 × 0.9 = 145.8 shows
        // 146, and 56 × 0.9 = 50.4 shows 50. At 50 the floor holds, so the last click repeats 50.
        QCOMPARE(click(f.btn_Planets_Zoom_In, f.txt_planets_scale, 14),
                 QStringList({"180", "162", "146", "131", "118", "106", "95", "86", "77", "69", "62", "56", "50", "50"}));
        // The bodies are drawn to the scale in the box.
        QCOMPARE(f.Jupiter.Width(), float(142800.0 / 50));
        f.txt_planets_scale.setText(QStringLiteral("10000000"));
        // At the upper limit, zooming out leaves the text as it is instead of passing 10,000,000.
        QCOMPARE(click(f.btn_Planets_Zoom_Out, f.txt_planets_scale, 1), QStringList({"10000000"}));

        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        // From the orbit scale of 2,000,000: 2,000,000 × 0.9 = 1,800,000, then 1,620,000, then
        // 1,458,000, which orbit_scale also holds.
        QCOMPARE(click(f.btn_Zoom_In, f.txt_scale, 3), QStringList({"1800000", "1620000", "1458000"}));
        QCOMPARE(f.orbit_scale, 1458000.0f);
        f.txt_scale.setText(QStringLiteral("2000000"));
        // Zoom out divides by 0.9 and rounds: 2,000,000 / 0.9 = 2,222,222.2 shows 2222222, and
        // 2,222,222 / 0.9 = 2,469,135.6 shows 2469136.
        QCOMPARE(click(f.btn_Zoom_Out, f.txt_scale, 3), QStringList({"2222222", "2469136", "2743484"}));
        f.txt_scale.setText(QStringLiteral("52"));
        QCOMPARE(click(f.btn_Zoom_In, f.txt_scale, 1), QStringList({"50"}));
        QVERIFY(program->messages.messages.empty());
    }

    void zooming_hides_orbits_wider_than_the_window_and_shows_them_again()
    {
        frmSolar& f = start_main_window();
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QVERIFY(f.Pluto_orbit.Visible());  // 5908 twips wide at 2,000,000
        // Three steps take the scale from 2,000,000 to 1,458,000, enlarging every orbit by 1 /
        // 0.729.
        click(f.btn_Zoom_In, f.txt_scale, 3);
        QVERIFY(f.Pluto_orbit.Width() > f.Width());
        QVERIFY(!f.Pluto_orbit.Visible());
        QVERIFY(f.Neptune_orbit.Visible());
        // The Orbits menu stays checked while one orbit is hidden for width; the two are kept
        // apart.
        QVERIFY(f.mnu_orbits.Checked());
        click(f.btn_Zoom_Out, f.txt_scale, 1);
        QVERIFY(f.Pluto_orbit.Visible());
        // With the orbits off, zooming out shows none.
        f.mnu_orbits.action()->trigger();
        click(f.btn_Zoom_Out, f.txt_scale, 1);
        // Null entries in the orbit array are skipped.
        for (forms::Shape* o : f.orbit)
            if (o) QVERIFY(!o->Visible());
    }

    // The four zoom buttons side by side, with the scales locked: the factor,
    // the copy into the other box, and what each does to the orbit ellipses
    // around the window's width. Pluto's orbit is first wider than the window
    // and still shown (a scale typed in hides nothing), then narrower and hidden
    // (as ticking "Orbits to Scale" at a closer scale left it).
    void each_zoom_button_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("scale");       // both boxes, from 1000000
        QTest::addColumn<bool>("wide_shown");     // Pluto wider than the window, shown before
        QTest::addColumn<bool>("narrow_shown");   // Pluto narrower than the window, hidden before
        // 1,000,000 × 0.9 = 900,000; the zoom-out rows give 1,000,000 / 0.9 = 1,111,111.1, shown
        // as 1111111.
        QTest::newRow("Zoom  In ") << "btn_Zoom_In" << "900000" << false << true;  // orbits off and on again
        QTest::newRow("Zoom Out") << "btn_Zoom_Out" << "1111111" << true << true;
        // The planets' zoom-in reaches the same text as Zoom In through the lock, but leaves the
        // hidden Pluto orbit hidden where Zoom In shows it.
        QTest::newRow("Larger") << "btn_Planets_Zoom_In" << "900000" << false << false;
        QTest::newRow("Smaller") << "btn_Planets_Zoom_Out" << "1111111" << true << true;
    }
    void each_zoom_button()
    {
        QFETCH(QString, button);
        QFETCH(QString, scale);
        QFETCH(bool, wide_shown);
        QFETCH(bool, narrow_shown);
        frmSolar& f = start_main_window();
        // Rows name the button as text; at() throws std::out_of_range on an unknown name, so a
        // mistyped row fails rather than reading a null pointer.
        const std::map<QString, forms::Button*> buttons = {{"btn_Zoom_In", &f.btn_Zoom_In},
                                                            {"btn_Zoom_Out", &f.btn_Zoom_Out},
                                                            {"btn_Planets_Zoom_In", &f.btn_Planets_Zoom_In},
                                                            {"btn_Planets_Zoom_Out", &f.btn_Planets_Zoom_Out}};
        forms::Button& b = *buttons.at(button);
        // Both to-scale boxes are ticked before the lock, so the lock has two enabled boxes to
        // keep equal.
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_lock_scales, Qt::LeftButton);

        type_into(f.txt_scale, QStringLiteral("1000000"));
        // Precondition: at 1,000,000 Pluto's orbit is wider than the window yet still shown, since
        // a typed scale hides nothing.
        QVERIFY(f.Pluto_orbit.Width() > f.Width() && f.Pluto_orbit.Visible());
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(f.txt_scale.Text(), scale);
        QCOMPARE(f.txt_planets_scale.Text(), scale);
        QVERIFY(f.Pluto_orbit.Width() > f.Width());
        QCOMPARE(f.Pluto_orbit.Visible(), wide_shown);

        type_into(f.txt_scale, QStringLiteral("1000000"));
        // Unticking and ticking again lays out at 1,000,000 and hides Pluto's orbit. Typing
        // 2,000,000 next makes it narrower than the window while leaving it hidden.
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);  // hides the orbits wider than the window
        type_into(f.txt_scale, QStringLiteral("2000000"));
        QVERIFY(f.Pluto_orbit.Width() < f.Width() && !f.Pluto_orbit.Visible());
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(f.Pluto_orbit.Width() < f.Width());
        QCOMPARE(f.Pluto_orbit.Visible(), narrow_shown);
        QVERIFY(program->messages.messages.empty());
    }

    void locked_scales_hold_the_same_text()
    {
        frmSolar& f = start_main_window();
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_lock_scales, Qt::LeftButton);
        // Ticking the lock copies the orbit box's 2,000,000 into the planets box, not the other
        // way round.
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("2000000"));  // the orbit scale wins
        QTest::mouseClick(&f.btn_Zoom_Out, Qt::LeftButton);
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("2222222"));
        // 2,222,222 × 0.9 = 1,999,999.8 rounds to 2000000, and the lock copies that back into the
        // orbit box.
        QTest::mouseClick(&f.btn_Planets_Zoom_In, Qt::LeftButton);
        QCOMPARE(f.txt_scale.Text(), QStringLiteral("2000000"));
        type_into(f.txt_planets_scale, QStringLiteral("5000"));
        QCOMPARE(f.txt_scale.Text(), QStringLiteral("5000"));
        // A value typed into the planets box reaches orbit_scale through the lock as well.
        QCOMPARE(f.orbit_scale, 5000.0f);
        // Unlocked, the boxes go their own ways.
        QTest::mouseClick(&f.chk_lock_scales, Qt::LeftButton);
        type_into(f.txt_scale, QStringLiteral("7000"));
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("5000"));
    }

    // The range ends of the panel's boxes: what each takes and what it refuses,
    // on Enter and on leaving the box.
    void panel_boxes_keep_their_limits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // Both scale boxes get the same four rows. Text that is not a number is treated like zero:
        // too_small is raised and 50 kept.
        for (const char* box : {"orbits", "planets"}) {
            QTest::addRow("%s: zero", box) << box << "0" << too_small << "50";
            QTest::addRow("%s: not a number", box) << box << "big" << too_small << "50";
            // The scale boxes clamp to the nearer end. The minimum-diameter rows below revert to 3
            // and the speed rows to 10000 whichever end is passed.
            QTest::addRow("%s: above", box) << box << "10000001" << too_large << "10000000";
            QTest::addRow("%s: limit", box) << box << "50" << QString() << "50";
        }
        const QString diameter = QStringLiteral("Minimum diameter must be between 1 and 100.");
        QTest::newRow("minimum: below") << "minimum" << "0" << diameter << "3";
        QTest::newRow("minimum: 1, the bottom") << "minimum" << "1" << QString() << "1";
        QTest::newRow("minimum: 100, the top") << "minimum" << "100" << QString() << "100";
        QTest::newRow("minimum: above") << "minimum" << "101" << diameter << "3";
        const QString speed = QStringLiteral("Enter a speed between 0 and 10000");
        QTest::newRow("speed: below") << "speed" << "-1" << speed << "10000";
        QTest::newRow("speed: 0, the bottom") << "speed" << "0" << QString() << "0";
        QTest::newRow("speed: 10000, the top") << "speed" << "10000" << QString() << "10000";
        QTest::newRow("speed: above") << "speed" << "10001" << speed << "10000";
    }
    void panel_boxes_keep_their_limits()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        frmSolar& f = start_main_window();
        // setValue ticks the boxes directly, without a click.
        f.chk_to_scale.setValue(1);
        f.chk_planets_to_scale.setValue(1);
        // Every name but the first three falls through to txt_step, which the "speed" rows use.
        forms::TextBox& text_box = box == "orbits"    ? f.txt_scale
                                   : box == "planets" ? f.txt_planets_scale
                                   : box == "minimum" ? f.txt_min_dia
                                                      : f.txt_step;
        type_into(text_box, typed);
        // An expected message means exactly one prompt after Enter; an empty one means none.
        QCOMPARE(program->messages.prompts(), message.isEmpty() ? std::vector<QString>{} : std::vector{message});
        QCOMPARE(text_box.Text(), kept);
        // Leaving the box checks it the same way.
        type_into(text_box, typed, false);
        QTest::keyClick(&text_box, Qt::Key_Tab);
        // The failing rows end with two messages, one from Enter and one from leaving the box.
        QCOMPARE(program->messages.messages.size(), message.isEmpty() ? 0u : 2u);
        QCOMPARE(text_box.Text(), kept);
        if (box == "planets")  // raised to the minimum of 3 pixels
            QCOMPARE(f.Jupiter.Width(), float(std::max(142800.0 / kept.toDouble(), 45.0)));
        else if (box == "orbits")
            QCOMPARE(f.orbit_scale, kept.toFloat());
        else if (box == "minimum")  // Pluto to scale is 11.5 twips, below every minimum
            QCOMPARE(f.Pluto.Width(), kept.toFloat() * 15);
    }

    void minimum_diameter()
    {
        frmSolar& f = start_main_window();
        // 500 is out of range: one prompt, and the box goes back to 3.
        type_into(f.txt_min_dia, QStringLiteral("500"));
        QCOMPARE(program->messages.prompts(), std::vector<QString>{"Minimum diameter must be between 1 and 100."});
        QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("3"));
        type_into(f.txt_min_dia, QStringLiteral("0"));
        QCOMPARE(program->messages.messages.size(), 2u);
        type_into(f.txt_min_dia, QStringLiteral("40"));
        QCOMPARE(program->messages.messages.size(), 2u);
        // 40 is accepted without a message, and Enter lays it out even with the planets not to
        // scale: 40 × 15 = 600.
        QCOMPARE(f.Mercury.Width(), 600.0f);  // 40 pixels

        // Leaving the box checks the same range, and lays out only with the planets to scale.
        type_into(f.txt_min_dia, QStringLiteral("50"), false);
        QTest::keyClick(&f.txt_min_dia, Qt::Key_Tab);
        QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("50"));
        QCOMPARE(f.Mercury.Width(), 600.0f);
        f.chk_planets_to_scale.setValue(1);
        // Ticking planets to scale lays out the 50 that leaving the box accepted: 50 × 15 = 750.
        QCOMPARE(f.Mercury.Width(), 750.0f);
        QCOMPARE(program->messages.messages.size(), 2u);
        // Each value fails the 1..100 range: 1e400 exceeds a double, the 20-digit number is far
        // above, 500 is above and 0.5 is below. Each adds one message and puts back 3, so the 2
        // earlier messages become 6.
        for (const QString typed : {"1e400", "12345678901234567890", "500", "0.5"}) {
            type_into(f.txt_min_dia, typed, false);
            QTest::keyClick(&f.txt_min_dia, Qt::Key_Tab);
            QCOMPARE(program->messages.messages.back().prompt, QStringLiteral("Minimum diameter must be between 1 and 100."));
            QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("3"));
            QCOMPARE(f.Mercury.Width(), 45.0f);  // 3 pixels
        }
        QCOMPARE(program->messages.messages.size(), 6u);
    }

    void view_angle_is_clamped_data()
    {
        QTest::addColumn<int>("bar_before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("angle");
        // Typed angles clamp to 0..90, and the bar takes the rounded value.
        QTest::newRow("above") << 90 << "120" << 90 << "90" << 90.0f;
        QTest::newRow("below") << 90 << "-10" << 0 << "0" << 0.0f;
        QTest::newRow("rounded up") << 90 << "45.6" << 46 << "46" << 46.0f;
        // 45.4 rounds to 45, which the bar already holds, so the box keeps 45.4 and view_angle
        // keeps the unrounded 45.4.
        QTest::newRow("bar already there") << 45 << "45.4" << 45 << "45.4" << 45.4f;
        QTest::newRow("not a number") << 90 << "flat" << 0 << "0" << 0.0f;
    }
    void view_angle_is_clamped()
    {
        QFETCH(int, bar_before);
        QFETCH(QString, typed);
        QFETCH(int, bar);
        QFETCH(QString, shown);
        QFETCH(float, angle);
        frmSolar& f = start_main_window();
        f.Vscroll_Angle.setValue(bar_before);
        type_into(f.txt_angle, typed);
        QCOMPARE(f.Vscroll_Angle.Value(), bar);
        QCOMPARE(f.txt_angle.Text(), shown);
        QCOMPARE(f.view_angle, angle);
        // The orbits are laid out at that tilt.
        const double tilt = std::sin(angle * 0.0174532925);
        QVERIFY(std::abs(f.Earth_Orbit.Height() - f.Earth_Orbit.Width() * tilt) < 0.01);
        QVERIFY(program->messages.messages.empty());
    }

    void closing_while_a_typed_angle_is_laid_out_touches_nothing_more()
    {
        frmSolar& f = start_main_window();
        const int code = close_during_change_of(f, f.Vscroll_Angle,
                                                [&f] { type_into(f.txt_angle, QStringLiteral("30")); });
        QCOMPARE(code, 0);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        QVERIFY(forms::loaded<frm_alignments>() == nullptr);
    }

    // Rows come from add_view_rows; each row's view text decides which of the two menu handlers
    // run before the layout.
    void closing_while_a_layout_waits_touches_nothing_more_data() { add_view_rows(); }
    void closing_while_a_layout_waits_touches_nothing_more()
    {
        QFETCH(QString, view);
        frmSolar& f = start_main_window();
        if (view.contains(QLatin1Char('E'))) f.mnu_ec_Click();
        if (view.contains(QLatin1Char('I'))) f.mnu_images_Click();
        // The window is closed in the pending events that the layout lets run first.
        bool closed = false;
        // The observer runs when the layout processes pending events. The flag makes it close the
        // window only once, however often events are processed.
        forms::set_do_events_observer([&] {
            if (!closed) {
                closed = true;
                f.close();
            }
        });
        f.chk_sun_to_scale.setValue(1);
        // The observer is cleared so that later layouts and cases are unaffected.
        forms::set_do_events_observer({});
        QVERIFY(closed);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        QVERIFY(forms::loaded<frm_alignments>() == nullptr);
    }

    void rotation_is_clamped_and_rounded_half_to_even_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rotation");
        // Rotation clamps to 0..360. Halves round to even, so 44.5 gives 44 and 45.5 gives 46.
        QTest::newRow("above") << "400" << 360;
        QTest::newRow("below") << "-1" << 0;
        QTest::newRow("half down to even") << "44.5" << 44;
        QTest::newRow("half up to even") << "45.5" << 46;
        QTest::newRow("far above") << "100000" << 360;
    }
    void rotation_is_clamped_and_rounded_half_to_even()
    {
        QFETCH(QString, typed);
        QFETCH(int, rotation);
        frmSolar& f = start_main_window();
        type_into(f.txt_rotation, typed);
        QCOMPARE(int(f.rotation), rotation);
        QCOMPARE(f.Hscroll_Rotation.Value(), rotation);
        QCOMPARE(f.txt_rotation.Text(), QString::number(rotation));
        // Mars' longitude in degrees is its mean motion times the day number, plus its epoch
        // longitude and the rotation. Its centre must sit at sun_x plus orbit radius ×
        // cos(longitude), within 0.01.
        const double longitude = body_table[body::Mars].mean_motion * GENERAL::day_number +
                                 body_table[body::Mars].epoch_longitude + rotation;
        const double x = f.orbit_radius[body::Mars] * std::cos(longitude * 0.017453292);
        QVERIFY(std::abs(f.Mars.Left() + f.Mars.Width() / 2 - (f.sun_x + x)) < 0.01);
        QVERIFY(program->messages.messages.empty());
    }

    void scroll_bars_redraw_as_they_move()
    {
        frmSolar& f = start_main_window();
        // With the slider held down, each value change redraws at once: 30° gives an Earth orbit
        // half as high as it is wide, since sin 30° = 0.5.
        f.Vscroll_Angle.setSliderDown(true);
        f.Vscroll_Angle.setValue(30);
        QCOMPARE(f.txt_angle.Text(), QStringLiteral("30"));
        QVERIFY(std::abs(f.Earth_Orbit.Height() - f.Earth_Orbit.Width() / 2) < 0.01);
        f.Vscroll_Angle.setSliderDown(false);

        f.Hscroll_Rotation.setValue(0);
        const float left = f.Saturn.Left(), top = f.Saturn.Top();
        // A click 3 pixels from the bar's right end steps the rotation by one, from 0 to 1, and
        // moves Saturn.
        QTest::mouseClick(&f.Hscroll_Rotation, Qt::LeftButton, {},
                          QPoint(f.Hscroll_Rotation.width() - 3, f.Hscroll_Rotation.height() / 2));
        QCOMPARE(f.txt_rotation.Text(), QStringLiteral("1"));
        QVERIFY(f.Saturn.Left() != left);
        // A value typed into the box counts before the bar's own step.
        type_into(f.txt_rotation, QStringLiteral("200"), false);
        QTest::mouseClick(&f.Hscroll_Rotation, Qt::LeftButton, {},
                          QPoint(f.Hscroll_Rotation.width() - 3, f.Hscroll_Rotation.height() / 2));
        QCOMPARE(f.txt_rotation.Text(), QStringLiteral("201"));
        // A whole turn draws the same picture.
        f.Hscroll_Rotation.setValue(360);
        QVERIFY(std::abs(f.Saturn.Left() - left) < 0.01 && std::abs(f.Saturn.Top() - top) < 0.01);
    }
};

// QTEST_MAIN builds the application and runs every private slot of the class in order.
QTEST_MAIN(TestScalesAndAngle)
#include "test_scales_and_angle.moc"
