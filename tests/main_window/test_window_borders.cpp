// Which windows the user can resize: a window with a fixed border tells the
// window system it has one size only, and still takes every size the
// program gives it (the start-up window shrinks as it closes).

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
#include "support/program.h"
#include "support/warnings.h"

#include <QWindow>
#include <QtTest>

using namespace test_support;

namespace {

using Touch = forms::Form& (*)();

template <class F>
forms::Form& touch()
{
    return forms::form<F>();
}

}  // namespace

Q_DECLARE_METATYPE(Touch)

class TestWindowBorders : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void only_fixed_borders_refuse_the_user_a_size_data()
    {
        QTest::addColumn<Touch>("window");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("start-up") << &touch<Splash> << true;
        QTest::newRow("About") << &touch<frmAbout> << true;
        QTest::newRow("colour selector") << &touch<frm_Color> << true;
        QTest::newRow("main") << &touch<frmSolar> << false;
        QTest::newRow("alignment finder") << &touch<frm_alignments> << false;
        QTest::newRow("spirograph options") << &touch<frm_spiro> << false;
        QTest::newRow("graph") << &touch<frm_graph> << false;
        QTest::newRow("information") << &touch<frm_info> << false;
        QTest::newRow("page setup") << &touch<Page_Setup> << false;
        QTest::newRow("print text") << &touch<frm_WordWrap> << false;
        QTest::newRow("moons") << &touch<frm_Moonsjup> << false;
    }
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
};

QTEST_MAIN(TestWindowBorders)
#include "test_window_borders.moc"
