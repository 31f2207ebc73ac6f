// Printing from the information window: its picture through the page setup
// window and its text through the print-text window.

#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/pdf_pages.h"
#include "info_print/print_text.h"
#include "main_window/frm_solar.h"
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "platform/window_copy.h"
#include "shared/general.h"
#include "support/main_window.h"

#include <QAbstractItemView>
#include <QTextCursor>
#include <QtTest>

using test_support::Program;
using test_support::start_main_window;

class TestPrintWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    std::unique_ptr<platform::RecordingPrintDialogs> dialogs;
    QTemporaryDir out;

    // The information window on a body, asked for from the main window's "Planet &Info" menu.
    frm_info& info_on(forms::MenuItem frmSolar::*entry)
    {
        frmSolar& f = start_main_window();
        (f.*entry).action()->trigger();
        frm_info* info = forms::loaded<frm_info>();
        if (!info) qFatal("no information window");
        if (!QTest::qWaitForWindowExposed(info)) qWarning("information window not shown");
        return *info;
    }

    QString pdf(const QString& name) const { return out.filePath(name); }

    frm_WordWrap& print_text(frm_info& info)
    {
        QTest::mouseClick(&info.btn_print_text, Qt::LeftButton);
        frm_WordWrap* w = forms::loaded<frm_WordWrap>();
        if (!w) qFatal("no print-text window");
        return *w;
    }

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        dialogs = std::make_unique<platform::RecordingPrintDialogs>();
        platform::reset_current_printer();
        platform::set_current_printer(platform::pdf_printer_name);
    }
    void cleanup()
    {
        program.reset();
        dialogs.reset();
        platform::reset_current_printer();
    }

    void print_picture_prints_the_body_picture()
    {
        frm_info& info = info_on(&frmSolar::mnu_info_jupiter);
        QVERIFY(info.btn_print.isEnabled());
        QTest::mouseClick(&info.btn_print, Qt::LeftButton);
        Page_Setup* ps = forms::loaded<Page_Setup>();
        QVERIFY(ps && ps->Visible());
        const PrintRequest& r = GENERAL::print_request;
        QCOMPARE(r.print_source, QStringLiteral("picture"));
        QCOMPARE(r.print_width_twips, double(forms::round_even(info.Image1.Width())));
        QCOMPARE(r.print_height_twips, double(forms::round_even(info.Image1.Height())));
        QCOMPARE(r.print_width_px, qRound(info.Width() / 15));
        QCOMPARE(platform::open_device_contexts(), 0);
        // The picture itself goes over the clipboard, at its own size.
        QCOMPARE(platform::clipboard().picture()->size(), info.Image1.Picture().size());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        dialogs->file_name = pdf(QStringLiteral("picture.pdf"));
        QTest::mouseClick(&ps->btn_print, Qt::LeftButton);
        const QRect ink = test_support::inked_area(test_support::pdf_page_image(pdf(QStringLiteral("picture.pdf"))));
        // At the top left corner, 0.94 of the picture box's size.
        QVERIFY2(ink.left() <= 1 && ink.top() <= 1, qPrintable(QStringLiteral("%1,%2").arg(ink.x()).arg(ink.y())));
        QVERIFY(qAbs(ink.width() - info.Image1.Width() * 0.94 / 20) <= 3);
    }

    void print_text_copies_the_text_and_asks_at_once()
    {
        frm_info& info = info_on(&frmSolar::mnu_info_jupiter);
        dialogs->file_name = pdf(QStringLiteral("jupiter.pdf"));
        frm_WordWrap& w = print_text(info);
        QCOMPARE(w.Caption(), QStringLiteral("Orvantis - Print Text"));
        QVERIFY(w.Visible());
        QCOMPARE(w.txtText.Text(), info.Text1.Text());
        QCOMPARE(w.txtText.Left(), 0.0f);
        QCOMPARE(w.txtText.Width(), w.ScaleWidth());
        QCOMPARE(w.txtText.Height(), w.ScaleHeight());
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
        const platform::Message& asked = program->messages.messages[0];
        QCOMPARE(asked.prompt, QStringLiteral("Print text?"));
        QCOMPARE(asked.buttons, platform::vbYesNo | platform::vbQuestion);
        QCOMPARE(asked.title, QStringLiteral("Orvantis"));
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        const QString page = test_support::pdf_page_text(pdf(QStringLiteral("jupiter.pdf")), 1);
        QVERIFY2(page.contains(QStringLiteral("Jupiter")) && page.contains(QStringLiteral("Page 1")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Diameter:")));

        // Pressed again while open: to the front, no new copy and no question.
        w.txtText.setText(QStringLiteral("edited"));
        QTest::mouseClick(&info.btn_print_text, Qt::LeftButton);
        QCOMPARE(forms::loaded<frm_WordWrap>(), &w);
        QCOMPARE(w.txtText.Text(), QStringLiteral("edited"));
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);

        w.mnuExit.action()->trigger();
        QVERIFY(!forms::loaded<frm_WordWrap>());
    }

    void answering_no_prints_nothing()
    {
        frm_info& info = info_on(&frmSolar::mnu_info_mars);
        program->messages.answers = {platform::vbNo};
        frm_WordWrap& w = print_text(info);
        QVERIFY(w.Visible());
        QCOMPARE(dialogs->file_asks, 0);
        QVERIFY(!platform::current_printer().printing());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
    }

    void the_selection_prints_under_the_current_body_name()
    {
        frm_info& info = info_on(&frmSolar::mnu_info_jupiter);
        program->messages.answers = {platform::vbNo};
        frm_WordWrap& w = print_text(info);
        // Another body in the information window: the header follows info_body, the text stays.
        QTest::mouseClick(&info.Combo1, Qt::LeftButton, {}, QPoint(info.Combo1.width() - 8, info.Combo1.height() / 2));
        QAbstractItemView* list = info.Combo1.view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < 9; ++i) QTest::keyClick(list, Qt::Key_Down);  // Neptune
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(GENERAL::info_body, QStringLiteral("Neptune"));

        // Select the first line's first word with the keyboard, then print from the menu.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtText.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&w.txtText, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&w.txtText, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        const QString word = w.selected_text().trimmed();
        QVERIFY(!word.isEmpty());
        dialogs->file_name = pdf(QStringLiteral("selection.pdf"));
        QTest::keyClick(&w.txtText, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(program->messages.messages.size(), std::size_t(2));
        const QString page = test_support::pdf_page_text(pdf(QStringLiteral("selection.pdf")), 1);
        QVERIFY2(page.contains(QStringLiteral("Neptune")) && page.contains(word), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("Diameter:")));
    }
};

QTEST_MAIN(TestPrintWindows)
#include "test_print_windows.moc"
