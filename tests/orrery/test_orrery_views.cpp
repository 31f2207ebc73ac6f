// The Earth-centred disc view, the two picture views and the moon phase.

#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "support/main_window.h"
#include "support/views.h"
#include "support/warnings.h"

#include <QFile>
#include <QLineF>
#include <QtTest>
#include <cmath>

using test_support::add_view_rows;
using test_support::box_centre;
using test_support::centre_of;
using test_support::Program;
using test_support::set_units_of_75;
using test_support::start_main_window;

namespace {

// Compares with an absolute tolerance, inclusive at the bound. The default of 0.01 suits twip
// coordinates.
bool near(double a, double b, double tolerance = 0.01) { return std::abs(a - b) <= tolerance; }

// Replaces the box's text by typing and confirms it with Enter.
void type_and_enter(forms::TextBox& box, const QString& text)
{
    // Focus goes first so the typed keys reach this box, and selectAll makes the typed text
    // replace the old contents.
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, text);
    // Return is sent as a key press so that the form handles it as a user's Enter would.
    QTest::keyClick(&box, Qt::Key_Return);
}

// Formats a point to three decimals for failure messages.
QString where(const QPointF& p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3); }

// Lightness of a pixel of the moon-phase grid.
int grey(const QImage& cell, int x, int y) { return qGray(cell.pixel(x, y)); }

// Each body's own values, with the controls that show it in the views.
struct BodyRow {
    // Name used in failure messages.
    const char* name;
    // The body's index, matching its place in the form's per-body arrays.
    int index;
    // Pointers to members let one table reach the controls of whichever frmSolar a test starts.
    forms::Shape frmSolar::*disc;
    forms::Image frmSolar::*picture;
    forms::Shape frmSolar::*orbit;  // none for the Moon
    forms::Label frmSolar::*label;  // none for the Moon
    // Used in the planets-to-scale check as diameter over the typed scale.
    double diameter_km;
    double orbit_km;  // the Moon's from the Earth
    // Multiplied by the unit to give the size when not to scale, e.g. Earth 1.5 × 75 = 112.5.
    double size_factor;
    // The orbit's drawn width is 2 × 75 × factor at units of 75, e.g. Earth 13 gives 1950.
    int orbit_factor;
};
// Rows follow the body index order, because the tests index the array by body::Earth and
// body::Moon.
const BodyRow bodies[] = {
    {"Mercury", body::Mercury, &frmSolar::Mercury, &frmSolar::Img_mercury, &frmSolar::Mercury_Orbit,
     &frmSolar::lbl_mercury, 4878, 57924108.607499994, 0.7, 5},
    {"Venus", body::Venus, &frmSolar::Venus, &frmSolar::Img_venus, &frmSolar::Venus_Orbit, &frmSolar::lbl_venus,
     12104, 108235958.5695, 1.4, 9},
    {"Earth", body::Earth, &frmSolar::Earth, &frmSolar::img_earth, &frmSolar::Earth_Orbit, &frmSolar::lbl_earth,
     12756, 149638616.0796, 1.5, 13},
    {"Moon", body::Moon, &frmSolar::Luna, &frmSolar::img_luna, nullptr, nullptr, 3476, 384400, 0.5, 2},
    {"Mars", body::Mars, &frmSolar::Mars, &frmSolar::img_mars, &frmSolar::Mars_Orbit, &frmSolar::lbl_mars, 6787,
     228003857.1447, 2, 17},
    {"Jupiter", body::Jupiter, &frmSolar::Jupiter, &frmSolar::img_jupiter, &frmSolar::Jupiter_orbit,
     &frmSolar::lbl_jupiter, 142800, 778475568.9990001, 3, 21},
    {"Saturn", body::Saturn, &frmSolar::Saturn, &frmSolar::img_saturn, &frmSolar::Saturn_orbit,
     &frmSolar::lbl_saturn, 120660, 1430820464.691, 2.75, 25},
    {"Uranus", body::Uranus, &frmSolar::Uranus, &frmSolar::img_uranus, &frmSolar::Uranus_orbit,
     &frmSolar::lbl_uranus, 51118, 2888630057.25, 2, 29},
    {"Neptune", body::Neptune, &frmSolar::Neptune, &frmSolar::img_neptune, &frmSolar::Neptune_orbit,
     &frmSolar::lbl_neptune, 49528, 4499429488.25676, 2, 33},
    {"Pluto", body::Pluto, &frmSolar::Pluto, &frmSolar::img_pluto, &frmSolar::Pluto_orbit, &frmSolar::lbl_pluto,
     2300, 5907921163.202491, 0.7, 37},
};

// Plain Euclidean distance between two points, in the same units as the points.
double distance(const QPointF& a, const QPointF& b) { return QLineF(a, b).length(); }

}  // namespace

class TestOrreryViews : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Puts the body pictures in place before the window starts, sets units of 75 and a minimum
    // diameter of 4, then switches to the picture view through its menu action.
    frmSolar& start_with_pictures()
    {
        test_support::install_body_pictures(*program);
        frmSolar& f = start_main_window();
        set_units_of_75(f);
        // At 15 twips a unit, 4 gives the 60-twip minimum that the picture tests expect for the
        // small bodies.
        f.txt_min_dia.setText(QStringLiteral("4"));  // 60 twips
        f.mnu_images.action()->trigger();
        return f;
    }

    // Chosen from the menus, as a user does; the pictures beside the program first.
    frmSolar& start_in_view(const QString& view)
    {
        // The view string is read by letters: 'I' means pictures and 'E' means Earth-centred.
        // Pictures are installed before the window starts, and the menus are then triggered in
        // that order.
        const bool pictures = view.contains(QLatin1Char('I'));
        if (pictures) test_support::install_body_pictures(*program);
        frmSolar& f = start_main_window();
        if (pictures) f.mnu_images.action()->trigger();
        if (view.contains(QLatin1Char('E'))) f.mnu_ec.action()->trigger();
        return f;
    }

private slots:
    // Each test function gets a fresh Program, and cleanup destroys it, so no test reuses
    // another's program.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // ---- Earth-centred disc view

    void sun_stands_opposite_the_earths_direction_from_it()
    {
        frmSolar& f = start_main_window();
        set_units_of_75(f);
        // The scrollbar at 0 selects day 0.
        f.HScroll1.setValue(0);
        f.mnu_ec.action()->trigger();
        // At units of 75 the Earth's orbit factor of 13 gives a radius of 975.
        QCOMPARE(f.orbit_radius[body::Earth], 975.0f);
        struct Case {
            std::int16_t rotation;
            float view_angle;
            double dx, dy;
        };
        // Flipping the rotation from 180 to 0 reverses the Sun's offset. A view angle of 30 halves
        // the y offset, because sin 30 = 0.5 and 433.733 / 2 ≈ 216.866.
        for (const Case c : {Case{180, 90, 873.213, 433.733}, Case{0, 90, -873.213, -433.733},
                             Case{180, 30, 873.213, 216.866}}) {
            // These fields are set directly and initialize_EC is called again, so each case
            // redraws with no menu or scrollbar involved.
            f.rotation = c.rotation;
            f.view_angle = c.view_angle;
            f.initialize_EC();
            const QPointF sun = centre_of(f.Sun);
            QVERIFY2(near(sun.x() - f.center_x, c.dx) && near(sun.y() - f.center_y, c.dy), qPrintable(where(sun - QPointF(f.center_x, f.center_y))));
            // The stored Sun position must match the drawn disc's centre, since the orbits and
            // planets below are measured from it.
            QVERIFY(near(f.sun_x, sun.x(), 0.001) && near(f.sun_y, sun.y(), 0.001));
            QCOMPARE(centre_of(f.Earth), QPointF(f.center_x, f.center_y));
            // Labels sit at the bottom-right corner of their body.
            QCOMPARE(f.lbl_sun.Left(), f.Sun.Left() + f.Sun.Width());
            QCOMPARE(f.lbl_sun.Top(), f.Sun.Top() + f.Sun.Height());
            QCOMPARE(f.lbl_earth.Left(), f.Earth.Left() + f.Earth.Width());
            // The planets circle the Sun wherever it stands.
            const double tilt = std::sin(c.view_angle * orbital_model::deg_to_rad_tilt);
            for (int i : {body::Mercury, body::Mars, body::Pluto}) {
                const QPointF p = centre_of(*f.disc[i]) - QPointF(f.sun_x, f.sun_y);
                // Dividing y by that tilt turns the ellipse back into a circle, whose radius must
                // be the body's orbit radius.
                QVERIFY(near(std::hypot(p.x(), p.y() / tilt), f.orbit_radius[i], 0.05));
            }
        }
    }

    void orbits_follow_the_sun_only_while_shown()
    {
        frmSolar& f = start_main_window();
        f.mnu_ec.action()->trigger();
        // Orbits start hidden.
        QVERIFY(!f.mnu_orbits.Checked());
        const float hidden_left = f.Mars_Orbit.Left();
        // While hidden, a 90-day move must leave the Mars orbit where it was.
        f.HScroll1.setValue(f.HScroll1.Value() + 90);
        QCOMPARE(f.Mars_Orbit.Left(), hidden_left);
        // Turned on by calling the handler (the entry is disabled here).
        f.mnu_orbits_Click();
        // A step of 0 checks the positions right after the orbits are turned on; a step of 45
        // checks them after a date change.
        for (int step : {0, 45}) {
            f.HScroll1.setValue(f.HScroll1.Value() + step);
            // The orbit array has null entries for bodies without an orbit shape, which are
            // skipped.
            for (const forms::Shape* o : f.orbit)
                if (o) QCOMPARE(box_centre(*o), QPointF(f.sun_x, f.sun_y));
            // The Earth's orbit passes through the Earth at the centre.
            QVERIFY(near(std::hypot(f.sun_x - f.center_x, f.sun_y - f.center_y), f.Earth_Orbit.Width() / 2, 0.05));
        }
    }

    void moon_may_come_inside_the_earth_in_the_earth_centred_views()
    {
        frmSolar& f = start_main_window();
        // At 2,000,000 km a unit the Moon's radius is 384400 / 2000000 = 0.1922, smaller than the
        // Earth's disc.
        f.chk_to_scale.setValue(1);
        f.txt_scale.setText(QStringLiteral("2000000"));
        f.mnu_ec.action()->trigger();
        QVERIFY(near(f.orbit_radius[body::Moon], 384400.0 / 2000000, 1e-6));
        QVERIFY(f.orbit_radius[body::Moon] < f.Earth.Height());
        const QPointF moon = centre_of(f.Luna) - QPointF(f.center_x, f.center_y);
        // Earth-centred, the Moon is drawn within half a unit of the centre, inside the Earth.
        QVERIFY(std::hypot(moon.x(), moon.y()) < 0.5);
    }

    // ---- Bodies to scale, in each of the four views

    // Every body's diameter, orbit radius, size factor and orbit factor, on
    // the controls that show it, in each of the four views.
    void every_body_takes_its_own_sizes_and_orbit_data() { add_view_rows(); }
    void every_body_takes_its_own_sizes_and_orbit()
    {
        QFETCH(QString, view);
        frmSolar& f = start_in_view(view);
        const bool pictures = view.contains(QLatin1Char('I'));
        const bool earth_centred = view.contains(QLatin1Char('E'));
        set_units_of_75(f);
        type_and_enter(f.txt_min_dia, QStringLiteral("1"));  // 15 twips, below every size here
        // Picks the body's picture in the picture views and its disc otherwise. It returns a
        // reference to the control itself, so later size reads see updates.
        const auto shown = [&](const BodyRow& b) -> const forms::Item& {
            return pictures ? static_cast<const forms::Item&>(f.*b.picture) : f.*b.disc;
        };
        // Saturn's picture has room for its rings.
        const auto side = [&](const BodyRow& b, double size) {
            // Saturn's picture is 1.77 times its nominal size, for the rings.
            return float(pictures && b.index == body::Saturn ? size * 1.77 : size);
        };
        const forms::Item& sun = pictures ? static_cast<const forms::Item&>(f.img_Sun) : f.Sun;
        const forms::Item& earth = shown(bodies[body::Earth]);
        const forms::Item& moon = shown(bodies[body::Moon]);

        // Not to scale: units of 75 times the factors.
        for (const BodyRow& b : bodies) {
            const forms::Item& item = shown(b);
            QVERIFY2(item.Visible(), b.name);
            // E.g. Mars: 75 × 2 = 150.
            QCOMPARE(item.Width(), side(b, 75 * b.size_factor));
            QCOMPARE(item.Height(), item.Width());
            // Orbit width is the diameter, 2 × 75 × factor.
            if (b.orbit) QCOMPARE((f.*b.orbit).Width(), 150.0f * b.orbit_factor);
            if (b.label) {
                QCOMPARE((f.*b.label).Left(), item.Left() + item.Width());
                QCOMPARE((f.*b.label).Top(), item.Top() + item.Height());
            }
        }
        // The Moon's orbit factor of 2 puts it 150 from the Earth.
        QVERIFY(near(distance(centre_of(moon), centre_of(earth)), 150));
        QVERIFY(sun.Visible());
        // Not to scale, the Sun is 300 across.
        QCOMPARE(sun.Width(), 300.0f);

        // Planets to scale: each body's own diameter, the Moon's not the Earth's.
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        // At 50 km a unit the Earth is 12756 / 50 = 255.12 and the Moon 69.52, each from its own
        // diameter.
        type_and_enter(f.txt_planets_scale, QStringLiteral("50"));
        for (const BodyRow& b : bodies) {
            QCOMPARE(shown(b).Width(), side(b, b.diameter_km / 50));
            QCOMPARE(shown(b).Height(), shown(b).Width());
        }

        // Orbits to scale: each mean orbit radius as a 32-bit value.
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        // At 1,000,000 km a unit, Mercury's radius is about 57.924.
        type_and_enter(f.txt_scale, QStringLiteral("1000000"));
        for (const BodyRow& b : bodies) {
            // Computed in float, so the comparison matches the form's single-precision values
            // exactly.
            const float r = float(b.orbit_km) / 1000000.0f;
            if (b.orbit) QCOMPARE((f.*b.orbit).Width(), r + r);
        }
        // The Moon's 384,400 km from the Earth; the Sun-centred views keep it
        // outside the Earth.
        const double moon_distance = distance(centre_of(moon), centre_of(earth));
        // Earth-centred, the Moon is 0.3844 from the Earth. Sun-centred, its distance is raised to
        // the Earth's height.
        if (earth_centred) QVERIFY2(near(moon_distance, 0.3844, 0.002), qPrintable(QString::number(moon_distance)));
        else QVERIFY(near(moon_distance, earth.Height()));

        // The Sun to scale: 1,400,000 km.
        type_and_enter(f.txt_planets_scale, QStringLiteral("1000"));
        // At 1000 km a unit the 1,400,000 km Sun is 1400 across, both ways.
        QTest::mouseClick(&f.chk_sun_to_scale, Qt::LeftButton);
        QCOMPARE(f.chk_sun_to_scale.Value(), 1);
        QCOMPARE(sun.Width(), 1400.0f);
        QCOMPARE(sun.Height(), 1400.0f);
        // None of these steps may put up a message.
        QVERIFY(program->messages.messages.empty());
    }

    // What each view takes from the model: the longitudes with the rotation,
    // the tilt, the Moon's direction and phase, and the date text. On
    // 3/4/2001, rotation 30, view angle 60, units of 75.
    void each_view_applies_every_rule_of_the_model_data() { add_view_rows(); }
    void each_view_applies_every_rule_of_the_model()
    {
        QFETCH(QString, view);
        frmSolar& f = start_in_view(view);
        const bool pictures = view.contains(QLatin1Char('I'));
        set_units_of_75(f);
        type_and_enter(f.txt_rotation, QStringLiteral("30"));
        type_and_enter(f.txt_angle, QStringLiteral("60"));
        f.mnu_moon_phase.action()->trigger();
        type_and_enter(f.Text1, QStringLiteral("3/4/2001"));
        // The typed date becomes day 1652, and the box keeps the text as typed.
        QCOMPARE(GENERAL::day_number, 1652.0);
        QCOMPARE(f.Text1.Text(), QStringLiteral("3/4/2001"));

        const forms::Item& sun = pictures ? static_cast<const forms::Item&>(f.img_Sun) : f.Sun;
        const forms::Item& earth = pictures ? static_cast<const forms::Item&>(f.img_earth) : f.Earth;
        const forms::Item& moon = pictures ? static_cast<const forms::Item&>(f.img_luna) : f.Luna;
        const forms::Item& mars = pictures ? static_cast<const forms::Item&>(f.img_mars) : f.Mars;
        // Seen from the Earth, the Sun stands opposite the Earth's offset from it.
        const QPointF sun_at = view.contains(QLatin1Char('E'))
                                   ? QPointF(f.center_x, f.center_y) + QPointF(954.445, -172.466)
                                   : QPointF(f.center_x, f.center_y);
        // Sun-centred, the Sun is at the centre. Earth-centred, it is offset by (954.445,
        // -172.466).
        QVERIFY2(distance(centre_of(sun), sun_at) < 0.01, qPrintable(where(centre_of(sun) - sun_at)));
        const QPointF mars_off = centre_of(mars) - centre_of(sun);
        // Mars's offset from the Sun is the same in every view.
        QVERIFY2(distance(mars_off, QPointF(-447.403, 1033.969)) < 0.01, qPrintable(where(mars_off)));
        const QPointF moon_off = centre_of(moon) - centre_of(earth);
        QVERIFY2(distance(moon_off, QPointF(-100.905, -96.118)) < 0.01, qPrintable(where(moon_off)));
        // An index of 24.2062 selects cell 24, its whole part.
        QVERIFY(near(f.moon_phase_index, 24.2062, 1e-4));
        QCOMPARE(f.Picture1.Picture(), f.MoonClip.GraphicCell(24));
    }

    // A Sun smaller than the minimum diameter is drawn at the minimum, not lost.
    void sun_to_scale_keeps_the_minimum_diameter_data() { add_view_rows(); }
    void sun_to_scale_keeps_the_minimum_diameter()
    {
        QFETCH(QString, view);
        frmSolar& f = start_in_view(view);
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        // At 10,000,000 km a unit the Sun would be 0.14 across, so the minimum applies.
        type_and_enter(f.txt_planets_scale, QStringLiteral("10000000"));
        QTest::mouseClick(&f.chk_sun_to_scale, Qt::LeftButton);
        QCOMPARE(f.chk_sun_to_scale.Value(), 1);
        QVERIFY(program->messages.messages.empty());
        // 1,400,000 km over 10,000,000 is 0.14 twips; the minimum is 3 pixels.
        for (const forms::Item* sun : std::initializer_list<const forms::Item*>{&f.Sun, &f.img_Sun}) {
            // Only the Sun control shown in this view is checked; the next check requires exactly
            // one of the two to be visible.
            if (!sun->Visible()) continue;
            // 45 twips is 3 pixels at 15 twips a pixel.
            QCOMPARE(sun->Width(), 45.0f);
            QCOMPARE(sun->Height(), 45.0f);
            QCOMPARE(centre_of(*sun), QPointF(f.sun_x, f.sun_y));
        }
        QVERIFY(f.Sun.Visible() != f.img_Sun.Visible());
    }

    void finder_date_follows_even_while_hidden()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = forms::form<frm_alignments>();
        // The finder starts hidden, and its date must not follow in the Sun-centred view.
        QVERIFY(!finder.Visible());
        const QString before = finder.Text1.Text();
        f.HScroll1.setValue(100);  // Sun-centred: the hidden finder keeps its date
        QCOMPARE(finder.Text1.Text(), before);
        // In the Earth-centred view, a placement writes the date into the hidden finder as well.
        f.mnu_ec.action()->trigger();
        f.HScroll1.setValue(200);
        QCOMPARE(finder.Text1.Text(), orbital_model::day_to_date_text(200));
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(200));
        // With "Find alignments" ticked each placement searches: day 0 from
        // the Earth lines up Uranus and Neptune.
        finder.chk_alignments.setValue(1);
        // Moving back to day 0 with the box ticked runs a search that opens the finder and fills
        // its list.
        f.HScroll1.setValue(0);
        QVERIFY(finder.Visible());
        QVERIFY(finder.List1.ListCount() > 0);
        // The last entry must match exactly, including the tab and the trailing spaces.
        QCOMPARE(finder.List1.List(finder.List1.ListCount() - 1), QStringLiteral("08/25/1996\tUranus --- Neptune   "));
    }

    void spirograph_with_motion_stops_the_earth_centred_placements()
    {
        frmSolar& f = start_with_pictures();
        f.mnu_ec.action()->trigger();
        // Spirograph plus running motion, with the day moved straight in the global and no
        // scrollbar change.
        f.mnu_spiro.setChecked(true);
        GENERAL::motion_running = true;
        GENERAL::day_number += 100;
        const QString date = f.Text1.Text();
        const float disc_left = f.Mars.Left(), picture_left = f.img_mars.Left();
        // Neither placement may move the Mars disc or picture, or rewrite the date.
        f.plot_EC();
        f.pic_plot_EC();
        QCOMPARE(f.Mars.Left(), disc_left);
        QCOMPARE(f.img_mars.Left(), picture_left);
        QCOMPARE(f.Text1.Text(), date);
        // Only the Sun's choice is made.
        f.mnu_sun_image.setChecked(false);
        // The only thing pic_plot_EC still does here is honour the Sun choice: with the image
        // unchecked, the disc is shown.
        f.pic_plot_EC();
        QVERIFY(f.Sun.Visible() && !f.img_Sun.Visible());
        // These are global settings, so they are set back here and later tests do not start with
        // motion running.
        GENERAL::motion_running = false;
        f.mnu_spiro.setChecked(false);
    }

    // ---- Moon phase

    void phase_index_picks_its_cell()
    {
        frmSolar& f = start_main_window();
        // The phase picture stays empty until a phase is computed.
        QVERIFY(f.Picture1.Picture().isNull());
        // 480 × 400 in 80-pixel cells gives 6 columns by 5 rows: cells 0 to 29.
        QCOMPARE(f.MoonClip.Picture().size(), QSize(480, 400));
        // The grid as it comes with the window: a bitmap of 8 bits a pixel and 256 colours.
        QCOMPARE(QFile(QStringLiteral(":/moon_phases.bmp")).size(), 193078);
        // The grid is checked for 8 bits a pixel and 256 colours, as it comes.
        const QImage grid(QStringLiteral(":/moon_phases.bmp"));
        QCOMPARE(grid.depth(), 8);
        QCOMPARE(grid.colorCount(), 256);
        // The picture in the frame, 1212 twips square, stretches the cell it is given.
        QCOMPARE(&f.Picture1.container(), static_cast<forms::Container*>(&f.frame_Moon_Phase));
        // The picture's place and size in twips within the frame.
        QCOMPARE(QRectF(f.Picture1.Left(), f.Picture1.Top(), f.Picture1.Width(), f.Picture1.Height()),
                 QRectF(120, 240, 1212, 1212));
        QVERIFY(f.Picture1.Stretch());
        struct Case {
            float index;
            int cell;
        };
        // The index's whole part picks the cell: 14.5 picks 14 and 28.99 picks 28.
        for (const Case c : {Case{0, 0}, Case{14.5f, 14}, Case{28.99f, 28}}) {
            f.moon_phase_index = c.index;
            f.Moon_Calc();
            QCOMPARE(f.Picture1.Picture(), f.MoonClip.GraphicCell(c.cell));
        }
        // The cells show what their numbers say: 14 is black, 0 a full disc.
        const QImage new_moon = f.MoonClip.GraphicCell(14);
        // Every pixel of cell 14 is near black.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) QVERIFY(grey(new_moon, x, y) < 16);
        const QImage full = f.MoonClip.GraphicCell(0);
        QCOMPARE(full.size(), QSize(80, 80));
        // Across the middle row cell 0 is lit, while its corner, outside the disc, is dark.
        for (int x : {12, 40, 68}) QVERIFY(grey(full, x, 40) > 80);
        QVERIFY(grey(full, 1, 1) < 16);
    }

    // Each cell shows the phase of its number: how much of each half of the
    // disc is lit, cell after cell.
    void each_cell_of_the_grid_shows_its_phase()
    {
        frmSolar& f = start_main_window();
        // Shrinking and growing describe how the lit part of a half changes from one cell to the
        // next within a row.
        enum Lit { none, shrinking, growing, full };
        struct Row {
            const char* phase;
            int first, last;
            Lit left, right;
        };
        const Row rows[] = {
            {"full moon", 0, 0, full, full},
            {"waning gibbous, dark from the right", 1, 6, full, shrinking},
            {"last quarter", 7, 7, full, none},
            {"waning crescent, lit on the left", 8, 13, shrinking, none},
            {"new moon", 14, 14, none, none},
            {"waxing crescent, lit on the right", 15, 20, none, growing},
            {"first quarter", 21, 21, none, full},
            {"waxing gibbous", 22, 28, growing, full},
            {"empty, never shown", 29, 29, none, none},
        };
        // The parts of the left and right halves of the disc brighter than the ground.
        const auto lit_halves = [&f](int cell) {
            // Only pixel centres within 34 of the cell's centre (40, 40) count. The halves are
            // split at dx < 0, and grey above 8 counts as lit.
            const QImage img = f.MoonClip.GraphicCell(cell);
            int lit[2] = {0, 0}, all[2] = {0, 0};
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 80; ++x) {
                    const double dx = x + 0.5 - 40, dy = y + 0.5 - 40;
                    if (dx * dx + dy * dy > 34 * 34) continue;
                    const int side = dx < 0 ? 0 : 1;
                    ++all[side];
                    if (grey(img, x, y) > 8) ++lit[side];
                }
            return std::array<double, 2>{double(lit[0]) / all[0], double(lit[1]) / all[1]};
        };
        for (const Row& r : rows) {
            // The previous cell's lit parts, reset at each row.
            std::array<double, 2> before{};
            for (int cell = r.first; cell <= r.last; ++cell) {
                const std::array<double, 2> part = lit_halves(cell);
                for (int side : {0, 1}) {
                    const double p = part[static_cast<std::size_t>(side)];
                    // For a row's first cell the baseline is the extreme: 0 for growing and 1 for
                    // shrinking, so any lit part within (0, 1) passes.
                    const double b = cell == r.first ? ((side == 0 ? r.left : r.right) == growing ? 0 : 1)
                                                     : before[static_cast<std::size_t>(side)];
                    bool ok = false;
                    switch (side == 0 ? r.left : r.right) {
                    case none: ok = p < 0.01; break;
                    case full: ok = p > 0.95; break;
                    case shrinking: ok = p > 0 && p < b; break;
                    case growing: ok = p > b && p <= 1; break;
                    }
                    QVERIFY2(ok, qPrintable(QStringLiteral("cell %1 (%2): %3 half lit %4")
                                                .arg(cell)
                                                .arg(QLatin1String(r.phase))
                                                .arg(side == 0 ? "left" : "right")
                                                .arg(p, 0, 'f', 3)));
                }
                // Each cell becomes the baseline for the next one in the row.
                before = part;
            }
        }
        // Cell 28 is almost full.
        QVERIFY(lit_halves(28)[0] > 0.9);
    }

    void phase_on_day_0_is_a_waxing_gibbous_moon_on_screen()
    {
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(0);
        f.mnu_moon_phase.action()->trigger();
        QVERIFY(f.frame_Moon_Phase.Visible());
        // At day 0 the index 25.8973 selects cell 25.
        QVERIFY(near(f.moon_phase_index, 25.8973, 1e-4));
        QCOMPARE(f.Picture1.Picture(), f.MoonClip.GraphicCell(25));
        // The cell fills the 1212-twip picture: lit right, dark left, as drawn.
        const QImage shown = f.frame_Moon_Phase.grab().toImage();
        // inset_px is the frame's border in pixels, added so that frame coordinates become image
        // pixels.
        const int inset = f.frame_Moon_Phase.inset_px();
        const auto at = [&](double u, double v) {
            // Maps a fraction (u, v) of the picture to a pixel: picture origin (120, 240) plus u ×
            // 1212 twips, divided by 15 twips a pixel.
            return qGray(shown.pixel(inset + qRound((120 + u * 1212) / 15), inset + qRound((240 + v * 1212) / 15)));
        };
        QVERIFY(at(0.8, 0.5) > 80);
        QVERIFY(at(0.2, 0.5) < 40);
        f.moon_phase_index = 14.5f;
        f.Moon_Calc();
        // (48, 56) past the inset is the picture's centre: (120 + 606) / 15 and (240 + 606) / 15,
        // rounded down.
        QVERIFY(qGray(f.frame_Moon_Phase.grab().toImage().pixel(inset + 48, inset + 56)) < 16);
        f.moon_phase_index = 0;
        f.Moon_Calc();
        QVERIFY(qGray(f.frame_Moon_Phase.grab().toImage().pixel(inset + 48, inset + 56)) > 80);
    }

    void phase_stays_while_not_shown_data() { add_view_rows(); }
    void phase_stays_while_not_shown()
    {
        QFETCH(QString, view);
        frmSolar& f = start_in_view(view);
        f.HScroll1.setValue(0);
        // Turning the phase on and then off again leaves the frame hidden.
        f.mnu_moon_phase_Click();
        f.mnu_moon_phase_Click();
        QVERIFY(!f.frame_Moon_Phase.Visible());
        // While hidden, moving to day 7 keeps the day-0 index and cell.
        f.HScroll1.setValue(7);
        QVERIFY(near(f.moon_phase_index, 25.8973, 1e-4));
        QCOMPARE(f.Picture1.Picture(), f.MoonClip.GraphicCell(25));
    }

    // ---- Picture views

    void sun_centred_pictures_are_sized_and_placed()
    {
        frmSolar& f = start_with_pictures();
        QVERIFY(GENERAL::images_on);
        // Units of 75 times each factor, with 60 as the minimum: Mercury's 52.5, the Moon's 37.5
        // and Pluto's 52.5 are raised to 60, and Saturn's 206.25 gets the ring factor.
        const float sizes[] = {60, 105, 112.5, 60, 150, 225, 206.25f * 1.77f, 150, 150, 60};
        // 75 × orbit factor. The Moon's 150 is measured from the Earth.
        const float radii[] = {375, 675, 975, 150, 1275, 1575, 1875, 2175, 2475, 2775};
        const QPointF sun(f.sun_x, f.sun_y);
        QCOMPARE(sun, QPointF(f.center_x, f.center_y));
        for (int i = 0; i < 10; ++i) {
            const forms::Image& p = *f.picture[i];
            QVERIFY(near(p.Width(), sizes[i], 0.001));
            QCOMPARE(p.Height(), p.Width());
            QCOMPARE(f.orbit_radius[i], radii[i]);
            // The Moon is measured from the Earth after the loop.
            if (i == body::Moon) continue;
            const QPointF d = centre_of(p) - sun;
            QVERIFY2(near(std::hypot(d.x(), d.y()), radii[i], 0.05), qPrintable(where(d)));
            QCOMPARE(f.label[i]->Left(), p.Left() + p.Width());
            QCOMPARE(f.label[i]->Top(), p.Top() + p.Height());
            QCOMPARE(box_centre(*f.orbit[i]), sun);
        }
        const QPointF moon = centre_of(f.img_luna) - centre_of(f.img_earth);
        QVERIFY(near(std::hypot(moon.x(), moon.y()), 150, 0.05));
        // The Sun: picture and disc of one size at one place.
        QVERIFY(f.img_Sun.Visible() && !f.Sun.Visible());
        QCOMPARE(f.img_Sun.Width(), 300.0f);
        QCOMPARE(centre_of(f.img_Sun), sun);
        QCOMPARE(centre_of(f.Sun), sun);
        // In this view the Sun's label sits 20 to the right of its centre.
        QCOMPARE(f.lbl_sun.Left(), f.sun_x + 20);
        // Toggling the Sun image swaps the picture for a disc of the same size at the same place.
        f.mnu_sun_image_Click();
        QVERIFY(!f.img_Sun.Visible() && f.Sun.Visible());
        QCOMPARE(f.Sun.Width(), 300.0f);
        QCOMPARE(centre_of(f.Sun), sun);
        // Whatever the date box holds, a placement writes the date.
        f.Text1.setText(QStringLiteral("not a date"));
        // A placement overwrites any text in the date box with the date for the current day.
        f.pic_plot();
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(GENERAL::day_number));
    }

    void pictures_below_the_minimum_take_it_saturn_still_larger()
    {
        frmSolar& f = start_with_pictures();
        // At 1e9 km a unit every body falls below the 60 minimum, while the Sun, not to scale,
        // stays 300.
        f.chk_planets_to_scale.setValue(1);
        f.txt_planets_scale.setText(QStringLiteral("1000000000"));
        f.initialize_images();
        for (int i = 0; i < 10; ++i) QCOMPARE(f.picture[i]->Width(), i == body::Saturn ? 60 * 1.77f : 60.0f);
        QCOMPARE(f.img_Sun.Width(), 300.0f);
    }

    void moon_keeps_outside_the_earth_picture_only_when_sun_centred()
    {
        frmSolar& f = start_with_pictures();
        f.chk_to_scale.setValue(1);
        f.txt_scale.setText(QStringLiteral("2000000"));
        f.initialize_images();
        // Sun-centred, the Moon's radius is raised to the Earth picture's height.
        QCOMPARE(f.orbit_radius[body::Moon], f.img_earth.Height());
        const QPointF moon = centre_of(f.img_luna) - centre_of(f.img_earth);
        QVERIFY(near(std::hypot(moon.x(), moon.y()), f.img_earth.Height(), 0.05));
        f.mnu_ec_Click();
        // Switched to Earth-centred, the true scaled radius, about 0.19, is used, so the Moon sits
        // inside the Earth.
        QVERIFY(f.orbit_radius[body::Moon] < 1);
        const QPointF inside = centre_of(f.img_luna) - centre_of(f.img_earth);
        QVERIFY(std::hypot(inside.x(), inside.y()) < 1);
    }

    void earth_centred_pictures_mirror_the_sun_centred_ones()
    {
        frmSolar& f = start_with_pictures();
        f.HScroll1.setValue(1234);
        // The Earth's offset from the Sun is kept before the switch, so it can be compared with
        // the Sun's offset afterwards.
        const QPointF earth_from_sun = centre_of(f.img_earth) - QPointF(f.sun_x, f.sun_y);
        f.mnu_ec.action()->trigger();
        const QPointF centre(f.center_x, f.center_y);
        QCOMPARE(centre_of(f.img_earth), centre);
        const QPointF sun = centre_of(f.img_Sun);
        QVERIFY2(near(sun.x() - centre.x(), -earth_from_sun.x()) && near(sun.y() - centre.y(), -earth_from_sun.y()),
                 qPrintable(where(sun - centre)));
        // The hidden disc is moved with the picture to sun_x and sun_y.
        QCOMPARE(centre_of(f.Sun), QPointF(f.sun_x, f.sun_y));
        QCOMPARE(f.lbl_sun.Left(), f.img_Sun.Left() + f.img_Sun.Width());
        QCOMPARE(f.lbl_sun.Top(), f.img_Sun.Top() + f.img_Sun.Height());
        const QPointF jupiter = centre_of(f.img_jupiter) - QPointF(f.sun_x, f.sun_y);
        QVERIFY(near(std::hypot(jupiter.x(), jupiter.y()), f.orbit_radius[body::Jupiter], 0.05));
        // The Earth stays while the date moves; the Sun runs round it.
        f.HScroll1.setValue(1300);
        QCOMPARE(centre_of(f.img_earth), centre);
        QVERIFY(centre_of(f.img_Sun) != sun);
        const QPointF moved = centre_of(f.img_Sun) - centre;
        QVERIFY(near(std::hypot(moved.x(), moved.y()), f.orbit_radius[body::Earth], 0.05));
        QCOMPARE(f.lbl_earth.Left(), f.img_earth.Left() + f.img_earth.Width());
    }

    void edge_on_every_body_lies_on_the_line_through_the_centre()
    {
        frmSolar& f = start_with_pictures();
        // At a view angle of 0 every centre lies on the Sun's row and every orbit has zero height.
        f.view_angle = 0;
        f.initialize_images();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(centre_of(*f.picture[i]).y(), double(f.sun_y));
            if (f.orbit[i]) QCOMPARE(f.orbit[i]->Height(), 0.0f);
        }
        // Earth-centred, the same holds on the row through the centre.
        f.mnu_ec_Click();
        for (const forms::Item* p : std::initializer_list<const forms::Item*>{&f.img_Sun, &f.Sun, &f.img_luna, &f.img_mars})
            QCOMPARE(centre_of(*p).y(), double(f.center_y));
    }
};

// The views need widgets, so a full application is started here.
QTEST_MAIN(TestOrreryViews)
#include "test_orrery_views.moc"
