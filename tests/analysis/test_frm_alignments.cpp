// The alignment finder, driven as a user drives it: the menu entry, its
// options, the tolerance and date boxes, the list and the lines it draws on
// the main window.

#include "analysis/frm_alignments.h"
#include "analysis/frm_graph.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "main_window/panel_driver.h"
#include "orrery/orbital_model.h"
#include "support/design.h"
#include "support/side_window_tips.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QtTest>

using namespace test_support;

namespace {

const QString day_39_sun = QStringLiteral(
    "10/03/1996\tMercury --- Venus   Jupiter --- Uranus --- Neptune   Saturn --- Earth   ");
const QString range_message = QStringLiteral("Date must be between 2/23/1915 and 2/25/2086.");
const QString format_message = QStringLiteral("Enter a date in the format (mm/dd/yyyy)");
const QString above_360 = QStringLiteral("Tolerance should be between 0 and 360 degrees");
const QString outside_1_360 = QStringLiteral("Tolerance should be between 1 and 360 degrees");

QStringList lines_of(const frm_alignments& finder)
{
    QStringList lines;
    for (int i = 0; i < finder.List1.ListCount(); ++i) lines << finder.List1.List(i);
    return lines;
}

QPointF box_centre(const forms::Item& i) { return {i.Left() + i.Width() / 2.0, i.Top() + i.Height() / 2.0}; }

void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

void click_line(frm_alignments& finder, int row)
{
    const QRect r = finder.List1.row_rect(row);
    QTest::mouseClick(finder.List1.viewport(), Qt::LeftButton, {}, r.center());
}

// True when the main window shows a line in the alignment colour near the
// middle (or the fraction `along`) of the way from the reference's centre
// (the Sun's unless said) to a body's.
bool line_drawn_to(frmSolar& f, const forms::Shape& body, const forms::Shape* from = nullptr, double along = 0.5)
{
    const QImage shot = f.client().grab().toImage();
    const QPointF a = box_centre(from ? *from : f.Sun) / 15, b = box_centre(body) / 15;
    const QPointF mid = a + (b - a) * along;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = shot.pixelColor(qRound(mid.x()) + dx, qRound(mid.y()) + dy);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) return true;
        }
    return false;
}

}  // namespace

class TestFrmAlignments : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // The main window on `date`, the finder opened from the menu and active.
    frm_alignments& open_finder(frmSolar& f, const QString& date)
    {
        type_into(f.Text1, date);
        f.mnu_align_set.action()->trigger();
        frm_alignments& finder = forms::form<frm_alignments>();
        if (!QTest::qWaitForWindowActive(&finder)) qWarning("finder not active");
        return finder;
    }

    // The finder on day 39 from the Sun, with its one line.
    frm_alignments& finder_on_day_39(frmSolar& f)
    {
        frm_alignments& finder = open_finder(f, QStringLiteral("10/3/1996"));
        click(finder.opt_sun);
        return finder;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void the_menu_opens_the_finder_which_searches_the_date_shown()
    {
        frmSolar& f = start_main_window();
        QVERIFY(f.mnu_align_set.Enabled());
        frm_alignments& finder = open_finder(f, QStringLiteral("8/25/1996"));
        QVERIFY(finder.Visible());
        QCOMPARE(finder.Caption(), QStringLiteral("Alignments"));
        // Activation turns the search on. The search before counts as day 0,
        // so the first search on day 0 draws but lists nothing.
        QCOMPARE(finder.chk_alignments.Value(), 1);
        QCOMPARE(finder.List1.ListCount(), 0);
        QVERIFY(line_drawn_to(f, f.Neptune, &f.Earth));
        QVERIFY(!line_drawn_to(f, f.Neptune));
        // Another reference is a new search: from the Sun, Uranus and Neptune.
        click(finder.opt_sun);
        QCOMPARE(lines_of(finder), QStringList{QStringLiteral("08/25/1996\tUranus --- Neptune   ")});
        click(finder.opt_earth);
        QCOMPARE(finder.Text1.Text(), QStringLiteral("8/25/1996"));
        QCOMPARE(finder.HScroll1.Value(), 0);

        // Both sides: Jupiter joins Mars; the list starts again.
        click(finder.chk_both_sides);
        QCOMPARE(lines_of(finder),
                 QStringList{QStringLiteral("08/25/1996\tMars --- Jupiter   Uranus --- Neptune   ")});
        // The list line's click took the date to its whole day: nothing moved.
        QCOMPARE(GENERAL::day_number, 0.0);

        // Across the fold, from the Sun: Mercury near 179.7 and Mars near 0.4
        // are 0.7 degrees apart once folded, the half turn wrapping round.
        type_into(f.Text1, QStringLiteral("2/23/1998"));
        click(finder.opt_sun);
        QCOMPARE(lines_of(finder), QStringList{QStringLiteral("02/23/1998\tMercury --- Mars   ")});
        QVERIFY(line_drawn_to(f, f.Mercury));
        QVERIFY(line_drawn_to(f, f.Mars));
        QVERIFY(program->messages.messages.empty());
    }

    void sun_reference_on_day_39_lists_three_groups_and_draws_their_lines()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
        for (const forms::Shape* body : {&f.Mercury, &f.Venus, &f.Jupiter, &f.Uranus, &f.Neptune, &f.Saturn, &f.Earth})
            QVERIFY(line_drawn_to(f, *body));
        QVERIFY(!line_drawn_to(f, f.Mars));
        QCOMPARE(f.Text1.Text(), QStringLiteral("10/3/1996"));

        // Three or more: only Jupiter's group is listed, the pairs still drawn.
        click(finder.chk_alignments_3);
        QCOMPARE(lines_of(finder), QStringList{QStringLiteral("10/03/1996\tJupiter --- Uranus --- Neptune   ")});
        QVERIFY(line_drawn_to(f, f.Mercury));
        QVERIFY(line_drawn_to(f, f.Saturn));

        // Without lines: nothing on the main window, the list as before.
        click(finder.chk_draw_lines);
        QVERIFY(!f.client().has_drawing());
        click(finder.btn_alignment);
        QVERIFY(!f.client().has_drawing());
        QCOMPARE(finder.List1.ListCount(), 1);
    }

    // A listed line's click redraws the main window, whose search must add no
    // line; a redraw that does not search (finding off, or the pictures shown)
    // must not take the next search's line instead.
    void a_redraw_without_a_search_leaves_the_next_line_listed_data()
    {
        QTest::addColumn<bool>("pictures");
        QTest::newRow("finding off") << false;
        QTest::newRow("pictures") << true;
    }

    void a_redraw_without_a_search_leaves_the_next_line_listed()
    {
        QFETCH(bool, pictures);
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        if (pictures) {
            f.mnu_images.action()->trigger();
            QVERIFY(f.mnu_images.Checked());
        } else {
            click(finder.chk_alignments);
            QCOMPARE(finder.chk_alignments.Value(), 0);
            // Finding off takes the lines away.
            QVERIFY(!f.client().has_drawing());
            QVERIFY(!line_drawn_to(f, f.Jupiter));
        }
        click(finder.chk_both_sides);
        QCOMPARE(finder.List1.ListCount(), 1);
        click(finder.chk_both_sides);
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
        click(finder.opt_earth);
        QCOMPARE(finder.List1.ListCount(), 1);
    }

    void the_same_day_again_adds_no_line_but_draws_again()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        f.Cls();
        click(finder.btn_alignment);  // "Search for Alignments on Date Shown"
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
        QVERIFY(line_drawn_to(f, f.Jupiter));
        // Leaving the tolerance box searches again: still the one line.
        f.Cls();
        finder.txt_tolerance.setFocus(Qt::MouseFocusReason);
        click(finder.btn_alignment);
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
        // Enter in the box counts as a new search: the list starts again with the same line.
        type_into(finder.txt_tolerance, QStringLiteral("2"));
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
        // "Clear Alignments List" empties the list and the main window.
        click(finder.btn_clear_list);
        QCOMPARE(finder.List1.ListCount(), 0);
        QVERIFY(!f.client().has_drawing());
        // On a day not searched yet the button draws and still lists nothing:
        // finding off, the main window taken to day 0.
        click(finder.chk_alignments);
        type_into(f.Text1, QStringLiteral("8/25/1996"));
        QVERIFY(!f.client().has_drawing());
        click(finder.btn_alignment);
        QVERIFY(line_drawn_to(f, f.Uranus));
        QCOMPARE(finder.List1.ListCount(), 0);
    }

    void a_listed_line_takes_the_main_window_back_to_its_date()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        // Day 0 from the Sun adds its own line.
        type_into(f.Text1, QStringLiteral("8/25/1996"));
        QCOMPARE(lines_of(finder),
                 (QStringList{day_39_sun, QStringLiteral("08/25/1996\tUranus --- Neptune   ")}));
        click_line(finder, 0);
        QCOMPARE(GENERAL::day_number, 39.0);
        QCOMPARE(f.HScroll1.Value(), 39);
        QCOMPARE(f.Text1.Text(), QStringLiteral("10/3/1996"));
        QVERIFY(line_drawn_to(f, f.Jupiter));
        QCOMPARE(finder.List1.ListCount(), 2);
        click_line(finder, 1);
        QCOMPARE(GENERAL::day_number, 0.0);
        QCOMPARE(finder.List1.ListCount(), 2);
    }

    void each_new_line_is_selected_and_scrolled_into_view()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        // Wide enough that nearly every day lines something up.
        type_into(finder.txt_tolerance, QStringLiteral("10"));
        const QSize s = finder.HScroll1.size();
        const QColor highlight = finder.List1.palette().color(QPalette::Highlight);
        int rows_seen = 0;
        for (int day = 40; day < 80; ++day) {
            const int before = finder.List1.ListCount();
            // The finder's slider arrow: a day on, searched as the main window redraws.
            QTest::mouseClick(&finder.HScroll1, Qt::LeftButton, {}, QPoint(s.width() - 3, s.height() / 2));
            QCOMPARE(GENERAL::day_number, double(day));
            const int last = finder.List1.ListCount() - 1;
            if (last < before) continue;
            QCOMPARE(finder.List1.ListIndex(), last);
            // The user sees the new line highlighted, however long the list.
            const QRect row = finder.List1.row_rect(last);
            const QImage shown = finder.List1.viewport()->grab().toImage();
            QVERIFY2(row.top() >= 0 && row.bottom() < shown.height(), qPrintable(QString::number(day)));
            QCOMPARE(shown.pixelColor(1, row.center().y()), highlight);
            rows_seen = std::max(rows_seen, last + 1);
        }
        // Longer than the box shows: the first lines have scrolled away.
        QVERIFY2(finder.List1.row_rect(0).bottom() < 0, qPrintable(QString::number(rows_seen)));
    }

    void leaving_the_tolerance_box_searches_again_and_keeps_the_list()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        type_into(f.Text1, QStringLiteral("8/25/1996"));
        const QStringList both = {day_39_sun, QStringLiteral("08/25/1996\tUranus --- Neptune   ")};
        QCOMPARE(lines_of(finder), both);
        QVERIFY(!line_drawn_to(f, f.Jupiter));
        click(finder.txt_tolerance);
        finder.txt_tolerance.selectAll();
        QTest::keyClicks(&finder.txt_tolerance, QStringLiteral("5"));
        // A click elsewhere: the search of the new tolerance runs on the
        // shown day, which is listed already.
        click(finder.Text1);
        QVERIFY(finder.Text1.hasFocus());
        QCOMPARE(lines_of(finder), both);
        // Jupiter, 4.942 behind Neptune, joins at 5 degrees.
        QVERIFY(line_drawn_to(f, f.Jupiter));
        QVERIFY(program->messages.messages.empty());
    }

    void a_search_that_finds_nothing_still_clears_and_writes_the_date()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        QVERIFY(f.client().has_drawing());
        f.Text1.setText(QStringLiteral("typed, not entered"));
        type_into(finder.txt_tolerance, QStringLiteral("0"));
        QCOMPARE(finder.List1.ListCount(), 0);
        QVERIFY(!f.client().has_drawing());
        QCOMPARE(f.Text1.Text(), QStringLiteral("10/3/1996"));
    }

    // Orbits to scale at a small scale put the outer planets millions of
    // pixels off the window: their lines draw at once, the part in view.
    void lines_to_planets_far_off_the_window_draw_at_once_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("least scale") << QStringLiteral("50");
        QTest::newRow("200") << QStringLiteral("200");
    }

    void lines_to_planets_far_off_the_window_draw_at_once()
    {
        QFETCH(QString, scale);
        frmSolar& f = start_main_window();
        frm_alignments& finder = open_finder(f, QStringLiteral("11/1/1952"));
        click(finder.opt_sun);
        QVERIFY(lines_of(finder).last().contains(QStringLiteral("Saturn --- Pluto")));
        click(f.chk_to_scale);
        QElapsedTimer clock;
        clock.start();
        type_into(f.txt_scale, scale);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.txt_scale.Text(), scale);
        QVERIFY(lines_of(finder).last().contains(QStringLiteral("Saturn --- Pluto")));
        // Forty pixels out from the Sun toward each.
        for (const forms::Shape* body : {&f.Saturn, &f.Pluto}) {
            const double pixels = QLineF(box_centre(f.Sun), box_centre(*body)).length() / 15;
            QVERIFY2(pixels > 100000, qPrintable(QString::number(pixels)));
            QVERIFY(line_drawn_to(f, *body, nullptr, 40 / pixels));
        }
    }

    void tolerance_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");  // else the focus leaves the box
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("lines");
        QTest::newRow("400, Enter") << "400" << true << above_360 << "2" << 1;
        QTest::newRow("400, focus lost") << "400" << false << outside_1_360 << "2" << 1;
        QTest::newRow("-5, Enter") << "-5" << true << outside_1_360 << "2" << 1;
        QTest::newRow("-5, focus lost") << "-5" << false << outside_1_360 << "2" << 1;
        QTest::newRow("1e400, Enter") << "1e400" << true << above_360 << "2" << 1;
        QTest::newRow("abc: no number, nothing found") << "abc" << true << QString() << "abc" << 0;
        QTest::newRow("empty") << "" << true << QString() << "" << 0;
        QTest::newRow("360: everything lines up") << "360" << true << QString() << "360" << 1;
        QTest::newRow("360, focus lost") << "360" << false << QString() << "360" << 1;
        QTest::newRow("the graph word") << "graph" << true << QString() << "graph" << 0;
        // The word opens the graph only in small letters.
        QTest::newRow("the graph word capitalised") << "Graph" << true << QString() << "Graph" << 0;
        QTest::newRow("the graph word in capitals") << "GRAPH" << true << QString() << "GRAPH" << 0;
    }
    void tolerance_box()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, message);
        QFETCH(QString, left);
        QFETCH(int, lines);
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        type_into(finder.txt_tolerance, typed, false);
        if (typed.isEmpty()) QTest::keyClick(&finder.txt_tolerance, Qt::Key_Delete);
        if (enter) QTest::keyClick(&finder.txt_tolerance, Qt::Key_Return);
        if (!enter) click(finder.btn_alignment);
        QCOMPARE(program->messages.prompts(), message.isEmpty() ? std::vector<QString>{} : std::vector{message});
        if (!message.isEmpty()) QCOMPARE(program->messages.messages[0].title, QStringLiteral("Orvantis"));
        QCOMPARE(finder.txt_tolerance.Text(), left);
        QCOMPARE(forms::loaded<frm_graph>() != nullptr, typed == QLatin1String("graph"));
        // Enter clears the list and searches anew; leaving the box keeps the list.
        QCOMPARE(finder.List1.ListCount(), enter ? lines : 1);
        if (typed == QLatin1String("360")) {
            // Taken either way: every body lines up, Mars too, alone within 2 degrees.
            if (enter)
                QCOMPARE(lines_of(finder).value(0),
                         QStringLiteral("10/03/1996\tMercury --- Venus --- Mars --- Jupiter --- Saturn --- Uranus --- "
                                        "Neptune --- Pluto --- Earth   "));
            QVERIFY(line_drawn_to(f, f.Mars));
        }
        // The program goes on: the next search works.
        type_into(finder.txt_tolerance, QStringLiteral("2"));
        QCOMPARE(lines_of(finder), QStringList{day_39_sun});
    }

    void the_date_box_and_slider_drive_the_main_window()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        type_into(finder.Text1, QStringLiteral("8/25/1996"));
        QCOMPARE(GENERAL::day_number, 0.0);
        QCOMPARE(f.HScroll1.Value(), 0);
        QCOMPARE(finder.HScroll1.Value(), 0);
        QCOMPARE(f.Text1.Text(), QStringLiteral("8/25/1996"));
        QCOMPARE(finder.List1.ListCount(), 2);
        // An arrow of the finder's slider: one day on.
        const QSize s = finder.HScroll1.size();
        QTest::mouseClick(&finder.HScroll1, Qt::LeftButton, {}, QPoint(s.width() - 3, s.height() / 2));
        QCOMPARE(f.HScroll1.Value(), 1);
        QCOMPARE(f.Text1.Text(), QStringLiteral("8/26/1996"));
        QCOMPARE(finder.Text1.Text(), QStringLiteral("8/26/1996"));
        // In the bar left of the thumb: a week back.
        QTest::mouseClick(&finder.HScroll1, Qt::LeftButton, {}, QPoint(s.height() + 3, s.height() / 2));
        QCOMPARE(finder.HScroll1.Value(), -6);
        QCOMPARE(f.HScroll1.Value(), -6);
        QCOMPARE(f.Text1.Text(), QStringLiteral("8/19/1996"));
        QCOMPARE(finder.Text1.Text(), QStringLiteral("8/19/1996"));
        QVERIFY(program->messages.messages.empty());
    }

    void bad_dates_in_the_finder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("message");
        QTest::newRow("before the range, Enter") << "1/1/1900" << true << range_message;
        QTest::newRow("after the range, focus lost") << "1/1/2100" << false << range_message;
        QTest::newRow("garbage, focus lost") << "abc" << false << format_message;
        QTest::newRow("garbage, Enter") << "13/45/1999" << true << format_message;
    }
    void bad_dates_in_the_finder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, message);
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        type_into(finder.Text1, typed, enter);
        if (!enter) finder.List1.setFocus(Qt::MouseFocusReason);
        QCOMPARE(program->messages.prompts(), std::vector{message});
        if (message == format_message) {
            // Nothing changes: the text stays, the date too.
            QCOMPARE(finder.Text1.Text(), typed);
            QCOMPARE(GENERAL::day_number, 39.0);
            QCOMPARE(f.Text1.Text(), QStringLiteral("10/3/1996"));
        } else {
            const double today = orbital_model::date_to_day_number(QDate::currentDate());
            const QString text = orbital_model::day_to_date_text(today);
            QCOMPARE(GENERAL::day_number, today);
            QCOMPARE(f.Text1.Text(), text);
            QCOMPARE(finder.Text1.Text(), text);
            QCOMPARE(f.HScroll1.Value(), static_cast<int>(today));
            QCOMPARE(finder.HScroll1.Value(), static_cast<int>(today));
        }
    }

    void closing_clears_the_lines_and_reopening_starts_afresh()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        type_into(finder.txt_tolerance, QStringLiteral("5"));
        QVERIFY(f.client().has_drawing());
        finder.close();
        QVERIFY(!f.client().has_drawing());
        QVERIFY(!forms::loaded<frm_alignments>() || !forms::loaded<frm_alignments>()->Visible());

        // The next drawing loads it again, hidden, with its design values: no search.
        type_into(f.Text1, QStringLiteral("10/4/1996"));
        frm_alignments& again = forms::form<frm_alignments>();
        QVERIFY(!again.Visible());
        QCOMPARE(again.chk_alignments.Value(), 0);
        QCOMPARE(again.List1.ListCount(), 0);
        QVERIFY(!f.client().has_drawing());

        // From the menu: "Find alignments" ticked, the tolerance "2", Earth the reference.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.mnu_align_set.action()->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        QCOMPARE(again.chk_alignments.Value(), 1);
        QCOMPARE(again.txt_tolerance.Text(), QStringLiteral("2"));
        QVERIFY(again.opt_earth.Value());
    }

    void a_search_with_the_finder_closed_opens_it()
    {
        frmSolar& f = start_main_window();
        QVERIFY(!forms::form<frm_alignments>().Visible());
        f.alignments();
        QVERIFY(forms::form<frm_alignments>().Visible());
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(GENERAL::day_number));
    }

    void the_menu_entry_turns_pictures_off_first()
    {
        for (const char* name : {"sun", "mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune",
                                 "pluto", "luna"}) {
            const QString file = QStringLiteral("%1.gif").arg(QLatin1String(name));
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file,
                                program->folder.filePath(file)));
        }
        frmSolar& f = start_main_window();
        f.mnu_images_Click();
        QVERIFY(GENERAL::images_on);
        f.mnu_align_set.action()->trigger();
        QVERIFY(!f.mnu_images.Checked());
        QVERIFY(!GENERAL::images_on);
        QVERIFY(forms::form<frm_alignments>().Visible());
        // Again while it is shown: nothing changes.
        f.mnu_align_set.action()->trigger();
        QVERIFY(forms::form<frm_alignments>().Visible());
    }

    void start_stop_runs_the_main_windows_motion_and_the_list_fills()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = finder_on_day_39(f);
        click(finder.btn_clear_list);
        f.txt_step.setText(QStringLiteral("100"));
        QStringList captions;
        MotionWatch watch(f, [&](int pass, int) {
            captions << f.btn_test.Caption();
            if (pass == 30) queue_user_action([&finder] { click(finder.btn_start); });
        });
        click(finder.btn_start);  // returns when the loop has ended
        QCOMPARE(captions.value(0), QStringLiteral("Stop"));
        QCOMPARE(f.btn_test.Caption(), QStringLiteral("Start"));
        QVERIFY(!GENERAL::motion_running);
        QVERIFY(f.HScroll1.Value() > 60);
        // A line for every day of the passes that found an alignment, in order, none twice.
        const QStringList lines = lines_of(finder);
        QVERIFY(lines.size() >= 5);
        QDate before;
        for (const QString& l : lines) {
            const QDate d = QDate::fromString(l.left(10), QStringLiteral("MM/dd/yyyy"));
            QVERIFY2(d.isValid() && d > before, qPrintable(l));
            before = d;
        }
    }

    // Loaded hidden by the main window's first drawing, before any layout:
    // every control as designed, those from "Tolerance:" down inside the frame.
    void the_controls_as_designed()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = forms::form<frm_alignments>();
        QVERIFY(!finder.Visible());
        QCOMPARE(finder.Caption(), QStringLiteral("Alignments"));
        QCOMPARE(finder.ScaleWidth(), 5505.0f);
        QCOMPARE(finder.ScaleHeight(), 7545.0f);
        const std::vector<Designed> rows = {
            {"List1", look(finder.List1), {"list box", "", -1, 75, 2520, 5295, 4935}},
            {"Frame1", look(finder.Frame1), {"frame", "Options", -1, 75, 0, 5295, 2415}},
            {"Label1", look(finder.Label1), {"label", "Tolerance:", -1, 2640, 240, 855, 255}},
            {"txt_tolerance", look(finder.txt_tolerance), {"text box", "2", -1, 3480, 200, 495, 285}},
            {"Label2", look(finder.Label2), {"label", "degrees", -1, 4080, 240, 615, 255}},
            {"chk_alignments", look(finder.chk_alignments), {"check box", "Find alignments", 0, 120, 240, 1695, 255}},
            {"Label3", look(finder.Label3), {"label", "Find planets in a line from the", -1, 2640, 525, 2055, 255}},
            {"chk_alignments_3", look(finder.chk_alignments_3),
             {"check box", "Only record alignments of three or more planets", 0, 120, 600, 2055, 375}},
            {"opt_earth", look(finder.opt_earth), {"option button", "Earth", 1, 2880, 765, 735, 255}},
            {"opt_sun", look(finder.opt_sun), {"option button", "Sun", 0, 3840, 765, 615, 255}},
            {"chk_both_sides", look(finder.chk_both_sides),
             {"check box", "Find planets aligned on both sides at once", 0, 120, 1080, 1935, 375}},
            {"chk_draw_lines", look(finder.chk_draw_lines),
             {"check box", "Draw lines between aligned planets", 1, 2640, 1080, 2295, 375}},
            {"HScroll1", look(finder.HScroll1),
             {"horizontal scroll bar", "-29769..32691, 1/7", any_state, 120, 1560, 1630, 255}},
            {"lbl_date", look(finder.lbl_date), {"label", "Date", -1, 1920, 1600, 375, 285}},
            // The Sun-centred drawing writes the date box only while the window shows.
            {"Text1", look(finder.Text1), {"text box", "Text1", -1, 2400, 1560, 1200, 288}},
            {"btn_start", look(finder.btn_start), {"button", "Start/Stop", -1, 3720, 1560, 1215, 288}},
            {"btn_alignment", look(finder.btn_alignment),
             {"button", "Search for Alignments on Date Shown", -1, 120, 1920, 2895, 315}},
            {"btn_clear_list", look(finder.btn_clear_list), {"button", "Clear Alignments List", -1, 3240, 1920, 1695, 315}},
        };
        const QString wrong = differences(rows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(finder.HScroll1.Value(), f.HScroll1.Value());
        QCOMPARE(finder.List1.parentWidget(), &finder.client());
        for (const QWidget* inside : std::initializer_list<const QWidget*>{
                 &finder.txt_tolerance, &finder.chk_alignments, &finder.chk_alignments_3, &finder.opt_earth,
                 &finder.opt_sun, &finder.chk_both_sides, &finder.chk_draw_lines, &finder.HScroll1, &finder.Text1,
                 &finder.btn_start, &finder.btn_alignment, &finder.btn_clear_list})
            QCOMPARE(inside->parentWidget(), static_cast<const QWidget*>(&finder.Frame1));
        for (const forms::Label* inside : {&finder.Label1, &finder.Label2, &finder.Label3, &finder.lbl_date})
            QCOMPARE(&inside->container(), static_cast<const forms::Container*>(&finder.Frame1));
    }

    // Every activation writes the window's tooltips as the main window's switch stands.
    void tooltips_follow_the_main_windows_switch()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = open_finder(f, QStringLiteral("8/25/1996"));
        const std::vector<Tip> tips = finder_tips(finder);
        QVERIFY(f.mnu_tooltip.Checked());
        QString wrong = tip_differences(tips, true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (const bool on : {false, true}) {
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            choose(f, f.mnu_help, f.mnu_tooltip);
            QCOMPARE(f.mnu_tooltip.Checked(), on);
            finder.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&finder));
            wrong = tip_differences(tips, on);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }

    void the_window_keeps_its_least_size_and_its_layout()
    {
        frmSolar& f = start_main_window();
        frm_alignments& finder = open_finder(f, QStringLiteral("8/25/1996"));
        QCOMPARE(finder.ScaleWidth(), 5505.0f);
        QCOMPARE(finder.ScaleHeight(), 7545.0f);
        finder.setWidth(3000);
        finder.setHeight(3000);
        // At least the least client area, to the next whole pixel.
        QVERIFY(finder.ScaleWidth() >= 5100 && finder.ScaleWidth() < 5115);
        QVERIFY(finder.ScaleHeight() >= 5000 && finder.ScaleHeight() < 5015);
        finder.setWidth(finder.Width() + 1500);
        const float frame = finder.ScaleWidth() - 150;
        QCOMPARE(finder.Frame1.Width(), frame);
        QCOMPARE(finder.List1.Width(), frame);
        QCOMPARE(finder.List1.Height(), finder.ScaleHeight() - 150 - 2415 - 75);
        QCOMPARE(finder.Label2.Left(), frame - 75 - 615);
        QCOMPARE(finder.txt_tolerance.Left(), frame - 75 - 615 - 600);
        QCOMPARE(finder.Label1.Left(), frame - 75 - 615 - 600 - 840);
        QCOMPARE(finder.opt_sun.Left(), frame - 75 - 2055 + 240 + 960);
        QCOMPARE(finder.btn_clear_list.Left(), frame - 100 - 1695);
        QCOMPARE(finder.Text1.Left(), 120 + 1630 + 60 + 375 + 60.0f);
    }
};

QTEST_MAIN(TestFrmAlignments)
#include "test_frm_alignments.moc"
