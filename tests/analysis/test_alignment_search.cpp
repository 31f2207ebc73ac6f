#include "analysis/alignment_search.h"
#include "shared/body_table.h"
#include "support/warnings.h"

#include <QtTest>

using namespace alignment_search;

namespace {

std::array<float, body::count> true_orbits()
{
    std::array<float, body::count> km{};
    for (std::size_t i = 0; i < km.size(); ++i) km[i] = static_cast<float>(body_table[i].orbit_km);
    return km;
}

// Any scale: every radius shares the divisor, so no direction changes.
std::vector<double> angles(double day, Reference reference, bool both_sides = false, float scale = 2000000)
{
    return angle_list(day, true_orbits(), scale, reference, both_sides);
}

void compare_angles(const std::vector<double>& got, const std::vector<double>& want, double within)
{
    QCOMPARE(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got[i] - want[i]) < within,
                 qPrintable(QStringLiteral("%1: %2, not %3").arg(names[i]).arg(got[i], 0, 'f', 6).arg(want[i])));
}

}  // namespace

class TestAlignmentSearch : public QObject {
    Q_OBJECT
private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void sun_reference_on_day_0()
    {
        const auto a = angles(0, Reference::sun);
        compare_angles(a, {281.18, 20.17, 73.773, 292.643, 8.913, 298.875, 297.585, 260.5, 333.586}, 1e-9);
        const Result r = group(a, 360, 2, false);
        QCOMPARE(r.text, QStringLiteral("Uranus --- Neptune   "));
        QVERIFY(r.found);
        QCOMPARE(r.groups.size(), std::size_t(1));
        QCOMPARE(r.groups[0].first, 5);
        QCOMPARE(r.groups[0].members, std::vector<int>{6});
        // The same with the scale of other orbit settings.
        compare_angles(angles(0, Reference::sun, false, 123.5f), a, 1e-12);
    }

    void earth_reference_on_day_0()
    {
        const auto a = angles(0, Reference::earth);
        compare_angles(a, {175.463, 107.331, 103.834, 284.26, 12.696, 297.11, 296.434, 259.102}, 0.0005);
        QCOMPARE(group(a, 360, 2, false).text, QStringLiteral("Uranus --- Neptune   "));
        compare_angles(angles(0, Reference::earth, false, 1.0f), a, 1e-6);

        // Both sides: Jupiter's 284.26 becomes 104.26, next to Mars.
        const auto folded = angles(0, Reference::earth, true);
        QCOMPARE(folded[3], 104.26);
        QCOMPARE(group(folded, 180, 2, false).text, QStringLiteral("Mars --- Jupiter   Uranus --- Neptune   "));
    }

    void day_39_widens_through_neptune()
    {
        const auto a = angles(39, Reference::sun);
        QCOMPARE(a[3], 295.883);
        QCOMPARE(a[5], 299.328);
        QCOMPARE(a[6], 297.815);
        // Uranus is 3.445 ahead of Jupiter, beyond the tolerance; it joins
        // through Neptune, and is named in search order.
        const Result r = group(a, 360, 2, false);
        QCOMPARE(r.text, QStringLiteral("Mercury --- Venus   Jupiter --- Uranus --- Neptune   Saturn --- Earth   "));

        // Three or more: only Jupiter's group is recorded, yet the pairs
        // stay groups, whose lines are drawn.
        const Result three = group(a, 360, 2, true);
        QCOMPARE(three.text, QStringLiteral("Jupiter --- Uranus --- Neptune   "));
        QCOMPARE(three.groups.size(), std::size_t(3));
        QCOMPARE(three.groups[0].recorded, false);
        QCOMPARE(three.groups[1].members, (std::vector<int>{5, 6}));
        QCOMPARE(three.groups[1].recorded, true);
        QCOMPARE(three.groups[2].recorded, false);
    }

    void a_chain_against_search_order_widens_over_several_passes()
    {
        // Day 92 from the Sun: ahead of Mercury lie Neptune (0.449), then
        // Uranus (2.264) and Jupiter (2.608). Only Neptune is within the
        // tolerance of Mercury, Uranus only of Neptune, Jupiter only of
        // Uranus; each link comes later in the search than the body it
        // reaches, so every link takes a pass of its own.
        const auto a = angles(92, Reference::sun);
        QCOMPARE(a[0], 297.68);
        QCOMPARE(a[6], 298.129);
        QCOMPARE(a[5], 299.944);
        QCOMPARE(a[3], 300.288);
        const Result r = group(a, 360, 2, false);
        QCOMPARE(r.text, QStringLiteral("Mercury --- Jupiter --- Uranus --- Neptune   "));
        QCOMPARE(r.groups.size(), std::size_t(1));
    }

    void tolerances_that_find_nothing_or_everything_data()
    {
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("members_of_mercury");  // -1: no group at all
        QTest::newRow("0 (no number, \"graph\")") << 0.0 << -1;
        QTest::newRow("negative") << -5.0 << -1;
        QTest::newRow("more than half the wrap") << 181.0 << 8;
        QTest::newRow("the whole wrap") << 360.0 << 8;
    }
    void tolerances_that_find_nothing_or_everything()
    {
        QFETCH(double, tolerance);
        QFETCH(int, members_of_mercury);
        const Result r = group(angles(0, Reference::sun), 360, tolerance, false);
        if (members_of_mercury < 0) {
            QVERIFY(r.groups.empty());
            QVERIFY(!r.found);
            QCOMPARE(r.text, QString());
        } else {
            QCOMPARE(r.groups.size(), std::size_t(1));
            QCOMPARE(static_cast<int>(r.groups[0].members.size()), members_of_mercury);
        }
    }

    void comparisons_are_strict()
    {
        // Exactly the tolerance apart is not aligned, a hair less is.
        QVERIFY(!group({10, 12, 100}, 360, 2, false).found);
        QCOMPARE(group({10, 11.999, 100}, 360, 2, false).text, QStringLiteral("Mercury --- Venus   "));
        // Across the wrap: 359 and 0.5 are 1.5 apart.
        QCOMPARE(group({0.5, 200, 359}, 360, 2, false).text, QStringLiteral("Mercury --- Mars   "));
    }

    void directions_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("degrees");
        QTest::newRow("along +x") << 5.0 << 0.0 << 0.0;
        QTest::newRow("first quadrant") << 1.0 << 1.0 << 45.0;
        QTest::newRow("straight above") << 0.0 << 3.0 << 90.0;
        QTest::newRow("second quadrant") << -1.0 << 1.0 << 135.0;
        QTest::newRow("third quadrant") << -1.0 << -1.0 << 225.0;
        QTest::newRow("straight below") << 0.0 << -3.0 << 270.0;
        QTest::newRow("fourth quadrant") << 1.0 << -1.0 << 315.0;
        QTest::newRow("same place") << 0.0 << 0.0 << 0.0;
    }
    void directions()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, degrees);
        QVERIFY2(qAbs(direction(dx, dy) - degrees) < 1e-4, qPrintable(QString::number(direction(dx, dy))));
    }

    void angles_before_the_epoch()
    {
        // Negative sums keep their sign until the Sun's list folds them into 0..360.
        const double day = -29769;
        const double a = heliocentric_angle(0, day);
        QVERIFY(a < 0 && a > -360);
        const auto list = angles(day, Reference::sun);
        QCOMPARE(list[0], std::round((a + 360) * 1000) / 1000);
        for (double v : list) QVERIFY(v >= 0 && v < 360);
        for (double v : angles(day, Reference::earth, true)) QVERIFY(v >= 0 && v < 180);
    }
};

QTEST_GUILESS_MAIN(TestAlignmentSearch)
#include "test_alignment_search.moc"
