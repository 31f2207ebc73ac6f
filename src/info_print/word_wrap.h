#pragma once
// The text printer's page layout: a plain text broken into lines between
// words, with line feeds, tab stops, a header and a footer on every page.
// Free of the printer: it measures through an interface and returns where
// each piece of text goes, so it tests without a printer.

#include <QString>
#include <vector>

namespace word_wrap {

// Measures text in the font that will print it, in twips.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double text_width(const QString& text) const = 0;
    // The height of one line, which a line end moves down.
    virtual double line_height() const = 0;
};

struct Settings {
    QString header;
    float margin_left = 720;
    float margin_top = 1440;
    float margin_right = 720;
    float margin_bottom = 1440;
    // The printable area, twips; positions are measured from its top left.
    double page_width = 0;
    double page_height = 0;
    // The footer's date, already written in the user's short date form.
    QString date_text;
};

// A piece of text printed at a place: its left edge and the top of its line.
struct Run {
    double x = 0;
    double y = 0;
    QString text;
};

struct Page {
    // The header, the date and the page text first, then the text's runs.
    std::vector<Run> runs;
};

// Runs of words and spaces printed one after the other on a line are joined
// into one run. A text of any length is laid out in full.
std::vector<Page> lay_out(const QString& text, const Settings& settings, const TextMeasure& measure);

// The next tab stop after a position: stops every ten widths of "0" from 720
// twips, whatever the left margin; a position within half a width before a
// stop goes on to the following one.
double next_tab_stop(double x, double digit_width);

}  // namespace word_wrap
