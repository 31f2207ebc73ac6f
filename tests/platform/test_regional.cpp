#include "platform/regional.h"
#include "support/warnings.h"

#include <QtTest>

class TestRegional : public QObject {
    Q_OBJECT

private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    // A message about a date names the format the boxes read, as a user writes it.
    void date_format_hints_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("hint");
        QTest::newRow("United States") << "M/d/yyyy" << "mm/dd/yyyy";
        QTest::newRow("United Kingdom") << "dd/MM/yyyy" << "dd/mm/yyyy";
        QTest::newRow("Germany, short year") << "dd.MM.yy" << "dd.mm.yyyy";
        QTest::newRow("ISO") << "yyyy-MM-dd" << "yyyy-mm-dd";
        QTest::newRow("quoted text") << "d 'de' M yyyy" << "dd de mm yyyy";
    }
    void date_format_hints()
    {
        QFETCH(QString, format);
        QFETCH(QString, hint);
        QCOMPARE(platform::date_format_hint(format), hint);
    }

    void message_names_the_format_of_the_boxes()
    {
        // The tests run in the United States' format.
        QCOMPARE(platform::date_format_message(), QStringLiteral("Enter a date in the format (mm/dd/yyyy)"));
    }
};

QTEST_MAIN(TestRegional)
#include "test_regional.moc"
