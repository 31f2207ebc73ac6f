// The angle graph's arithmetic: thousandths, the sawtooth angles from the
// Sun and from the Earth, and the sine plotter's directions.

#include "analysis/angle_graph.h"
#include "shared/body_table.h"
#include "support/warnings.h"

#include <QtTest>
#include <cmath>

using namespace angle_graph;

namespace {

// The direction from the Earth's ring position to the body's, by atan2.
double ring_direction(int b, double day)
{
    // Positions are taken on the drawn rings rather than at true distances; atan2 gives -180..180
    // and a negative result gets a turn added, so dx = dy = -1 gives -135 and then 225.
    const double e = normalised(longitude(body::Earth, day)) * deg_to_rad;
    const double p = normalised(longitude(b, day)) * deg_to_rad;
    const double dx = ring_radius(b) * std::cos(p) - ring_radius(body::Earth) * std::cos(e);
    const double dy = ring_radius(b) * std::sin(p) - ring_radius(body::Earth) * std::sin(e);
    const double a = std::atan2(dy, dx) * rad_to_deg;
    return a < 0 ? a + 360 : a;
}

// The difference of two angles, in [0, 180].
double apart(double a, double b)
{
    // For 350 and 10: 340 mod 360 is 340, and the shorter way round, 20, is returned.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

}  // namespace

// Qt Test runs init and cleanup around every test slot, and each _data slot supplies the rows of
// the slot of the same name.
class TestAngleGraph : public QObject {
    Q_OBJECT

private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void thousandths_of_a_degree_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("expected");
        QTest::newRow("within a turn") << 123.4564 << 123.456;
        // 0.0625 is 62.5 thousandths exactly and goes down to the even 62; 0.1875 is 187.5 and
        // goes up to 188.
        QTest::newRow("half a thousandth to even, down") << 0.0625 << 0.062;
        QTest::newRow("half a thousandth to even, up") << 0.1875 << 0.188;
        QTest::newRow("a full turn is 0") << 360.0 << 0.0;
        // 725.25 less two turns of 360 is 5.25.
        QTest::newRow("two turns on") << 725.25 << 5.25;
        QTest::newRow("negative keeps its sign") << -725.25 << -5.25;
        // Far beyond the 32-bit range of thousandths: still exact.
        QTest::newRow("a thousand million degrees") << 1e9 + 90.5 << 10.5;
    }
    void thousandths_of_a_degree()
    {
        QFETCH(double, degrees);
        QFETCH(double, expected);
        // The last row: 2777778 turns are 1000000080 degrees, leaving 1e9 + 90.5 - 1000000080 =
        // 10.5.
        QCOMPARE(angle_graph::thousandths(degrees), expected);
    }

    void normalising_brings_every_angle_into_one_turn()
    {
        // -725.25 is two turns behind -5.25 and lands at the same 354.75.
        QCOMPARE(normalised(-5.25), 354.75);
        QCOMPARE(normalised(-725.25), 354.75);
        QCOMPARE(normalised(400.0), 400.0);  // only negatives are changed
        const double far = normalised(-1e12 - 0.5);
        QVERIFY(far >= 0 && far < 360);
    }

    void sun_reference_is_the_longitude_and_the_earth_is_the_same_either_way()
    {
        // On day 0 each angle is the table's epoch longitude to thousandths: 333.586 for the Earth
        // from either reference.
        QCOMPARE(sawtooth_angle(body::Earth, 0, Reference::sun), 333.586);
        QCOMPARE(sawtooth_angle(body::Earth, 0, Reference::earth), 333.586);
        QCOMPARE(sawtooth_angle(body::Mercury, 0, Reference::sun), 281.18);
        // For day -100 Mercury gives 281.18017 - 409.2385 = -128.05833, plus 360 is 231.94167,
        // hence 231.942.
        QCOMPARE(sawtooth_angle(body::Pluto, 0, Reference::sun), 260.5);
        // Day -100: Mercury at 281.18017 - 409.2385, negative before normalising.
        QCOMPARE(sawtooth_angle(body::Mercury, -100, Reference::sun), 231.942);
        // Huge days and steps give angles, not garbage.
        for (double day : {1e9, -1e9, 1e15}) {
            // Only the range is checked for these days, not a value.
            const double a = sawtooth_angle(body::Venus, day, Reference::earth);
            QVERIFY2(a >= 0 && a < 360, qPrintable(QString::number(day)));
        }
    }

    void earth_reference_is_the_direction_between_the_rings()
    {
        // Over the slider's whole range, every body: the arc tangent's half
        // turns land where the true direction lies.
        for (double day = -32767; day <= 32767; day += 13.7)
            for (int b : {body::Mercury, body::Venus, body::Mars, body::Jupiter, body::Pluto})
                QVERIFY2(apart(sawtooth_angle(b, day, Reference::earth), ring_direction(b, day)) < 0.01,
                         qPrintable(QStringLiteral("body %1, day %2").arg(b).arg(day)));
    }

    void inner_planets_stay_near_the_suns_direction_from_the_earth()
    {
        // Day 4999.5: Mercury in exact conjunction to thousandths, between the
        // Earth and the Sun, not opposite the Sun.
        QCOMPARE(thousandths(normalised(longitude(body::Mercury, 4999.5)) -
                             thousandths(normalised(longitude(body::Earth, 4999.5))) + 360),
                 0.0);
        // The Sun lies at the Earth's longitude plus 180 as seen from the Earth; a body at the
        // same longitude inside the Earth's ring is seen in that direction.
        QVERIFY(apart(sawtooth_angle(body::Mercury, 4999.5, Reference::earth),
                      normalised(longitude(body::Earth, 4999.5)) + 180) < 0.01);
        double mercury = 0, venus = 0;
        for (double day = -32767; day <= 32767; day += 0.5) {
            // The Sun's direction from the Earth, taken again for each half day.
            const double sun = normalised(longitude(body::Earth, day)) + 180;
            // Keeps the widest angle between each inner planet and the Sun seen over the range.
            mercury = std::max(mercury, apart(sawtooth_angle(body::Mercury, day, Reference::earth), sun));
            venus = std::max(venus, apart(sawtooth_angle(body::Venus, day, Reference::earth), sun));
        }
        // arcsin(5/13) and arcsin(9/13): reached, never passed.
        QVERIFY2(mercury > 22.5 && mercury < 22.63, qPrintable(QString::number(mercury)));
        // The ratios 5/13 and 9/13 are the table's orbit factors of Mercury and Venus over the
        // Earth's; their arcsines are about 22.62 and 43.81 degrees.
        QVERIFY2(venus > 43.7 && venus < 43.83, qPrintable(QString::number(venus)));
    }

    void direction_of_a_vector_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("expected");
        QTest::newRow("straight up: 90") << 0.0 << 2.0 << 90.0;
        QTest::newRow("straight down: 270") << 0.0 << -2.0 << 270.0;
        // A vector of no length is expected to give 0.
        QTest::newRow("no length") << 0.0 << 0.0 << 0.0;
        QTest::newRow("right") << 3.0 << 0.0 << 0.0;
        QTest::newRow("second quarter") << -1.0 << 1.0 << 135.0;
        QTest::newRow("third quarter") << -1.0 << -1.0 << 225.0;
        QTest::newRow("fourth quarter") << 1.0 << -1.0 << 315.0;
    }
    void direction_of_a_vector()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, expected);
        QVERIFY(std::abs(angle_graph::direction(dx, dy) - expected) < 1e-5);
    }

    void the_sine_plotter_uses_the_true_distances()
    {
        for (double day : {0.0, 1000.0, -5000.5, 30000.0})
            for (int b : {body::Mercury, body::Mars, body::Neptune}) {
                // From the Earth the sine is dy over the true distance between the two bodies, the
                // sine of the body's direction seen from the Earth.
                const double e = thousandths(longitude(body::Earth, day)) * deg_to_rad;
                const double p = thousandths(longitude(b, day)) * deg_to_rad;
                const double dx = true_distance(b) * std::cos(p) - true_distance(body::Earth) * std::cos(e);
                const double dy = true_distance(b) * std::sin(p) - true_distance(body::Earth) * std::sin(e);
                QVERIFY(std::abs(wave_sine(b, day, Reference::earth) - dy / std::hypot(dx, dy)) < 1e-6);
                QVERIFY(std::abs(wave_sine(b, day, Reference::sun) - std::sin(p)) < 1e-3);
            }
        // The expected value is Mercury's table distance without its fraction, 57924108, divided
        // by 20000000.
        QCOMPARE(true_distance(body::Mercury), 57924108.0 / 20000000);
    }
};

QTEST_MAIN(TestAngleGraph)
#include "test_angle_graph.moc"
