#include "forms/app.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/menu.h"
#include "platform/message_box.h"

#include <QMenuBar>
#include <QtTest>

namespace {

struct Probe final : forms::Form {
    Probe() : forms::Form(QStringLiteral("Probe")), box(client()), disc(client(), forms::Shape::Circle), top(client())
    {
        ++constructed;
    }
    forms::TextBox box;
    forms::Shape disc;
    forms::Shape top;
    int loads = 0;
    int resizes = 0;
    bool cancel_unload = false;
    static inline int constructed = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Resize() override { ++resizes; }
    void Form_Unload(int& cancel) override
    {
        if (cancel_unload) cancel = 1;
    }
};

}  // namespace

class TestFormsKit : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { forms::destroy_all_forms(); }

    void number_of_a_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "2000000" << 2000000.0;
        QTest::newRow("spaces") << "   45.6" << 45.6;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("negative") << "-10" << -10.0;
        QTest::newRow("exponent") << "1.5e3x" << 1500.0;
        QTest::newRow("bare exponent") << "7e" << 7.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
    }
    void number_of_a_text()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(forms::Val(text), value);
    }

    void loads_on_first_touch_and_unloads()
    {
        QVERIFY(forms::loaded<Probe>() == nullptr);
        Probe& p = forms::form<Probe>();
        QCOMPARE(p.loads, 1);
        QVERIFY(!p.Visible());
        QCOMPARE(&forms::form<Probe>(), &p);  // a second touch loads nothing
        QCOMPARE(p.loads, 1);

        p.cancel_unload = true;
        QVERIFY(!p.Unload());
        QCOMPARE(forms::loaded<Probe>(), &p);

        p.cancel_unload = false;
        QVERIFY(p.Unload());
        QVERIFY(forms::loaded<Probe>() == nullptr);
        const int before = Probe::constructed;
        Probe& again = forms::form<Probe>();  // a fresh window with its design values
        QCOMPARE(Probe::constructed, before + 1);
        QCOMPARE(again.loads, 1);
    }

    void twips_are_kept_and_resize_runs_on_change()
    {
        Probe& p = forms::form<Probe>();
        p.Move(1000, 500, 8000, 7300);
        const int resizes = p.resizes;
        p.setWidth(8000.5f);
        QCOMPARE(p.Width(), 8000.5f);
        QCOMPARE(p.resizes, resizes + 1);
        p.setWidth(8000.5f);
        QCOMPARE(p.resizes, resizes + 1);
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QMargins m = forms::Form::frame_margins();
        QCOMPARE(p.frameGeometry().width(), qRound(8000.5 / 15));
        QCOMPARE(p.ScaleHeight(), float((p.client().height()) * 15));
        QCOMPARE(p.geometry().height() + m.top() + m.bottom(), qRound(7300.0 / 15));

        p.box.Move(150, 300, 1200, 288);
        QCOMPARE(p.box.geometry(), QRect(10, 20, 80, 19));
        QCOMPARE(p.box.Left(), 150.0f);
    }

    void writes_from_code_run_change_handlers()
    {
        Probe& p = forms::form<Probe>();
        int changes = 0;
        p.box.Change = [&] { ++changes; };
        p.box.setText(QStringLiteral("a"));
        p.box.setText(QStringLiteral("a"));
        QCOMPARE(changes, 1);

        forms::CheckBox check(p.client(), QStringLiteral("x"));
        int clicks = 0;
        check.Click = [&] { ++clicks; };
        check.setValue(1);
        check.setValue(1);
        check.setValue(0);
        QCOMPARE(clicks, 2);

        forms::ScrollBar bar(p.client(), Qt::Horizontal);
        bar.setMin(-10);
        bar.setMax(10);
        int bar_changes = 0;
        bar.Change = [&] { ++bar_changes; };
        bar.setValue(5);
        bar.setValue(5);
        QCOMPARE(bar_changes, 1);

        forms::ComboBox combo(p.client());
        combo.AddItem(QStringLiteral("one"));
        combo.AddItem(QStringLiteral("two"));
        int choices = 0;
        combo.Click = [&] { ++choices; };
        combo.setListIndex(1);
        combo.setListIndex(1);
        QCOMPARE(choices, 1);
        QCOMPARE(combo.Text(), QStringLiteral("two"));
    }

    void a_click_on_a_container_outside_its_clickable_items()
    {
        Probe& p = forms::form<Probe>();
        p.Move(0, 0, 6000, 6000);
        p.disc.Move(1500, 1500, 1500, 1500);  // pixels 100..200
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QStringList clicks;
        p.client().Click = [&] { clicks << QStringLiteral("area"); };
        QTest::mouseClick(&p.client(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseClick(&p.client(), Qt::LeftButton, {}, QPoint(150, 150));  // an item without a handler
        p.disc.Click = [&] { clicks << QStringLiteral("disc"); };
        QTest::mouseClick(&p.client(), Qt::LeftButton, {}, QPoint(150, 150));
        QCOMPARE(clicks, QStringList({"area", "area", "disc"}));
    }

    void key_press_sees_the_key_first_and_can_consume_enter()
    {
        Probe& p = forms::form<Probe>();
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QStringList seen;
        p.box.KeyPress = [&](int& key) {
            seen << QString::number(key) + QLatin1Char(':') + p.box.Text();
            if (key == 13) key = 0;
        };
        p.box.setText(QString());
        QTest::keyClicks(&p.box, QStringLiteral("ab"));
        QTest::keyClick(&p.box, Qt::Key_Return);
        QCOMPARE(seen, QStringList({QStringLiteral("97:"), QStringLiteral("98:a"), QStringLiteral("13:ab")}));
        QCOMPARE(p.box.Text(), QStringLiteral("ab"));
    }

    void menu_item_keeps_its_own_mark()
    {
        Probe& p = forms::form<Probe>();
        forms::MenuItem menu(p.menu_bar(), QStringLiteral("&Options"));
        forms::MenuItem item(menu, QStringLiteral("Show &Orbits"), QKeySequence(QStringLiteral("Ctrl+O")));
        item.Click = [&] { item.setChecked(!item.Checked()); };
        item.action()->trigger();
        QVERIFY(item.Checked());
        QVERIFY(item.action()->isChecked());
        item.Click();  // called as a procedure
        QVERIFY(!item.Checked());
        QVERIFY(!item.action()->isChecked());
    }

    void items_paint_at_their_twip_positions_in_z_order()
    {
        Probe& p = forms::form<Probe>();
        p.Move(0, 0, 6000, 6000);
        p.setBackColor(forms::rgb(0, 0, 0));
        p.disc.setFillStyle(0);
        p.disc.setFillColor(forms::rgb(255, 0, 0));
        p.disc.Move(1500, 1500, 1500, 1500);  // pixels 100..200
        p.top.setFillStyle(0);
        p.top.setFillColor(forms::rgb(0, 255, 0));
        p.top.Move(2250, 2250, 150, 150);  // pixels 150..160, above the disc
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QImage img = p.client().grab().toImage();
        QCOMPARE(img.pixelColor(125, 150), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(155, 155), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(50, 50), QColor(0, 0, 0));

        int hits = 0;
        p.top.DblClick = [&] { ++hits; };
        p.disc.DblClick = [&] { hits += 100; };
        QTest::mouseDClick(&p.client(), Qt::LeftButton, {}, QPoint(155, 155));
        QCOMPARE(hits, 1);

        p.top.setVisible(false);
        const QImage after = p.client().grab().toImage();
        QCOMPARE(after.pixelColor(155, 155), QColor(255, 0, 0));
    }

    void persistent_drawing_survives_a_repaint_and_transient_does_not()
    {
        Probe& p = forms::form<Probe>();
        p.Move(0, 0, 6000, 6000);
        p.setBackColor(forms::rgb(0, 0, 0));
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        forms::Container& c = p.client();
        c.setAutoRedraw(true);
        c.setDrawWidth(3);
        c.Line(3000, 3000, 4500, 3000, forms::rgb(255, 255, 255));
        c.setAutoRedraw(false);
        c.PSet(1500, 1500, forms::rgb(0, 0, 255));
        QImage img = c.grab().toImage();
        QCOMPARE(img.pixelColor(250, 200), QColor(255, 255, 255));
        QCOMPARE(img.pixelColor(100, 100), QColor(0, 0, 255));
        // An item moved over the dot repaints that area: the dot is gone.
        p.disc.Move(1350, 1350, 300, 300);
        p.disc.setVisible(false);
        img = c.grab().toImage();
        QCOMPARE(img.pixelColor(100, 100), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(250, 200), QColor(255, 255, 255));
        c.Cls();
        QCOMPARE(c.grab().toImage().pixelColor(250, 200), QColor(0, 0, 0));
    }

    void messages_are_recorded_in_order_with_the_title()
    {
        platform::RecordingMessageBoxes boxes;
        platform::MsgBox(QStringLiteral("one"));
        platform::MsgBox(QStringLiteral("two"), platform::vbOKOnly, QStringLiteral("Error Loading File"));
        QCOMPARE(boxes.messages.size(), std::size_t(2));
        QCOMPARE(boxes.messages[0].title, QStringLiteral("Orvantis"));
        QCOMPARE(boxes.messages[1].prompt, QStringLiteral("two"));
        QCOMPARE(boxes.messages[1].title, QStringLiteral("Error Loading File"));
    }
};

QTEST_MAIN(TestFormsKit)
#include "test_forms_kit.moc"
