/*
 * Lays text out as pages of placed runs: lay_out splits it into words and whitespace for Layout,
 * which wraps at the right margin, breaks pages past the bottom margin and gives each page a
 * centred header, the date and its number. Touching text on one line is merged into one run.
 */
#include "info_print/word_wrap.h"

#include "forms/twips.h"

#include <cstdint>

namespace word_wrap {

double next_tab_stop(double x, double digit_width)
{
    // Stops lie every ten digit widths from 720: with a digit width of 100, x 1440 gives n 7, t 0
    // and the stop 1720; from 1720 itself the next is 2720.
    const auto n = static_cast<std::int16_t>(forms::round_even((x - 720) / digit_width));
    const int t = n / 10;
    return 720 + digit_width * 10 * (t + 1);
}

namespace {

class Layout {
public:
    Layout(const Settings& s, const TextMeasure& m) : s_(s), m_(m), line_height_(m.line_height()) {}

    void begin_page()
    {
        pages_.emplace_back();
        const double header_width = m_.text_width(s_.header);
        // The header and footers are put as not joinable, so the first body word on a page starts
        // a run of its own.
        put((s_.page_width - header_width) / 2, (s_.margin_top - line_height_) / 2, s_.header, header_width, false);
        const double footer_y = s_.page_height - s_.margin_bottom / 2;
        put(s_.margin_left, footer_y, s_.date_text, 0, false);
        const QString page_text = QStringLiteral("Page %1").arg(pages_.size());
        put(s_.page_width - (m_.text_width(page_text) + s_.margin_right), footer_y, page_text, 0, false);
        x_ = s_.margin_left;
        y_ = s_.margin_top;
    }

    // A line end, then a new page when the position has passed the bottom margin.
    void end_line()
    {
        x_ = 0;
        y_ += line_height_;
        if (y_ > s_.page_height - s_.margin_bottom)
            begin_page();
        else
            x_ = s_.margin_left;
    }

    void word(const QString& w)
    {
        const double width = m_.text_width(w);
        // A word wider than a whole line still moves to a fresh line and then runs past the right
        // margin.
        if (x_ + width > s_.page_width - s_.margin_right) end_line();
        print(w, width);
    }

    void space() { print(QStringLiteral(" "), space_width()); }
    // A tab only moves the position, so the word after it starts a new run.
    void tab() { x_ = next_tab_stop(x_, digit_width()); }

    std::vector<Page> take() { return std::move(pages_); }

private:
    void print(const QString& text, double width)
    {
        if (!text.isEmpty()) put(x_, y_, text, width, true);
        x_ += width;
    }

    // A run that starts where the last joinable one ended, on its line, joins it.
    void put(double x, double y, const QString& text, double width, bool joinable)
    {
        std::vector<Run>& runs = pages_.back().runs;
        // joined_ is true only after a joinable put on the current page, since begin_page's own
        // puts clear it, so runs.back() exists here.
        if (joinable && joined_ && runs.back().y == y && end_x_ == x)
            runs.back().text += text;
        else
            runs.push_back({x, y, text});
        joined_ = joinable;
        end_x_ = x + width;
    }

    double space_width()
    {
        // Negative means not yet measured.
        if (space_width_ < 0) space_width_ = m_.text_width(QStringLiteral(" "));
        return space_width_;
    }
    double digit_width()
    {
        if (digit_width_ < 0) digit_width_ = m_.text_width(QStringLiteral("0"));
        return digit_width_;
    }

    const Settings& s_;
    const TextMeasure& m_;
    const double line_height_;
    std::vector<Page> pages_;
    double x_ = 0, y_ = 0;
    double end_x_ = 0;
    bool joined_ = false;
    double space_width_ = -1, digit_width_ = -1;
};

}  // namespace

std::vector<Page> lay_out(const QString& text, const Settings& settings, const TextMeasure& measure)
{
    Layout out(settings, measure);
    out.begin_page();
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n) {
        const qsizetype start = p;
        while (p < n && text[p].unicode() > 32) ++p;
        out.word(text.mid(start, p - start));
        while (p < n && text[p].unicode() <= 32) {
            switch (text[p].unicode()) {
            case 32: out.space(); break;
            case 10: out.end_line(); break;
            case 9: out.tab(); break;
            default: break;  // carriage returns and other controls print nothing
            }
            ++p;
        }
    }
    return out.take();
}

}  // namespace word_wrap
