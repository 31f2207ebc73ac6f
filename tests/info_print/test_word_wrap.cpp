/*
 * Tests the word-wrapping print layout: lay_out turns a text, page Settings and a TextMeasure into
 * pages of positioned text runs, and next_tab_stop places tabs. FixedMeasure makes every width
 * exact, so each expected x and y below can be worked out by hand from the small page's margins.
 * Each page starts with three runs (header, date, page text), and body strips them so that cases
 * compare only the laid-out text.
 */
#include "info_print/word_wrap.h"
#include "support/warnings.h"

#include <QtTest>

using word_wrap::lay_out;
using word_wrap::Page;
using word_wrap::Settings;

namespace {

// Every character 100 twips wide, a space 50.
class FixedMeasure final : public word_wrap::TextMeasure {
public:
    // Line height defaults to 200; the bottom-margin case passes 280 to move where lines fall.
    explicit FixedMeasure(double line = 200) : line_(line) {}
    double text_width(const QString& t) const override
    {
        double w = 0;
        // "ab cd", for example, measures 100 + 100 + 50 + 100 + 100 = 450.
        for (QChar c : t) w += c == QLatin1Char(' ') ? 50 : 100;
        return w;
    }
    double line_height() const override { return line_; }

private:
    double line_;
};

// A page 3000 twips wide (text from 720 up to 2320: sixteen characters) and
// 4000 high (lines from 1440; a line end below 2560 starts a new page).
Settings small_page()
{
    Settings s;
    s.margin_right = 680;
    s.header = QStringLiteral("Earth");
    s.page_width = 3000;
    s.page_height = 4000;
    s.date_text = QStringLiteral("12/14/2026");
    return s;
}

// The text runs of a page (after the header, date and page text) as "x,y:text".
QStringList body(const Page& page)
{
    QStringList out;
    // Starts at 3 to skip the header, date and page-text runs that open every page.
    for (std::size_t i = 3; i < page.runs.size(); ++i)
        out << QStringLiteral("%1,%2:%3").arg(page.runs[i].x).arg(page.runs[i].y).arg(page.runs[i].text);
    return out;
}

QStringList body_of(const QString& text, const Settings& s = small_page(), double line = 200)
{
    const auto pages = lay_out(text, s, FixedMeasure(line));
    // Any number of pages other than one yields a single "pages: N" entry, so an unexpected break
    // shows up in the failed comparison.
    return pages.size() == 1 ? body(pages[0]) : QStringList{QStringLiteral("pages: %1").arg(pages.size())};
}

}  // namespace

class TestWordWrap : public QObject {
    Q_OBJECT
private slots:
    // Runs both before and after every case.
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void an_empty_text_prints_one_page_with_header_and_footer()
    {
        const auto pages = lay_out(QString(), small_page(), FixedMeasure());
        QCOMPARE(pages.size(), std::size_t(1));
        const auto& r = pages[0].runs;
        QCOMPARE(r.size(), std::size_t(3));
        // The header centred across the page and in the top margin.
        QCOMPARE(r[0].text, QStringLiteral("Earth"));
        // "Earth" is five characters, 500 wide, so centring gives x = 1250; y centres a 200-high
        // line in the 1440 top margin, giving 620.
        QCOMPARE(r[0].x, (3000.0 - 500) / 2);
        QCOMPARE(r[0].y, (1440.0 - 200) / 2);
        // The date at the left margin, the page text ending at the right margin, mid bottom margin.
        QCOMPARE(r[1].text, QStringLiteral("12/14/2026"));
        QCOMPARE(QPointF(r[1].x, r[1].y), QPointF(720, 4000 - 720));
        QCOMPARE(r[2].text, QStringLiteral("Page 1"));
        // "Page 1" is five characters and a space, 550 wide, so x = 3000 - 680 - 550 = 1770 ends
        // it on the right margin at 2320.
        QCOMPARE(QPointF(r[2].x, r[2].y), QPointF(3000 - (550 + 680), 4000 - 720));
    }

    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("words wrap before the right margin")
            << "aaaa bbbb cccc dddd" << QStringList{"720,1440:aaaa bbbb cccc ", "720,1640:dddd"};
        // Sixteen a's end at 2320 exactly; the space after them runs past the margin without
        // wrapping, and only "b" moves down.
        QTest::newRow("a word ending exactly at the margin stays")
            << "aaaaaaaaaaaaaaaa b" << QStringList{"720,1440:aaaaaaaaaaaaaaaa ", "720,1640:b"};
        // Twenty c's are 2000 wide, more than the 1600 of text width, so the word gets a line of
        // its own and overruns the margin.
        QTest::newRow("a too-wide word ends the line, prints whole, the next wraps")
            << "ab cccccccccccccccccccc d"
            << QStringList{"720,1440:ab ", "720,1640:cccccccccccccccccccc ", "720,1840:d"};
        QTest::newRow("a too-wide word first leaves the first line empty")
            << "cccccccccccccccccccc" << QStringList{"720,1640:cccccccccccccccccccc"};
        QTest::newRow("CR LF ends a line once") << "ab\r\ncd" << QStringList{"720,1440:ab", "720,1640:cd"};
        // The CR is dropped rather than taken as a line end.
        QTest::newRow("a lone CR joins the words") << "ab\rcd" << QStringList{"720,1440:abcd"};
        // The second LF ends an empty line, so "cd" sits two line heights down, at 1840.
        QTest::newRow("two LFs leave an empty line") << "ab\n\ncd" << QStringList{"720,1440:ab", "720,1840:cd"};
        QTest::newRow("spaces after a line end indent") << "ab\n  cd" << QStringList{"720,1440:ab", "720,1640:  cd"};
        QTest::newRow("leading spaces print") << "  ab" << QStringList{"720,1440:  ab"};
        // "a" ends at 820; the tab moves to the stop at 1720, and "b" starts a separate run there.
        QTest::newRow("a tab moves to the next stop") << "a\tb" << QStringList{"720,1440:a", "1720,1440:b"};
        // From 1720 (on a stop) to 2720, past the right margin; only the next word wraps.
        QTest::newRow("tabs never wrap by themselves")
            << "a\t\tb" << QStringList{"720,1440:a", "720,1640:b"};
        QTest::newRow("spaces never wrap by themselves")
            << "aaaaaaaaaaaaaaa                    b"
            << QStringList{"720,1440:aaaaaaaaaaaaaaa                    ", "720,1640:b"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QCOMPARE(body_of(text), runs);
    }

    void tab_stops_data()
    {
        // Stops lie 1000 apart counting from 720, and a point at or left of 720 still goes to
        // 1720.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("stop");
        QTest::newRow("at the first stop's origin") << 720.0 << 1720.0;
        QTest::newRow("left of 720") << 100.0 << 1720.0;
        QTest::newRow("just after 720") << 820.0 << 1720.0;
        QTest::newRow("9.4 widths on") << 720.0 + 940 << 1720.0;
        // 1680 is 40 short of 1720, within half of the 100 passed as second argument, so the
        // following stop, 2720, is taken; 1660, 60 short, keeps 1720.
        QTest::newRow("9.6 widths on: within half a width of the stop") << 720.0 + 960 << 2720.0;
        QTest::newRow("exactly on a stop") << 1720.0 << 2720.0;
    }
    void tab_stops()
    {
        QFETCH(double, x);
        QFETCH(double, stop);
        QCOMPARE(word_wrap::next_tab_stop(x, 100), stop);
    }

    void stops_stand_from_720_whatever_the_left_margin()
    {
        Settings s = small_page();
        s.margin_left = 300;
        // With the margin at 300, "a" ends at 400, yet the tab still goes to 1720.
        QCOMPARE(body_of(QStringLiteral("a\tb"), s), (QStringList{"300,1440:a", "1720,1440:b"}));
    }

    void pages_break_after_a_line_end_below_the_bottom_margin()
    {
        // Seven lines of 200: six fit (tops 1440 to 2440), the seventh starts page 2.
        const auto pages = lay_out(QStringLiteral("1\n2\n3\n4\n5\n6\n7"), small_page(), FixedMeasure());
        // The sixth line's end at 2640 lies below 2560, so the seventh begins page 2 at the top
        // margin.
        QCOMPARE(pages.size(), std::size_t(2));
        QCOMPARE(body(pages[0]).size(), 6);
        QCOMPARE(body(pages[1]), QStringList{"720,1440:7"});
        // The second page repeats the header and date, and its page text counts up.
        QCOMPARE(pages[1].runs[0].text, QStringLiteral("Earth"));
        QCOMPARE(pages[1].runs[1].text, QStringLiteral("12/14/2026"));
        QCOMPARE(pages[1].runs[2].text, QStringLiteral("Page 2"));
        // A wrapped line breaks the page the same way.
        QCOMPARE(lay_out(QStringLiteral("1\n2\n3\n4\n5\naaaaaaaaaaaaaaa b"), small_page(), FixedMeasure()).size(),
                 std::size_t(2));
    }

    void a_line_exactly_at_the_bottom_margin_stays_on_the_page()
    {
        // Lines of 280: tops 1440, 1720, 2000, 2280 and 2560, which is page height - bottom margin.
        const auto pages = lay_out(QStringLiteral("1\n2\n3\n4\n5\n6"), small_page(), FixedMeasure(280));
        // The fourth line ends at 2560, which is not below it, so the fifth is placed at 2560; its
        // end at 2840 sends the sixth line to page 2.
        QCOMPARE(pages.size(), std::size_t(2));
        QCOMPARE(body(pages[0]).last(), QStringLiteral("720,2560:5"));
        QCOMPARE(body(pages[1]), QStringList{"720,1440:6"});
    }

    void a_text_beyond_32766_characters_prints_in_full()
    {
        QString text;
        // Each word is "word", four zero-padded digits and a space: nine characters, so 5000 words
        // make 45000.
        for (int i = 0; i < 5000; ++i) text += QStringLiteral("word%1 ").arg(i, 4, 10, QLatin1Char('0'));
        text += QStringLiteral("last");
        QVERIFY(text.size() > 32766);
        Settings s = small_page();
        // Text width becomes 100000 - 720 - 680 = 98600, about 116 words of 850 per line.
        s.page_width = 100000;  // room for everything on few lines
        QString printed;
        for (const Page& p : lay_out(text, s, FixedMeasure()))
            for (std::size_t i = 3; i < p.runs.size(); ++i) printed += p.runs[i].text;
        // Joining every body run of every page must give back the text exactly, spaces included,
        // so no character is lost at a wrap or page break.
        QCOMPARE(printed, text);
    }
};

QTEST_APPLESS_MAIN(TestWordWrap)
#include "test_word_wrap.moc"
