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
#include "platform/regional.h"
#include "shared/body_table.h"
#include "support/program.h"

#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>

using namespace test_support;
using angle_graph::Reference;
using Drawing = frm_graph::Drawing;

namespace {

const QString range_message = QStringLiteral("Date must be between 2/23/1915 and 2/25/2086.");
const QString format_message = QStringLiteral("Enter a date in the format (mm/dd/yyyy)");

void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

// An option button takes clicks on its mark and caption, not beyond.
void click(forms::OptionButton& o) { QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(6, o.height() / 2)); }

double today_day() { return orbital_model::date_to_day_number(QDate::currentDate()); }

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

constexpr forms::Color mercury = angle_graph::traces[0].color;
constexpr forms::Color earth = angle_graph::traces[2].color;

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

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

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

        int checked = 0;
        for (int x : {2, 150, 333, 500, 680}) {
            const auto y_of = [&](int body, int column) {
                return row(g, body, first + (column - 1) * step, ref);
            };
            for (std::size_t i = 0; i < angle_graph::traces.size(); ++i) {
                const int body = angle_graph::traces[i].body;
                if (body == body::Earth && !sun) continue;
                const double y = y_of(body, x);
                if (y < 1 || y > pic.image.height() - 2 * pic.inset - 2) continue;
                // Skip a trace that a later one covers there.
                bool covered = false;
                for (std::size_t j = i + 1; j < angle_graph::traces.size(); ++j) {
                    const int later = angle_graph::traces[j].body;
                    if (later == body::Earth && !sun) continue;
                    const double a = y_of(later, x - 1), b = y_of(later, x), c = y_of(later, x + 1);
                    covered = covered || (y > std::min({a, b, c}) - 2.5 && y < std::max({a, b, c}) + 2.5);
                }
                if (covered) continue;
                QVERIFY2(pic.near(x, y, angle_graph::traces[i].color),
                         qPrintable(QStringLiteral("body %1, column %2, row %3").arg(body).arg(x).arg(y)));
                ++checked;
            }
        }
        QVERIFY2(checked >= 15, qPrintable(QString::number(checked)));
        // The plot ends back on its first day.
        QCOMPARE(g.graph_day, first);
        QCOMPARE(g.Text1.Text(), QStringLiteral("3/1/2001"));
    }

    void hide_connectors_leaves_the_drop_open()
    {
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        click(g.opt_sun);
        type_into(g.txt_y_scale, QStringLiteral("1"));
        // Mercury's first drop from near 360 to near 0 degrees.
        int drop = 0;
        for (int x = 2; x < 690 && !drop; ++x)
            if (angle_graph::sawtooth_angle(body::Mercury, x - 2, Reference::sun) >
                angle_graph::sawtooth_angle(body::Mercury, x - 1, Reference::sun))
                drop = x;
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
        const QString today = platform::short_date(QDate::currentDate());
        QCOMPARE(g.Text1.Text(), today);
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

    void today_draws_the_sines()
    {
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        click(g.btn_Now);
        QCOMPARE(g.Text1.Text(), platform::short_date(QDate::currentDate()));
        QCOMPARE(g.HScroll1.Value(), static_cast<int>(today_day()));
        QCOMPARE(log.take(), (std::vector{Drawing::sawtooth, Drawing::sines}));
        // The sines swing about the middle row; Neptune (blue, drawn after
        // the others but Pluto) at its row in a few columns.
        const Picture pic(g);
        const double h = g.Pic1.Height() / 15;
        for (int x : {2, 300, 600}) {
            const double y = h / 2 + 0.95 * h * angle_graph::wave_sine(body::Neptune, today_day() + x - 1, Reference::earth);
            if (y < 0 || y >= h - 2) continue;
            QVERIFY2(pic.near(x, y, angle_graph::traces[7].color), qPrintable(QString::number(x)));
        }
        QCOMPARE(pic.count(earth), 0);
    }

    void play_shows_sixty_frames_then_an_empty_picture()
    {
        DrawingLog log;
        frmSolar& f = start_main_window();
        frm_graph& g = open_graph(f, QStringLiteral("8/25/1996"));
        log.take();
        int event_runs = 0;
        forms::set_do_events_observer([&] { ++event_runs; });
        click(g.btn_play);
        forms::set_do_events_observer({});
        QCOMPARE(event_runs, 0);
        QCOMPARE(log.take(), std::vector<Drawing>(60, Drawing::play_frame));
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
