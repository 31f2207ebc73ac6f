#pragma once
// What a help page will cost Qt to import and lay out, judged before Qt sees
// it. Qt's HTML import and layout run to the end once started, and some
// structures cost far more than their size: the work doubles with each table
// around the content, grows with the square of a list's items, of the nesting
// depth, of the pictures in one paragraph and of a run of text without a break
// point, a table's grid follows its column spans, and a style rule with a
// descendant selector walks every element's ancestors. Text costs by its kind:
// any character may end up on a line of its own (a narrow column), letters of
// other scripts need shaping, and each change of script or direction starts a
// new run of it. The estimate follows those costs as measured (Qt 6.4, an
// optimised build, one core of an ordinary desktop machine), element by
// element, as Qt's parser nests them.
//
// Where the estimate cannot know what Qt will make of the page, the page is
// past reason and is refused whatever it would cost: a length beyond any a
// help page needs, a run of text longer than any word, or a page that could
// grow taller than Qt's layout can place (past about 8.4 million pixels Qt
// loops for ever).

#include <QHash>
#include <QString>
#include <QStringView>

namespace platform {

// Part of a page: its elements, and the characters of text within them.
struct PageShare {
    double elements = 0;
    double chars = 0;
    double text_height = 0;  // pixels, the characters one to a line
};

struct PageWork {
    // Microseconds of import and layout; infinite for a page past reason.
    double micros = 0;
    // The most the page can measure from top to bottom, in pixels.
    double height = 0;

    // What a style sheet that the page brings in later (a linked one) can
    // make of it: its rules' cost, each rule's share of the page by the name
    // of the elements it styles, and the runs of text that spaces would make
    // were they unbreakable.
    double per_style_rule = 0;
    QHash<QString, PageShare> by_name;
    PageShare all;
    double unwrapped_micros = 0;
    double longest_line = 0;
    bool unwrapped = false;
    double line_height = 0;
};

// The height of a line of the page's normal text, in pixels, when the caller
// does not know its font.
inline constexpr double default_line_height = 20;

// Stops once past most_page_micros.
PageWork estimate_page_work(QStringView html, double line_height = default_line_height);

// Adds what a style sheet does to the page; false, and the page unchanged,
// when with it the page could not be shown.
bool add_style_sheet(PageWork& page, QStringView css);

// The most estimated work shown: half a second, so that F1 shows the page
// (or refuses it) within a second with its pictures. Far above a real help
// file: the program's own estimates at a quarter of that, and lays out in a
// twentieth.
inline constexpr double most_page_micros = 500'000;

// The tallest page shown: half the height at which Qt's layout stops
// working, and some hundred times a long real help file.
inline constexpr double most_page_height = 4'000'000;

// The longest length a page may give (a margin, a cell's padding, a picture's
// width), in pixels. Qt fails at thousands of times that.
inline constexpr double most_length = 10'000;

// The longest run of text without a break point: a word of a thousand
// letters. Qt breaks a longer one at every line again, at a cost that grows
// with its square.
inline constexpr int most_run = 1000;

// What a picture may measure, so that a page's height can be bounded before
// its pictures are read: at most this tall, and at most this many times as
// tall as it is wide (a picture given a width is scaled to it).
inline constexpr int most_picture_height = 4000;
inline constexpr int most_picture_aspect = 10;

inline bool can_show(const PageWork& work)
{
    return work.micros <= most_page_micros && work.height <= most_page_height;
}

}  // namespace platform
