// The angle graph window, opened as a user opens it (the word "graph" in the
// alignment finder's tolerance box) and driven by its controls; the traces
// are checked on the picture's pixels.

#include "analysis/angle_graph.h"
#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "main_window/panel_driver.h"
#include "orrery/orbital_model.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "shared/body_table.h"
#include "support/design.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QElapsedTimer>
#include <QStyleOptionSlider>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>

using namespace test_support;
using angle_graph::Reference;
using Drawing = frm_graph::Drawing;

namespace {

const QString range_message = QStringLiteral("Date must be between 2/23/1915 and 2/25/2086.");
const QString format_message = QStringLiteral("Enter a date in the format (mm/dd/yyyy)");

void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

// An option button takes clicks on its mark and caption, not beyond.
void click(forms::OptionButton& o) { QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(6, o.height() / 2)); }

// The calendar stands on this day during every test.
const QDate today(2010, 6, 15);

double today_day() { return orbital_model::date_to_day_number(today); }

// Records what the window draws, the drawings of its load included.
struct DrawingLog {
    std::vector<Drawing> list;
    DrawingLog()
    {
        frm_graph::on_drawn = [this](Drawing d) { list.push_back(d); };
    }
    ~DrawingLog() { frm_graph::on_drawn = nullptr; }
    std::vector<Drawing> take() { return std::exchange(list, {}); }
};

// The picture as drawn: pixel (x, y) of the plot at (x + inset, y + inset).
struct Picture {
    QImage image;
    int inset;
    explicit Picture(frm_graph& g) : image(g.Pic1.grab().toImage()), inset(g.Pic1.inset_px()) {}
    QRgb at(int x, int y) const { return image.pixel(x + inset, y + inset) & 0xFFFFFF; }
    // The colour within a row of the plot's row y (whole pixels round either way).
    bool near(double x, double y, forms::Color c) const
    {
        const QRgb want = forms::to_qcolor(c).rgb() & 0xFFFFFF;
        for (int row = static_cast<int>(std::floor(y)) - 1; row <= static_cast<int>(std::floor(y)) + 1; ++row)
            if (at(static_cast<int>(x), row) == want) return true;
        return false;
    }
    // Pixels of a colour in columns [x0, x1].
    int count(forms::Color c, int x0, int x1) const
    {
        const QRgb want = forms::to_qcolor(c).rgb() & 0xFFFFFF;
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = 0; y < image.height() - 2 * inset; ++y) n += at(x, y) == want;
        return n;
    }
    int count(forms::Color c) const { return count(c, 0, image.width() - 2 * inset - 1); }
};

// The traces a user sees, in the order they are drawn, each in its own colour.
struct TraceColour {
    int body;
    forms::Color color;
};
constexpr std::array<TraceColour, 9> traces = {{
    {body::Mercury, forms::rgb(0, 128, 0)},
    {body::Venus, forms::rgb(255, 255, 0)},
    {body::Earth, forms::rgb(0, 0, 128)},
    {body::Mars, forms::rgb(128, 0, 0)},
    {body::Jupiter, forms::rgb(255, 128, 0)},
    {body::Saturn, forms::rgb(128, 128, 0)},
    {body::Uranus, forms::rgb(0, 255, 255)},
    {body::Neptune, forms::rgb(0, 0, 255)},
    {body::Pluto, forms::rgb(255, 255, 255)},
}};

constexpr forms::Color mercury = traces[0].color;
constexpr forms::Color earth = traces[2].color;
constexpr forms::Color pluto = traces[8].color;

// The row where a trace should pass in a column.
using RowOf = std::function<double(int body, int column)>;

struct TraceCheck {
    int checked = 0;
    QString miss;  // the first trace not found at its row
};

// Looks for every trace at its row in a few columns, except where the row
// lies outside the picture or a later trace passes close by.
TraceCheck check_traces(const Picture& pic, bool sun, const RowOf& row_of)
{
    TraceCheck result;
    const int height = pic.image.height() - 2 * pic.inset;
    auto drawn = [sun](int body) { return body != body::Earth || sun; };
    for (int x : {2, 150, 333, 500, 680}) {
        for (std::size_t i = 0; i < traces.size(); ++i) {
            const int body = traces[i].body;
            if (!drawn(body)) continue;
            const double y = row_of(body, x);
            if (y < 1 || y > height - 2) continue;
            bool covered = false;
            for (std::size_t j = i + 1; j < traces.size(); ++j) {
                const int later = traces[j].body;
                if (!drawn(later)) continue;
                const double a = row_of(later, x - 1), b = row_of(later, x), c = row_of(later, x + 1);
                covered = covered || (y > std::min({a, b, c}) - 2.5 && y < std::max({a, b, c}) + 2.5);
            }
            if (covered) continue;
            if (!pic.near(x, y, traces[i].color) && result.miss.isEmpty())
                result.miss = QStringLiteral("body %1, column %2, row %3").arg(body).arg(x).arg(y);
            ++result.checked;
        }
    }
    return result;
}

// Where PLAY's frame t strays from its wave: four waves across the width,
// a sixtieth of a wavelength on per frame, 0.95 of the half height high, in
// the frame's colour of the 16-colour palette's upper half.
QString wave_miss(const Picture& pic, int t, double columns, double middle)
{
    static constexpr std::array<QRgb, 8> colours = {0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    const QRgb colour = colours[static_cast<std::size_t>(t % 8)];
    auto wave = [&](double x) { return middle - 0.95 * middle * std::sin(2 * M_PI * (4 * x / columns - t / 60.0)); };
    const int height = pic.image.height() - 2 * pic.inset;
    for (int x = 3; x < columns - 3; x += 3) {
        // The pen is 5 pixels wide: the column shows the wave's rows from
        // three columns either side, and a little more.
        double top = wave(x), bottom = top;
        for (int dx = -3; dx <= 3; ++dx) {
            top = std::min(top, wave(x + dx));
            bottom = std::max(bottom, wave(x + dx));
        }
        bool on_the_wave = false;
        for (int row = 0; row < height; ++row) {
            if (pic.at(x, row) != colour) continue;
            if (row < top - 3 || row > bottom + 3)
                return QStringLiteral("frame %1, column %2: row %3 off the wave").arg(t).arg(x).arg(row);
            on_the_wave = on_the_wave || std::abs(row - wave(x)) < 1.5;
        }
        if (!on_the_wave) return QStringLiteral("frame %1, column %2: no wave at row %3").arg(t).arg(x).arg(wave(x));
    }
    return {};
}

}  // namespace

class TestFrmGraph : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // The main window on `date`, the finder opened from the menu, "graph"
    // and Enter in its tolerance box.
    frm_graph& open_graph(frmSolar& f, const QString& date)
    {
        type_into(f.Text1, date);
        f.mnu_align_set.action()->trigger();
        frm_alignments& finder = forms::form<frm_alignments>();
        if (!QTest::qWaitForWindowActive(&finder)) qWarning("finder not active");
        type_into(finder.txt_tolerance, QStringLiteral("graph"));
        frm_graph* g = forms::loaded<frm_graph>();
        if (!g) qFatal("no graph window");
        if (!QTest::qWaitForWindowExposed(g)) qWarning("graph not exposed");
        return *g;
    }

    // The row of a trace's angle for the sawtooth plotter, as the inputs say.
    static double row(frm_graph& g, int body, double day, Reference ref)
    {
        const double ys = forms::Val(g.txt_y_scale.Text());
        const double span = ys * g.Pic1.Height() / 15;
        return ys * span * angle_graph::sawtooth_angle(body, day, ref) / 360;
    }

    // The column of Mercury's first drop from near 360 to near 0 degrees
    // from the Sun, a day a column from day 0.
    static int mercurys_first_drop()
    {
        for (int x = 2; x < 690; ++x)
            if (angle_graph::sawtooth_angle(body::Mercury, x - 2, Reference::sun) >
                angle_graph::sawtooth_angle(body::Mercury, x - 1, Reference::sun))
                return x;
        return 0;
    }

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        platform::set_today([] { return today; });
    }
    void cleanup()
    {
        platform::set_today({});
        program.reset();
    }

    void the_graph_word_opens_the_window_on_the_main_windows_date_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("drawings");
        // Day 0 leaves the slider where it is: only the load's own drawing.
        QTest::newRow("day 0") << "8/25/1996" << 0 << 1;
        QTest::newRow("day 39") << "10/3/1996" << 39 << 2;
        QTest::newRow("before day 0") << "1/1/1950" << -17038 << 2;
    }
    void the_graph_word_opens_the_window_on_the_main_windows_date()
    {
        QFETCH(QString, date);
        QFETCH(int, slider);
        QFETCH(int, drawings);
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, date);
        QVERIFY(g.Visible());
        QVERIFY(!g.isModal());
        QCOMPARE(g.Caption(), QStringLiteral("GRAPH"));
        QCOMPARE(log.take(), std::vector<Drawing>(drawings, Drawing::sawtooth));
        QCOMPARE(g.Text1.Text(), date);
        QCOMPARE(g.HScroll1.Value(), slider);
        QCOMPARE(g.graph_day, double(slider));
        // The finder went on with a tolerance of 0: an empty list, the word kept.
        frm_alignments& finder = *forms::loaded<frm_alignments>();
        QCOMPARE(finder.List1.ListCount(), 0);
        QCOMPARE(finder.txt_tolerance.Text(), QStringLiteral("graph"));
        QVERIFY(program->messages.messages.empty());
        // Design values.
        QCOMPARE(g.txt_y_scale.Text(), QStringLiteral(".95"));
        QCOMPARE(g.txt_x_step.Text(), QStringLiteral("1"));
        QVERIFY(g.opt_earth.Value() && !g.opt_sun.Value());
        QCOMPARE(g.chk_hide.Value(), 0);

        // The main window's date is taken once: "graph" again only brings the window up.
        type_into(f.Text1, QStringLiteral("1/1/2000"));
        type_into(finder.txt_tolerance, QStringLiteral("graph"));
        QCOMPARE(forms::loaded<frm_graph>(), &g);
        QVERIFY(log.take().empty());
        QCOMPARE(g.Text1.Text(), date);

        // Closed, it opens anew on the main window's date; the main window's close takes it along.
        g.close();
        QVERIFY(!forms::loaded<frm_graph>());
        type_into(finder.txt_tolerance, QStringLiteral("graph"));
        QVERIFY(forms::loaded<frm_graph>());
        QCOMPARE(forms::loaded<frm_graph>()->Text1.Text(), QStringLiteral("1/1/2000"));
        f.close();
        QVERIFY(!forms::loaded<frm_graph>());
    }

    // No layout follows a resize: the controls stay where they were designed.
    void the_controls_as_designed()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("10/3/1996"));
        QCOMPARE(g.ScaleWidth(), 10740.0f);
        QCOMPARE(g.ScaleHeight(), 5310.0f);
        const std::vector<Designed> rows = {
            {"Pic1", look(g.Pic1), {"picture box", "", -1, 120, 720, 10455, 2415}},
            {"btn_work", look(g.btn_work), {"button", "work", -1, 120, 3360, 1215, 495}},
            {"lbl_date", look(g.lbl_date), {"label", "Date", -1, 1440, 3390, 375, 285}},
            {"Text1", look(g.Text1), {"text box", "10/3/1996", -1, 1875, 3360, 1200, 288}},
            {"HScroll1", look(g.HScroll1), {"horizontal scroll bar", "-32767..32767, 30/365", 39, 3240, 3360, 2412, 288}},
            {"btn_Now", look(g.btn_Now), {"button", "Today", -1, 5760, 3360, 600, 288}},
            {"chk_hide", look(g.chk_hide), {"check box", "Hide Connectors", 0, 6480, 3360, 1575, 255}},
            {"txt_y_scale", look(g.txt_y_scale), {"text box", ".95", -1, 120, 4080, 855, 285}},
            {"lbl_y_scale", look(g.lbl_y_scale), {"label", "Y_scale", -1, 240, 4440, 735, 255}},
            {"txt_x_step", look(g.txt_x_step), {"text box", "1", -1, 1080, 4080, 855, 285}},
            {"lbl_x_step", look(g.lbl_x_step), {"label", "X_step", -1, 1200, 4440, 735, 255}},
            {"frm_type", look(g.frm_type), {"frame", "Type", -1, 120, 4680, 2175, 615}},
            {"opt_sun", look(g.opt_sun), {"option button", "Sun", 0, 120, 240, 1335, 255}},
            {"opt_earth", look(g.opt_earth), {"option button", "Earth", 1, 1200, 240, 855, 255}},
            {"btn_play", look(g.btn_play), {"button", "PLAY", -1, 9360, 3960, 1215, 495}},
        };
        const QString wrong = differences(rows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (const forms::OptionButton* o : {&g.opt_sun, &g.opt_earth})
            QCOMPARE(o->parentWidget(), static_cast<const QWidget*>(&g.frm_type));
    }

    void traces_sit_at_the_rows_of_their_angles_data()
    {
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QString>("x_step");
        QTest::addColumn<QString>("y_scale");
        // Step 0: every column the first day, horizontal traces.
        QTest::newRow("Sun, step 0") << true << "0" << ".95";
        QTest::newRow("Sun, step 0, full height") << true << "0" << "1";
        QTest::newRow("Earth, a day a column") << false << "1" << ".95";
        QTest::newRow("Sun, backwards") << true << "-1" << ".95";
        QTest::newRow("Earth, a week a column, full height") << false << "7" << "1";
    }
    void traces_sit_at_the_rows_of_their_angles()
    {
        QFETCH(bool, sun);
        QFETCH(QString, x_step);
        QFETCH(QString, y_scale);
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("3/1/2001"));
        const double first = g.graph_day;
        if (sun) click(g.opt_sun);
        type_into(g.txt_x_step, x_step);
        type_into(g.txt_y_scale, y_scale);
        const Reference ref = sun ? Reference::sun : Reference::earth;
        const double step = forms::Val(x_step);
        const Picture pic(g);

        // The 180-degree row at y scale squared times half the height.
        const double ys = forms::Val(y_scale);
        const double y0 = ys * ys * g.Pic1.Height() / 15 / 2;
        int row_points = 0;
        for (int x = 1; x < 690; ++x) row_points += pic.at(x, static_cast<int>(y0)) == 0;
        QVERIFY2(row_points > 300, qPrintable(QString::number(row_points)));

        const TraceCheck traces = check_traces(
            pic, sun, [&](int body, int column) { return row(g, body, first + (column - 1) * step, ref); });
        QVERIFY2(traces.miss.isEmpty(), qPrintable(traces.miss));
        QVERIFY2(traces.checked >= 15, qPrintable(QString::number(traces.checked)));
        // The plot ends back on its first day.
        QCOMPARE(g.graph_day, first);
        QCOMPARE(g.Text1.Text(), QStringLiteral("3/1/2001"));
    }

    // The traces are drawn in the order of their table: on a day two
    // neighbours stand at one angle, the later one's line covers the other's.
    void each_trace_is_drawn_over_the_one_before()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        click(g.opt_sun);
        type_into(g.txt_y_scale, QStringLiteral("1"));
        type_into(g.txt_x_step, QStringLiteral("0"));  // every column the same day: flat lines
        struct Meeting {
            const char* date;
            std::size_t earlier;  // index into traces; the next one is drawn over it
        };
        const Meeting meetings[] = {{"3/3/2071", 0}, {"11/28/1922", 1}, {"7/4/1922", 2},  {"4/21/2029", 3},
                                    {"4/7/2060", 4}, {"10/27/1987", 5}, {"1/12/1996", 6}, {"7/4/1944", 7}};
        for (const Meeting& m : meetings) {
            type_into(g.Text1, QLatin1String(m.date));
            const TraceColour& under = traces[m.earlier];
            const TraceColour& over = traces[m.earlier + 1];
            const double day = g.graph_day;
            QCOMPARE(std::floor(row(g, under.body, day, Reference::sun)),
                     std::floor(row(g, over.body, day, Reference::sun)));
            const Picture pic(g);
            QVERIFY2(pic.count(under.color) == 0 && pic.count(over.color) > 600,
                     qPrintable(QStringLiteral("%1: body %2 under body %3: %4 and %5 pixels")
                                    .arg(QLatin1String(m.date))
                                    .arg(under.body)
                                    .arg(over.body)
                                    .arg(pic.count(under.color))
                                    .arg(pic.count(over.color))));
        }
    }

    void hide_connectors_leaves_the_drop_open()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        click(g.opt_sun);
        type_into(g.txt_y_scale, QStringLiteral("1"));
        const int drop = mercurys_first_drop();
        QVERIFY(drop > 0);
        const int height = static_cast<int>(g.Pic1.Height() / 15);
        // Joined: a line down the whole height in the drop's column.
        QVERIFY(Picture(g).count(mercury, drop - 1, drop) > height * 3 / 4);
        click(g.chk_hide);
        QVERIFY2(Picture(g).count(mercury, drop - 1, drop) < 12, qPrintable(QString::number(drop)));
        // The trace itself is still there.
        QVERIFY(Picture(g).count(mercury) > 600);
        click(g.chk_hide);
        QVERIFY(Picture(g).count(mercury, drop - 1, drop) > height * 3 / 4);
    }

    // A y scale whose rows lie billions of pixels down: the plot draws at once.
    void a_y_scale_far_beyond_the_picture_draws_at_once()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        click(g.opt_sun);
        QElapsedTimer clock;
        clock.start();
        type_into(g.txt_y_scale, QStringLiteral("100000"));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(Picture(g).count(mercury), 0);
        // Back to a scale that fits: the drop crosses the picture again.
        type_into(g.txt_y_scale, QStringLiteral("1"));
        const int drop = mercurys_first_drop();
        QVERIFY(Picture(g).count(mercury, drop - 1, drop) > static_cast<int>(g.Pic1.Height() / 15) * 3 / 4);
        QVERIFY(program->messages.messages.empty());
    }

    void the_earth_trace_only_with_the_sun_reference()
    {
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        QCOMPARE(Picture(g).count(earth), 0);
        click(g.opt_sun);
        QVERIFY(g.opt_sun.Value() && !g.opt_earth.Value());
        QVERIFY(Picture(g).count(earth) > 600);
        click(g.opt_earth);
        QVERIFY(g.opt_earth.Value() && !g.opt_sun.Value());
        QCOMPARE(Picture(g).count(earth), 0);
        QCOMPARE(log.take(), (std::vector{Drawing::sawtooth, Drawing::sawtooth}));
        click(g.btn_work);
        QCOMPARE(log.take(), std::vector{Drawing::sawtooth});
    }

    void an_unusable_date_gives_its_message_then_todays_graph_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");  // else the focus leaves the box for "work"
        QTest::addColumn<QString>("message");
        QTest::newRow("before the range, Enter") << "1/1/1900" << true << range_message;
        QTest::newRow("after the range, focus lost") << "3/1/2090" << false << range_message;
        QTest::newRow("no date, Enter") << "abc" << true << format_message;
        QTest::newRow("no date, focus lost") << "" << false << format_message;
    }
    void an_unusable_date_gives_its_message_then_todays_graph()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, message);
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        type_into(g.Text1, typed, enter);
        if (typed.isEmpty()) QTest::keyClick(&g.Text1, Qt::Key_Delete);
        if (!enter) click(g.btn_work);
        QCOMPARE(program->messages.prompts(), std::vector{message});
        QCOMPARE(program->messages.messages[0].title, QStringLiteral("Orvantis"));
        QCOMPARE(g.Text1.Text(), QStringLiteral("6/15/2010"));
        QCOMPARE(g.HScroll1.Value(), static_cast<int>(today_day()));
        QCOMPARE(g.graph_day, today_day());
        // Today's sines, then the box's own drawing replaces them (the
        // slider's move drew first).
        std::vector<Drawing> expected{Drawing::sawtooth, Drawing::sines, Drawing::sawtooth};
        if (!enter) expected.push_back(Drawing::sawtooth);  // "work" itself
        QCOMPARE(log.take(), expected);
        // The main window keeps its date.
        QCOMPARE(f.Text1.Text(), QStringLiteral("8/25/1996"));
    }

    void a_good_date_moves_the_slider_and_draws()
    {
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        type_into(g.Text1, QStringLiteral("2/25/2086"));
        QCOMPARE(g.HScroll1.Value(), 32691);
        QCOMPARE(g.graph_day, 32691.0);
        QCOMPARE(g.Text1.Text(), QStringLiteral("2/25/2086"));
        // The slider's change drew, then the box's own drawing.
        QCOMPARE(log.take(), (std::vector{Drawing::sawtooth, Drawing::sawtooth}));
        QVERIFY(program->messages.messages.empty());
    }

    void slider_clicks_redraw_and_a_drag_redraws_once_on_release()
    {
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        const QSize s = g.HScroll1.size();
        QTest::mouseClick(&g.HScroll1, Qt::LeftButton, {}, QPoint(s.width() - 3, s.height() / 2));
        QCOMPARE(g.HScroll1.Value(), 30);
        QCOMPARE(log.take(), std::vector{Drawing::sawtooth});
        QCOMPARE(g.Text1.Text(), QStringLiteral("9/24/1996"));
        // The track, left of the thumb: a year back.
        QStyleOptionSlider opt;
        opt.initFrom(&g.HScroll1);
        opt.orientation = Qt::Horizontal;
        opt.minimum = g.HScroll1.minimum();
        opt.maximum = g.HScroll1.maximum();
        opt.sliderPosition = opt.sliderValue = g.HScroll1.value();
        opt.pageStep = g.HScroll1.pageStep();
        opt.singleStep = g.HScroll1.singleStep();
        opt.subControls = QStyle::SC_All;
        const QRect thumb =
            g.HScroll1.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &g.HScroll1);
        QTest::mouseClick(&g.HScroll1, Qt::LeftButton, {}, QPoint(thumb.left() - 4, s.height() / 2));
        QCOMPARE(g.HScroll1.Value(), 30 - 365);
        QCOMPARE(log.take(), std::vector{Drawing::sawtooth});
        QCOMPARE(g.Text1.Text(), orbital_model::day_to_date_text(-335));

        // A drag: the date box follows, the graph waits for the release.
        const QPoint grip = thumb.center();
        QTest::mousePress(&g.HScroll1, Qt::LeftButton, {}, grip);
        for (int dx = 10; dx <= 40; dx += 10) {
            QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(dx, 0)),
                             QPointF(g.HScroll1.mapToGlobal(grip + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&g.HScroll1, &move);
            QCOMPARE(g.Text1.Text(), orbital_model::day_to_date_text(g.HScroll1.Value()));
        }
        const int dragged_to = g.HScroll1.Value();
        QVERIFY(dragged_to > 30 - 365);
        QVERIFY(log.take().empty());
        QTest::mouseRelease(&g.HScroll1, Qt::LeftButton, {}, grip + QPoint(40, 0));
        QCOMPARE(log.take(), std::vector{Drawing::sawtooth});
        QCOMPARE(g.graph_day, double(dragged_to));
        QCOMPARE(g.Text1.Text(), orbital_model::day_to_date_text(dragged_to));
    }

    void slider_positions_beyond_the_date_range_show_their_true_dates()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        g.HScroll1.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&g.HScroll1, Qt::Key_End);
        QCOMPARE(g.HScroll1.Value(), 32767);
        QCOMPARE(g.Text1.Text(), QStringLiteral("5/12/2086"));
        QTest::keyClick(&g.HScroll1, Qt::Key_Home);
        QCOMPARE(g.HScroll1.Value(), -32767);
        QCOMPARE(g.Text1.Text(), QStringLiteral("12/9/1906"));
        QVERIFY(program->messages.messages.empty());
    }

    void today_draws_the_sines_data()
    {
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QString>("y_scale");
        QTest::newRow("Earth, as designed") << false << ".95";
        QTest::newRow("Earth, low waves") << false << ".3";
        QTest::newRow("Sun, with the Earth's sawtooth") << true << ".3";
    }
    void today_draws_the_sines()
    {
        QFETCH(bool, sun);
        QFETCH(QString, y_scale);
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        if (sun) click(g.opt_sun);
        type_into(g.txt_y_scale, y_scale);
        click(g.btn_work);  // the box's focus loss draws too
        log.take();
        click(g.btn_Now);
        QCOMPARE(g.Text1.Text(), QStringLiteral("6/15/2010"));
        QCOMPARE(g.HScroll1.Value(), static_cast<int>(today_day()));
        QCOMPARE(log.take(), (std::vector{Drawing::sawtooth, Drawing::sines}));
        // Each sine swings about the middle row by the y scale times the
        // height; the Earth's own trace stays a sawtooth from the top.
        const Picture pic(g);
        const double h = g.Pic1.Height() / 15, ys = forms::Val(y_scale);
        const Reference ref = sun ? Reference::sun : Reference::earth;
        const TraceCheck traces = check_traces(pic, sun, [&](int body, int column) {
            const double day = today_day() + column - 1;
            return body == body::Earth ? ys * h * angle_graph::sawtooth_angle(body, day, Reference::sun) / 360
                                       : h / 2 + ys * h * angle_graph::wave_sine(body, day, ref);
        });
        QVERIFY2(traces.miss.isEmpty(), qPrintable(traces.miss));
        QVERIFY2(traces.checked >= 12, qPrintable(QString::number(traces.checked)));
        QCOMPARE(pic.count(earth) > 0, sun);
    }

    void hide_connectors_opens_only_the_jumps_beyond_its_threshold_data()
    {
        QTest::addColumn<QString>("x_step");
        QTest::addColumn<bool>("open");
        // From the Sun, Pluto turns 350 or 330 degrees a column, which is 10
        // or 30 back: its trace rises a little every column and drops the
        // height of 350 or 330 degrees every so often. At a y scale of .96
        // the threshold (1.75 times the span below the 180-degree row) is
        // the height of 341 degrees.
        QTest::newRow("drops of 350 degrees: left open") << "88188.11" << true;
        QTest::newRow("drops of 330 degrees: joined") << "83148.789" << false;
    }
    void hide_connectors_opens_only_the_jumps_beyond_its_threshold()
    {
        QFETCH(QString, x_step);
        QFETCH(bool, open);
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        click(g.opt_sun);
        type_into(g.txt_y_scale, QStringLiteral(".96"));
        type_into(g.txt_x_step, x_step);
        // Pluto's trace is drawn last: nothing covers it. A drop joined by a
        // line fills most of a column.
        auto joined_drops = [&g] {
            const Picture pic(g);
            int n = 0;
            for (int x = 1; x < 690; ++x) n += pic.count(pluto, x, x) > 40;
            return n;
        };
        QVERIFY(joined_drops() > 10);
        click(g.chk_hide);
        QCOMPARE(joined_drops() == 0, open);
        // The climbs between the drops are still drawn.
        QVERIFY(Picture(g).count(pluto) > 1000);
    }

    void play_shows_sixty_frames_then_an_empty_picture()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        // Every frame as it reaches the screen.
        const double columns = g.Pic1.Width() / 15, middle = g.Pic1.Height() / 15 / 2;
        int frames = 0;
        QString miss;
        frm_graph::on_drawn = [&](Drawing d) {
            if (d != Drawing::play_frame) miss = QStringLiteral("a plot among the frames");
            ++frames;
            if (miss.isEmpty()) miss = wave_miss(Picture(g), frames, columns, middle);
        };
        int event_runs = 0;
        forms::set_do_events_observer([&] { ++event_runs; });
        click(g.btn_play);
        forms::set_do_events_observer({});
        frm_graph::on_drawn = nullptr;
        QCOMPARE(event_runs, 0);
        QCOMPARE(frames, 60);
        QVERIFY2(miss.isEmpty(), qPrintable(miss));
        QVERIFY(!g.Pic1.has_drawing());
        QCOMPARE(g.Pic1.DrawWidth(), 5);
        QCOMPARE(Picture(g).count(mercury), 0);
        // Any control draws the graph again, with thin lines.
        click(g.btn_work);
        QCOMPARE(g.Pic1.DrawWidth(), 1);
        QVERIFY(Picture(g).count(mercury) > 600);
    }
};

QTEST_MAIN(TestFrmGraph)
#include "test_frm_graph.moc"
