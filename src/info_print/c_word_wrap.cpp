/*
 * Prints a text through word_wrap::lay_out, which splits it into pages of positioned runs using
 * widths measured in the current printer font. PrintText places each run by setting the printer's
 * current position, then prints it, and finally ends the document. The hourglass pointer shows for
 * the whole print.
 */
#include "info_print/c_word_wrap.h"

#include "forms/app.h"
#include "info_print/word_wrap.h"
#include "platform/printer.h"
#include "platform/clock.h"
#include "platform/regional.h"

#include <QHash>

namespace {

// Measures in the printer's current font; words repeat, so widths are kept.
class PrinterMeasure final : public word_wrap::TextMeasure {
public:
    // The line height is taken once, from the font that is current when the measure is built.
    explicit PrinterMeasure(const platform::Printer& p) : printer_(p), line_height_(p.TextHeight()) {}
    double text_width(const QString& text) const override
    {
        auto it = widths_.constFind(text);
        // A missing width is measured once and stored, so each distinct word costs a single
        // printer measurement.
        if (it == widths_.constEnd()) it = widths_.insert(text, printer_.TextWidth(text));
        return *it;
    }
    double line_height() const override { return line_height_; }

private:
    const platform::Printer& printer_;
    double line_height_;
    mutable QHash<QString, double> widths_;
};

}  // namespace

bool CWordWrap::PrintText(const QString& text)
{
    forms::Screen::setMousePointer(forms::vbHourglass);
    platform::Printer& printer = platform::current_printer();
    word_wrap::Settings s;
    s.header = header_text_;
    s.margin_left = margin_left_;
    s.margin_top = margin_top_;
    s.margin_right = margin_right_;
    s.margin_bottom = margin_bottom_;
    s.page_width = printer.ScaleWidth();
    s.page_height = printer.ScaleHeight();
    s.date_text = platform::short_date(platform::today());
    const PrinterMeasure measure(printer);
    const std::vector<word_wrap::Page> pages = word_wrap::lay_out(text, s, measure);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Every page after the first begins with NewPage; the first page uses the page the
        // document already has open.
        if (i > 0) printer.NewPage();
        for (const word_wrap::Run& run : pages[i].runs) {
            printer.CurrentX = run.x;
            printer.CurrentY = run.y;
            printer.Print(run.text);
        }
    }
    const bool printed = printer.EndDoc();
    forms::Screen::setMousePointer(forms::vbDefault);
    return printed;
}
