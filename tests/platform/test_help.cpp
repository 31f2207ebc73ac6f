// The help file has a page for every topic that any window or control carries,
// its contents reach every page and its links lead somewhere; F1 opens the
// viewer on a topic with its heading at the top, and Escape closes it.

#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "forms/form.h"
#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/print_text.h"
#include "main_window/frm_about.h"
#include "main_window/frm_color.h"
#include "main_window/splash.h"
#include "moons/frm_moonsjup.h"
#include "platform/help.h"
#include "platform/help_page.h"
#include "support/main_window.h"
#include "support/bounds.h"
#include "support/files.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <sys/stat.h>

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

    // Every window the program can create, loaded as the program loads it,
    // the main window first.
    static std::vector<forms::Form*> every_window(Program& program)
    {
        test_support::start_main_window();
        // The print-text window asks whether to print as it opens: not now.
        program.messages.answers = {platform::vbNo};
        std::vector<forms::Form*> windows;
        for (const auto& touch : forms::window_kinds()) windows.push_back(&touch());
        return windows;
    }
    // The walk reached the side windows the program has now (it knows no list of its own).
    static bool walked_the_side_windows()
    {
        return forms::loaded<frm_alignments>() && forms::loaded<frm_spiro>() && forms::loaded<frm_graph>() &&
               forms::loaded<frm_Color>() && forms::loaded<frmAbout>() && forms::loaded<Splash>() &&
               forms::loaded<Page_Setup>() && forms::loaded<frm_info>() && forms::loaded<frm_Moonsjup>() &&
               forms::loaded<frm_WordWrap>();
    }
    // The topics a window and its controls carry.
    static QSet<QString> topics_of(const QWidget& window)
    {
        QSet<QString> found;
        QList<const QWidget*> all;
        for (const QWidget* w : window.findChildren<QWidget*>()) all << w;
        all << &window;
        for (const QWidget* w : all)
            if (const int id = w->property(forms::help_context_property).toInt(); id != 0)
                found << QString::number(id);
        return found;
    }
    // The contents page: from its anchor to the next page's.
    static QString contents_of(const QString& text)
    {
        const qsizetype from = text.indexOf(QStringLiteral("<a name=\"1000\""));
        const qsizetype to = text.indexOf(QStringLiteral("<a name="), from + 1);
        return text.mid(from, to < 0 ? -1 : to - from);
    }
    static bool has_anchor(const QTextBlock& block, const QString& name)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return true;
        return false;
    }

    // The topics F1 opens, written out from each window's design: the window's
    // own (0: none, the contents) and those of its controls. A control not
    // listed opens the topic of the nearest listed control around it, else its
    // window's. Where the design names no topic for a window, it has one of
    // ours: the moons window its Help button's, the side windows pages from 1100.
    struct ControlTopic {
        const char* name;
        QWidget* control;
        int topic;
    };
    struct WindowTopics {
        int window = 0;
        std::vector<ControlTopic> controls;
    };
    static WindowTopics design_topics(forms::Form& w)
    {
        if (auto* f = dynamic_cast<frmSolar*>(&w))
            return {1000,
                    {{"HScroll1", &f->HScroll1, 1050},
                     {"Text1", &f->Text1, 1031},
                     {"btn_Now", &f->btn_Now, 1032},
                     {"btn_hide", &f->btn_hide, 1033},
                     {"cmd_help", &f->cmd_help, 1000},
                     {"btn_test", &f->btn_test, 1035},
                     {"txt_min_dia", &f->txt_min_dia, 1037},
                     {"txt_step", &f->txt_step, 1038},
                     {"btn_moons", &f->btn_moons, 1047},
                     {"chk_to_scale", &f->chk_to_scale, 1005},
                     {"txt_scale", &f->txt_scale, 1077},
                     {"btn_Zoom_In", &f->btn_Zoom_In, 1078},
                     {"btn_Zoom_Out", &f->btn_Zoom_Out, 1078},
                     {"chk_lock_scales", &f->chk_lock_scales, 1082},
                     {"chk_planets_to_scale", &f->chk_planets_to_scale, 1079},
                     {"txt_planets_scale", &f->txt_planets_scale, 1080},
                     {"btn_Planets_Zoom_In", &f->btn_Planets_Zoom_In, 1081},
                     {"btn_Planets_Zoom_Out", &f->btn_Planets_Zoom_Out, 1081},
                     {"chk_sun_to_scale", &f->chk_sun_to_scale, 1079},
                     {"Vscroll_Angle", &f->Vscroll_Angle, 1072},
                     {"txt_angle", &f->txt_angle, 1072},
                     {"Hscroll_Rotation", &f->Hscroll_Rotation, 1073},
                     {"txt_rotation", &f->txt_rotation, 1073},
                     {"frame_Moon_Phase", &f->frame_Moon_Phase, 1044}}};
        if (auto* m = dynamic_cast<frm_Moonsjup*>(&w))
            return {1047,
                    {{"txt_step2", &m->txt_step2, 1056},
                     {"HScroll1", &m->HScroll1, 1050},
                     {"txt_date", &m->txt_date, 1051},
                     {"btn_Today", &m->btn_Today, 1032},
                     {"btn_test2", &m->btn_test2, 1057},
                     {"btn_exit", &m->btn_exit, 1036},
                     {"txt_moon_size", &m->txt_moon_size, 1065},
                     {"HScroll2", &m->HScroll2, 1053},
                     {"txt_time", &m->txt_time, 1054},
                     {"btn_Now", &m->btn_Now, 1055},
                     {"Command2", &m->Command2, 1047},
                     {"btn_print", &m->btn_print, 1034},
                     {"txt_time_zone", &m->txt_time_zone, 1062},
                     {"chk_DST", &m->chk_DST, 1064},
                     {"cmb_time_zone", &m->cmb_time_zone, 1061},
                     {"VScroll1", &m->VScroll1, 1069},
                     {"txt_angle", &m->txt_angle, 1069},
                     {"txt_angle2", &m->txt_angle2, 1069},
                     {"chk_labels", &m->chk_labels, 1066},
                     {"chk_orbits", &m->chk_orbits, 1067},
                     {"chk_mirror", &m->chk_mirror, 1068}}};
        if (auto* g = dynamic_cast<frm_graph*>(&w))
            return {1102, {{"Text1", &g->Text1, 1031}, {"btn_Now", &g->btn_Now, 1032}, {"HScroll1", &g->HScroll1, 1050}}};
        if (auto* i = dynamic_cast<frm_info*>(&w))
            return {0,
                    {{"Text1", &i->Text1, 1087},
                     {"Combo1", &i->Combo1, 1087},
                     {"btn_print", &i->btn_print, 1087},
                     {"btn_print_text", &i->btn_print_text, 1087}}};
        if (auto* p = dynamic_cast<Page_Setup*>(&w))
            return {1000,
                    {{"Combo1", &p->Combo1, 1034},
                     {"optOrientation(0)", &p->optOrientation_0, 1034},
                     {"optOrientation(1)", &p->optOrientation_1, 1034},
                     {"txt_percent", &p->txt_percent, 1034},
                     {"btn_apply", &p->btn_apply, 1034},
                     {"txt_top_margin", &p->txt_top_margin, 1034},
                     {"UpDown_top_margin", &p->UpDown_top_margin, 1034},
                     {"txt_left_margin", &p->txt_left_margin, 1034},
                     {"UpDown_left_margin", &p->UpDown_left_margin, 1034},
                     {"chk_full_width", &p->chk_full_width, 1034},
                     {"chk_center", &p->chk_center, 1034},
                     {"btn_set_printer", &p->btn_set_printer, 1034},
                     {"btn_print", &p->btn_print, 1034},
                     {"Command2", &p->Command2, 1034}}};
        if (dynamic_cast<frm_alignments*>(&w)) return {1100, {}};
        if (dynamic_cast<frm_spiro*>(&w)) return {1101, {}};
        if (dynamic_cast<frm_Color*>(&w)) return {1103, {}};
        if (dynamic_cast<frmAbout*>(&w)) return {1104, {}};
        if (dynamic_cast<Splash*>(&w)) return {1105, {}};
        if (dynamic_cast<frm_WordWrap*>(&w)) return {1106, {}};
        return {-1, {}};
    }
    // The topic F1 on `c` should open, by the table.
    static int expected_topic(const WindowTopics& topics, const QWidget* c)
    {
        for (const QWidget* p = c; p; p = p->parentWidget())
            for (const ControlTopic& t : topics.controls)
                if (t.control == p) return t.topic;
        return topics.window;
    }
    // Lets every control with a topic of its own be asked: the scale boxes and
    // their buttons are enabled by their check boxes, the moon phase frame shows.
    static void reach_every_listed_control(forms::Form& w)
    {
        if (auto* f = dynamic_cast<frmSolar*>(&w)) {
            QTest::mouseClick(&f->chk_to_scale, Qt::LeftButton);
            QTest::mouseClick(&f->chk_planets_to_scale, Qt::LeftButton);
            QTest::keyClick(f, Qt::Key_M, Qt::ControlModifier);  // "Show &Moon Phase"
        }
    }

private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }

    void cleanup()
    {
        test_support::fail_on_unexpected_warnings();
        close_viewer();
    }

    void every_topic_in_use_has_its_page_and_every_link_leads_somewhere()
    {
        Program program;
        QSet<QString> in_use{QStringLiteral("1000")};
        for (forms::Form* w : every_window(program)) {
            const QSet<QString> own = topics_of(*w);
            // Every window has help of its own, on itself or on its controls.
            QVERIFY2(!own.isEmpty(), qPrintable(w->Caption() + " carries no help topic"));
            in_use += own;
        }
        QVERIFY(walked_the_side_windows());

        const QString text = help_text();
        QVERIFY(!text.isEmpty());
        const QSet<QString> anchors = matches(text, "<a name=\"(\\d+)\"");
        for (const QString& id : in_use) QVERIFY2(anchors.contains(id), qPrintable("no page for topic " + id));
        // Every page starts with its heading, which the viewer puts at the top.
        QCOMPARE(matches(text, "<h\\d><a name=\"(\\d+)\""), anchors);
        const QSet<QString> links = matches(text, "href=\"#(\\d+)\"");
        for (const QString& id : links) QVERIFY2(anchors.contains(id), qPrintable("link to missing topic " + id));
        // The contents reach every page.
        const QSet<QString> from_contents = matches(contents_of(text), "href=\"#(\\d+)\"");
        for (const QString& id : anchors)
            if (id != QStringLiteral("1000"))
                QVERIFY2(from_contents.contains(id), qPrintable("contents miss topic " + id));
        QVERIFY2(!text.contains(QStringLiteral("href=\"http")), "the help links to the network");
        QVERIFY2(!text.contains(QStringLiteral("href=\"file")), "the help links outside its file");
    }

    // F1 on each control of every window opens the viewer at the topic the
    // design gives it (else its window's, else the contents) with that topic's
    // heading at the top of the page. Every control the design gives a topic is
    // asked, also one that takes no focus or is never shown.
    void f1_on_every_control_of_every_window_shows_its_topic_heading_at_top()
    {
        Program program;
        QSet<QString> faults;  // one line for each kind of control that fails, not each control
        int asked = 0;
        for (forms::Form* w : every_window(program)) {
            const WindowTopics topics = design_topics(*w);
            QVERIFY2(topics.window >= 0, qPrintable(w->Caption() + ": a window the table does not know"));
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            reach_every_listed_control(*w);
            QList<QWidget*> controls = w->findChildren<QWidget*>();
            controls.prepend(w);
            QSet<const QWidget*> listed_asked;
            for (QWidget* c : controls) {
                const auto listed = std::find_if(topics.controls.begin(), topics.controls.end(),
                                                 [c](const ControlTopic& t) { return t.control == c; });
                const bool is_listed = listed != topics.controls.end();
                if (!is_listed && (c->focusPolicy() == Qt::NoFocus || !c->isEnabled() || !c->isVisibleTo(w)))
                    continue;
                const int expected = expected_topic(topics, c);
                QTest::keyClick(c, Qt::Key_F1);
                ++asked;
                if (is_listed) listed_asked << c;
                const QString where = w->Caption() + " / " +
                                      (is_listed ? QString::fromLatin1(listed->name) : c->metaObject()->className());
                QWidget* viewer = platform::help_viewer();
                if (!viewer) {
                    faults << where + ": no viewer";
                    continue;
                }
                auto* page = viewer->findChild<QTextBrowser*>(QStringLiteral("help_page"));
                const QString topic = QString::number(expected ? expected : 1000);
                if (page->source().fragment() != topic && !(topic == "1000" && page->source().fragment().isEmpty())) {
                    faults << where + ": opened " + page->source().fragment() + ", not " + topic;
                    continue;
                }
                const QTextBlock top = page->cursorForPosition(QPoint(4, 4)).block();
                if (!top.blockFormat().headingLevel() || !has_anchor(top, topic))
                    faults << where + ": topic " + topic + " opens at \"" + top.text() + "\"";
            }
            for (const ControlTopic& t : topics.controls)
                if (!listed_asked.contains(t.control)) faults << w->Caption() + " / " + t.name + ": not asked";
        }
        QVERIFY(asked > 50);
        QStringList lines = faults.values();
        lines.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void f1_in_an_open_menu_of_the_main_window_explains_the_menus()
    {
        Program program;
        frmSolar& f = test_support::start_main_window();
        QMenu& options = f.mnu_options.menu();
        options.popup(f.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QTest::keyClick(&options, Qt::Key_F1);
        QCOMPARE(platform::last_help_request().topic, 1110);
        options.hide();
    }

    // A modal box (a message, a system dialog) has no topic: F1 there opens no
    // viewer that the box would block.
    void f1_in_a_modal_box_opens_nothing()
    {
        Program program;
        frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
        moons.show();
        QDialog box(&moons);
        box.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(ok, Qt::Key_F1);
        QVERIFY(!platform::help_viewer());
        box.hide();
        QTest::keyClick(&moons.btn_exit, Qt::Key_F1);
        QVERIFY(platform::help_viewer());
    }

    // The start-up window asks before the main window has named the help file.
    void f1_before_the_main_window_opens_the_help_file_beside_the_program()
    {
        Program program;
        forms::App().HelpFile.clear();
        Splash& splash = forms::form<Splash>();
        splash.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key_F1);
        QCOMPARE(platform::last_help_request().file, program.folder.filePath(QStringLiteral("Orvantis.hlp")));
        auto* page = platform::help_viewer()->findChild<QTextBrowser*>(QStringLiteral("help_page"));
        QCOMPARE(page->source().fragment(), QStringLiteral("1105"));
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

    // A page of the help file: the contents' anchor, then the rest.
    static QByteArray page_of(const QByteArray& body)
    {
        return "<h2><a name=\"1000\"></a>Bounded</h2>" + body;
    }
    static QByteArray repeated(const char* part, int times)
    {
        QByteArray all;
        for (int i = 0; i < times; ++i) all += part;
        return all;
    }
    static QByteArray nested(const char* open, const char* close, int depth)
    {
        return repeated(open, depth) + "x" + repeated(close, depth);
    }
    // The pictures the page decoded: each one's name and size.
    static QList<std::pair<QString, QSize>> pictures_shown(QTextBrowser& page)
    {
        QList<std::pair<QString, QSize>> pictures;
        for (QTextBlock b = page.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextFormat f = it.fragment().charFormat(); f.isImageFormat()) {
                    const QString name = f.toImageFormat().name();
                    const QVariant picture = page.document()->resource(QTextDocument::ImageResource, QUrl(name));
                    pictures.append({name, picture.value<QPixmap>().size()});
                }
        return pictures;
    }
    // Where the page links to `href`, in the view's coordinates.
    static QPoint link_to(QTextBrowser& page, const QString& href)
    {
        for (QTextBlock b = page.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == href) {
                    QTextCursor at(page.document());
                    at.setPosition(it.fragment().position() + 1);
                    return page.cursorRect(at).center();
                }
        return {};
    }
    // Lays the page out to its end and draws it, as the viewer goes on to do
    // once the first screenful is shown.
    static void finish_page(QTextBrowser& page)
    {
        (void)page.document()->size();
        page.window()->repaint();
    }

    // Whatever lies at the help file's place, and whatever it refers to, Help
    // answers within a second of processor time: the page, or one line saying
    // why there is none; and what the page refers to is read as boundedly as
    // the file. A page that is refused takes one to three seconds to lay out
    // where it can (a page far past the limit would not notice the limit
    // raised), or else would never be laid out.
    void a_help_file_that_cannot_be_shown_says_so_at_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pipe") << "pipe" << QByteArray() << "is not a file and cannot be shown.";
        QTest::newRow("folder") << "folder" << QByteArray() << "is not a file and cannot be shown.";
        QTest::newRow("empty") << "empty" << QByteArray() << "is empty.";
        QTest::newRow("one byte too large") << "oversized" << QByteArray() << "is larger than 2 MB and cannot be shown.";
        QTest::newRow("missing") << "missing" << QByteArray() << "could not be found.";
        QTest::newRow("good") << "good" << QByteArray() << "The start-up window";

        // What a page refers to: nothing beyond a small regular file, and pictures within reason.
        const char* bounded = "bounded";
        QTest::newRow("a picture of /dev/zero") << bounded << page_of("<img src=\"/dev/zero\">") << "Bounded";
        QTest::newRow("a picture by a file URL of /dev/urandom")
            << bounded << page_of("<img src=\"file:///dev/urandom\">") << "Bounded";
        QTest::newRow("a style sheet by a relative path to /dev/zero")
            << bounded << page_of("<link rel=\"stylesheet\" type=\"text/css\" href=\"zero.css\">") << "Bounded";
        QTest::newRow("a picture that is a pipe") << bounded << page_of("<img src=\"FOLDER/pipe.png\">") << "Bounded";
        QTest::newRow("a tiny picture of 4000 by 4000 pixels")
            << bounded << page_of("<img src=\"huge.png\">") << "Bounded";
        QTest::newRow("three pictures of 1900 by 1900 pixels")
            << bounded << page_of("<p><img src=\"large.png?1\"><p><img src=\"large.png?2\"><p><img src=\"large.png?3\">")
            << "Bounded";
        QTest::newRow("five pictures of nearly 2 MB each")
            << bounded
            << page_of("<p><img src=\"noise.png?1\"><img src=\"noise.png?2\"><img src=\"noise.png?3\">"
                       "<img src=\"noise.png?4\"><img src=\"noise.png?5\"></p>")
            << "Bounded";
        // Pictures that Qt would make taller than the page's estimate allowed for.
        QTest::newRow("900 pictures of 800 by 8000 pixels")
            << bounded << page_of(repeated("<img src=\"tall.png\">", 900)) << "Bounded";
        QTest::newRow("10 pictures 400 times as tall as wide, scaled to 1000 pixels wide")
            << bounded << page_of(repeated("<p><img src=\"thin.png\" width=\"1000\">", 10)) << "Bounded";
        QTest::newRow("a linked style rule over elements nested 2000 deep")
            << bounded
            << page_of("<link rel=\"stylesheet\" type=\"text/css\" href=\"deep.css\">" + nested("<div>", "</div>", 2000))
            << "Bounded";
        QTest::newRow("a linked style sheet whose margins add up to 5 million pixels")
            << bounded
            << page_of("<link rel=\"stylesheet\" type=\"text/css\" href=\"margins.css\" />" + repeated("<p>y</p>", 500))
            << "Bounded";

        // Pages that Qt would take seconds or minutes to lay out, or crash on, or never finish.
        const char* refused = "refused";
        const QString intricate = QStringLiteral("is too intricate to lay out in reasonable time and cannot be shown.");
        QTest::newRow("tables nested 30 deep")
            << refused << page_of(nested("<table><tr><td>", "</td></tr></table>", 30)) << intricate;
        QTest::newRow("tables nested 5000 deep")
            << refused << page_of(nested("<table><tr><td>", "</td></tr></table>", 5000)) << intricate;
        QTest::newRow("lists nested 20000 deep")
            << refused << page_of(nested("<ul><li>", "</li></ul>", 20000)) << intricate;
        QTest::newRow("a list of 8000 items") << refused << page_of("<ul>" + repeated("<li>y", 8000) + "</ul>")
                                               << intricate;
        QTest::newRow("a table of 200 rows under a row of 200 cells, left open")
            << refused << page_of("<table><tr>" + repeated("<td>y", 200) + repeated("<tr><td>y", 200)) << intricate;
        QTest::newRow("a style rule over elements nested 2000 deep")
            << refused << page_of("<style>x div { color: red }</style>" + nested("<div>", "</div>", 2000))
            << intricate;
        QTest::newRow("100 tables spanning 100000000 columns")
            << refused << page_of(repeated("<table><tr><td colspan=\"100000000\">x</td></tr></table>", 100))
            << intricate;
        QTest::newRow("a cell padded by 100000000 pixels")
            << refused << page_of("<table cellpadding=100000000><tr><td>y</td></tr></table>") << intricate;
        QTest::newRow("paragraphs whose margins add up to 9 million pixels")
            << refused << page_of(repeated("<p style=\"margin-top: 10000px\">y</p>", 900)) << intricate;
        QTest::newRow("a word of 500000 letters") << refused << page_of("<p>" + repeated("y", 500000) + "</p>")
                                                  << intricate;
        QTest::newRow("60 words of 1000 letters in a narrow column")
            << refused
            << page_of("<p style=\"margin-right: 560px\">" + repeated((QByteArray(1000, 'y') + ' ').constData(), 60) +
                       "</p>")
            << intricate;
        QTest::newRow("4 words of 1000 letters alternating Latin and Hebrew")
            << refused
            << page_of("<table><tr><td width=\"1\">" + repeated((repeated("a\xd7\x90", 500) + ' ').constData(), 4) +
                       "</td></tr></table>")
            << intricate;
        QTest::newRow("30000 letters within 8 tables")
            << refused << page_of(nested("<table><tr><td>", "</td></tr></table>", 8).replace("x", repeated("yyyyy ", 5000)))
            << intricate;
        QTest::newRow("5000 pictures in one paragraph")
            << refused << page_of("<p>" + repeated("<img src=\"none.png\" width=\"16\" height=\"16\">", 5000) + "</p>")
            << intricate;
        QTest::newRow("a link to a table of 200 rows under a row of 200 cells")
            << "linked" << page_of("<p><a href=\"linked.hlp\">More</a></p>") << intricate;
    }
    void a_help_file_that_cannot_be_shown_says_so_at_once()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, page);
        QFETCH(QString, shown);
        Program program;
        const QString path = program.folder.filePath(QStringLiteral("Orvantis.hlp"));
        const QDir folder(program.folder.path());
        if (kind != QStringLiteral("good")) QVERIFY(QFile::remove(path));
        if (kind == QStringLiteral("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QStringLiteral("folder")) QVERIFY(QDir().mkdir(path));
        if (kind == QStringLiteral("empty")) test_support::write_all(path, {});
        if (kind == QStringLiteral("oversized")) {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(platform::most_help_bytes + 1));
        }
        if (!page.isEmpty()) {
            test_support::write_all(path, page.replace("FOLDER", QFile::encodeName(folder.path())));
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("zero.css"))));
            QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
            test_support::write_all(folder.filePath(QStringLiteral("deep.css")), "x div { color: red }");
            test_support::write_all(folder.filePath(QStringLiteral("margins.css")), "p { margin-top: 10000px }");
            test_support::write_all(folder.filePath(QStringLiteral("linked.hlp")),
                                    "<table><tr>" + repeated("<td>y", 200) + repeated("<tr><td>y", 200));
            // Pictures of a few kilobytes that decode to millions of pixels.
            for (const auto& [name, side] : {std::pair{"huge.png", 4000}, std::pair{"large.png", 1900}}) {
                QImage picture(side, side, QImage::Format_Mono);
                picture.fill(0);
                QVERIFY(picture.save(folder.filePath(QLatin1String(name)), "PNG"));
            }
            for (const auto& [name, size] : {std::pair{"tall.png", QSize(800, 8000)}, std::pair{"thin.png", QSize(1, 400)}}) {
                QImage picture(size, QImage::Format_Mono);
                picture.fill(0);
                QVERIFY(picture.save(folder.filePath(QLatin1String(name)), "PNG"));
            }
            // A picture of noise, which no compression makes smaller than its pixels.
            QImage noise(800, 800, QImage::Format_RGB888);
            QRandomGenerator random(29);
            for (int y = 0; y < noise.height(); ++y)
                random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width() * 3 / 4);
            QVERIFY(noise.save(folder.filePath(QStringLiteral("noise.png")), "PNG", 100));
        }

        forms::App().HelpFile.clear();
        Splash& splash = forms::form<Splash>();
        splash.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // Were the viewer to read a device to its end or lay a page out for minutes.
        const test_support::MemoryCeiling memory(1ULL << 30);
        double start = test_support::processor_seconds();
        QWidget* viewer = nullptr;
        QTextBrowser* browser = nullptr;
        {
            const test_support::Deadline deadline(std::chrono::seconds(10), "F1");
            QTest::keyClick(&splash, Qt::Key_F1);
            QCoreApplication::processEvents();
            viewer = platform::help_viewer();
            QVERIFY(viewer);
            browser = viewer->findChild<QTextBrowser*>(QStringLiteral("help_page"));
            finish_page(*browser);
        }
        double used = test_support::processor_seconds() - start;
        QVERIFY2(used < 1, qPrintable(QStringLiteral("%1 s of processor time").arg(used)));
        QString shown_file = path;
        if (kind == QStringLiteral("linked")) {
            // Followed as a user follows it.
            const QPoint link = link_to(*browser, QStringLiteral("linked.hlp"));
            QVERIFY(!link.isNull());
            start = test_support::processor_seconds();
            {
                const test_support::Deadline deadline(std::chrono::seconds(10), "the link");
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
                QCoreApplication::processEvents();
                finish_page(*browser);
            }
            used = test_support::processor_seconds() - start;
            QVERIFY2(used < 1, qPrintable(QStringLiteral("%1 s of processor time").arg(used)));
            shown_file = folder.filePath(QStringLiteral("linked.hlp"));
        }
        const QString text = browser->toPlainText();
        QVERIFY2(text.contains(shown), qPrintable(text.left(200)));
        if (kind != QStringLiteral("good") && kind != QStringLiteral("bounded"))
            QCOMPARE(text.trimmed(), QStringLiteral("The help file %1 %2").arg(shown_file, shown));
        // At most 8 million pixels and 8 MB of files for a page's pictures.
        qint64 pixels = 0, bytes = 0;
        for (const auto& [name, size] : pictures_shown(*browser)) {
            pixels += qint64(size.width()) * size.height();
            const QFileInfo file(folder.filePath(QUrl(name).path()));
            if (file.isFile() && QImageReader(file.filePath()).size() == size) bytes += file.size();
        }
        QVERIFY2(pixels <= 8'000'000, qPrintable(QString::number(pixels)));
        QVERIFY2(bytes <= 4 * platform::most_help_bytes, qPrintable(QString::number(bytes)));
        // Within half the height at which Qt's layout never ends.
        QVERIFY2(browser->document()->size().height() <= platform::most_page_height,
                 qPrintable(QString::number(browser->document()->size().height())));
    }

    // A file that could not be shown is shown once it can be; one that
    // changed is shown as it now is.
    void the_help_file_is_read_again_at_every_request()
    {
        Program program;
        const QString path = program.folder.filePath(QStringLiteral("Orvantis.hlp"));
        const QByteArray good = test_support::read_all(path);
        test_support::write_all(path, {});
        platform::show_help(path, 1000);
        auto* page = platform::help_viewer()->findChild<QTextBrowser*>(QStringLiteral("help_page"));
        QVERIFY(page->toPlainText().contains(QStringLiteral("is empty.")));

        test_support::write_all(path, good);
        platform::show_help(path, 1038);
        QCOMPARE(page->source().fragment(), QStringLiteral("1038"));
        QVERIFY(page->toPlainText().contains(QStringLiteral("Contents")));

        test_support::write_all(path, "<h2><a name=\"1000\"></a>Changed</h2>");
        platform::show_help(path, 1000);
        QCOMPARE(page->toPlainText().trimmed(), QStringLiteral("Changed"));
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
