#include "moons/moon_model.h"
#include "moons/time_zones.h"
#include "support/warnings.h"

#include <QDate>
#include <QtTest>

using namespace moon_model;

class TestMoonModel : public QObject {
    Q_OBJECT
private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void first_of_january_2000_at_midnight_ut()
    {
        const Positions p = compute({2000, 1, 1, 0, 0, 0, 0});
        QCOMPARE(p.julian_day_number, 2451545L);
        QCOMPARE(p.days_since_1900, 36524.5);
        QVERIFY(qAbs(p.angles.earth_distance_au - 4.8411) < 0.0001);
        const double expected[] = {64.955, 313.544, 347.837, 222.143};
        for (int i = 0; i < moon_count; ++i) {
            const double a = reduce_angle(p.angles.u[static_cast<std::size_t>(i)]);
            QVERIFY2(qAbs(a - expected[i]) < 0.001, qPrintable(QString::number(a, 'f', 4)));
        }
    }

    // Each moon's angle at the epoch and its daily motion: two instants far
    // apart tell the one from the other.
    void each_moon_has_its_own_start_and_rate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<double>>("angles");  // Io, Europa, Ganymede, Callisto
        QTest::newRow("1/1/2000") << QDate(2000, 1, 1)
                                  << QList<double>{64.9548917, 313.5440523, 347.8368563, 222.1431716};
        QTest::newRow("2/23/1915") << QDate(1915, 2, 23)
                                   << QList<double>{220.3368968, 176.0818645, 63.9541217, 239.8986387};
        QTest::newRow("2/25/2086") << QDate(2086, 2, 25)
                                   << QList<double>{189.2758123, 209.0424452, 308.9224121, 295.8668710};
    }
    void each_moon_has_its_own_start_and_rate()
    {
        QFETCH(QDate, date);
        QFETCH(QList<double>, angles);
        const Positions p = compute({date.year(), date.month(), date.day(), 0, 0, 0, 0});
        for (int i = 0; i < moon_count; ++i) {
            const double a = reduce_angle(p.angles.u[static_cast<std::size_t>(i)]);
            QVERIFY2(qAbs(a - angles[i]) < 1e-6,
                     qPrintable(QStringLiteral("moon %1: %2").arg(i + 1).arg(a, 0, 'f', 7)));
        }
    }

    void julian_day_numbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<long>("jdn");
        QTest::newRow("day 0 of the date bar") << QDate(1996, 8, 25) << 2450321L;
        QTest::newRow("first date") << QDate(1915, 2, 23) << 2420552L;
        QTest::newRow("last date") << QDate(2086, 2, 25) << 2483012L;
        // Years up to 1585 are reckoned without the Gregorian correction.
        QTest::newRow("1585, no correction") << QDate(1585, 1, 1) << long(QDate(1585, 1, 1).toJulianDay() + 10);
        QTest::newRow("1586, corrected") << QDate(1586, 1, 1) << long(QDate(1586, 1, 1).toJulianDay());
        // The last day of every month, on each side of September where the sign term turns.
        for (int year : {1600, 1900, 2000, 2024, 2085})
            for (int month = 1; month <= 12; ++month) {
                const QDate d = QDate(year, month, 1).addMonths(1).addDays(-1);
                QTest::addRow("%d-%02d-%02d", year, month, d.day()) << d << long(d.toJulianDay());
            }
    }
    void julian_day_numbers()
    {
        QFETCH(QDate, date);
        QFETCH(long, jdn);
        QCOMPARE(julian_day_number(date.year(), date.month(), date.day()), jdn);
    }

    void zone_and_daylight_saving_move_the_instant()
    {
        // 02:00 at +5.5 with daylight saving is 19:30 UT the day before,
        // with the date read from the box unchanged.
        const float ut = universal_hours(2, 5.5, 1);
        QCOMPARE(ut, -4.5f);
        const Positions local = compute({2000, 1, 2, 2, 0, 5.5, 1});
        const Positions utc = compute({2000, 1, 1, 19, 30, 0, 0});
        QCOMPARE(local.julian_day_number, 2451546L);
        QCOMPARE(local.days_since_1900, utc.days_since_1900);
        QCOMPARE(local.angles.u, utc.angles.u);
        // Daylight saving at +1: 12:00 local is 10:00 UT.
        QCOMPARE(universal_hours(12, 1, 1), 10.0f);
        QCOMPARE(day_fraction(10, 0), 10.0f / 24 - 0.5f);
    }

    void angles_reduce_into_one_turn_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("negative") << -10.0 << 350.0;
        QTest::newRow("two turns and more") << 725.0 << 5.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("a full turn") << 360.0 << 0.0;
        QTest::newRow("far back") << -1090.0 << 350.0;
    }
    void angles_reduce_into_one_turn()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QVERIFY(qAbs(reduce_angle(in) - out) < 1e-9);
    }

    void projection_sides_and_tilt()
    {
        // Telescope view: a moon at 90 degrees is left of Jupiter; mirrored, right.
        const ViewPoint left = project(90, 1000, 0, 1, 90, 2000, 1000, 1);
        QVERIFY(qAbs(left.x - 0) < 1e-3);
        QCOMPARE(left.y, 500.0);
        const ViewPoint right = project(90, 1000, 0, -1, 90, 2000, 1000, 1);
        QVERIFY(qAbs(right.x - 2000) < 1e-3);
        QCOMPARE(right.y, left.y);
        // At 0 degrees it is straight below the centre when tilted, on the line edge-on.
        QCOMPARE(project(0, 400, 0, 1, 90, 2000, 1000, 1).y, 900.0);
        QCOMPARE(project(0, 400, 0, 1, 0, 2000, 1000, 1).y, 500.0);
        // The vertical offset is rounded half up to whole twips: 100.4 and 100.6.
        QCOMPARE(project(180, 100.4, 0, 1, 90, 0, 0, 1).y, -100.0);
        QCOMPARE(project(180, 100.6, 0, 1, 90, 0, 0, 1).y, -101.0);
    }

    // Callisto in a view of 6700 x 4600 twips at 900 km a twip, seen from
    // above: the drawing angle is a 32-bit value, so these positions, worked
    // out by hand, lie one twip from what a 64-bit angle gives.
    void drawing_angle_is_32_bit_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("mirror");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("51.39") << 51.39 << 1 << 1717.7178925 << 3603.0;
        QTest::newRow("52.884") << 52.884 << 1 << 1684.2879955 << 3561.0;
        QTest::newRow("73.465") << 73.465 << 1 << 1347.4950303 << 2895.0;
        QTest::newRow("73.465 mirrored") << 73.465 << -1 << 5352.5050784 << 2894.0;
    }
    void drawing_angle_is_32_bit()
    {
        QFETCH(double, angle);
        QFETCH(int, mirror);
        QFETCH(double, x);
        QFETCH(double, y);
        const ViewPoint p = project(angle, 1880000, 0, mirror, 90, 6700, 4600, 900);
        QCOMPARE(p.y, y);
        QVERIFY2(qAbs(p.x - x) < 1e-6, qPrintable(QString::number(p.x, 'f', 7)));
    }

    void zone_entries_and_their_offsets()
    {
        const QStringList& list = time_zones::entries();
        QCOMPARE(list.size(), 31);
        QCOMPARE(list[0], QStringLiteral("(GMT-12:00) Eniwetok, Kwajalein"));
        QCOMPARE(list[13], time_zones::start_text());
        QCOMPARE(list[25], QStringLiteral("(GMT+08:00) Hong Kong, Bejing, Singapore"));
        QCOMPARE(list[30], QStringLiteral("(GMT+12:00) Wellington, Auckland"));
        const std::map<int, QString> written = {{0, "-12"}, {9, "-3.5"}, {13, "+0"}, {17, "+3.5"},
                                                {19, "+4.5"}, {21, "+5.5"}, {27, "+9.5"}, {30, "+12"}};
        for (const auto& [index, text] : written) {
            const auto offset = time_zones::entry_offset(list[index]);
            QVERIFY(offset);
            QCOMPARE(time_zones::offset_text(*offset), text);
        }
        // West to east, each entry's offset above the one before.
        for (int i = 1; i < list.size(); ++i)
            QVERIFY(*time_zones::entry_offset(list[i]) > *time_zones::entry_offset(list[i - 1]));
        QVERIFY(!time_zones::entry_offset(QStringLiteral("Somewhere else")));
        QCOMPARE(time_zones::offset_text(-0.0), QStringLiteral("+0"));
        QCOMPARE(time_zones::shortest(-0.0), QStringLiteral("0"));
    }

    void settings_file_lines()
    {
        QCOMPARE(time_zones::default_contents(),
                 QByteArray("Generated file - do not edit!\r\n13\r\n0\r\n+0\r\n3.0\r\n \r\n"));
        time_zones::Settings s;
        s.list_index = -1;
        s.dst = 1;
        s.offset_text = QStringLiteral("+5.5");
        QCOMPARE(time_zones::contents(s),
                 QByteArray("Generated file - do not edit!\r\n-1 \r\n 1 \r\n+5.5\r\n3.0\r\n \r\n"));
        QCOMPARE(time_zones::split_lines("a\r\nb\nc"), QStringList({"a", "b", "c"}));
        QCOMPARE(time_zones::split_lines("a\r\n\r\n"), QStringList({"a", ""}));
    }
};

QTEST_GUILESS_MAIN(TestMoonModel)
#include "test_moon_model.moc"
