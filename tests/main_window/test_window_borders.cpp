// Which windows the user can resize: a window with a fixed border tells the
// window system it has one size only, and still takes every size the
// program gives it (the start-up window shrinks as it closes). And where
// each window opens: in its place, its whole frame on the screen, also under
// a window manager that frames it after it is shown (tools/test-x --wm).

#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "analysis/frm_spiro.h"
#include "info_print/frm_info.h"
#include "info_print/page_setup.h"
#include "info_print/print_text.h"
#include "main_window/frm_about.h"
#include "main_window/frm_color.h"
#include "main_window/panel_driver.h"
#include "main_window/splash.h"
#include "moons/frm_moonsjup.h"
#include "platform/help.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QWindow>
#include <QtTest>

using namespace test_support;

namespace {

using Touch = forms::Form& (*)();

// Where a window opens.
enum class Place { centred, screen_corner, beside_main_window, about, moons };

template <class F>
forms::Form& touch()
{
    return forms::form<F>();
}

}  // namespace

Q_DECLARE_METATYPE(Touch)
Q_DECLARE_METATYPE(Place)

class TestWindowBorders : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // The start-up window first: it opens before any other, as the program starts.
    static void windows()
    {
        QTest::addColumn<Touch>("window");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<Place>("place");
        // Twips; empty for a window whose outer size is the program's.
        QTest::addColumn<QSize>("client");
        QTest::newRow("start-up") << &touch<Splash> << true << Place::centred << QSize();
        QTest::newRow("About") << &touch<frmAbout> << true << Place::about << QSize(5700, 4800);
        QTest::newRow("colour selector") << &touch<frm_Color> << true << Place::centred << QSize(2805, 1600);
        QTest::newRow("main") << &touch<frmSolar> << false << Place::centred << QSize();
        QTest::newRow("alignment finder") << &touch<frm_alignments> << false << Place::beside_main_window
                                          << QSize(5505, 7545);
        QTest::newRow("spirograph options") << &touch<frm_spiro> << false << Place::screen_corner << QSize(1830, 4335);
        QTest::newRow("graph") << &touch<frm_graph> << false << Place::centred << QSize(10740, 5310);
        QTest::newRow("information") << &touch<frm_info> << false << Place::centred << QSize();
        QTest::newRow("page setup") << &touch<Page_Setup> << false << Place::centred << QSize(7020, 5265);
        QTest::newRow("print text") << &touch<frm_WordWrap> << false << Place::centred << QSize();
        // Designed by its client area too, but its load sets the outer size.
        QTest::newRow("moons") << &touch<frm_Moonsjup> << false << Place::moons << QSize();
    }

    void only_fixed_borders_refuse_the_user_a_size_data() { windows(); }
    void only_fixed_borders_refuse_the_user_a_size()
    {
        QFETCH(Touch, window);
        QFETCH(bool, fixed);
        start_main_window();
        program->messages.answers = {platform::vbNo};  // the print-text window asks at once whether to print
        forms::Form& w = window();
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QWindow& handle = *w.windowHandle();
        QCOMPARE(handle.minimumSize() == handle.maximumSize(), fixed);
        if (!fixed) return;
        QCOMPARE(handle.maximumSize(), w.size());
        // The program still sizes it: the hints follow.
        const QSize before = w.size();
        w.Move(w.Left(), w.Top(), w.Width() - 300, w.Height() - 150);
        QCOMPARE(w.size(), before - QSize(20, 10));
        QCOMPARE(handle.minimumSize(), w.size());
        QCOMPARE(handle.maximumSize(), w.size());
    }

    void every_window_opens_in_its_place_framed_on_the_screen_data() { windows(); }
    void every_window_opens_in_its_place_framed_on_the_screen()
    {
        QFETCH(Touch, window);
        QFETCH(Place, place);
        QFETCH(QSize, client);
        forms::Form* main = nullptr;
        if (window != &touch<Splash>) main = &start_main_window();
        program->messages.answers = {platform::vbNo};
        forms::Form& w = window();
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->geometry();
        // The frame's corner where the window belongs, in pixels.
        const auto expected_corner = [&] {
            const QSize outer = w.frameGeometry().size();
            switch (place) {
            case Place::centred:
                return QPoint(screen.width() - outer.width(), screen.height() - outer.height()) / 2;
            case Place::screen_corner:
                return QPoint(0, 0);
            case Place::beside_main_window: {
                const QRect m = main->frameGeometry();
                const int right = m.right() + 1;
                return QPoint(right + outer.width() <= screen.width() ? right
                                                                     : std::max(0, screen.width() - outer.width()),
                              m.top());
            }
            case Place::moons: {
                // Centred as it loads, 7200 twips wide inside its frame and 6595 high
                // outside it; its first layout then makes it larger.
                const int frame_width = outer.width() - w.geometry().width();
                return QPoint(screen.width() - 480 - frame_width, screen.height() - 6595 / 15) / 2;
            }
            case Place::about:
                // Its client area's corner at 2340, 1935 twips.
                return QPoint(156, 129) - (w.geometry().topLeft() - w.frameGeometry().topLeft());
            }
            return QPoint();
        };
        const auto in_place = [&] {
            const QPoint off = w.frameGeometry().topLeft() - expected_corner();
            return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1 && screen.contains(w.frameGeometry());
        };
        // A window manager frames the window after it is shown, and the
        // window may pass through other places meanwhile.
        const auto where = [&] {
            return QStringLiteral("frame %1,%2 %3x%4, expected at %5,%6")
                .arg(w.frameGeometry().x()).arg(w.frameGeometry().y())
                .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                .arg(expected_corner().x()).arg(expected_corner().y());
        };
        if (qEnvironmentVariableIsSet("ORVANTIS_TEST_WM"))
            QVERIFY2(QTest::qWaitFor([&] { return w.geometry().top() > w.frameGeometry().top(); }, 3000),
                     "the window manager gave the window no title bar");
        QVERIFY2(QTest::qWaitFor(in_place, 3000), qPrintable(where()));
        QTest::qWait(300);
        QVERIFY2(in_place(), qPrintable(where()));
        // Whatever frame the window system drew, the client area is the designed
        // one, to the pixel that its twips round to.
        if (!client.isEmpty()) {
            const QSize inner = w.geometry().size();
            const auto near = [](int pixels, int twips) { return std::abs(pixels * 15 - twips) < 15; };
            QVERIFY2(near(inner.width(), client.width()) && near(inner.height(), client.height()),
                     qPrintable(QStringLiteral("client area %1x%2 pixels").arg(inner.width()).arg(inner.height())));
        }
        // What the program reads back is where the window is, also once the user has moved it.
        const auto read_back = [&] { return QPoint(qRound(w.Left() / 15), qRound(w.Top() / 15)); };
        QCOMPARE(read_back(), w.frameGeometry().topLeft());
        const QPoint moved = w.frameGeometry().topLeft() + QPoint(10, 10);
        w.windowHandle()->setFramePosition(moved);
        QTRY_COMPARE(w.frameGeometry().topLeft(), moved);
        QTRY_COMPARE(read_back(), moved);
    }

    // F1 opens the help viewer beside the window that asked: to its right,
    // else to its left, else against the screen's right edge; framed on the screen.
    void the_help_viewer_opens_beside_its_window_framed_on_the_screen()
    {
        frmSolar& main = start_main_window();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F1);
        QWidget* v = platform::help_viewer();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QRect screen = v->screen()->availableGeometry();
        const auto in_place = [&] {
            const QRect a = main.frameGeometry(), f = v->frameGeometry();
            const bool beside = f.left() == a.right() + 1 || f.right() == a.left() - 1 || f.right() == screen.right();
            return beside && f.top() == a.top() && screen.contains(f);
        };
        if (qEnvironmentVariableIsSet("ORVANTIS_TEST_WM"))
            QVERIFY(QTest::qWaitFor([&] { return v->geometry().top() > v->frameGeometry().top(); }, 3000));
        const auto where = [&] {
            const QRect a = main.frameGeometry(), f = v->frameGeometry();
            return QStringLiteral("viewer %1,%2 %3x%4 beside %5,%6 %7x%8")
                .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
                .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
        };
        QVERIFY2(QTest::qWaitFor(in_place, 3000), qPrintable(where()));
        QTest::qWait(300);
        QVERIFY2(in_place(), qPrintable(where()));
        v->close();
    }
};

QTEST_MAIN(TestWindowBorders)
#include "test_window_borders.moc"
