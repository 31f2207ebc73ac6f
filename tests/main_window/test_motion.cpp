#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "main_window/panel_driver.h"
#include "moons/frm_moonsjup.h"
#include "orrery/orbital_model.h"
#include "support/program.h"
#include "support/stack_watch.h"
#include "support/warnings.h"

#include <QtTest>

using namespace test_support;

class TestMotion : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Starts the motion with the Start button at `day` and `speed`, and
    // clicks Stop among the events of pass `stop_at`. Returns the values
    // the passes before it left.
    std::vector<int> run_and_stop(frmSolar& f, int day, const QString& speed, int stop_at)
    {
        f.HScroll1.setValue(day);
        f.txt_step.setText(speed);
        std::vector<int> values;
        MotionWatch watch(f, [&](int pass, int value) {
            if (pass > 1) values.push_back(value);
            if (pass == stop_at) queue_user_action([&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);  // returns when the loop has ended
        return values;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void passes_advance_in_whole_days_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<std::vector<int>>("after_each_pass");
        QTest::newRow("100: one day a pass") << "100" << std::vector<int>{100, 101, 102, 103, 104, 105};
        QTest::newRow("10: a day every fifth pass")
            << "10" << std::vector<int>{100, 100, 100, 100, 100, 101, 101, 101, 101, 101, 102};
        QTest::newRow("30: a day every second pass") << "30" << std::vector<int>{100, 100, 101, 101, 102, 102};
        QTest::newRow("50: two days, then a pass still") << "50" << std::vector<int>{100, 100, 101, 102, 102, 103};
        QTest::newRow("75: one day a pass") << "75" << std::vector<int>{100, 101, 102, 103, 104, 105};
        QTest::newRow("150: two days a pass") << "150" << std::vector<int>{100, 102, 104, 106, 108, 110};
        QTest::newRow("250: two days a pass") << "250" << std::vector<int>{100, 102, 104, 106, 108, 110};
    }
    void passes_advance_in_whole_days()
    {
        QFETCH(QString, speed);
        QFETCH(std::vector<int>, after_each_pass);
        frmSolar& f = start_main_window();
        const auto values = run_and_stop(f, 100, speed, static_cast<int>(after_each_pass.size()) + 1);
        // Stop lets the pass it came in finish, with one more setting.
        QCOMPARE(std::vector<int>(values.begin(), values.begin() + after_each_pass.size()), after_each_pass);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(f.HScroll1.Value()));
    }

    void the_end_of_the_range_stops_the_motion()
    {
        frmSolar& f = start_main_window();
        int passes = 0;
        {
            f.HScroll1.setValue(32000);
            f.txt_step.setText(QStringLiteral("10000"));
            MotionWatch watch(f, [&](int pass, int) { passes = pass; });
            f.mnu_start.action()->trigger();
        }
        QCOMPARE(passes, 7);  // 32000 to 32600
        QCOMPARE(f.HScroll1.Value(), 32600);
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(32600));
        QCOMPARE(GENERAL::day_number, 32691.0);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        // The next drawing shows the last day of the range.
        f.Hscroll_Rotation.setValue(90);
        QCOMPARE(f.Text1.Text(), QStringLiteral("2/25/2086"));

        // Started on the last day: one pass.
        f.HScroll1.setValue(32691);
        f.txt_step.setText(QStringLiteral("100"));
        MotionWatch watch(f, [&](int pass, int) { passes = pass; });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);
        QCOMPARE(passes, 1);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
    }

    void a_new_speed_goes_on_from_the_day_reached_and_stop_ends_it()
    {
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        std::vector<int> values;
        bool start_returned = false;
        MotionWatch watch(f, [&](int pass, int value) {
            values.push_back(value);
            if (pass == 3)
                queue_user_action([&f] { type_into(f.txt_step, QStringLiteral("200")); });
            if (pass == 7) queue_user_action([&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
            QVERIFY(!start_returned);
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);
        start_returned = true;
        // The motion begins afresh after the events of the third pass, on the
        // day reached (101), and goes two days a pass.
        QCOMPARE(std::vector<int>(values.begin(), values.begin() + 7),
                 (std::vector<int>{100, 100, 101, 101, 101, 103, 105}));
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        QVERIFY(program->messages.messages.empty());
    }

    // Holding Enter in the speed box while the motion runs: each Enter makes
    // the motion begin afresh at the day reached, and nothing piles up.
    void an_enter_storm_in_the_speed_box_keeps_the_stack_flat()
    {
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        constexpr int enters = 2000;
        constexpr std::uintptr_t bound = 256 * 1024;
        StackWatch stack;
        int deepest_loop = 0;
        int last_pass = 0;
        int first_day = 0;
        bool stopped = false;
        MotionWatch watch(f, [&](int pass, int value) {
            stack.sample();
            deepest_loop = std::max(deepest_loop, forms::motion_loop_depth());
            last_pass = pass;
            if (pass == 2) queue_user_action([&f] { QTest::mouseClick(&f.txt_step, Qt::LeftButton); });
            if (pass == 3) first_day = value;
            // An Enter every third pass, as key repeat comes between passes.
            const bool over = pass >= 3 + 3 * enters || stack.deepest() >= bound;
            if (!over && pass >= 3 && pass % 3 == 0)
                queue_user_action([&f] { QTest::keyClick(&f.txt_step, Qt::Key_Return); });
            if (over && !stopped) {
                stopped = true;
                queue_user_action([&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
            }
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);
        QVERIFY2(stack.deepest() < bound, qPrintable(QString::number(stack.deepest())));
        QCOMPARE(deepest_loop, 1);
        QVERIFY(last_pass >= 3 * enters);
        // Each Enter costs the pass that sets the day reached again: a day every third pass.
        QCOMPARE(f.HScroll1.Value(), first_day + enters);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        QVERIFY(program->messages.messages.empty());
    }

    // Another window's motion joins the running loop: both move, one loop.
    void the_moons_motion_runs_beside_the_planets()
    {
        frmSolar& f = start_main_window();
        frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
        moons.Show();
        f.HScroll1.setValue(100);
        moons.HScroll2.setValue(0);
        int deepest_loop = 0;
        MotionWatch watch(f, [&](int pass, int) {
            deepest_loop = std::max(deepest_loop, forms::motion_loop_depth());
            if (pass == 2) queue_user_action([&moons] { QTest::mouseClick(&moons.btn_test2, Qt::LeftButton); });
            if (pass == 12) queue_user_action([&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
            if (pass == 22) queue_user_action([&moons] { QTest::mouseClick(&moons.btn_test2, Qt::LeftButton); });
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);  // returns when both have stopped
        QCOMPARE(deepest_loop, 1);
        QCOMPARE(watch.passes, 22);
        // The planets from pass 2 to 12; the moons 30 minutes a pass from pass 2 to 22.
        QCOMPARE(f.HScroll1.Value(), 111);  // Stop lets its pass set one more day
        QCOMPARE(moons.HScroll2.Value(), 30 * 20);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QCOMPARE(moons.btn_test2.Caption(), QStringLiteral("Start"));
        QVERIFY(!moons.moons_running);
    }

    // Typed while running: a speed out of range is reported and the motion goes
    // on at its old speed; the top of the range is taken at once.
    void a_speed_typed_while_running_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::vector<int>>("after_each_pass");
        const QString refused = QStringLiteral("Enter a speed between 0 and 10000");
        const std::vector<int> old_speed{100, 100, 101, 102, 103};
        QTest::newRow("above") << "10001" << refused << old_speed;
        QTest::newRow("below") << "-5" << refused << old_speed;
        // Begins afresh on the day reached, then 100 days a pass.
        QTest::newRow("10000, the top") << "10000" << QString() << std::vector<int>{100, 100, 100, 100, 200};
    }
    void a_speed_typed_while_running()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(std::vector<int>, after_each_pass);
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        std::vector<int> values;
        MotionWatch watch(f, [&](int pass, int value) {
            values.push_back(value);
            if (pass == 2) queue_user_action([&f, typed] { type_into(f.txt_step, typed); });
            if (pass == 5) queue_user_action([&f] { f.mnu_start.action()->trigger(); });
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);
        QCOMPARE(program->messages.prompts(), message.isEmpty() ? std::vector<QString>{} : std::vector{message});
        QCOMPARE(f.txt_step.Text(), QStringLiteral("10000"));
        QCOMPARE(std::vector<int>(values.begin(), values.begin() + 5), after_each_pass);
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
    }

    void a_negative_speed_started_from_the_menu_ends_at_once()
    {
        frmSolar& f = start_main_window();
        f.txt_step.setText(QStringLiteral("-5"));
        f.mnu_start.action()->trigger();
        // The loop never ran; the switch is left on until a Start/Stop control is used.
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Stop"));
        QVERIFY(GENERAL::motion_running);
        f.mnu_start.action()->trigger();
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
    }

    void a_date_typed_while_running_becomes_the_loop_position()
    {
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        std::vector<int> values;
        MotionWatch watch(f, [&](int pass, int value) {
            values.push_back(value);
            if (pass == 3) queue_user_action([&f] { type_into(f.Text1, QStringLiteral("1/1/2000")); });
            if (pass == 6) queue_user_action([&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
        });
        QTest::mouseClick(&f.btn_test, Qt::LeftButton);
        const int jan_1_2000 = static_cast<int>(orbital_model::date_to_day_number(QDate(2000, 1, 1)));
        QCOMPARE(std::vector<int>(values.begin(), values.begin() + 6),
                 (std::vector<int>{100, 100, 101, jan_1_2000, jan_1_2000 + 1, jan_1_2000 + 2}));
    }

    void closing_while_running_ends_the_program_cleanly_data()
    {
        QTest::addColumn<bool>("inside_the_drawing");
        QTest::newRow("between passes") << false;
        QTest::newRow("inside a drawing") << true;
    }
    void closing_while_running_ends_the_program_cleanly()
    {
        QFETCH(bool, inside_the_drawing);
        frmSolar& f = start_main_window();
        f.HScroll1.setValue(100);
        int draws_at_close = -1;
        QString date_at_close;
        bool closed = false;
        auto close_now = [&] {
            closed = true;
            date_at_close = f.Text1.Text();
            f.close();
        };
        int code = -1;
        {
            MotionWatch watch(f, [&](int pass, int) {
                if (pass == 4 && !inside_the_drawing) queue_user_action(close_now);
            });
            // Closes from the pending events of the scroll bar's change handling.
            if (inside_the_drawing)
                forms::set_do_events_observer([&] {
                    if (!closed && watch.in_draw() && watch.draws == 4) {
                        draws_at_close = watch.draws;
                        queue_user_action(close_now);
                    }
                });
            QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(&f.btn_test, Qt::LeftButton); });
            code = QCoreApplication::exec();
            if (draws_at_close < 0) draws_at_close = watch.draws;
            QCOMPARE(watch.draws, draws_at_close);  // nothing drawn after the close
        }
        QVERIFY(closed);
        QCOMPARE(code, 0);
        QVERIFY(GENERAL::exit_requested);
        QVERIFY(!GENERAL::motion_running);
        QCOMPARE(f.Text1.Text(), date_at_close);
        // No window was loaded again after the close.
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        QVERIFY(forms::loaded<frm_alignments>() == nullptr);
    }
};

QTEST_MAIN(TestMotion)
#include "test_motion.moc"
