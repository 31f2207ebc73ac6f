/*
 * Exercises the forms kit under Qt Test: forms created and loaded on first use by type, positions
 * kept in twips and mapped at 15 twips per pixel, handlers that code writes set off, drawing on
 * containers that is kept or transient, and repaints that must match a full repaint. Each test
 * slot gets a form through forms::form<T>(), shows it, drives it, and checks grabbed images or
 * counts. cleanup destroys every form, so the next slot's form<T>() builds a fresh one with its
 * design values. worst_difference compares what the window shows with a fresh full paint, so any
 * stale pixel left by a partial repaint makes it nonzero. PaintCounter watches paint events to
 * count them and to record the largest area painted at once.
 */
#include "forms/app.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/menu.h"
#include "platform/message_box.h"
#include "support/warnings.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QtTest>

namespace {

// Form with a text box and two shapes that counts its Load and Resize events and can refuse to
// unload while cancel_unload is set.
struct Probe final : forms::Form {
    // Members are built after the base, so client() already exists; top is created after disc, and
    // the z-order test expects top to paint above disc.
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
    // Static, so the count outlives each instance: a reload after Unload shows up as one more
    // construction.
    static inline int constructed = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Resize() override { ++resizes; }
    // Setting cancel to nonzero is what makes Unload() return false and leaves the form loaded.
    void Form_Unload(int& cancel) override
    {
        if (cancel_unload) cancel = 1;
    }
};

// A large orbit, a disc and its label that move, and a long scroll bar.
struct Scene final : forms::Form {
    // Form whose fractional orbit, moving disc and label, and long-range scroll bar feed the
    // repaint comparisons.
    Scene()
        : forms::Form(QStringLiteral("Scene")), orbit(client(), forms::Shape::Oval),
          disc(client(), forms::Shape::Circle), name(client(), QStringLiteral("Mars")), bar(client(), Qt::Horizontal)
    {
        setBackColor(forms::rgb(0, 0, 0));
        orbit.setBorderColor(forms::rgb(128, 128, 128));
        // Fractional twips put the outline between pixels: the left edge is 1003/15 ≈ 66.87 px and
        // the width 4500.5/15 ≈ 300.03 px.
        orbit.Move(1003, 1007, 4500.5f, 3000.25f);
        // Fill style 0 gives a solid disc, as the paint test reads red pixels inside one.
        disc.setFillStyle(0);
        disc.setFillColor(forms::rgb(255, 0, 0));
        disc.setBorderColor(forms::rgb(255, 0, 0));
        disc.Move(0, 0, 157, 157);
        name.setBackStyle(0);
        name.setForeColor(forms::rgb(0, 0, 255));
        // With AutoSize the label's Width and Height follow its text, and the motion loop reads
        // them back when it moves the label.
        name.setAutoSize(true);
        // 2415 × 288 twips is 161 × 19.2 px.
        bar.Move(60, 6000, 2415, 288);
        // The range spans 62,460 values on a bar about 161 px long, so most single steps move the
        // thumb by less than a pixel.
        bar.setMin(-29769);
        bar.setMax(32691);
    }
    forms::Shape orbit;
    forms::Shape disc;
    forms::Label name;
    forms::ScrollBar bar;
};

// A text box beside a line edit of the same size.
// And a frame with a box inside it and one across its caption and border.
struct BoxScene final : forms::Form {
    // Form with a text box beside a plain QLineEdit, and a frame holding a box inside it, a box
    // across its caption and border, and a red dot.
    BoxScene()
        : forms::Form(QStringLiteral("Boxes")), box(client(), QStringLiteral("02/23/1915")), plain(&client()),
          frame(client(), QStringLiteral("Options")), inside(frame, QStringLiteral("2")), across(frame, QStringLiteral("3")),
          dot(frame, forms::Shape::Circle)
    {
        dot.setFillStyle(0);
        dot.setFillColor(forms::rgb(255, 0, 0));
        box.Move(120, 120, 1200, 288);
        // Same size as the text box, 30 px lower, with the same text, so the two can be compared
        // by eye.
        plain.setGeometry(box.geometry().translated(0, 30));
        plain.setText(box.Text());
        frame.Move(120, 1000, 2500, 1500);
        inside.Move(300, 300, 600, 288);
        // A top of -60 twips is -4 px from the frame's top, so this box overlaps the border and
        // caption; 1800 twips puts it 120 px in.
        across.Move(1800, -60, 900, 288);
    }
    forms::TextBox box;
    QLineEdit plain;
    forms::Frame frame;
    forms::TextBox inside;
    forms::TextBox across;
    forms::Shape dot;
};

// Declared ahead so the window overload below can call it.
int worst_difference(const QImage& a, const QImage& b);

// A list that grows at its end, as the alignment finder's does.
struct ListScene final : forms::Form {
    // A list of 4000 × 2500 twips, about 267 × 167 px, which fills after a few lines and then
    // scrolls.
    ListScene() : forms::Form(QStringLiteral("List")), list(client()) { list.Move(75, 75, 4000, 2500); }
    forms::ListBox list;
};

// Paints of a widget and the area they covered.
struct PaintCounter final : QObject {
    int paints = 0;
    qint64 largest_area = 0;
    // Returns false so the widget still paints; area is summed over the region's rectangles, which
    // a QRegion keeps apart, in qint64 so big regions do not overflow.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            qint64 area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area += qint64(r.width()) * r.height();
            largest_area = std::max(largest_area, area);
        }
        return false;
    }
};

// What the window shows (its backing store) against a full repaint of it.
int worst_difference(QWidget& window)
{
    // Runs pending updates first, so the on-screen copy is current before it is grabbed.
    QCoreApplication::processEvents();
    // grabWindow reads what the screen holds for the window; grab() renders a fresh full paint to
    // compare with.
    return worst_difference(window.screen()->grabWindow(window.winId()).toImage(), window.grab().toImage());
}

int worst_difference(const QImage& a, const QImage& b)
{
    const QImage shown = a.convertToFormat(QImage::Format_RGB32), full = b.convertToFormat(QImage::Format_RGB32);
    // 1000 is beyond any channel difference (at most 255), so a size mismatch can never pass a
    // comparison with 0.
    if (shown.size() != full.size()) return 1000;
    int worst = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = full.pixel(x, y);
            // The largest difference of any channel at any pixel; 0 means the two images agree in
            // RGB.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

}  // namespace

class TestFormsKit : public QObject {
    Q_OBJECT
private slots:
    void init() { test_support::fail_on_unexpected_warnings(); }

    void cleanup()
    {
        test_support::fail_on_unexpected_warnings();
        // Destroying every form makes the next slot's form<T>() construct and load anew.
        forms::destroy_all_forms();
    }

    // Val reads the leading number only: "12abc" gives 12, a comma ends it ("1,5" gives 1), "7e"
    // without digits keeps 7, and text with no number, "" or "." gives 0.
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
        // Nothing is loaded before the first form<Probe>() call, which constructs the form and
        // runs Form_Load once.
        QVERIFY(forms::loaded<Probe>() == nullptr);
        Probe& p = forms::form<Probe>();
        QCOMPARE(p.loads, 1);
        // Loading does not show the window.
        QVERIFY(!p.Visible());
        QCOMPARE(&forms::form<Probe>(), &p);  // a second touch loads nothing
        QCOMPARE(p.loads, 1);

        p.cancel_unload = true;
        // With the handler cancelling, Unload returns false and the same instance stays loaded.
        QVERIFY(!p.Unload());
        QCOMPARE(forms::loaded<Probe>(), &p);

        p.cancel_unload = false;
        QVERIFY(p.Unload());
        QVERIFY(forms::loaded<Probe>() == nullptr);
        // Taken after the unload, so the reload below must add exactly one construction.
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
        // 8000.5 differs from 8000, so Resize runs once; writing the same value again runs
        // nothing, and Width reads back the exact twips.
        p.setWidth(8000.5f);
        QCOMPARE(p.Width(), 8000.5f);
        QCOMPARE(p.resizes, resizes + 1);
        p.setWidth(8000.5f);
        QCOMPARE(p.resizes, resizes + 1);
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QMargins m = forms::Form::frame_margins();
        // Width is the outer width: qRound(8000.5 / 15) = qRound(533.37) = 533 px.
        QCOMPARE(p.frameGeometry().width(), qRound(8000.5 / 15));
        // ScaleHeight is the client area's pixel height times 15.
        QCOMPARE(p.ScaleHeight(), float((p.client().height()) * 15));
        // Height includes the frame: 7300 / 15 ≈ 486.67, so client height plus top and bottom
        // margins must come to 487.
        QCOMPARE(p.geometry().height() + m.top() + m.bottom(), qRound(7300.0 / 15));

        p.box.Move(150, 300, 1200, 288);
        // 150/15 = 10, 300/15 = 20, 1200/15 = 80 and 288/15 = 19.2, rounded to 19; Left still
        // returns the 150 twips that were set.
        QCOMPARE(p.box.geometry(), QRect(10, 20, 80, 19));
        QCOMPARE(p.box.Left(), 150.0f);
    }

    void writes_from_code_run_change_handlers()
    {
        Probe& p = forms::form<Probe>();
        int changes = 0;
        // Change runs for a write from code only when the text changes, so the second "a" adds
        // nothing.
        p.box.Change = [&] { ++changes; };
        p.box.setText(QStringLiteral("a"));
        p.box.setText(QStringLiteral("a"));
        QCOMPARE(changes, 1);

        forms::CheckBox check(p.client(), QStringLiteral("x"));
        int clicks = 0;
        check.Click = [&] { ++clicks; };
        // setValue runs Click on each change: 1, 1 again (no change), 0 gives two clicks.
        check.setValue(1);
        check.setValue(1);
        check.setValue(0);
        QCOMPARE(clicks, 2);
        // Greyed is for code only: the user's clicks tick and clear it.
        check.setValue(2);
        // Pixel geometry so the click at (5, 10) falls on the box.
        check.setGeometry(0, 0, 60, 20);
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QVERIFY(check.isVisible());
        for (int expected : {1, 0, 1, 0}) {
            QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(5, 10));
            QCOMPARE(check.Value(), expected);
        }
        QCOMPARE(clicks, 7);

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
        // ListIndex runs Click once per change, and Text follows the selected entry.
        combo.setListIndex(1);
        combo.setListIndex(1);
        QCOMPARE(choices, 1);
        QCOMPARE(combo.Text(), QStringLiteral("two"));
    }

    void a_click_on_a_container_outside_its_clickable_items()
    {
        Probe& p = forms::form<Probe>();
        p.Move(0, 0, 6000, 6000);
        // 1500 twips is 100 px, so the disc spans pixels 100 to 200.
        p.disc.Move(1500, 1500, 1500, 1500);  // pixels 100..200
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QStringList clicks;
        p.client().Click = [&] { clicks << QStringLiteral("area"); };
        // At (50, 50) nothing is under the pointer; at (150, 150) the disc has no handler yet, so
        // the click goes to the area; once the disc has one, it alone gets the click.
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
        // KeyPress runs before the character is inserted: "a" is seen as 97 with empty text;
        // setting key to 0 consumes Enter, so the text stays "ab".
        p.box.KeyPress = [&](int& key) {
            seen << QString::number(key) + QLatin1Char(':') + p.box.Text();
            if (key == 13) key = 0;
        };
        // Emptied first so the recorded texts start empty.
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
        // The handler alone flips Checked; after one trigger it is true, and the action's checked
        // state follows the item both ways.
        item.Click = [&] { item.setChecked(!item.Checked()); };
        item.action()->trigger();
        QVERIFY(item.Checked());
        QVERIFY(item.action()->isChecked());
        // Click is a callable member, so code can run it directly without the action.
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
        // 2250/15 = 150 and 150/15 = 10, so top covers pixels 150 to 160, inside the disc.
        p.top.Move(2250, 2250, 150, 150);  // pixels 150..160, above the disc
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QImage img = p.client().grab().toImage();
        // (125, 150) lies inside the circle centred at 150 with radius 50 but outside top; (155,
        // 155) is in top.
        QCOMPARE(img.pixelColor(125, 150), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(155, 155), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(50, 50), QColor(0, 0, 0));

        int hits = 0;
        p.top.DblClick = [&] { ++hits; };
        p.disc.DblClick = [&] { hits += 100; };
        // Only the topmost item under the point gets the double click: hits is 1, not 101.
        QTest::mouseDClick(&p.client(), Qt::LeftButton, {}, QPoint(155, 155));
        QCOMPARE(hits, 1);

        // Hiding top must repaint its area, showing the disc beneath.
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
        // Drawn with AutoRedraw on, the line is kept: 3000 to 4500 twips is pixels 200 to 300
        // along row 200, so (250, 200) is on it.
        c.setAutoRedraw(true);
        c.setDrawWidth(3);
        c.Line(3000, 3000, 4500, 3000, forms::rgb(255, 255, 255));
        c.setAutoRedraw(false);
        // Drawn with AutoRedraw off, the dot at pixel 100 is transient.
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
        // Cls removes kept drawing too.
        c.Cls();
        QCOMPARE(c.grab().toImage().pixelColor(250, 200), QColor(0, 0, 0));
    }

    void repaints_of_moved_items_show_what_a_full_repaint_shows()
    {
        Scene& w = forms::form<Scene>();
        w.Move(0, 0, 6000, 6600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The orbit's right end crosses row 167 near pixel 366.
        const QImage first = w.grab().toImage();
        int brightest = 0;
        for (int x = 360; x < 372; ++x) brightest = std::max(brightest, qGreen(first.pixel(x, 167)));
        QVERIFY(brightest > 60);
        // Along the orbit, inside it, across it and outside it.
        for (int step = 0; step < 40; ++step) {
            // A spiral from 0.6 to 1.38 times the orbit's semi-axes around its centre (1003 +
            // 2250.25 = 3253.25), so the disc passes inside, along and outside the outline.
            const double a = step * 0.37;
            const double r = 0.6 + 0.02 * step;
            const float x = static_cast<float>(3253.25 + 2250.25 * r * std::cos(a));
            const float y = static_cast<float>(2507.125 + 1500.125 * r * std::sin(a));
            w.disc.Move(x, y, 157, 157);
            w.name.Move(x + 157, y + 157, w.name.Width(), w.name.Height());
            // Every third step, after the pending repaints run, the screen must match a full
            // repaint exactly.
            if (step % 3 == 0) QCOMPARE(worst_difference(w), 0);
        }
        // Recolouring and reshaping the orbit must repaint both its old and new outline.
        w.orbit.setBorderColor(forms::rgb(0, 255, 0));
        w.orbit.setHeight(2000);
        QCOMPARE(worst_difference(w), 0);
    }

    void clearing_repaints_what_was_drawn_and_nothing_is_left_behind()
    {
        Scene& w = forms::form<Scene>();
        w.Move(0, 0, 6000, 6600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        forms::Container& c = w.client();
        c.setDrawWidth(3);
        // Long slanted lines from a centre, turned a little between clears,
        // kept or not, as the alignment lines are at every step of the motion.
        for (int step = 0; step < 12; ++step) {
            // Steps 1, 5 and 9 keep their lines; the others draw transient ones that the next Cls
            // must still erase.
            c.setAutoRedraw(step % 4 == 1);
            c.Cls();
            for (int k = 0; k < 3; ++k) {
                const double a = 0.4 * step + 2.1 * k;
                c.Line(3000, 3000, static_cast<float>(3000 + 2900 * std::cos(a)),
                       static_cast<float>(3000 + 2900 * std::sin(a)), forms::rgb(255, 255, 0));
            }
            if (step % 3 == 0) QCOMPARE(worst_difference(w), 0);
        }
        // A trace of many dots, as spirograph mode draws, kept and not.
        c.setDrawWidth(1);
        // Dots alternate between kept and transient along a spiral from 300 to about 2700 twips
        // out.
        for (int k = 0; k < 3000; ++k) {
            c.setAutoRedraw(k % 2 == 0);
            const double a = 0.05 * k, r = 300 + 0.8 * k;
            c.PSet(static_cast<float>(3000 + r * std::cos(a)), static_cast<float>(3000 + r * std::sin(a)),
                   forms::rgb(255, 255, 0));
        }
        QCOMPARE(worst_difference(w), 0);
        // After the clear, any pixel with red and green above 60 and blue below 30 is leftover
        // yellow; the grey orbit, red disc and blue label fail that check.
        c.Cls();
        QCOMPARE(worst_difference(w), 0);
        const QImage shown = w.screen()->grabWindow(w.winId()).toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb px = shown.pixel(x, y);
                QVERIFY2(!(qRed(px) > 60 && qGreen(px) > 60 && qBlue(px) < 30), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
    }

    void the_same_lines_drawn_again_after_a_clear_repaint_nothing_and_other_lines_show_as_after_a_clear()
    {
        Scene& w = forms::form<Scene>();
        w.Move(0, 0, 6000, 6600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        forms::Container& c = w.client();
        PaintCounter paints;
        c.installEventFilter(&paints);
        const forms::Color yellow = forms::rgb(255, 255, 0), cyan = forms::rgb(0, 255, 255);
        // From a centre to three bodies, as a search draws its groups.
        auto search = [&](int lines, forms::Color color, float turn = 0) {
            c.Cls();
            for (int k = 0; k < lines; ++k) {
                const double a = 0.3 + turn + 2.1 * k;
                c.Line(3000, 3000, static_cast<float>(3000 + 2500 * std::cos(a)), static_cast<float>(3000 + 2500 * std::sin(a)),
                       color);
            }
        };
        // The pixel at distance r twips along line k of an unturned search.
        auto at_px = [&](int k, double r) {
            const double a = 0.3 + 2.1 * k;
            return QPoint(qRound(forms::to_px(static_cast<float>(3000 + r * std::cos(a)))),
                          qRound(forms::to_px(static_cast<float>(3000 + r * std::sin(a)))));
        };
        auto shown = [&](QPoint p) {
            // A clear that waited is done in the pending events, and repainted in the next.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return w.screen()->grabWindow(w.winId()).toImage().pixelColor(c.mapTo(&w, p));
        };
        search(3, yellow);
        QCOMPARE(worst_difference(w), 0);
        // A yellow pixel on the third line, 1800 twips out.
        const QColor drawn = shown(at_px(2, 1800));
        QVERIFY(drawn.red() > 100 && drawn.blue() < 100);

        // A search of the same day again, twice: nothing to repaint.
        paints.paints = 0;
        search(3, yellow);
        QVERIFY(c.has_drawing());
        search(3, yellow);
        QCoreApplication::processEvents();
        QCOMPARE(paints.paints, 0);
        QCOMPARE(shown(at_px(2, 1800)), drawn);

        // Fewer lines: the last one goes, as after a clear.
        search(2, yellow);
        QCOMPARE(shown(at_px(2, 1800)), QColor(0, 0, 0));
        QCOMPARE(worst_difference(w), 0);
        // The same lines in another colour, and lines that moved.
        search(2, cyan);
        QCOMPARE(shown(at_px(1, 1800)).red(), 0);
        // Lines turned by 0.05 radians, so old and new pixels differ only slightly.
        search(2, cyan, 0.05f);
        QCOMPARE(worst_difference(w), 0);
        // A clear that nothing follows.
        c.Cls();
        QVERIFY(!c.has_drawing());
        QCOMPARE(shown(at_px(0, 1800)), QColor(0, 0, 0));
        QCOMPARE(worst_difference(w), 0);

        // A body moved across a line erases a piece of it: the same lines
        // drawn again make it whole.
        search(3, yellow);
        // 78 twips is about half the disc's 157, so the disc is centred on a line pixel 1500 twips
        // out.
        const QPoint under = at_px(0, 1500);
        const float x = forms::to_twips(under.x()) - 78, y = forms::to_twips(under.y()) - 78;
        w.disc.Move(x, y, 157, 157);
        // Moving the disc away repaints the area without the transient line, leaving black there.
        w.disc.Move(x + 2000, y, 157, 157);
        QCOMPARE(shown(under), QColor(0, 0, 0));
        // The same lines again must not count as unchanged: the erased piece has to be drawn back.
        search(3, yellow);
        QVERIFY(shown(under).red() > 100);
        QCOMPARE(worst_difference(w), 0);
        c.removeEventFilter(&paints);
    }

    void a_scroll_bar_repaints_only_when_its_thumb_moves()
    {
        Scene& w = forms::form<Scene>();
        w.Move(0, 0, 6000, 6600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int paints = 0;
        struct Counter final : QObject {
            int* n;
            explicit Counter(int* count) : n(count) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++*n;
                return false;
            }
        } counter(&paints);
        w.bar.installEventFilter(&counter);
        // Pending paints are flushed and the count reset, so only paints caused by what follows
        // are counted.
        QCoreApplication::processEvents();
        paints = 0;
        // One unit of the 62,460-unit range is far less than a pixel of thumb travel, so no paint
        // is expected.
        w.bar.setValue(1);
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        // Step by step across the range: the thumb is drawn where the value puts it.
        for (int v = -29769; v <= 32691; v += 97) {
            w.bar.setValue(v);
            // Events run only now and then, so several value changes fold into one update before
            // the comparison.
            if (v % 40 == 0) QCoreApplication::processEvents();
        }
        QVERIFY(paints > 0);
        QCOMPARE(worst_difference(w), 0);
        w.bar.removeEventFilter(&counter);
    }

    void a_list_growing_at_its_end_moves_its_lines_and_repaints_its_scroll_bar_only_when_the_thumb_moves()
    {
        ListScene& w = forms::form<ListScene>();
        w.Move(0, 0, 4500, 3300);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        forms::ListBox& list = w.list;
        QScrollBar& bar = *list.verticalScrollBar();
        // The thumb's rectangle as the bar's style lays it out for the current range, page and
        // value.
        auto thumb = [&] {
            QStyleOptionSlider opt;
            opt.initFrom(&bar);
            opt.orientation = bar.orientation();
            opt.minimum = bar.minimum();
            opt.maximum = bar.maximum();
            opt.sliderPosition = opt.sliderValue = bar.value();
            opt.pageStep = bar.pageStep();
            opt.singleStep = bar.singleStep();
            return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        };
        PaintCounter bar_paints, line_paints;
        bar.installEventFilter(&bar_paints);
        list.viewport()->installEventFilter(&line_paints);
        int thumb_moves = 0, lines_in_view = 0;
        for (int n = 0; n < 400; ++n) {
            const QRect before = thumb();
            const bool at_max = bar.value() == bar.maximum();
            // Months are 01 to 12, padded with zeros to two digits.
            list.AddItem(QStringLiteral("%1/01/1990\tMars --- Jupiter   ").arg(n % 12 + 1, 2, 10, QLatin1Char('0')));
            list.setListIndex(list.ListCount() - 1);  // as a search lists and selects its line
            QCoreApplication::processEvents();
            // A maximum of 0 means every line still fits and nothing scrolls.
            if (bar.maximum() == 0) ++lines_in_view;
            // The scroll bar's arrival narrows the viewport, so paints up to then are not held
            // against the per-line limit.
            if (bar.maximum() <= 1) line_paints.largest_area = 0;  // the scroll bar appearing narrows every line
            // A move is a change of the thumb's rectangle or reaching or leaving the end of the
            // range.
            if (thumb() != before || (bar.value() == bar.maximum()) != at_max) ++thumb_moves;
            if (n % 50 == 7 || n == 399) {
                // Its full repaint for the comparison paints the scroll bar too.
                const int paints = bar_paints.paints;
                const qint64 largest = line_paints.largest_area;
                QCOMPARE(worst_difference(w), 0);
                bar_paints.paints = paints;
                line_paints.largest_area = largest;
            }
        }
        QVERIFY(lines_in_view > 3);
        QCOMPARE(list.ListIndex(), 399);
        // The thumb reaches its least length and then moves by a pixel now and then.
        QVERIFY(thumb_moves < 400 - lines_in_view);
        QVERIFY2(bar_paints.paints <= thumb_moves, qPrintable(QStringLiteral("%1 paints, %2 thumb moves")
                                                                      .arg(bar_paints.paints).arg(thumb_moves)));
        // A line is drawn, not the whole list: the rest moves up.
        const qint64 viewport_area = qint64(list.viewport()->width()) * list.viewport()->height();
        // The largest single paint of the lines must stay under a quarter of the viewport.
        QVERIFY2(line_paints.largest_area < viewport_area / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(line_paints.largest_area).arg(viewport_area)));
        // Its scroll bar looks as Qt's own does, in every place of the thumb.
        QScrollBar plain(Qt::Vertical);
        plain.resize(bar.size());
        plain.setRange(bar.minimum(), bar.maximum());
        plain.setPageStep(bar.pageStep());
        for (const int v : {bar.minimum(), bar.maximum() / 3, bar.maximum()}) {
            bar.setValue(v);
            plain.setValue(v);
            QCOMPARE(worst_difference(bar.grab().toImage(), plain.grab().toImage()), 0);
        }
        // Scrolled back by the user, a line at a time and a page at a time.
        list.setFocus();
        // Nine Ups then a PageUp, three times: 27 line steps and 3 page steps.
        for (int k = 0; k < 30; ++k) QTest::keyClick(&list, k % 10 == 9 ? Qt::Key_PageUp : Qt::Key_Up);
        QCOMPARE(worst_difference(w), 0);
        bar.removeEventFilter(&bar_paints);
        list.viewport()->removeEventFilter(&line_paints);
    }

    void a_frame_repaints_its_border_and_caption_where_a_repaint_meets_them()
    {
        BoxScene& w = forms::form<BoxScene>();
        w.Move(0, 0, 4000, 3600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // In a frame: what lies beneath a box or an item repainted is repainted with it.
        for (int k = 0; k < 3; ++k) {
            w.inside.setText(QString::number(k));
            QCOMPARE(worst_difference(w), 0);
            w.across.setText(QString::number(k));
            QCOMPARE(worst_difference(w), 0);
        }
        for (int k = 0; k < 12; ++k) {
            // x runs from -60 to 435 twips, about -4 to 29 px, at 40 px down, crossing the frame's
            // left border.
            w.dot.Move(static_cast<float>(-60 + 45 * k), 600, 100, 100);  // across the border
            QCOMPARE(worst_difference(w), 0);
            // x from 200 to 420 twips and y from -60 to 270 twips carry the dot over the caption.
            w.dot.Move(static_cast<float>(200 + 20 * k), static_cast<float>(-60 + 30 * k), 100, 100);  // the caption
            QCOMPARE(worst_difference(w), 0);
        }
    }

    // A plot far out of scale: lines and dots millions of pixels off the
    // surface, or past what a float holds. What shows is drawn, only that is
    // marked for the clear, and all of it at once.
    void lines_far_off_the_surface_draw_and_mark_only_what_shows()
    {
        Scene& w = forms::form<Scene>();
        w.Move(0, 0, 6000, 6600);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        forms::Container& c = w.client();
        const qint64 window_area = qint64(c.width()) * c.height();
        const int bottom = c.height() - 5;
        // True where the pixel is yellowish, as the lines are drawn.
        auto lit = [&](int x, int y) {
            const QColor px = c.grab().toImage().pixelColor(x, y);
            return px.red() > 150 && px.green() > 150 && px.blue() < 100;
        };
        PaintCounter paints;
        c.installEventFilter(&paints);
        c.setDrawWidth(3);
        const forms::Color yellow = forms::rgb(255, 255, 0);
        const float huge = 1e30f, inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QElapsedTimer clock;
        clock.start();
        // Column 200 (3000 / 15); the ends lie 1.5e9 / 15 = 1e8 pixels off.
        c.Line(3000, -1.5e9f, 3000, 1.5e9f, yellow);  // down column 200, the ends 1e8 pixels away
        c.Line(0, 0, huge, huge, yellow);             // the diagonal, to near a float's limit
        c.Line(-3e7f, -3.15e7f, 3e7f, 2.85e7f, yellow);  // beside the diagonal, 10,000 pixels above the window
        // Under two seconds, so the far lines cannot be walked point by point over their full
        // length.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // Column 200 at top, middle and bottom, and the diagonal at (120, 120) and (300, 300).
        QVERIFY(lit(200, 5) && lit(200, 200) && lit(200, bottom));
        QVERIFY(lit(120, 120) && lit(300, 300));
        QCOMPARE(worst_difference(w), 0);

        // Ends that are no number, dots far off: nothing drawn, nothing to repaint.
        paints.paints = 0;
        // Infinite or NaN ends and a dot 1e13 twips off must draw nothing and ask for no paint.
        c.Line(0, 0, inf, inf, yellow);
        c.Line(-inf, 3000, inf, 3000, yellow);
        c.Line(nan, 0, 3000, 3000, yellow);
        c.PSet(3000, 1e13f, yellow);
        c.PSet(nan, nan, yellow);
        QCoreApplication::processEvents();
        QCOMPARE(paints.paints, 0);

        // The clear repaints the lines' pieces in view, far less than the window
        // (a grab paints the whole window: it comes after).
        paints.largest_area = 0;
        c.Cls();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Only the marked pieces are repainted, more than nothing and under a quarter of the
        // window.
        QVERIFY2(paints.largest_area > 0 && paints.largest_area < window_area / 4,
                 qPrintable(QString::number(paints.largest_area)));
        QVERIFY(!lit(200, 200) && !lit(120, 120));
        QCOMPARE(worst_difference(w), 0);

        // A windowless line down column 300 with far ends: its area is what shows.
        // (Mid-pixel: a thin line smoothed over two columns would be faint.)
        forms::Line line(c);
        line.setBorderColor(yellow);
        // 4507.5 / 15 = 300.5 px, the middle of column 300; a short line first, so only the change
        // below is measured.
        line.setPoints(4507.5f, 0, 4507.5f, 15);
        QCoreApplication::processEvents();
        paints.largest_area = 0;
        line.setPoints(4507.5f, -huge, 4507.5f, huge);
        QCoreApplication::processEvents();
        QVERIFY2(paints.largest_area > 0 && paints.largest_area < window_area / 4,
                 qPrintable(QString::number(paints.largest_area)));
        // The bounds the item reports stay within the surface plus a 5-pixel margin.
        QVERIFY(c.surface_px().adjusted(-5, -5, 5, 5).contains(line.paint_bounds()));
        QVERIFY(lit(300, 5) && lit(300, bottom));
        // A NaN end draws nothing, so column 300 goes dark.
        line.setPoints(-huge, -huge, nan, 0);
        QVERIFY(!lit(300, 5));
        QCOMPARE(worst_difference(w), 0);
        c.removeEventFilter(&paints);
    }

    void messages_are_recorded_in_order_with_the_title()
    {
        // While it lives, MsgBox calls are recorded in order in messages.
        platform::RecordingMessageBoxes boxes;
        platform::MsgBox(QStringLiteral("one"));
        platform::MsgBox(QStringLiteral("two"), platform::vbOKOnly, QStringLiteral("Error Loading File"));
        QCOMPARE(boxes.messages.size(), std::size_t(2));
        // A message given no title gets the default one.
        QCOMPARE(boxes.messages[0].title, QStringLiteral("Orvantis"));
        QCOMPARE(boxes.messages[1].prompt, QStringLiteral("two"));
        QCOMPARE(boxes.messages[1].title, QStringLiteral("Error Loading File"));
    }
};

// Creates the application and runs each private slot between init and cleanup; the moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFormsKit)
#include "test_forms_kit.moc"
