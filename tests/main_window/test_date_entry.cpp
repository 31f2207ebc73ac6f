/*
 * Tests the main window's date box, its Today button and menu entry, and the date scroll bar, all
 * driven through user-like input. Each case gets a fresh Program from init, and its messages
 * record the prompts the window shows. verify_drawn checks that the global day number, the scroll
 * bar, the box text and the planet placement agree on one day. Several cases also check that the
 * alignment finder's date box and scroll bar follow the main window.
 */
#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "main_window/panel_driver.h"
#include "orrery/orbital_model.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QClipboard>
#include <QtTest>

using namespace test_support;

namespace {

const QString range_message = QStringLiteral("Date must be between 2/23/1915 and 2/25/2086.");
const QString format_message = QStringLiteral("Enter a date in the format (mm/dd/yyyy)");

// Today's day number: the day the window falls back to on refused input.
double today() { return orbital_model::date_to_day_number(QDate::currentDate()); }

// The view shows `day` when a fresh placement moves nothing.
void verify_drawn(frmSolar& f, double day)
{
    QCOMPARE(GENERAL::day_number, day);
    QCOMPARE(f.HScroll1.Value(), static_cast<int>(day));
    QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(day));
    // Plotting again must leave the Mars and Luna images where they are, which shows the last
    // drawing was already for `day`.
    const float left = f.Mars.Left(), top = f.Luna.Top();
    f.plot();
    QCOMPARE(f.Mars.Left(), left);
    QCOMPARE(f.Luna.Top(), top);
}

}  // namespace

class TestDateEntry : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void typed_dates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("day");  // NaN: today
        QTest::addColumn<QString>("message");
        // NaN stands for today; typed_dates resolves it when the case runs.
        const double today = qQNaN();
        // Day numbers count from 8/25/1996, which is day 0 in the time-of-day row.
        QTest::newRow("first day") << "2/23/1915" << -29769.0 << QString();
        QTest::newRow("last day") << "2/25/2086" << 32691.0 << QString();
        QTest::newRow("day before the range") << "2/22/1915" << today << range_message;
        QTest::newRow("day after the range") << "2/26/2086" << today << range_message;
        // The time part is dropped, and the day number stays whole at 0.0.
        QTest::newRow("time of day ignored") << "8/25/1996 10:30:00 PM" << 0.0 << QString();
        QTest::newRow("not a date") << "next Tuesday" << today << format_message;
        // February 30 reads as no date at all, so it gets the format prompt, not the range one.
        QTest::newRow("no such day") << "2/30/2001" << today << format_message;
    }
    void typed_dates()
    {
        QFETCH(QString, typed);
        QFETCH(double, day);
        QFETCH(QString, message);
        if (qIsNaN(day)) day = today();
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(1000);  // away from today, so that a fall back shows
        type_into(f.Text1, typed);
        QCOMPARE(program->messages.prompts(), message.isEmpty() ? std::vector<QString>{} : std::vector{message});
        if (!message.isEmpty()) QCOMPARE(program->messages.messages[0].title, QStringLiteral("Orvantis"));
        // Refused input of either kind redraws today.
        verify_drawn(f, day);
        // The finder's date box follows, unless the text could not be read.
        if (message != format_message) QCOMPARE(forms::form<frm_alignments>().Text1.Text(), f.Text1.Text());
    }

    void leaving_the_box_takes_the_date_before_today_is_clicked()
    {
        frmSolar& f = start_main_window();
        std::vector<int> drawn;
        // Keeps the scroll bar's own handler, then wraps it to log each value drawn.
        const auto draw = f.HScroll1.Change;
        f.HScroll1.Change = [&] {
            drawn.push_back(f.HScroll1.Value());
            draw();
        };
        // Without Enter, the typed date is still pending when the button takes the focus.
        type_into(f.Text1, QStringLiteral("7/4/1976"), false);
        QTest::mouseClick(&f.btn_Now, Qt::LeftButton);
        const int july_4_1976 = static_cast<int>(orbital_model::date_to_day_number(QDate(1976, 7, 4)));
        // Leaving the box draws July 4 1976 first, and only then does the click draw today.
        QCOMPARE(drawn, (std::vector<int>{july_4_1976, static_cast<int>(today())}));
        verify_drawn(f, today());
    }

    void clicking_the_scroll_bar_first_takes_the_typed_date()
    {
        frmSolar& f = start_main_window();
        type_into(f.Text1, QStringLiteral("7/4/1976"), false);
        const QSize s = f.HScroll1.size();
        // 3 pixels from the right end is the arrow, which steps one day past the date just taken,
        // to July 5.
        QTest::mouseClick(&f.HScroll1, Qt::LeftButton, {}, QPoint(s.width() - 3, s.height() / 2));
        QVERIFY(f.HScroll1.hasFocus());
        verify_drawn(f, orbital_model::date_to_day_number(QDate(1976, 7, 5)));
    }

    void closing_while_the_new_date_draws_touches_nothing_more_data()
    {
        QTest::addColumn<int>("how");
        // how: 0 presses Enter, 1 tabs away, 2 clicks Today.
        QTest::newRow("Enter") << 0;
        QTest::newRow("leaving the box") << 1;
        QTest::newRow("Today") << 2;
    }
    void closing_while_the_new_date_draws_touches_nothing_more()
    {
        QFETCH(int, how);
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        const int code = close_during_change_of(f, f.HScroll1, [&f, how] {
            if (how == 2) {
                QTest::mouseClick(&f.btn_Now, Qt::LeftButton);
                return;
            }
            type_into(f.Text1, QStringLiteral("1/1/2000"), how == 0);
            // Moving focus to the step box is what takes the typed date.
            if (how == 1) f.txt_step.setFocus(Qt::TabFocusReason);
        });
        // The event loop ends normally with code 0 and leaves the main window unloaded.
        QCOMPARE(code, 0);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        // No window was loaded again after the close.
        QVERIFY(forms::loaded<frm_alignments>() == nullptr);
    }

    void today_from_the_menu_and_its_shortcut()
    {
        frmSolar& f = start_main_window();
        QVERIFY(f.mnu_today.Enabled());
        f.HScroll1.setValue(-500);
        f.mnu_today.action()->trigger();
        verify_drawn(f, today());
        f.HScroll1.setValue(-500);
        QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
        verify_drawn(f, today());
    }

    void the_scroll_bar_steps_drags_and_passes_the_date_on()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = forms::form<frm_alignments>();
        f.HScroll1.setValue(0);
        // Recorded to show that the finder's bar does not move while the finder is hidden.
        const int finder_day = finder.HScroll1.Value();
        // An arrow click is one day, a click in the bar seven.
        const QSize s = f.HScroll1.size();
        QTest::mouseClick(&f.HScroll1, Qt::LeftButton, {}, QPoint(s.width() - 3, s.height() / 2));
        verify_drawn(f, 1);
        // A page step is seven days: from 1 to 8.
        f.HScroll1.triggerAction(QAbstractSlider::SliderPageStepAdd);
        verify_drawn(f, 8);
        // The hidden finder's scroll bar is left alone.
        QCOMPARE(finder.HScroll1.Value(), finder_day);

        // Dragging the thumb redraws as it goes.
        finder.Show();
        // While the thumb is held, each change redraws, and the now visible finder's bar follows
        // to 400.
        f.HScroll1.setSliderDown(true);
        f.HScroll1.setValue(400);
        verify_drawn(f, 400);
        QCOMPARE(finder.HScroll1.Value(), 400);
        f.HScroll1.setSliderDown(false);
        verify_drawn(f, 400);
    }

    // A pasted page is no date: refused at once, not read word run by word run.
    void a_pasted_page_is_refused_at_once()
    {
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(1000);
        QString page = QStringLiteral("8/25/1996");
        // 15999 copies of " 1" after the date make 9 + 31998 = 32007 characters.
        for (int i = 1; i < 16000; ++i) page += QStringLiteral(" 1");
        QGuiApplication::clipboard()->setText(page);
        f.Text1.setFocus();
        f.Text1.selectAll();
        QTest::keyClick(&f.Text1, Qt::Key_V, Qt::ControlModifier);
        // The paste must arrive whole, or the timing would measure a shorter text.
        QCOMPARE(f.Text1.Text().size(), page.size());
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&f.Text1, Qt::Key_Return);
        const qint64 took = clock.elapsed();
        // The whole text is one format error, not a date followed by ignored words.
        QCOMPARE(program->messages.prompts(), std::vector{format_message});
        verify_drawn(f, today());
        // Reading the page took seconds; refusing it takes nothing.
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }

    void keys_typed_copy_the_text_before_them_to_the_finder()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = forms::form<frm_alignments>();
        f.Text1.setText(QStringLiteral("3/1/200"));
        f.Text1.setFocus();
        f.Text1.end(false);
        QTest::keyClick(&f.Text1, Qt::Key_1);
        // The finder gets the box text as it was before the key's character went in.
        QCOMPARE(finder.Text1.Text(), QStringLiteral("3/1/200"));
        QTest::keyClick(&f.Text1, Qt::Key_Return);
        // Enter passes the full text on and draws March 1 2001.
        QCOMPARE(finder.Text1.Text(), QStringLiteral("3/1/2001"));
        verify_drawn(f, orbital_model::date_to_day_number(QDate(2001, 3, 1)));
    }
};

QTEST_MAIN(TestDateEntry)
#include "test_date_entry.moc"
