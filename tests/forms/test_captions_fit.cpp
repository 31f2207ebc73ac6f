// Every caption and text fits its control at the control's design size,
// with the fonts the program uses, in every window the program can create.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "main_window/panel_driver.h"
#include "moons/frm_moonsjup.h"
#include "orrery/orbital_model.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QLineEdit>
#include <QStyleOption>
#include <QtTest>

using namespace test_support;

namespace {

// Strips every ampersand, so a caption such as "&Start" is measured as "Start", the text the
// control actually draws.
QString plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// Collects one message per control whose text needs more room than it has; one Walk serves one
// window and is fed each of its widgets in turn.
class Walk {
public:
    explicit Walk(const forms::Form& window) : window_(window.Caption()) {}
    QStringList misfits;

    void widget(const QWidget& w)
    {
        // Buttons, check boxes, radio buttons and text boxes return after their one check, but a
        // widget that is both a frame and a container gets both checks.
        if (auto* b = qobject_cast<const QPushButton*>(&w)) return button(*b);
        if (auto* c = qobject_cast<const QCheckBox*>(&w)) return check(*c, QStyle::SE_CheckBoxContents);
        if (auto* r = qobject_cast<const QRadioButton*>(&w)) return check(*r, QStyle::SE_RadioButtonContents);
        if (auto* e = qobject_cast<const QLineEdit*>(&w)) return line(*e);
        if (auto* f = dynamic_cast<const forms::Frame*>(&w)) frame(*f);
        if (auto* c = dynamic_cast<const forms::Container*>(&w)) items(*c);
    }

private:
    // Produces lines such as "Main: button "Start" needs 40 x 13 px, has 35 x 13", starting with
    // the window's caption.
    void misfit(const QString& what, const QString& text, QSize need, QSize room)
    {
        misfits << QStringLiteral("%1: %2 \"%3\" needs %4 x %5 px, has %6 x %7")
                       .arg(window_, what, text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    void fit(const QString& what, const QString& text, QSize need, QSize room)
    {
        // A text fits when neither its width nor its height is larger than the room; equal sizes
        // pass.
        if (need.width() > room.width() || need.height() > room.height()) misfit(what, text, need, room);
    }

    void button(const QPushButton& b)
    {
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        // The style's contents rectangle leaves out the button's bevel and padding. The option
        // carries the text so the style measures the same button it paints.
        const QRect room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
        const QString text = plain(b.text());
        // A button caption is measured on a single line, one font height tall, because it is never
        // wrapped.
        fit(QStringLiteral("button"), text, {b.fontMetrics().horizontalAdvance(text), b.fontMetrics().height()},
            room.size());
    }

    // A caption too wide for one line wraps at word ends within the control's height.
    void check(const QAbstractButton& c, QStyle::SubElement contents)
    {
        QStyleOptionButton opt;
        opt.initFrom(&c);
        opt.text = c.text();
        const QRect room = c.style()->subElementRect(contents, &opt, &c);
        const QString text = plain(c.text());
        const QFontMetrics fm = c.fontMetrics();
        const QSize one_line(fm.horizontalAdvance(text), fm.height());
        // The 10000 px height lets wrapping grow as tall as the text needs, so the height is the
        // caption's true need.
        const QSize wrapped = QFontMetricsF(c.font())
                                  .boundingRect(QRectF(0, 0, room.width(), 10000), Qt::TextWordWrap, text)
                                  .size()
                                  .toSize();
        // Example: with a 60 px wide room and an 80 px caption, the wrapped size (perhaps 58 x 26)
        // is used and checked against 60 px by the control's full height.
        fit(QStringLiteral("check box"), text, one_line.width() <= room.width() ? one_line : wrapped,
            {room.width(), c.height()});
    }

    // A text box scrolls a text that does not fit, hiding its start or end.
    void line(const QLineEdit& e)
    {
        QStyleOptionFrame opt;
        opt.initFrom(&e);
        // The frame width counts only when the box draws a frame, so the contents rectangle
        // matches the painted one.
        opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
        const QRect contents = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e)
                                   .marginsRemoved(e.textMargins());
        // Two pixels a side inside the contents, and room for the cursor.
        const QSize room(contents.width() - 4, contents.height());
        const QFontMetrics fm = e.fontMetrics();
        // Example: contents 100 px wide give a room of 96, so the text's advance plus the cursor
        // may be at most 96.
        fit(QStringLiteral("text box"), e.text(), {fm.horizontalAdvance(e.text()) + 2, fm.height()}, room);
    }

    void frame(const forms::Frame& f)
    {
        const QFontMetrics fm(f.font());
        // Only one line of the caption is measured, against the frame's whole size.
        fit(QStringLiteral("frame"), f.Caption(), {7 + fm.horizontalAdvance(f.Caption()) + 4, fm.height()},
            f.size());
    }

    // Labels keep to their box, their caption wrapped at word ends.
    void items(const forms::Container& c)
    {
        for (const forms::Item* i : c.items()) {
            const auto* l = dynamic_cast<const forms::Label*>(i);
            // Items that are not labels, and labels with an empty caption, are skipped.
            if (!l || l->Caption().isEmpty()) continue;
            const QSizeF box(forms::to_px(l->Width()), forms::to_px(l->Height()));
            // The wrap width is one pixel narrower than the box. The 1e-6 margins absorb float
            // rounding: a 100 x 26 box takes at most 99 x 26.
            const QRectF need = QFontMetricsF(l->font()).boundingRect(QRectF(0, 0, box.width() - 1, 1e6),
                                                                      Qt::TextWordWrap, l->Caption());
            if (need.width() > box.width() - 1 + 1e-6 || need.height() > box.height() + 1e-6)
                misfit(QStringLiteral("label"), l->Caption(), need.size().toSize(), box.toSize());
        }
    }

    QString window_;
};

}  // namespace

class TestCaptionsFit : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void every_caption_fits_its_control()
    {
        // Both windows are set to the widest date before every window is created and measured.
        frmSolar& main = start_main_window();
        // The widest date and time the boxes show: 12/28/2085, 12:00:00 AM.
        const int wide_day = static_cast<int>(orbital_model::date_to_day_number(QDate(2085, 12, 28)));
        main.HScroll1.setValue(wide_day);
        frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
        moons.HScroll1.setValue(wide_day);
        // Step zero gives the time "12:00:00 AM", and the check below fails the test if the box
        // shows anything else.
        moons.HScroll2.setValue(0);
        QCOMPARE(moons.txt_time.Text(), QStringLiteral("12:00:00 AM"));
        // The print-text window asks at once whether to print: not now.
        program->messages.answers = {platform::vbNo};
        std::vector<forms::Form*> windows;
        // Each entry creates or fetches one kind of window; showing it gives it real geometry.
        for (const auto& touch : forms::window_kinds()) {
            forms::Form& w = touch();
            w.Show();
            windows.push_back(&w);
        }
        QVERIFY(windows.size() >= 3);  // the main window, the moons window, the alignment finder at least
        QStringList misfits;
        for (forms::Form* w : windows) {
            // Measuring waits until the window is exposed, so sizes and fonts are final.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            Walk walk(*w);
            for (const QWidget* child : w->findChildren<QWidget*>()) walk.widget(*child);
            misfits += walk.misfits;
        }
        // Misfits from every window are joined one per line, so a single run reports them all.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
