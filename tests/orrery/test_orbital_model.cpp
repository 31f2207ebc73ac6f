/*
 * Checks the orbital model's free functions against fixed expected numbers: body and Moon
 * longitudes, the Moon's phase index, screen offsets, and conversion between day numbers, dates
 * and date text. Each slot named with a `_data` suffix builds the table of rows that QtTest feeds,
 * one row at a time, to the slot of the same name without the suffix. QtTest runs init before and
 * cleanup after every test function, so the warning check brackets each one.
 */
#include "orrery/orbital_model.h"
#include "shared/body_table.h"
#include "support/warnings.h"

#include <QtTest>

using namespace orbital_model;

class TestOrbitalModel : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and, through cleanup, after it, so any warning raised during
    // the test is caught by the helper.
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void longitudes()
    {
        // On day 0 with rotation 0 the Earth sits at its epoch longitude. A rotation of 180 simply
        // adds 180 degrees, giving 513.586 with no wrap to 0..360.
        QCOMPARE(body_longitude(body::Earth, 0, 0), 333.586);
        QCOMPARE(body_longitude(body::Earth, 0, 180), 513.586);
        // Ten days on: 333.586 + 10 × 0.9855931 = 343.441931.
        QVERIFY(qAbs(body_longitude(body::Earth, 10, 0) - 343.441931) < 1e-9);
        // Not reduced to 0..360.
        QVERIFY(body_longitude(body::Mercury, 1000, 0) > 4000);
    }

    // Each body's rate and its longitude on day 0, seen on the first and last days.
    void each_body_moves_at_its_own_rate_data()
    {
        // The body is stored as an int because the table column needs a registered type; it is
        // passed back to body_longitude as an int.
        QTest::addColumn<int>("body");
        QTest::addColumn<double>("mean_motion");
        QTest::addColumn<double>("epoch_longitude");
        QTest::newRow("Mercury") << int(body::Mercury) << 4.092385 << 281.18017;
        QTest::newRow("Venus") << int(body::Venus) << 1.602159 << 20.17002;
        QTest::newRow("Earth") << int(body::Earth) << 0.9855931 << 333.586;
        QTest::newRow("Mars") << int(body::Mars) << 0.5240218 << 73.77336;
        QTest::newRow("Jupiter") << int(body::Jupiter) << 0.08310024 << 292.64251;
        QTest::newRow("Saturn") << int(body::Saturn) << 0.03333857 << 8.91324;
        QTest::newRow("Uranus") << int(body::Uranus) << 0.01162075 << 298.87491;
        QTest::newRow("Neptune") << int(body::Neptune) << 0.005916098 << 297.58472;
        QTest::newRow("Pluto") << int(body::Pluto) << 0.003968789 << 260.5;
    }
    void each_body_moves_at_its_own_rate()
    {
        QFETCH(int, body);
        QFETCH(double, mean_motion);
        QFETCH(double, epoch_longitude);
        // Rotation adds straight onto the longitude, so 90 on day 0 is the epoch value plus 90.
        QCOMPARE(body_longitude(body, 0, 0), epoch_longitude);
        QCOMPARE(body_longitude(body, 0, 90), epoch_longitude + 90);
        // The range ends are the days furthest from day 0, where any error in the rate grows
        // largest. The tolerance of 1e-8 is absolute, not relative.
        for (double day : {min_day_number, max_day_number}) {
            const double got = body_longitude(body, day, 0);
            // The failure message prints the value actually returned, to nine decimals.
            QVERIFY2(qAbs(got - (day * mean_motion + epoch_longitude)) < 1e-8,
                     qPrintable(QString::number(got, 'f', 9)));
        }
    }

    void moon_and_phase_data()
    {
        QTest::addColumn<double>("day");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("index");
        // The rows at day 0 with rotation 0 and with rotation 180 expect the same index, so
        // rotating the view must not change the phase.
        QTest::newRow("day 0") << 0.0 << 0 << 25.8973;
        QTest::newRow("day 0 turned 180") << 0.0 << 180 << 25.8973;
        QTest::newRow("day 10") << 10.0 << 0 << 6.7176;
        QTest::newRow("first day") << min_day_number << 180 << 23.9295;
        QTest::newRow("last day") << max_day_number << 180 << 26.3486;
    }
    void moon_and_phase()
    {
        QFETCH(double, day);
        QFETCH(int, rotation);
        QFETCH(double, index);
        // The model takes rotation as a 16-bit value, so the int column is narrowed here before
        // both calls.
        const auto rot = static_cast<std::int16_t>(rotation);
        const double earth = body_longitude(body::Earth, day, rot);
        const double moon = moon_longitude(earth, rot);
        QVERIFY2(qAbs(moon_phase_index(moon, earth) - index) < 1e-4,
                 qPrintable(QString::number(moon_phase_index(moon, earth))));
    }

    void moon_longitude_day0()
    {
        // From the Earth's day-0 longitude, the Moon lies 6441.4834663 degrees beyond it. The
        // second check tests that difference on its own.
        const double moon = moon_longitude(333.586, 0);
        QVERIFY(qAbs(moon - 6775.0694663) < 1e-6);
        QVERIFY(qAbs((moon - 333.586) - 6441.4834663) < 1e-6);
    }

    void whole_turns_give_full_moon_data()
    {
        QTest::addColumn<double>("angle");
        // Each row is named after its angle written as text. Both positive and negative multiples
        // of 360 are covered.
        for (double a : {0.0, 360.0, 720.0, -360.0, -1080.0}) QTest::newRow(qPrintable(QString::number(a))) << a;
    }
    void whole_turns_give_full_moon()
    {
        QFETCH(double, angle);
        // Any difference that is a whole number of turns must give exactly 0.0f, the full-Moon
        // cell, compared as a float.
        QCOMPARE(moon_phase_index(100 + angle, 100), 0.0f);
    }

    void phase_index_stays_below_29()
    {
        // An angle a hair below a whole turn must not round up to cell 29:
        // it is the last cell, the almost full Moon.
        for (double a : {-1e-12, 360 - 1e-9, 359.9999999}) {
            // Each value must fall in [28, 29): it has to be in cell 28 and must not reach 29.
            const float i = moon_phase_index(a, 0);
            QVERIFY2(i < 29.0f && std::floor(i) == 28.0f, qPrintable(QString::number(a)));
        }
    }

    void screen_offsets()
    {
        // Judging by the results, a longitude of 90 with a view angle of 90 puts the point
        // straight along +y at the full radius. A view angle of 0 flattens y to exactly 0.
        // flat_offset ignores the view angle.
        const Offset top = screen_offset(100, 90, 90);
        QVERIFY(qAbs(top.x) < 1e-3);
        QVERIFY(qAbs(top.y - 100) < 1e-3);
        const Offset edge_on = screen_offset(100, 90, 0);
        QCOMPARE(edge_on.y, 0.0);
        const Offset flat = flat_offset(100, 90);
        QVERIFY(qAbs(flat.y - 100) < 1e-3);
        // Longitudes turn into radians by 0.017453292, a little below pi/180,
        // which shows far from day 0.
        const Offset far = screen_offset(10000, 1e6, 90);
        // With a radius of 10000 and a longitude of 1e6, the small shortfall of the conversion
        // factor moves the point to (1731.3611, -9848.9791). The message prints both coordinates
        // to four places.
        QVERIFY2(qAbs(far.x - 1731.3611) < 1e-3 && qAbs(far.y + 9848.9791) < 1e-3,
                 qPrintable(QStringLiteral("%1, %2").arg(far.x, 0, 'f', 4).arg(far.y, 0, 'f', 4)));
    }

    void date_texts_data()
    {
        QTest::addColumn<double>("day");
        QTest::addColumn<QString>("text");
        // Day 0 maps to the date used as the model's epoch.
        QTest::newRow("0") << 0.0 << "8/25/1996";
        // Halves do not all round one way. Both 0.5 and 1.5 give the day after day 0, 2.5 gives
        // three days after it, and -0.5 gives the day before it.
        QTest::newRow("0.5") << 0.5 << "8/26/1996";
        QTest::newRow("1.5") << 1.5 << "8/26/1996";
        QTest::newRow("2.5") << 2.5 << "8/28/1996";
        QTest::newRow("-0.5") << -0.5 << "8/24/1996";
        // min_day_number and max_day_number turn into the first and last dates of the model's
        // range.
        QTest::newRow("min") << min_day_number << "2/23/1915";
        QTest::newRow("max") << max_day_number << "2/25/2086";
    }
    void date_texts()
    {
        QFETCH(double, day);
        QFETCH(QString, text);
        QCOMPARE(day_to_date_text(day), text);
    }

    void day_numbers_and_range()
    {
        // Converting the range's end dates gives back exactly min_day_number and max_day_number.
        QCOMPARE(date_to_day_number(QDate(1915, 2, 23)), min_day_number);
        QCOMPARE(date_to_day_number(QDate(2086, 2, 25)), max_day_number);
        // The time of day in the text is ignored: a time late on the epoch date still gives day 0.
        QCOMPARE(text_to_day_number(QStringLiteral("8/25/1996 3:04:05 PM")).value(), 0.0);
        // Text that does not parse yields an empty optional rather than a day number.
        QVERIFY(!text_to_day_number(QStringLiteral("not a date")).has_value());
        // Without a year: that day of the current year.
        const QDate july4(QDate::currentDate().year(), 7, 4);
        // A month/day text with no year takes the current year. The expected value is built from
        // QDate::currentDate, so the test holds in any year.
        QCOMPARE(text_to_day_number(QStringLiteral("7/4")).value(), date_to_day_number(july4));
        // The first field is the month, so 13 is rejected.
        QVERIFY(!text_to_day_number(QStringLiteral("13/4")).has_value());
        // Both range ends are included, and one day beyond either end is not.
        QVERIFY(date_in_range(QDate(1915, 2, 23)));
        QVERIFY(date_in_range(QDate(2086, 2, 25)));
        QVERIFY(!date_in_range(QDate(1915, 2, 22)));
        QVERIFY(!date_in_range(QDate(2086, 2, 26)));
    }

    void single_precision_orbits()
    {
        // The table keeps the orbit as a double with a fractional part. Narrowed to float it must
        // equal 57924108.0f, the value the views work with.
        QCOMPARE(static_cast<float>(body_table[body::Mercury].orbit_km), 57924108.0f);
    }
};

// Runs the suite without a GUI application, since nothing here creates a widget.
QTEST_GUILESS_MAIN(TestOrbitalModel)
#include "test_orbital_model.moc"
