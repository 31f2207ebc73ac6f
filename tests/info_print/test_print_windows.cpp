// Printing from the information window: its picture through the page setup
// window and its text through the print-text window.

#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/pdf_pages.h"
#include "info_print/print_text.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "platform/regional.h"
#include "platform/window_copy.h"
#include "shared/general.h"
#include "support/main_window.h"
#include "support/pdf_printing.h"
#include "support/warnings.h"

#include <QAbstractItemView>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

using test_support::start_main_window;

// Drives the whole program: the main window, then the information window on a body, then the page
// setup or print-text window, and checks the PDFs that come out. Message boxes take prepared
// answers, and file names are chosen before each print.
class TestPrintWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<test_support::PdfPrinting> printing;

    // The information window on a body, asked for by a double-click on the body's name in the main window.
    frm_info& info_on(forms::Label frmSolar::*label)
    {
        frmSolar& f = start_main_window();
        const forms::Label& name = f.*label;
        // Form sizes are in twips, 15 to a screen pixel. Dividing the label's centre by 15 gives
        // the pixel point to double-click: a centre at 1500, 600 twips is pixel 100, 40.
        const QPoint at(qRound((name.Left() + name.Width() / 2) / 15), qRound((name.Top() + name.Height() / 2) / 15));
        QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, at);
        frm_info* info = forms::loaded<frm_info>();
        // qFatal ends the whole run, since every later step needs this window.
        if (!info) qFatal("no information window");
        if (!QTest::qWaitForWindowExposed(info)) qWarning("information window not shown");
        return *info;
    }

    frm_WordWrap& print_text(frm_info& info)
    {
        // The print-text window asks "Print text?" as it opens, so callers set the answers and the
        // PDF file name before calling this.
        QTest::mouseClick(&info.btn_print_text, Qt::LeftButton);
        frm_WordWrap* w = forms::loaded<frm_WordWrap>();
        if (!w) qFatal("no print-text window");
        return *w;
    }

    // The message boxes shown so far, in order, each with its prompt, buttons and title.
    const std::vector<platform::Message>& asked() const { return printing->program.messages.messages; }

private slots:
    // A fresh PdfPrinting for each test, so answers, recorded messages and file-ask counts start
    // from nothing.
    void init() { printing = std::make_unique<test_support::PdfPrinting>(); }
    void cleanup() { printing.reset(); }

    void print_picture_prints_the_body_picture()
    {
        frm_info& info = info_on(&frmSolar::lbl_jupiter);
        QVERIFY(info.btn_print.isEnabled());
        QTest::mouseClick(&info.btn_print, Qt::LeftButton);
        Page_Setup* ps = forms::loaded<Page_Setup>();
        QVERIFY(ps && ps->Visible());
        // The button fills GENERAL::print_request for the page setup window: the object's size in
        // twips rounded by round_even, the window's size in pixels at 15 twips each, and a source
        // corner of 0, 0.
        const PrintRequest& r = GENERAL::print_request;
        QCOMPARE(r.print_source, QStringLiteral("picture"));
        QCOMPARE(r.print_width_twips, double(forms::round_even(info.Image1.Width())));
        QCOMPARE(r.print_height_twips, double(forms::round_even(info.Image1.Height())));
        QCOMPARE(r.print_width_px, qRound(info.Width() / 15));
        QCOMPARE(r.print_height_px, qRound(info.Height() / 15));
        QCOMPARE(QPoint(r.print_src_x, r.print_src_y), QPoint(0, 0));
        // After the copy, no device context is left open and the mouse pointer is back to default.
        QCOMPARE(platform::open_device_contexts(), 0);
        // The picture itself goes over the clipboard, at its own size.
        QCOMPARE(platform::clipboard().picture()->size(), info.Image1.Picture().size());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        // The file name is set before the click because the print finishes within the click; the
        // PDF is read straight after.
        printing->dialogs.file_name = printing->pdf(QStringLiteral("picture.pdf"));
        QTest::mouseClick(&ps->btn_print, Qt::LeftButton);
        const QRect ink =
            test_support::inked_area(test_support::pdf_page_image(printing->pdf(QStringLiteral("picture.pdf"))));
        // At the top left corner, 0.94 of the picture box's size.
        QVERIFY2(ink.left() <= 1 && ink.top() <= 1, qPrintable(QStringLiteral("%1,%2").arg(ink.x()).arg(ink.y())));
        // The page image is read at 72 dots an inch, and a point is 20 twips, so twips / 20 gives
        // dots; the width may be off by 3 dots.
        QVERIFY(qAbs(ink.width() - info.Image1.Width() * 0.94 / 20) <= 3);
    }

    void print_text_copies_the_text_and_asks_at_once()
    {
        frm_info& info = info_on(&frmSolar::lbl_jupiter);
        // One "Yes" for the question asked on opening, and the file for the print it starts.
        printing->program.messages.answers = {platform::vbYes};
        printing->dialogs.file_name = printing->pdf(QStringLiteral("jupiter.pdf"));
        frm_WordWrap& w = print_text(info);
        QCOMPARE(w.Caption(), QStringLiteral("Orvantis - Print Text"));
        QVERIFY(w.Visible());
        // "&File": "&Print..." (Ctrl+P), a separator line, "E&xit".
        QCOMPARE(w.mnuFile.Caption(), QStringLiteral("&File"));
        const QList<QAction*> file = w.mnuFile.menu().actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0], w.mnuPrint.action());
        QCOMPARE(file[0]->text(), QStringLiteral("&Print..."));
        QCOMPARE(file[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QVERIFY(file[1]->isSeparator());
        QCOMPARE(file[2], w.mnuExit.action());
        QCOMPARE(file[2]->text(), QStringLiteral("E&xit"));
        QVERIFY(file[2]->shortcut().isEmpty());
        // The box holds a copy of the information window's text and fills the window's whole
        // client area.
        QCOMPARE(w.txtText.Text(), info.Text1.Text());
        QCOMPARE(w.txtText.Left(), 0.0f);
        QCOMPARE(w.txtText.Width(), w.ScaleWidth());
        QCOMPARE(w.txtText.Height(), w.ScaleHeight());
        QCOMPARE(asked().size(), std::size_t(1));
        QCOMPARE(asked()[0].prompt, QStringLiteral("Print text?"));
        QCOMPARE(asked()[0].buttons, platform::vbYesNo | platform::vbQuestion);
        QCOMPARE(asked()[0].title, QStringLiteral("Orvantis"));
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        // The whole text under the body's name, the date and the page number.
        const QString page = test_support::pdf_page_text(printing->pdf(QStringLiteral("jupiter.pdf")), 1);
        // The header is the body's name, first on the page.
        QVERIFY2(page.trimmed().startsWith(QStringLiteral("Jupiter\n")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Diameter:")) && page.contains(QStringLiteral("Number of Moons:")));
        QVERIFY(page.contains(platform::short_date(QDate::currentDate())));
        QVERIFY(page.contains(QStringLiteral("Page 1")));

        // Pressed again while open: to the front, no new copy and no question.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtText.setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects the whole text so the typing replaces it; the next click must leave this
        // edit in place.
        QTest::keyClick(&w.txtText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&w.txtText, QStringLiteral("edited by hand"));
        QTest::mouseClick(&info.btn_print_text, Qt::LeftButton);
        QCOMPARE(forms::loaded<frm_WordWrap>(), &w);
        QCOMPARE(w.txtText.Text(), QStringLiteral("edited by hand"));
        QCOMPARE(asked().size(), std::size_t(1));
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        // "&File", "&Print..." prints the box's text as it stands now.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A fresh answer and file for the menu's print, which asks again.
        printing->program.messages.answers = {platform::vbYes};
        printing->dialogs.file_name = printing->pdf(QStringLiteral("edited.pdf"));
        // choose opens "&File" and picks "&Print...".
        test_support::choose(w, w.mnuFile, w.mnuPrint);
        QCOMPARE(asked().size(), std::size_t(2));
        const QString edited = test_support::pdf_page_text(printing->pdf(QStringLiteral("edited.pdf")), 1);
        QVERIFY2(edited.contains(QStringLiteral("edited by hand")) && !edited.contains(QStringLiteral("Diameter:")),
                 qPrintable(edited));

        // "E&xit" closes it for real: the next "Print Text" copies and asks again.
        test_support::choose(w, w.mnuFile, w.mnuExit);
        // After "E&xit" the window is unloaded, so the next click builds a new one that copies the
        // text and asks once more.
        QVERIFY(!forms::loaded<frm_WordWrap>());
        frm_WordWrap& again = print_text(info);
        QCOMPARE(again.txtText.Text(), info.Text1.Text());
        QCOMPARE(asked().size(), std::size_t(3));
        // So does its close box.
        QVERIFY(again.close());
        QVERIFY(!forms::loaded<frm_WordWrap>());
    }

    void answering_no_prints_nothing()
    {
        frm_info& info = info_on(&frmSolar::lbl_mars);
        // "No" to the opening question: the window stays, but no file is asked for and no print
        // starts.
        printing->program.messages.answers = {platform::vbNo};
        frm_WordWrap& w = print_text(info);
        QCOMPARE(asked().size(), std::size_t(1));
        QVERIFY(w.Visible());
        QCOMPARE(printing->dialogs.file_asks, 0);
        QVERIFY(!platform::current_printer().printing());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
    }

    void the_facts_line_up_as_in_the_information_window()
    {
        frm_info& info = info_on(&frmSolar::lbl_jupiter);
        frm_WordWrap& w = print_text(info);
        // Where each fact's value starts on screen: one column.
        QSet<int> columns;
        for (QTextBlock line = w.txtText.document()->begin(); line.isValid(); line = line.next()) {
            // A fact line holds a tab before its value, so the position after the last tab is
            // where the value starts.
            const qsizetype tab = line.text().lastIndexOf(QLatin1Char('\t'));
            if (tab < 0) continue;
            QTextCursor value(line);
            value.setPosition(line.position() + int(tab) + 1);
            // cursorRect gives that position's left x on screen; a single x across all lines means
            // every value starts in the same column.
            columns.insert(w.txtText.cursorRect(value).left());
        }
        QCOMPARE(columns.size(), 1);
    }

    void the_selection_prints_under_the_current_body_name()
    {
        frm_info& info = info_on(&frmSolar::lbl_jupiter);
        // "No" answers the question on opening, so nothing prints then; "Yes" answers the Ctrl+P
        // print below.
        printing->program.messages.answers = {platform::vbNo, platform::vbYes};
        frm_WordWrap& w = print_text(info);
        // Another body in the information window: the header follows info_body, the text stays.
        QTest::mouseClick(&info.Combo1, Qt::LeftButton, {}, QPoint(info.Combo1.width() - 8, info.Combo1.height() / 2));
        QAbstractItemView* list = info.Combo1.view();
        QTRY_VERIFY(list->isVisible());
        // Home, then nine steps down, reaches the tenth item.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < 9; ++i) QTest::keyClick(list, Qt::Key_Down);  // Neptune
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(GENERAL::info_body, QStringLiteral("Neptune"));

        // Select the last two fact lines with the keyboard, then print by the menu's shortcut.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtText.setFocus(Qt::MouseFocusReason);
        // Ctrl+End puts the cursor at the text's end, and the two Shift+Up presses select back
        // across the last two lines.
        QTest::keyClick(&w.txtText, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&w.txtText, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(&w.txtText, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(w.selected_text().startsWith(QStringLiteral("Surface Pressure:")));
        printing->dialogs.file_name = printing->pdf(QStringLiteral("selection.pdf"));
        // Ctrl+P is the "&Print..." item's shortcut, tested earlier from the menu.
        QTest::keyClick(&w.txtText, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked().size(), std::size_t(2));
        QStringList lines;
        for (const QString& line : test_support::pdf_page_text(printing->pdf(QStringLiteral("selection.pdf")), 1)
                                       .split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line;  // the page's form feed too
        // Four non-empty lines: header, the two selected facts and the footer. "Neptune" on top
        // shows that the header takes the body chosen after the window opened.
        QVERIFY2(lines.size() == 4, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines[0].trimmed(), QStringLiteral("Neptune"));
        // Each fact on its own line.
        QVERIFY(lines[1].contains(QStringLiteral("Surface Pressure:")) && lines[1].contains(QStringLiteral("Unknown")));
        QVERIFY(lines[2].contains(QStringLiteral("Number of Moons:")) && lines[2].contains(QStringLiteral("95+")));
        QVERIFY(lines[3].contains(QStringLiteral("Page 1")));
    }
};

QTEST_MAIN(TestPrintWindows)
#include "test_print_windows.moc"
