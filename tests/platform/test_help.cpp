// The help file has a page for every topic a window or control carries, its
// links lead somewhere, and the viewer opens on a topic with its heading at
// the top and closes on Escape.

#include "forms/app.h"
#include "forms/form.h"
#include "info_print/frm_info.h"
#include "main_window/frm_solar.h"
#include "moons/frm_moonsjup.h"
#include "platform/help.h"
#include "support/program.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using test_support::Program;

class TestHelp : public QObject {
    Q_OBJECT

    static QString help_text()
    {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/Orvantis.hlp"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    static QSet<QString> matches(const QString& text, const char* pattern)
    {
        QSet<QString> found;
        for (const auto& m : QRegularExpression(QString::fromLatin1(pattern)).globalMatch(text)) found << m.captured(1);
        return found;
    }
    static void close_viewer()
    {
        if (QWidget* v = platform::help_viewer()) v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void cleanup() { close_viewer(); }

    void every_topic_in_use_has_its_page_and_every_link_leads_somewhere()
    {
        Program program;
        // Load every window the program can create, then read the topics off the live widgets.
        forms::form<frmSolar>();
        forms::form<frm_Moonsjup>();
        forms::form<frm_info>();
        QSet<QString> in_use{QStringLiteral("1000")};
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QList<QWidget*> all = top->findChildren<QWidget*>();
            all << top;
            for (QWidget* w : all)
                if (const int id = w->property(forms::help_context_property).toInt(); id != 0)
                    in_use << QString::number(id);
        }
        QVERIFY(in_use.contains(QStringLiteral("1087")));  // the information window was walked

        const QString text = help_text();
        QVERIFY(!text.isEmpty());
        const QSet<QString> anchors = matches(text, "<a name=\"(\\d+)\"");
        for (const QString& id : in_use) QVERIFY2(anchors.contains(id), qPrintable("no page for topic " + id));
        const QSet<QString> links = matches(text, "href=\"#(\\d+)\"");
        for (const QString& id : links) QVERIFY2(anchors.contains(id), qPrintable("link to missing topic " + id));
        // The contents reach every page.
        for (const QString& id : anchors)
            if (id != QStringLiteral("1000")) QVERIFY2(links.contains(id), qPrintable("contents miss topic " + id));
        QVERIFY2(!text.contains(QStringLiteral("href=\"http")), "the help links to the network");
    }

    void f1_opens_the_topic_heading_at_top_and_escape_closes_it()
    {
        Program program;
        frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
        moons.show();
        QVERIFY(QTest::qWaitForWindowExposed(&moons));
        // The moons window's help file is the one the main window sets.
        forms::App().HelpFile = program.folder.filePath(QStringLiteral("Orvantis.hlp"));
        moons.activateWindow();
        QWidget* exit_button = nullptr;
        for (QWidget* w : moons.findChildren<QWidget*>())
            if (w->property(forms::help_context_property).toInt() == 1036) exit_button = w;
        QVERIFY(exit_button);
        exit_button->setFocus();
        QTest::keyClick(exit_button, Qt::Key_F1);

        QWidget* viewer = platform::help_viewer();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // Beside the window, not over it.
        QVERIFY(!viewer->frameGeometry().intersects(moons.frameGeometry()) || viewer->x() > moons.x());
        auto* page = viewer->findChild<QTextBrowser*>(QStringLiteral("help_page"));
        QVERIFY(page);
        QCOMPARE(page->source().fragment(), QStringLiteral("1036"));
        // The heading of the topic is the first thing in view, even this late in the file.
        QVERIFY(page->verticalScrollBar()->value() > 0);
        const QTextCursor top = page->cursorForPosition(QPoint(4, 4));
        QVERIFY2(top.block().text().contains(QStringLiteral("Exit")), qPrintable(top.block().text()));

        // Contents, then back to the topic.
        QTest::mouseClick(viewer->findChild<QToolButton*>(QStringLiteral("help_contents")), Qt::LeftButton);
        QCOMPARE(page->source().fragment(), QStringLiteral("1000"));
        auto* back = viewer->findChild<QToolButton*>(QStringLiteral("help_back"));
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(page->source().fragment(), QStringLiteral("1036"));

        // Asking again reuses the one viewer.
        platform::show_help(forms::App().HelpFile, 1057);
        QCOMPARE(platform::help_viewer(), viewer);
        QCOMPARE(page->source().fragment(), QStringLiteral("1057"));

        QPointer<QWidget> watched = viewer;
        QTest::keyClick(page, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
    }

    void find_in_page_wraps_and_reports_a_miss()
    {
        Program program;
        platform::show_help(program.folder.filePath(QStringLiteral("Orvantis.hlp")), 1000);
        QWidget* viewer = platform::help_viewer();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto* page = viewer->findChild<QTextBrowser*>(QStringLiteral("help_page"));
        QTest::keyClick(page, Qt::Key_F, Qt::ControlModifier);
        auto* find = viewer->findChild<QLineEdit*>(QStringLiteral("help_find"));
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("Timezone.ini"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(page->textCursor().selectedText(), QStringLiteral("Timezone.ini"));
        find->clear();
        QTest::keyClicks(find, QStringLiteral("zzqq"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("help_find_status"))->text(), QStringLiteral("Not found"));
        QTest::keyClick(find, Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!platform::help_viewer());
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
