// Spirograph mode and its options window, driven from the menus and the
// options window's controls.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "support/calendar.h"
#include "support/design.h"
#include "support/side_window_tips.h"
#include "support/main_window.h"
#include "support/warnings.h"

#include <QtTest>

using namespace test_support;

namespace {

// The colour the Sun's trace dots are expected to take. The tests count it with pixels_of to
// measure how far the trail has grown, so a test unticks every other body that could paint a pixel
// this colour.
const QColor yellow(255, 255, 0);

// The pixel that holds the twip point (x, y) of the main window's drawing.
QPoint pixel_of(double x, double y) { return {qFloor(x / 15), qFloor(y / 15)}; }

// The grab renders the client area together with its child controls. A control lying over a point
// therefore hides any dot there, which is why the later checks ask childAt before trusting a
// pixel.
QImage drawing(frmSolar& f) { return f.client().grab().toImage(); }

// Pixels of the drawing in a colour.
int pixels_of(const QImage& img, const QColor& c)
{
    // Counts only exact colour matches, pixel by pixel. A shade blended at a dot's edge does not
    // count, so the result is a lower bound on the dots' area.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

// With no position given, QTest clicks at the widget's centre, which also gives a text box the
// focus.
void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

void type_and_enter(forms::TextBox& box, const QString& text)
{
    // The click gives the box the focus. Then select-all makes the typed text replace the old
    // contents rather than join them: typing "4" after "2" would otherwise leave "24". Return
    // commits the entry.
    click(box);
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

// A click on a scroll bar's right or left arrow: a day on or back.
void click_arrow(forms::ScrollBar& bar, bool right)
{
    // The points 3 pixels in from either end land on the bar's arrow buttons, at half its height.
    // A click well inside the bar would hit the trough instead and jump a page (see the
    // options-slider test).
    const QSize s = bar.size();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(right ? s.width() - 3 : 3, s.height() / 2));
}

// An arrow click on the main window's date bar moves one day, and in spirograph mode each such
// step draws one trace step.
void next_day(frmSolar& f) { click_arrow(f.HScroll1, true); }

}  // namespace

// Each test slot builds its own Program in init and drops it in cleanup. Message prompts checked
// through program->messages therefore belong to that test alone.
class TestSpirograph : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    static frmSolar& start()
    {
        // Keyboard shortcuts such as Ctrl+M are sent to the main window, so it has to be the
        // active window first.
        frmSolar& f = start_main_window();
        f.activateWindow();
        // A failed activation only warns. The test still runs and fails at the first check that
        // truly needs the focus.
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        return f;
    }

    // Triggering the menu action is the same as choosing the entry, so each call flips the mode on
    // or off.
    static void toggle_spirograph(frmSolar& f) { f.mnu_spiro.action()->trigger(); }

    static frm_spiro& options() { return forms::form<frm_spiro>(); }

    // "Spirograph &Options...", and the window comes up active.
    static frm_spiro& open_options(frmSolar& f)
    {
        // This entry also switches the mode on when it is off, as the options-entry test checks,
        // so callers need not toggle first.
        f.mnu_spiro_controls.action()->trigger();
        frm_spiro& o = options();
        // Like start, this only warns. Tests that then click controls of the options window rely
        // on it being active.
        if (!QTest::qWaitForWindowActive(&o)) qWarning("options window not active");
        return o;
    }

    // The six controls the mode greys out: the planet scale box with its zoom buttons and the
    // three scale check boxes.
    static std::vector<QWidget*> locked_controls(frmSolar& f)
    {
        return {&f.txt_planets_scale, &f.btn_Planets_Zoom_In, &f.btn_Planets_Zoom_Out,
                &f.chk_sun_to_scale,  &f.chk_planets_to_scale, &f.chk_lock_scales};
    }

private slots:
    // A new Program per test, so the menus, scales and message list start from their defaults each
    // time.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void entering_locks_the_view_and_leaving_gives_it_back()
    {
        // Default view before the changes below: lock scales clear and planet scale 2000000, as
        // the first checks confirm.
        frmSolar& f = start();
        // A view of the user's own: Sun-centred with orbits, labels and the
        // moon phase, the scales locked together.
        QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
        // The click ticks lock scales from 0 to 1, so the test can later see the mode clear it and
        // leaving set it again.
        click(f.chk_lock_scales);
        QCOMPARE(f.chk_lock_scales.Value(), 1);
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("2000000"));
        QVERIFY(f.mnu_orbits.Checked() && f.mnu_labels.Checked() && f.mnu_moon_phase.Checked());

        // Entering: orbits, labels, pictures and moon phase are cleared and greyed, but the moon
        // phase entry stays enabled so the phase can still be shown.
        toggle_spirograph(f);
        QVERIFY(f.mnu_spiro.Checked());
        QVERIFY(f.mnu_ec.Checked());
        for (forms::MenuItem* m : {&f.mnu_orbits, &f.mnu_labels, &f.mnu_images, &f.mnu_moon_phase})
            QVERIFY(!m->Checked());
        for (forms::MenuItem* m : {&f.mnu_orbits, &f.mnu_labels, &f.mnu_images, &f.mnu_ec}) QVERIFY(!m->Enabled());
        for (QWidget* w : locked_controls(f)) QVERIFY(!w->isEnabled());
        QVERIFY(f.mnu_moon_phase.Enabled() && f.Vscroll_Angle.isEnabled() && f.Hscroll_Rotation.isEnabled());
        // Inside the mode the scales are fixed: both to scale, not locked, planet scale 5000000
        // and minimum diameter 0.
        QCOMPARE(f.chk_lock_scales.Value(), 0);
        QCOMPARE(f.chk_planets_to_scale.Value(), 1);
        QCOMPARE(f.chk_sun_to_scale.Value(), 1);
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("5000000"));
        QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("0"));
        // AutoRedraw is off while the mode runs; has_drawing shows that the first trace step was
        // drawn on entry.
        QVERIFY(!f.client().AutoRedraw());
        // Every disc far below a pixel, the Earth at the centre.
        for (const forms::Shape* d : f.disc) QVERIFY(d->Width() < 1);
        // Earth-centred: Earth's disc centre lies within 0.01 twip of the window centre.
        QVERIFY(QLineF(centre_of(f.Earth), QPointF(f.center_x, f.center_y)).length() < 0.01);
        QVERIFY(f.client().has_drawing());
        QVERIFY(GENERAL::spiro_loaded);
        QVERIFY(!options().Visible());

        // Leaving restores each setting the user had before entering, not the defaults.
        toggle_spirograph(f);
        QVERIFY(!f.mnu_spiro.Checked());
        QVERIFY(!f.mnu_ec.Checked());
        for (forms::MenuItem* m : {&f.mnu_orbits, &f.mnu_labels, &f.mnu_moon_phase}) QVERIFY(m->Checked());
        QVERIFY(!f.mnu_images.Checked());
        for (forms::MenuItem* m : {&f.mnu_orbits, &f.mnu_labels, &f.mnu_images, &f.mnu_ec}) QVERIFY(m->Enabled());
        for (QWidget* w : {&f.chk_sun_to_scale, &f.chk_planets_to_scale, &f.chk_lock_scales}) QVERIFY(w->isEnabled());
        // The planet scale is greyed again, as "Planets to Scale" is clear.
        const std::initializer_list<QWidget*> planet_scale = {&f.txt_planets_scale, &f.btn_Planets_Zoom_In,
                                                              &f.btn_Planets_Zoom_Out};
        for (QWidget* w : planet_scale) QVERIFY(!w->isEnabled());
        // The scale values come back from before entry: 2000000 for both scales and minimum
        // diameter 3.
        QCOMPARE(f.chk_lock_scales.Value(), 1);
        QCOMPARE(f.chk_planets_to_scale.Value(), 0);
        QCOMPARE(f.chk_sun_to_scale.Value(), 0);
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("2000000"));
        QCOMPARE(f.txt_scale.Text(), QStringLiteral("2000000"));
        QCOMPARE(f.txt_min_dia.Text(), QStringLiteral("3"));
        QVERIFY(f.client().AutoRedraw());
        // The trace is gone on leaving, and AutoRedraw is back on.
        QVERIFY(!f.client().has_drawing());
        // The Sun-centred layout again, orbits shown.
        QCOMPARE(centre_of(f.Sun), QPointF(f.center_x, f.center_y));
        QVERIFY(f.Earth_Orbit.Visible() && f.lbl_mars.Visible() && f.frame_Moon_Phase.Visible());
        // Mars is back at a visible size of at least 45, far above the sub-pixel discs of the
        // mode.
        QVERIFY(f.Mars.Width() >= 45);
        // No prompt was raised at any point of the round trip.
        QVERIFY(program->messages.messages.empty());
    }

    void leaving_gives_back_the_earth_centred_picture_view()
    {
        // Pictures are installed so that the picture view can be switched on with Ctrl+I.
        install_body_pictures(*program);
        frmSolar& f = start();
        // Starts from a different view: planets to scale on, Earth-centred (Ctrl+E), pictures on
        // (Ctrl+I).
        click(f.chk_planets_to_scale);
        QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
        // Set directly without Enter, so the restore has to give back the box's text as it stood,
        // not a value parsed from it.
        f.txt_planets_scale.setText(QStringLiteral("1234.5"));
        toggle_spirograph(f);
        // While the mode runs, pictures are off and the plain Earth disc stands in place of its
        // picture.
        QVERIFY(!GENERAL::images_on);
        QVERIFY(f.Earth.Visible() && !f.img_earth.Visible());
        toggle_spirograph(f);
        QVERIFY(f.mnu_ec.Checked() && f.mnu_images.Checked() && GENERAL::images_on);
        // In the Earth-centred view the orbits entry stays greyed after leaving, while the
        // Earth-centred entry itself is enabled again.
        QVERIFY(!f.mnu_orbits.Enabled() && f.mnu_ec.Enabled());
        QVERIFY(f.img_earth.Visible() && !f.Earth.Visible() && f.img_Sun.Visible());
        QVERIFY(f.mnu_sun_image.Checked());
        QCOMPARE(centre_of(f.img_earth), QPointF(f.center_x, f.center_y));
        // The text comes back unchanged as "1234.5".
        QCOMPARE(f.txt_planets_scale.Text(), QStringLiteral("1234.5"));
        // What was off before stays off; what was on is on again.
        QVERIFY(!f.mnu_moon_phase.Checked());
        QCOMPARE(f.chk_planets_to_scale.Value(), 1);
        QCOMPARE(f.chk_sun_to_scale.Value(), 0);
        QCOMPARE(f.chk_lock_scales.Value(), 0);
        QVERIFY(program->messages.messages.empty());
    }

    void a_step_dots_the_sun_opposite_the_earth()
    {
        frmSolar& f = start();
        // A tilted view: the trail stays flat all the same.
        type_and_enter(f.txt_angle, QStringLiteral("30"));
        QCOMPARE(f.view_angle, 30.0f);
        frm_spiro& o = open_options(f);
        // Only the Sun, in fat dots, so nothing else can colour its pixel.
        for (forms::CheckBox* c : {&o.chk_mercury, &o.chk_venus, &o.chk_moon, &o.chk_mars, &o.chk_jupiter,
                                   &o.chk_saturn, &o.chk_uranus, &o.chk_neptune, &o.chk_pluto})
            click(*c);
        // A 4-pixel dot is wide enough to cover the sampled pixel, even if the rounding in
        // pixel_of falls a little off the dot's centre.
        type_and_enter(o.txt_line_weight, QStringLiteral("4"));
        QCOMPARE(f.client().DrawWidth(), 4);
        // Clearing first means every yellow pixel counted later comes from the steps below.
        click(o.cmd_clear);
        QVERIFY(!f.client().has_drawing());

        for (int step = 0; step < 40; ++step) next_day(f);
        // Earth's place around the Sun at the current day, in twips from the centre. The Sun is
        // drawn opposite it.
        const double e = orbital_model::body_longitude(body::Earth, GENERAL::day_number, f.rotation);
        const double r = f.orbit_radius[body::Earth];
        const double ex = r * std::cos(e * orbital_model::deg_to_rad_longitude);
        const double ey = r * std::sin(e * orbital_model::deg_to_rad_longitude);
        // Screen y grows downwards, so sin is added to y for the Sun. For example, at e = 90 the
        // Sun stands r twips below the centre, because the Earth is r twips above the Sun.
        QCOMPARE(f.sun_x, static_cast<float>(f.center_x - ex));
        QCOMPARE(f.sun_y, static_cast<float>(f.center_y + ey));
        const QImage img = drawing(f);
        // The dot at the Sun's computed place must be yellow.
        QCOMPARE(img.pixelColor(pixel_of(f.center_x - ex, f.center_y + ey)), yellow);
        // Where the Earth would stand around the Sun there is nothing.
        QVERIFY(img.pixelColor(pixel_of(f.center_x + ex, f.center_y - ey)) != yellow);
        // Forty-one steps, each its own dot about a pixel on: a yellow arc.
        QVERIFY(pixels_of(img, yellow) > 40);
        // The date box follows the day, and the options window's date box mirrors the main one.
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(GENERAL::day_number));
        QCOMPARE(o.Text1.Text(), f.Text1.Text());
    }

    // Each row names the box a user ticks and the colour its dots take.
    void each_body_dots_its_place_seen_from_the_earth_data()
    {
        // Moon and Mercury share white, so a row is only conclusive with its own box alone ticked.
        QTest::addColumn<int>("body");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Moon") << body::Moon << "Show Moon" << QColor(255, 255, 255);
        QTest::newRow("Mercury") << body::Mercury << "Show Mercury" << QColor(255, 255, 255);
        QTest::newRow("Venus") << body::Venus << "Show Venus" << QColor(255, 0, 255);
        QTest::newRow("Mars") << body::Mars << "Show Mars" << QColor(255, 0, 0);
        QTest::newRow("Jupiter") << body::Jupiter << "Show Jupiter" << QColor(255, 128, 0);
        QTest::newRow("Saturn") << body::Saturn << "Show Saturn" << QColor(192, 192, 0);
        QTest::newRow("Uranus") << body::Uranus << "Show Uranus" << QColor(0, 255, 0);
        QTest::newRow("Neptune") << body::Neptune << "Show Neptune" << QColor(0, 255, 255);
        QTest::newRow("Pluto") << body::Pluto << "Show Pluto" << QColor(128, 128, 128);
    }
    void each_body_dots_its_place_seen_from_the_earth()
    {
        QFETCH(int, body);
        QFETCH(QString, box);
        QFETCH(QColor, colour);
        // A day on which no control covers a body's place: the window is
        // small, and on some days the date bar or a box hides a dot.
        const CalendarOn calendar(QDate(2020, 6, 1));
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        // Only the row's box ticked, in fat dots, so no other dot can take its pixel.
        int ticked = 0;
        // All check boxes of the options window, the Sun's included. Each one whose caption
        // differs from the row's is clicked clear.
        for (forms::CheckBox* c : o.findChildren<forms::CheckBox*>()) {
            if (c->Caption() == box) ++ticked;
            else click(*c);
        }
        // Exactly one caption matched. A misspelt or duplicate caption in a row fails here instead
        // of later at a colour check.
        QCOMPARE(ticked, 1);
        type_and_enter(o.txt_line_weight, QStringLiteral("4"));
        click(o.cmd_clear);
        // A zero wait processes pending events, so the clear has reached the drawing before the
        // baseline is grabbed.
        QTest::qWait(0);  // the clear is done
        // Baseline for the final loop: where no dot was drawn, a pixel must equal this image.
        const QImage cleared = drawing(f);
        next_day(f);

        // The Moon circles the Earth at the centre; a planet circles the Sun,
        // which stands off the centre, so its dots loop as seen from the Earth.
        const double day = GENERAL::day_number;
        const double rad = orbital_model::deg_to_rad_longitude;
        // All places are computed for the day after the step, the same day the step just drew.
        const double e = orbital_model::body_longitude(body::Earth, day, f.rotation);
        const QPointF centre(f.center_x, f.center_y), sun(f.sun_x, f.sun_y);
        // Offset of a body from its circle's centre in twips, with y negated for screen
        // coordinates. For l = 90 and r = 1500 it gives (0, -1500), 100 pixels straight up.
        auto offset_of = [&](int b) {
            // The Moon's longitude is derived from Earth's, while every other body's comes from
            // its own orbit at the day.
            const double l = b == body::Moon ? orbital_model::moon_longitude(e, f.rotation)
                                             : orbital_model::body_longitude(b, day, f.rotation);
            const double r = f.orbit_radius[static_cast<std::size_t>(b)];
            return QPointF(r * std::cos(l * rad), -r * std::sin(l * rad));
        };
        // The Moon circles the window centre, where Earth stands; every other body circles the
        // Sun's drawn place.
        auto place_of = [&](int b) { return (b == body::Moon ? centre : sun) + offset_of(b); };
        // The Sun stands more than 50 pixels (750 twips) off the centre, so the Sun-centred and
        // centre-centred places of a planet fall on different pixels.
        QVERIFY(QLineF(centre, sun).length() > 50 * 15);
        const QPointF at = place_of(body);
        const QImage img = drawing(f);
        const QPoint dot = pixel_of(at.x(), at.y());
        // These guards fail with a reason instead of a misleading colour mismatch when the day
        // puts the dot off-window or under a control.
        QVERIFY2(img.rect().contains(dot), "the dot lies outside the window");
        QVERIFY2(!f.client().childAt(dot), "a control covers the dot");
        QCOMPARE(img.pixelColor(dot), colour);
        if (body != body::Moon) {
            const QPointF around = centre + offset_of(body);
            const QPoint around_centre = pixel_of(around.x(), around.y());
            // A planet's dot must not also appear where it would be if it circled the window
            // centre, unless that point is off the window.
            QVERIFY(!img.rect().contains(around_centre) || img.pixelColor(around_centre) != colour);
        }
        // No other body left a dot where it stands (the Sun's place first),
        // wherever no control covers it.
        std::vector<QPointF> others = {sun};
        for (int b : {body::Moon, body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Saturn, body::Uranus,
                      body::Neptune, body::Pluto})
            if (b != body) others.push_back(place_of(b));
        for (const QPointF& p : others) {
            const QPoint px = pixel_of(p.x(), p.y());
            // Skips points off the window, under a control, or within 8 pixels of the row's own
            // fat dot, whose edge could spill onto them.
            if (!img.rect().contains(px) || (px - dot).manhattanLength() < 8 || f.client().childAt(px)) continue;
            // Unchanged from the cleared image: the step painted nothing at another body's place.
            QCOMPARE(img.pixelColor(px), cleared.pixelColor(px));
        }
    }

    void the_phase_follows_the_true_moon_whether_it_is_drawn_or_not()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        // Unticks the Moon, so the trace no longer places the Luna disc.
        click(o.chk_moon);
        QCOMPARE(o.chk_moon.Value(), 0);
        // Back to the main window, because Ctrl+M is a main-window shortcut.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(f.frame_Moon_Phase.Visible());
        next_day(f);  // the date box's focus loss places the discs once more
        const QPointF moon_before = centre_of(f.Luna);
        // The step whose results are measured; the first one only settled the discs.
        next_day(f);
        const double e = orbital_model::body_longitude(body::Earth, GENERAL::day_number, f.rotation);
        // The phase is computed from the true Moon longitude at this day, whether or not the Moon
        // is drawn.
        const float phase = orbital_model::moon_phase_index(orbital_model::moon_longitude(e, f.rotation), e);
        QCOMPARE(f.moon_phase_index, phase);
        // Undrawn, the Moon stays where it was.
        QCOMPARE(centre_of(f.Luna), moon_before);
        // The Moon is ticked again. After clear, a day forward and a day back on the options
        // slider land on the same day.
        click(o.chk_moon);
        click(o.cmd_clear);
        click_arrow(o.HScroll1, true);
        click_arrow(o.HScroll1, false);
        // Same day, so the phase is unchanged, yet the drawn Moon has now been placed more than 10
        // twips from its old spot.
        QCOMPARE(f.moon_phase_index, phase);
        QVERIFY(QLineF(centre_of(f.Luna), moon_before).length() > 10);
    }

    void with_every_box_unticked_a_step_draws_nothing_but_keeps_the_date_and_the_sun()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        // Every box, the Sun's included, is unticked.
        for (forms::CheckBox* c : {&o.chk_sun, &o.chk_mercury, &o.chk_venus, &o.chk_moon, &o.chk_mars,
                                   &o.chk_jupiter, &o.chk_saturn, &o.chk_uranus, &o.chk_neptune, &o.chk_pluto})
            click(*c);
        click(o.cmd_clear);
        const float sun_x = f.sun_x;
        const QString date = f.Text1.Text();
        next_day(f);
        QVERIFY(!f.client().has_drawing());
        // A step still moves the Sun's place and the date while drawing nothing.
        QVERIFY(f.sun_x != sun_x);
        QVERIFY(f.Text1.Text() != date);
        // The date text is derived from the slider's day value, and both windows agree on it.
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(f.HScroll1.Value()));
        QCOMPARE(o.Text1.Text(), f.Text1.Text());
        QCOMPARE(o.HScroll1.Value(), f.HScroll1.Value());
    }

    void entering_closes_the_alignment_finder()
    {
        frmSolar& f = start();
        // The finder is shown first so that entering can be seen to close it.
        forms::form<frm_alignments>().Show();
        QVERIFY(forms::form<frm_alignments>().Visible());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        toggle_spirograph(f);
        const frm_alignments* finder = forms::loaded<frm_alignments>();
        // Both an unloaded finder and a hidden one pass.
        QVERIFY(!finder || !finder->Visible());
    }

    void line_weight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");  // 0: refused
        // Halves round to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("2.5 rounds to even") << "2.5" << 2;
        QTest::newRow("3.5 rounds to even") << "3.5" << 4;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("10") << "10" << 10;
        // Refused though it would round to 10: the range is checked on the number as typed, before
        // rounding.
        QTest::newRow("10.4") << "10.4" << 0;
        QTest::newRow("0.5") << "0.5" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("abc") << "abc" << 0;
    }
    void line_weight()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        // A valid 7 first, so a refused entry can be seen to leave the width at 7.
        type_and_enter(o.txt_line_weight, QStringLiteral("7"));
        type_and_enter(o.txt_line_weight, typed);
        // Refused or not, the box keeps exactly what was typed.
        QCOMPARE(o.txt_line_weight.Text(), typed);
        if (width == 0) {
            // Exactly one prompt, with the range text.
            QCOMPARE(program->messages.prompts(), std::vector<QString>{"Line Weight should be between 1 and 10"});
            QCOMPARE(f.client().DrawWidth(), 7);
        } else {
            QVERIFY(program->messages.messages.empty());
            QCOMPARE(f.client().DrawWidth(), width);
        }
    }

    void a_weight_is_also_taken_when_the_box_loses_the_focus_and_outlives_the_mode()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        click(o.txt_line_weight);
        o.txt_line_weight.selectAll();
        // No Return this time: clicking Clear takes the focus away, and the focus loss commits the
        // weight.
        QTest::keyClicks(&o.txt_line_weight, QStringLiteral("5"));
        click(o.cmd_clear);
        QCOMPARE(f.client().DrawWidth(), 5);
        click(o.txt_line_weight);
        o.txt_line_weight.selectAll();
        // 0 is refused on focus loss just as on Return, and the width stays 5.
        QTest::keyClicks(&o.txt_line_weight, QStringLiteral("0"));
        click(o.cmd_clear);
        QCOMPARE(program->messages.prompts(), std::vector<QString>{"Line Weight should be between 1 and 10"});
        QCOMPARE(f.client().DrawWidth(), 5);
        // Leaving the mode hides the options window, but the weight set inside the mode stays in
        // force.
        toggle_spirograph(f);
        QVERIFY(!o.Visible());
        QCOMPARE(f.client().DrawWidth(), 5);
    }

    void the_options_entry_turns_the_mode_on_and_draws_the_first_step()
    {
        frmSolar& f = start();
        // No options window exists before the entry is used.
        QVERIFY(!forms::loaded<frm_spiro>());
        frm_spiro& o = open_options(f);
        QVERIFY(o.Visible());
        // The entry alone turned the mode on and drew its first step.
        QVERIFY(f.mnu_spiro.Checked() && f.mnu_ec.Checked());
        QVERIFY(f.client().has_drawing());
        QCOMPARE(o.Text1.Text(), f.Text1.Text());
        QCOMPARE(o.HScroll1.Value(), f.HScroll1.Value());
        // The options slider copies this range, and its page step of 7 moves a week.
        QCOMPARE(o.HScroll1.Min(), -29769);
        QCOMPARE(o.HScroll1.Max(), 32691);
        QCOMPARE(o.HScroll1.LargeChange(), 7);
        QVERIFY(GENERAL::spiro_loaded);
        // Opened again while the mode is on: nothing is set up a second time.
        click(o.cmd_clear);
        f.mnu_spiro_controls.action()->trigger();
        QVERIFY(!f.client().has_drawing());
    }

    void closing_the_options_keeps_the_mode_and_the_trace_growing()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        type_and_enter(o.txt_line_weight, QStringLiteral("3"));
        click(o.chk_moon);
        // Closing hides the window, but it stays loaded as the same object, so its settings
        // survive.
        o.close();  // as the window's close box does
        QVERIFY(!o.Visible());
        QCOMPARE(forms::loaded<frm_spiro>(), &o);
        QVERIFY(f.mnu_spiro.Checked());
        // With the Moon unticked and the Sun ticked, yellow pixels only grow as the Sun's trail
        // lengthens over 20 steps.
        const int before = pixels_of(drawing(f), yellow);
        for (int step = 0; step < 20; ++step) next_day(f);
        QVERIFY(pixels_of(drawing(f), yellow) > before);
        // Opened again, it is as it was.
        f.mnu_spiro_controls.action()->trigger();
        QVERIFY(o.Visible());
        QCOMPARE(o.chk_moon.Value(), 0);
        QCOMPARE(o.txt_line_weight.Text(), QStringLiteral("3"));
        toggle_spirograph(f);
        QVERIFY(!o.Visible());
        QCOMPARE(forms::loaded<frm_spiro>(), &o);
    }

    void the_options_slider_and_today_draw_trace_steps()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        const int day = f.HScroll1.Value();
        // In the bar left of the thumb: a week back.
        QTest::mouseClick(&o.HScroll1, Qt::LeftButton, {}, QPoint(o.HScroll1.height() + 3, o.HScroll1.height() / 2));
        QCOMPARE(f.HScroll1.Value(), day - 7);
        // The options slider drives the main window's slider, the day number and both date boxes.
        QCOMPARE(GENERAL::day_number, day - 7.0);
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(day - 7));
        QCOMPARE(o.Text1.Text(), f.Text1.Text());
        const QPointF earth = centre_of(f.Earth);
        click(o.cmd_clear);
        // Now returns both sliders to the starting day and draws a trace step. Earth's disc stays
        // where it was, since in the mode the trace moves and the discs do not.
        click(f.btn_Now);
        QCOMPARE(f.HScroll1.Value(), day);
        QCOMPARE(o.HScroll1.Value(), day);
        QVERIFY(f.client().has_drawing());
        QCOMPARE(centre_of(f.Earth), earth);
    }

    void start_stop_in_the_options_runs_the_main_motion_and_the_trace()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        const int day = f.HScroll1.Value();
        const QPointF mars_disc = centre_of(f.Mars);
        int passes = 0;
        // Called on each pass of the motion loop. On the 60th pass it queues a second click on
        // Start/Stop, which ends the loop.
        forms::set_do_events_observer([&] {
            if (++passes == 60)
                QMetaObject::invokeMethod(qApp, [&o] { click(o.btn_start); }, Qt::QueuedConnection);
        });
        // This click blocks inside the loop, so the stop has to come from the observer and be
        // queued, not clicked directly.
        click(o.btn_start);  // returns when the loop has ended
        // Removed so that later tests run their loops unobserved.
        forms::set_do_events_observer({});
        // The main window's Start button shows "Start" again and the motion flag is clear.
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        // The loop ran more than 5 days, with the options slider and date following it.
        QVERIFY(f.HScroll1.Value() > day + 5);
        QCOMPARE(o.HScroll1.Value(), f.HScroll1.Value());
        QCOMPARE(o.Text1.Text(), orbital_model::day_to_date_text(f.HScroll1.Value()));
        // The trace drew; the discs stood still.
        QCOMPARE(centre_of(f.Mars), mars_disc);
        QVERIFY(pixels_of(drawing(f), yellow) > 5);
    }

    void tooltips_follow_the_main_windows_mark_on_activation()
    {
        frmSolar& f = start();
        // Tooltips on before the window opens; the first check expects every tip to be present.
        f.mnu_tooltip.setChecked(true);
        frm_spiro& o = open_options(f);
        const std::vector<Tip> tips = spiro_tips(o);
        QString wrong = tip_differences(tips, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // For each state, the main window is activated and then the options window, since the
        // options window rereads the main window's mark when it becomes active.
        for (const bool on : {false, true}) {
            f.mnu_tooltip.setChecked(on);
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            o.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&o));
            wrong = tip_differences(tips, on);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }

    // The window has no layout of its own: its controls stay where they were designed.
    void the_options_controls_as_designed()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        QCOMPARE(o.Caption(), QStringLiteral("Options"));
        // All positions and sizes below are in twips within this scale.
        QCOMPARE(o.ScaleWidth(), 1830.0f);
        QCOMPARE(o.ScaleHeight(), 4335.0f);
        const std::vector<Designed> rows = {
            {"btn_start", look(o.btn_start), {"button", "Start/Stop", -1, 120, 120, 1335, 288}},
            {"lbl_date", look(o.lbl_date), {"label", "Date", -1, 120, 510, 375, 285}},
            {"Text1", look(o.Text1), {"text box", f.Text1.Text(), -1, 555, 480, 1200, 288}},
            {"HScroll1", look(o.HScroll1),
             {"horizontal scroll bar", "-29769..32691, 1/7", f.HScroll1.Value(), 120, 840, 1630, 255}},
            {"cmd_clear", look(o.cmd_clear), {"button", "Clear Lines", -1, 120, 1200, 1335, 288}},
            {"chk_sun", look(o.chk_sun), {"check box", "Show Sun", 1, 120, 1560, 1095, 255}},
            {"chk_mercury", look(o.chk_mercury), {"check box", "Show Mercury", 1, 120, 1800, 1335, 255}},
            {"chk_venus", look(o.chk_venus), {"check box", "Show Venus", 1, 120, 2040, 1215, 255}},
            {"chk_moon", look(o.chk_moon), {"check box", "Show Moon", 1, 120, 2280, 1215, 255}},
            {"chk_mars", look(o.chk_mars), {"check box", "Show Mars", 1, 120, 2520, 1095, 255}},
            {"chk_jupiter", look(o.chk_jupiter), {"check box", "Show Jupiter", 1, 120, 2760, 1215, 255}},
            {"chk_saturn", look(o.chk_saturn), {"check box", "Show Saturn", 1, 120, 3000, 1215, 255}},
            {"chk_uranus", look(o.chk_uranus), {"check box", "Show Uranus", 1, 120, 3240, 1335, 255}},
            {"chk_neptune", look(o.chk_neptune), {"check box", "Show Neptune", 1, 120, 3480, 1455, 255}},
            {"chk_pluto", look(o.chk_pluto), {"check box", "Show Pluto", 1, 120, 3720, 1215, 255}},
            {"Label1", look(o.Label1), {"label", "Line Weight", -1, 120, 4035, 855, 255}},
            {"txt_line_weight", look(o.txt_line_weight), {"text box", "2", -1, 1000, 3975, 350, 285}},
            {"Label2", look(o.Label2), {"label", "pixels", -1, 1395, 4035, 405, 255}},
        };
        const QString wrong = differences(rows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void the_options_date_box_drives_the_main_window()
    {
        frmSolar& f = start();
        frm_spiro& o = open_options(f);
        // A date typed in the options window moves both sliders to that date's day number and
        // writes the date into the main window's box.
        type_and_enter(o.Text1, QStringLiteral("3/1/2000"));
        const int day = static_cast<int>(orbital_model::date_to_day_number(QDate(2000, 3, 1)));
        QCOMPARE(o.HScroll1.Value(), day);
        QCOMPARE(f.HScroll1.Value(), day);
        QCOMPARE(f.Text1.Text(), QStringLiteral("3/1/2000"));
        QVERIFY(program->messages.messages.empty());

        // Unreadable: the message, and nothing moves.
        click(o.cmd_clear);
        click(o.Text1);
        o.Text1.selectAll();
        QTest::keyClicks(&o.Text1, QStringLiteral("abc"));
        // This click moves the focus away, which commits the entry, and it also unticks the Sun.
        // The click at 557 ticks it again.
        click(o.chk_sun);  // the focus leaves the box
        QCOMPARE(program->messages.prompts(), std::vector<QString>{"Enter a date in the format (mm/dd/yyyy)"});
        QCOMPARE(o.Text1.Text(), QStringLiteral("abc"));
        QCOMPARE(f.HScroll1.Value(), day);
        QVERIFY(!f.client().has_drawing());
        click(o.chk_sun);

        // Out of range: both windows go to today.
        type_and_enter(o.Text1, QStringLiteral("1/1/1900"));
        QCOMPARE(program->messages.messages.back().prompt, orbital_model::range_message);
        const QString today = orbital_model::day_to_date_text(orbital_model::date_to_day_number(QDate::currentDate()));
        QCOMPARE(o.Text1.Text(), today);
        QCOMPARE(f.Text1.Text(), today);
        QCOMPARE(o.HScroll1.Value(), f.HScroll1.Value());
        // The mode stays on through both errors.
        QVERIFY(f.mnu_spiro.Checked());
    }

    void the_alignment_finder_entry_leaves_the_mode()
    {
        frmSolar& f = start();
        toggle_spirograph(f);
        // Choosing the finder leaves the mode first: Earth-centred is cleared and orbits come back
        // checked and enabled.
        f.mnu_align_set.action()->trigger();
        QVERIFY(!f.mnu_spiro.Checked());
        QVERIFY(!f.mnu_ec.Checked());
        QVERIFY(f.mnu_orbits.Checked() && f.mnu_orbits.Enabled());
        QVERIFY(forms::form<frm_alignments>().Visible());
    }
};

// QTEST_MAIN builds the application object and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSpirograph)
#include "test_spirograph.moc"
