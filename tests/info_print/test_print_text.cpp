// The text printer on a real (PDF) printer: pages, header, footer, breaks.

#include "info_print/c_word_wrap.h"
#include "info_print/pdf_pages.h"
#include "platform/printer.h"
#include "platform/regional.h"
#include "support/pdf_printing.h"
#include "support/warnings.h"

#include <QPrinter>
#include <QtTest>


class TestPrintText : public QObject {
    Q_OBJECT
    std::unique_ptr<test_support::PdfPrinting> printing;

    // The document begun and the font chosen, as the print-text window does.
    platform::Printer& begin_document(const QString& file)
    {
        printing->dialogs.file_name = printing->pdf(file);
        platform::Printer& printer = platform::current_printer();
        printer.Print(QStringLiteral(" "));
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setFontSize(10);
        return printer;
    }

private slots:
    void init() { printing = std::make_unique<test_support::PdfPrinting>(); }
    void cleanup() { printing.reset(); }

    void a_long_text_breaks_across_pages_with_header_and_footer()
    {
        platform::current_printer().device().setPageSize(QPageSize(QPageSize::A4));
        platform::Printer& printer = begin_document(QStringLiteral("text.pdf"));
        QString text;
        for (int i = 1; i <= 200; ++i) text += QStringLiteral("line %1\r\n").arg(i, 4, 10, QLatin1Char('0'));
        // A paragraph that wraps, on the last page.
        text += QStringLiteral("ab ").repeated(150);
        CWordWrap w;
        QCOMPARE(w.HeaderText(), QStringLiteral("CWordWrap Class"));
        QCOMPARE(w.MarginBottom(), 1440.0f);
        w.setHeaderText(QStringLiteral("Jupiter"));
        // An A4 sheet is 842 points high, 16840 twips, all of it printable in a file. Times New
        // Roman (Liberation Serif here) spaces 10-point lines 1.149 em apart: 11.5 points, 230
        // twips. Lines start at the top margin, 1440, and go on while a line end stays within
        // 16840 - 1440 = 15400: 1440 + 60 x 230 = 15240 does, 1440 + 61 x 230 = 15470 does not.
        const int per_page = 61;
        QVERIFY(w.PrintText(text));
        QVERIFY(!printer.printing());

        const QString pdf = printing->pdf(QStringLiteral("text.pdf"));
        const int pages = (200 + per_page - 1) / per_page;
        QCOMPARE(test_support::pdf_page_count(pdf), pages);
        const QString today = platform::short_date(QDate::currentDate());
        for (int p = 1; p <= pages; ++p) {
            const QString page = test_support::pdf_page_text(pdf, p);
            QVERIFY2(page.contains(QStringLiteral("Jupiter")), qPrintable(page));
            QVERIFY(page.contains(today));
            QVERIFY(page.contains(QStringLiteral("Page %1").arg(p)));
            const QString first_line = QStringLiteral("line %1").arg((p - 1) * per_page + 1, 4, 10, QLatin1Char('0'));
            QVERIFY2(page.contains(first_line), qPrintable(first_line));
            if (p < pages) {
                const QString next = QStringLiteral("line %1").arg(p * per_page + 1, 4, 10, QLatin1Char('0'));
                QVERIFY(!page.contains(next));
            }
        }

        // The right margin is half an inch (36 dots at 72 an inch): the wrapped lines end within a
        // word of it, and the page text ends on it.
        const QImage last = test_support::pdf_page_image(pdf, pages);
        const int right_margin = last.width() - 36;
        const int text_right = test_support::inked_area(last.copy(0, 72, last.width(), last.height() - 144)).right();
        QVERIFY2(text_right <= right_margin && text_right > right_margin - 20, qPrintable(QString::number(text_right)));
        const int footer_right = test_support::inked_area(last.copy(0, last.height() - 72, last.width(), 72)).right();
        QVERIFY2(qAbs(footer_right - right_margin) <= 2, qPrintable(QString::number(footer_right)));
    }

    void an_empty_text_prints_one_page_of_header_and_footer()
    {
        begin_document(QStringLiteral("empty.pdf"));
        CWordWrap w;
        // A new printer's header and margins (twips).
        QCOMPARE(w.HeaderText(), QStringLiteral("CWordWrap Class"));
        QCOMPARE(w.MarginLeft(), 720.0f);
        QCOMPARE(w.MarginTop(), 1440.0f);
        QCOMPARE(w.MarginRight(), 720.0f);
        QCOMPARE(w.MarginBottom(), 1440.0f);
        w.setHeaderText(QStringLiteral("Pluto"));
        QVERIFY(w.PrintText(QString()));
        const QString pdf = printing->pdf(QStringLiteral("empty.pdf"));
        QCOMPARE(test_support::pdf_page_count(pdf), 1);
        const QString page = test_support::pdf_page_text(pdf, 1);
        QVERIFY(page.contains(QStringLiteral("Pluto")) && page.contains(QStringLiteral("Page 1")));
        // The header stands in the top margin, centred: ink in the middle of the top inch.
        const QImage img = test_support::pdf_page_image(pdf);
        const QRect ink = test_support::inked_area(img.copy(0, 0, img.width(), 72));
        QVERIFY(qAbs(ink.center().x() - img.width() / 2) <= 2);
    }

    void a_file_that_cannot_be_written_is_reported_once()
    {
        printing->dialogs.file_name = printing->pdf(QStringLiteral("missing folder/text.pdf"));
        platform::Printer& printer = platform::current_printer();
        printer.Print(QStringLiteral(" "));
        CWordWrap w;
        QVERIFY(!w.PrintText(QStringLiteral("Some words")));
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QCOMPARE(printing->dialogs.file_asks, 1);
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
        // The next document asks again.
        begin_document(QStringLiteral("again.pdf"));
        QVERIFY(w.PrintText(QStringLiteral("Some words")));
        QCOMPARE(printing->dialogs.file_asks, 2);
    }
};

QTEST_MAIN(TestPrintText)
#include "test_print_text.moc"
