/*
 * Checks page_setup_calc::calculate, which turns the page setup window's typed texts, the sheet
 * size and the object size into the printed image's place and size, the text to write back to the
 * percent box and which boxes stay enabled. No window or printer is involved. Each test starts
 * from letter(), changes only the fields it studies and compares the returned fields. Data-driven
 * tests pair a _data method with the method that reads its rows. The margin spinners' steps,
 * margin_up and margin_down, are tested on their own, text in and text out.
 */
#include "info_print/page_setup_calc.h"
#include "support/warnings.h"

#include <QtTest>

using page_setup_calc::calculate;
using page_setup_calc::Inputs;

namespace {

// A letter sheet in portrait and an object of 8000 x 7300 twips (the main window).
Inputs letter(QString percent = QStringLiteral("100"))
{
    Inputs in;
    // The percent and margins stay text, as typed into the boxes, so calculate does all the
    // parsing.
    in.percent_text = std::move(percent);
    in.top_margin_text = QStringLiteral("0.00");
    in.left_margin_text = QStringLiteral("0.00");
    // At 1440 twips an inch, 12240 x 15840 twips is 8.5 x 11 inches; margin texts are in inches.
    in.sheet_width = 12240;
    in.sheet_height = 15840;
    in.print_width_twips = 8000;
    in.print_height_twips = 7300;
    return in;
}

}  // namespace

class TestPageSetupCalc : public QObject {
    Q_OBJECT
private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void scale_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");  // empty: the box keeps its text
        QTest::addColumn<float>("scale");
        // Each rejected entry (zero, negative, not a number, empty or over 1600) puts "100" back
        // in the box and scales by 100. Accepted entries leave percent_text without text and use
        // the typed value, so the bound 1600 is itself accepted.
        QTest::newRow("zero") << "0" << "100" << 100.0f;
        QTest::newRow("negative") << "-5" << "100" << 100.0f;
        QTest::newRow("not a number") << "abc" << "100" << 100.0f;
        QTest::newRow("empty") << "" << "100" << 100.0f;
        QTest::newRow("above 1600") << "1601" << "100" << 100.0f;
        QTest::newRow("1600 kept") << "1600" << "" << 1600.0f;
        // A trailing percent sign and leading spaces are accepted, and fractions are kept: "
        // 12.5" scales by 12.5, not 12 or 13.
        QTest::newRow("percent sign") << "150%" << "" << 150.0f;
        QTest::newRow("leading spaces, fraction") << "  12.5" << "" << 12.5f;
    }
    void scale_box()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(float, scale);
        const auto r = calculate(letter(typed));
        QCOMPARE(r.percent_text.value_or(QString()), box);
        QCOMPARE(r.print_scale_pct, scale);
        // The image is the object size times the scale: at 150, 8000 x 7300 twips becomes 12000 x
        // 10950. The rejected rows show the fallback scale is 100, not 0.
        QCOMPARE(r.page_image_width, 8000 * scale / 100);
        QCOMPARE(r.page_image_height, 7300 * scale / 100);
    }

    void margins_place_the_image()
    {
        Inputs in = letter(QStringLiteral("50"));
        in.top_margin_text = QStringLiteral("1.5");
        in.left_margin_text = QStringLiteral("-0.5");  // used as typed: left of the sheet
        const auto r = calculate(in);
        // 1.5 x 1440 = 2160 and -0.5 x 1440 = -720. Without centring or fitting, the image's
        // corner sits on the left and top margins, and 4000 is 8000 at 50 percent.
        QCOMPARE(r.page_top_margin, std::int16_t(2160));
        QCOMPARE(r.page_left_margin, std::int16_t(-720));
        QCOMPARE(r.page_image_x, -720.0f);
        QCOMPARE(r.page_image_y, 2160.0f);
        QCOMPARE(r.page_image_width, 4000.0f);
    }

    void fit_to_page_data()
    {
        QTest::addColumn<double>("object_w");
        QTest::addColumn<double>("object_h");
        QTest::addColumn<float>("image_w");
        QTest::addColumn<float>("image_h");
        // With fitting, the image takes the largest size that keeps its proportions within 12150 x
        // 15750 twips. In "by width", 12150 / 8000 = 1.51875 is written as "151"; in "by height",
        // 15750 / 7300 = 2.157 gives "215". In "equal shares" the object is half the sheet each
        // way, 6120 x 7920.
        QTest::addColumn<QString>("percent");
        // Wider in proportion than the sheet: the width rules, the scale rounded down.
        QTest::newRow("by width") << 8000.0 << 7300.0 << 12150.0f << float(7300.0 * 12150 / 8000) << "151";
        // Taller in proportion: the height rules.
        QTest::newRow("by height") << 3000.0 << 7300.0 << float(3000.0 * 15750 / 7300) << 15750.0f << "215";
        // Equal shares: the width rule.
        QTest::newRow("equal shares") << 6120.0 << 7920.0 << 12150.0f << float(7920.0 * 12150 / 6120) << "198";
    }
    void fit_to_page()
    {
        QFETCH(double, object_w);
        QFETCH(double, object_h);
        QFETCH(float, image_w);
        QFETCH(float, image_h);
        QFETCH(QString, percent);
        Inputs in = letter(QStringLiteral("40"));
        in.fit_to_page = true;
        // 0.25 inch is 360 twips, the expected page_image_y; with the left margin at 0, the fitted
        // image keeps the typed margins as its corner.
        in.top_margin_text = QStringLiteral("0.25");
        in.print_width_twips = object_w;
        in.print_height_twips = object_h;
        const auto r = calculate(in);
        QCOMPARE(r.page_image_width, image_w);
        QCOMPARE(r.page_image_height, image_h);
        QCOMPARE(r.percent_text.value_or(QString()), percent);
        QCOMPARE(r.print_scale_pct, 40.0f);  // the scale of the box before fitting
        QCOMPARE(r.page_image_x, 0.0f);
        QCOMPARE(r.page_image_y, 360.0f);
    }

    void centre_ignores_the_margins()
    {
        Inputs in = letter(QStringLiteral("50"));
        in.center = true;
        in.top_margin_text = QStringLiteral("3");
        in.left_margin_text = QStringLiteral("2");
        const auto r = calculate(in);
        // Centring puts the image's middle on the sheet's middle. At 50 percent the image is 4000
        // x 3650, so x = 6120 - 2000 and y = 7920 - 1825, whatever the margins say.
        QCOMPARE(r.page_image_x, 12240.0f / 2 - 2000);
        QCOMPARE(r.page_image_y, 15840.0f / 2 - 1825);
    }

    void orientation_swaps_the_sheet()
    {
        Inputs portrait = letter();
        portrait.fit_to_page = true;
        Inputs landscape = portrait;
        std::swap(landscape.sheet_width, landscape.sheet_height);
        const auto p = calculate(portrait), l = calculate(landscape);
        QCOMPARE(p.page_image_width, 12150.0f);  // limited by the width
        // Turned, the sheet gives 12150 twips of height, and 12150 / 7300 is less than 15750 /
        // 8000. So the height rules and the width follows as 8000 x 12150 / 7300.
        QCOMPARE(l.page_image_height, 12150.0f);  // limited by the height now
        QCOMPARE(l.page_image_width, float(8000.0 * 12150 / 7300));
        // Without fitting, the same scale centres elsewhere.
        portrait.fit_to_page = landscape.fit_to_page = false;
        portrait.center = landscape.center = true;
        // At 100 percent the centred x is half of the width the sheet leaves beside the object:
        // (12240 - 8000) / 2 = 2120 upright and (15840 - 8000) / 2 = 3920 turned.
        QCOMPARE(calculate(portrait).page_image_x, 2120.0f);
        QCOMPARE(calculate(landscape).page_image_x, 3920.0f);
    }

    void enabled_boxes_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("enabled");  // percent, top, left
        // Each string gives percent, top and left as 1 or 0. Centring alone disables both margin
        // boxes, and fitting disables the percent box; with both, nothing stays enabled.
        QTest::newRow("neither") << false << false << false << "111";
        QTest::newRow("centre") << false << true << false << "100";
        QTest::newRow("both") << true << true << false << "000";
        // Fitting also disables the margin across the side that limits the image. The portrait
        // sheet is limited by its width, so only the top box stays open; the landscape sheet is
        // limited by its height, so only the left box does.
        QTest::newRow("fit, portrait") << true << false << false << "010";
        QTest::newRow("fit, landscape") << true << false << true << "001";
    }
    void enabled_boxes()
    {
        QFETCH(bool, fit);
        QFETCH(bool, center);
        QFETCH(bool, landscape);
        QFETCH(QString, enabled);
        Inputs in = letter();
        in.fit_to_page = fit;
        in.center = center;
        if (landscape) std::swap(in.sheet_width, in.sheet_height);
        const auto r = calculate(in);
        // QString::number on a bool gives "1" or "0", so the three flags join into one string such
        // as "010" that shows all three on failure.
        const QString got = QString::number(r.percent_enabled) + QString::number(r.top_margin_enabled) +
                            QString::number(r.left_margin_enabled);
        QCOMPARE(got, enabled);
    }

    void a_margin_beyond_16_bits_ends_the_calculation()
    {
        Inputs in = letter(QStringLiteral("50"));
        // 22.75 x 1440 = 32760, but 22.76 x 1440 = 32774.4 exceeds 32767, the most a std::int16_t
        // margin holds. The second margin therefore makes calculate report complete as false.
        in.top_margin_text = QStringLiteral("22.75");  // 32760 twips: fits
        QVERIFY(calculate(in).complete);
        in.top_margin_text = QStringLiteral("22.76");
        const auto r = calculate(in);
        QVERIFY(!r.complete);
        // The image size is worked out before the margins, so the 50 percent width, 4000, is
        // already set when the calculation stops.
        QCOMPARE(r.page_image_width, 4000.0f);  // what came before stands
    }

    void spinners_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        // The spinners step by 0.10 inch and write two decimals. A step down stops at 0.00, so
        // 0.05 and 0.1 both land there.
        QTest::newRow("down at 0.05") << "0.05" << false << "0.00";
        QTest::newRow("down at 0.00") << "0.00" << false << "0.00";
        QTest::newRow("down at 0.1") << "0.1" << false << "0.00";
        QTest::newRow("down at 1.25") << "1.25" << false << "1.15";
        QTest::newRow("up at 0.00") << "0.00" << true << "0.10";
        // Text that is not a number counts as 0, so one step up gives 0.10.
        QTest::newRow("up at text") << "abc" << true << "0.10";
    }
    void spinners()
    {
        QFETCH(QString, box);
        QFETCH(bool, up);
        QFETCH(QString, after);
        QCOMPARE(up ? page_setup_calc::margin_up(box) : page_setup_calc::margin_down(box), after);
    }
};

QTEST_APPLESS_MAIN(TestPageSetupCalc)
#include "test_page_setup_calc.moc"
