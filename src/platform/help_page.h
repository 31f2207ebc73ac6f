#pragma once
// What a help page will cost Qt to import and lay out, judged before Qt sees
// it. Qt's HTML import and layout run to the end once started, and some
// structures cost far more than their size: the work doubles with each table
// around the content, grows with the square of a list's items and of the
// nesting depth, a table's grid follows its column spans, and a style rule with
// a descendant selector walks every element's ancestors. The estimate follows
// those costs as measured (Qt 6.4, an optimised build, one core of an ordinary
// desktop machine), element by element, as Qt's parser nests them.

#include <QStringView>

namespace platform {

struct PageWork {
    // Microseconds of import and layout.
    double micros = 0;
    // What each style rule that the page brings in later (a linked style
    // sheet) adds, in microseconds.
    double per_style_rule = 0;
};

// Stops once past most_page_micros.
PageWork estimate_page_work(QStringView html);

// The selectors a style sheet can hold, counted from above.
int count_style_rules(QStringView css);

// The most estimated work shown: half a second, so that F1 shows the page
// (or refuses it) within a second with its pictures. Far above a real help
// file: the program's own estimates at a few hundredths of that.
inline constexpr double most_page_micros = 500'000;

}  // namespace platform
