// A click after typing in a box: the box's focus-loss handling runs first,
// then the click acts, once. Mouse events go the way the window system sends
// them (through the window, not straight to the widget).
#define QTEST_QPA_MOUSE_HANDLING

#include "main_window/frm_solar.h"
#include "main_window/panel_driver.h"
#include "moons/frm_moonsjup.h"
#include "platform/message_box.h"
#include "platform/regional.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>
#include <map>

using namespace test_support;

namespace {

// A user's click on a busy program: the release already waits in the queue
// while the press is still being handled.
void click(QWidget& w, QPoint at = {})
{
    QPointer<QWidget> target(&w);
    QTimer::singleShot(0, &w, [target, at] {
        if (target) QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    });
    QTest::mousePress(&w, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Puts the focus into a box the way a user does, by clicking into it.
void click_into(forms::TextBox& box)
{
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), &box);
}

void type_at_focus(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

frm_Moonsjup& shown_moons()
{
    frm_Moonsjup& f = forms::form<frm_Moonsjup>();
    f.Show();
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) qWarning("moons window not active");
    return f;
}

// The program's real message boxes, answered by a user who presses Enter as
// soon as a box is up. A box takes the focus while it is up.
class AnsweredMessageBoxes {
public:
    explicit AnsweredMessageBoxes(platform::RecordingMessageBoxes& recorder) : recorder_(recorder)
    {
        platform::set_message_boxes(nullptr);
        QObject::connect(&answer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow() || !QApplication::focusWidget()) return;
            prompts.push_back(box->text());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        answer_.start(5);
    }
    ~AnsweredMessageBoxes() { platform::set_message_boxes(&recorder_); }
    AnsweredMessageBoxes(const AnsweredMessageBoxes&) = delete;
    AnsweredMessageBoxes& operator=(const AnsweredMessageBoxes&) = delete;
    std::vector<QString> prompts;

private:
    platform::RecordingMessageBoxes& recorder_;
    QTimer answer_;
};

}  // namespace

class TestClickOrder : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // Each box's focus-loss handling lays the view out or redraws, running
    // pending events, while the press on the button is on its way.
    void one_click_on_a_main_window_button_acts_once_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::newRow("angle, Today") << "txt_angle" << "btn_Now";
        QTest::newRow("angle, Start") << "txt_angle" << "btn_test";
        QTest::newRow("orbit scale, Zoom Out") << "txt_scale" << "btn_Zoom_Out";
        QTest::newRow("minimum diameter, Larger") << "txt_min_dia" << "btn_Planets_Zoom_In";
    }
    void one_click_on_a_main_window_button_acts_once()
    {
        QFETCH(QString, box);
        QFETCH(QString, button);
        frmSolar& f = start_main_window();
        // Start runs until the last day: a few passes from here.
        type_into(f.Text1, QStringLiteral("2/20/2086"));
        QTest::mouseClick(&f.chk_to_scale, Qt::LeftButton);
        QTest::mouseClick(&f.chk_planets_to_scale, Qt::LeftButton);
        QVERIFY(f.btn_Zoom_Out.isEnabled() && f.btn_Planets_Zoom_In.isEnabled());

        const std::map<QString, forms::TextBox*> boxes = {
            {"txt_angle", &f.txt_angle}, {"txt_scale", &f.txt_scale}, {"txt_min_dia", &f.txt_min_dia}};
        const std::map<QString, forms::Button*> buttons = {{"btn_Now", &f.btn_Now},
                                                            {"btn_test", &f.btn_test},
                                                            {"btn_Zoom_Out", &f.btn_Zoom_Out},
                                                            {"btn_Planets_Zoom_In", &f.btn_Planets_Zoom_In}};
        forms::Button* b = buttons.at(button);
        click_into(*boxes.at(box));
        QSignalSpy clicks(b, &QAbstractButton::clicked);
        int pending_runs = 0;
        forms::set_do_events_observer([&] { ++pending_runs; });
        click(*b);
        forms::set_do_events_observer({});
        QVERIFY(pending_runs > 0);  // the box's handling ran pending events
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!b->isDown());
        QCOMPARE(QApplication::focusWidget(), b);
        if (button == QLatin1String("btn_test")) {
            QCOMPARE(f.HScroll1.Value(), f.HScroll1.Max());
            QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        }
        QVERIFY(program->messages.messages.empty());
    }

    void one_click_on_the_moons_window_now_acts_once()
    {
        frm_Moonsjup& f = shown_moons();
        click_into(f.txt_date);
        f.txt_date.selectAll();
        type_at_focus(QStringLiteral("1/1/2000"));
        QSignalSpy clicks(&f.btn_Now, &QAbstractButton::clicked);
        click(f.btn_Now);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!f.btn_Now.isDown());
        // The typed date counted first, then "Now" brought today back.
        QCOMPARE(f.txt_date.Text(), platform::short_date(QDate::currentDate()));
        QVERIFY(program->messages.messages.empty());
    }

    // A click on a scroll bar's arrow moves it by one step and no more.
    void one_click_on_a_scroll_bar_arrow_steps_once()
    {
        frmSolar& f = start_main_window();
        click_into(f.txt_angle);
        const int before = f.HScroll1.Value();
        click(f.HScroll1, QPoint(f.HScroll1.width() - 4, f.HScroll1.height() / 2));
        QCOMPARE(f.HScroll1.Value(), before + 1);
        // A bar that missed the release would go on stepping after its repeat delay (half a second).
        QTest::qWait(800);
        QCOMPARE(f.HScroll1.Value(), before + 1);
    }

    // After a message that a focus-loss handler shows, the focus is where the
    // user clicked, and the next typing lands there.
    void after_a_message_the_focus_is_where_the_user_clicked()
    {
        frmSolar& f = start_main_window();
        AnsweredMessageBoxes boxes(program->messages);
        click_into(f.Text1);
        f.Text1.selectAll();
        type_at_focus(QStringLiteral("next Tuesday"));
        click(f.txt_step);
        QCOMPARE(boxes.prompts, std::vector{QStringLiteral("Enter a date in the format (mm/dd/yyyy)")});
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));
        QCOMPARE(QApplication::focusWidget(), &f.txt_step);
        f.txt_step.selectAll();
        type_at_focus(QStringLiteral("250"));
        QCOMPARE(f.txt_step.Text(), QStringLiteral("250"));
        QCOMPARE(f.Text1.Text(), platform::short_date(QDate::currentDate()));
    }

    // A button clicked while the message was up: the message first, then
    // the click, once; the button is not left pressed.
    void a_click_that_a_message_interrupts_still_acts_once()
    {
        frm_Moonsjup& f = shown_moons();
        AnsweredMessageBoxes boxes(program->messages);
        click_into(f.txt_time);
        f.txt_time.selectAll();
        type_at_focus(QStringLiteral("quarter past"));
        QSignalSpy clicks(&f.btn_Today, &QAbstractButton::clicked);
        click(f.btn_Today);
        QCOMPARE(boxes.prompts, std::vector{QStringLiteral("Enter a time in the format (hh:mm:ss)")});
        QTRY_COMPARE(clicks.count(), 1);
        QVERIFY(!f.btn_Today.isDown());
        QTRY_COMPARE(QApplication::focusWidget(), &f.btn_Today);
    }
};

QTEST_MAIN(TestClickOrder)
#include "test_click_order.moc"
