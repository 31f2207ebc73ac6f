// A machine without regional settings (the C or POSIX locale, LANG unset or
// C.UTF-8): dates are read and written as the United States writes them,
// the form that the tooltips and messages speak of. The test registrations
// run this program in such an environment.

#include "main_window/panel_driver.h"
#include "orrery/orbital_model.h"
#include "platform/regional.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QLocale>
#include <QtTest>

using namespace test_support;

class TestNoRegionalSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void initTestCase() { QCOMPARE(QLocale::system().language(), QLocale::C); }

    void dates_read_and_write_as_month_day_year()
    {
        QCOMPARE(platform::short_date_format(), QStringLiteral("M/d/yyyy"));
        QCOMPARE(platform::short_date(QDate(2026, 12, 14)), QStringLiteral("12/14/2026"));
        QCOMPARE(platform::parse_date(QStringLiteral("12/25/2000")), QDate(2000, 12, 25));
        QCOMPARE(platform::parse_date(QStringLiteral("8/25/1996 10:30:00 PM")), QDate(1996, 8, 25));
        QCOMPARE(platform::parse_date(QStringLiteral("25/12/2000")), std::nullopt);
        QCOMPARE(platform::date_format_message(), QStringLiteral("Enter a date in the format (mm/dd/yyyy)"));
    }

    void the_date_box_shows_and_takes_them()
    {
        Program program;
        frmSolar& f = start_main_window();
        QCOMPARE(f.Text1.Text(), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
        type_into(f.Text1, QStringLiteral("12/25/2000"));
        QCOMPARE(program.messages.prompts(), std::vector<QString>{});
        QCOMPARE(f.HScroll1.Value(), int(orbital_model::date_to_day_number(QDate(2000, 12, 25))));
        QCOMPARE(f.Text1.Text(), QStringLiteral("12/25/2000"));
    }
};

QTEST_MAIN(TestNoRegionalSettings)
#include "test_no_regional_settings.moc"
