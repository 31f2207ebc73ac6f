/*
 * Builds, for the alignment finder and the spirograph options, a table of Tip rows: each pairs a
 * control's name, a reader of its live tooltip and the text wanted while tooltips are on, for
 * tip_differences in design.h to compare. Each reader holds a reference to its control, so a
 * returned table is only good while its window object lives. Shared strings make a label and the
 * box beside it expect the very same tip.
 */
#pragma once
// The tooltips of the alignment finder and the spirograph options as they
// read while tooltips are on; two tests hold them: each window's own, on
// activation, and the main window's switch reaching every loaded window.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "support/design.h"

namespace test_support {

// The leading space is part of every wanted tip, and the comparison is exact. The dates are
// written month/day/year, the form the tests run in.
inline const QString date_box_tip = QStringLiteral(" Enter a date between 2/23/1915 and 2/25/2086 (mm/dd/yyyy format)");

// The finder must outlive the returned vector, since each row reads its control through a captured
// reference.
inline std::vector<Tip> finder_tips(const frm_alignments& finder)
{
    // Used for both txt_tolerance and Label1, so changing it changes what both are expected to
    // show.
    const QString tolerance =
        QStringLiteral(" Enter the minimum number of degrees between planets to still consider them aligned");
    // Row order only sets the order of reported differences; a missing row means that control's
    // tip goes unchecked.
    return {
        tip("btn_alignment", finder.btn_alignment,
            QStringLiteral(" Searches for alignments on the date shown on the main window")),
        tip("btn_clear_list", finder.btn_clear_list, QStringLiteral(" Clears the list below of all entries")),
        tip("chk_alignments", finder.chk_alignments,
            QStringLiteral(" Toggles whether to find alignments during automatic motion")),
        tip("chk_alignments_3", finder.chk_alignments_3,
            QStringLiteral(" Check box to only find alignments that include at least three or more planets "
                           "other than the reference body")),
        tip("chk_both_sides", finder.chk_both_sides,
            QStringLiteral(" Check box to consider planets aligned on opposite sides of the reference body as "
                           "aligned")),
        tip("chk_draw_lines", finder.chk_draw_lines,
            QStringLiteral(" Toggles whether to draw lines between aligned planets on the main window")),
        tip("List1", finder.List1,
            QStringLiteral(" Aligned planets appear here; planets in the same set are connected by lines")),
        tip("opt_earth", finder.opt_earth, QStringLiteral(" Click to set alignment reference body to Earth")),
        tip("opt_sun", finder.opt_sun, QStringLiteral(" Click to set alignment reference body to the Sun")),
        tip("txt_tolerance", finder.txt_tolerance, tolerance),
        tip("Label1", finder.Label1, tolerance),
        tip("btn_start", finder.btn_start, QStringLiteral(" Press to start/stop automatic motion of the planets")),
        tip("Text1", finder.Text1, date_box_tip),
        tip("lbl_date", finder.lbl_date, date_box_tip),
    };
}

inline std::vector<Tip> spiro_tips(const frm_spiro& o)
{
    // Expected on the box and on both of its labels.
    const QString weight = QStringLiteral(" Enter the width in pixels of the lines to be drawn");
    // For example, line_of("Mercury") yields " Click to turn on or off the plotting of the line
    // representing Mercury". The name goes through QLatin1String, so only Latin-1 names read back
    // correctly.
    const auto line_of = [](const char* body) {
        return QStringLiteral(" Click to turn on or off the plotting of the line representing ") +
               QLatin1String(body);
    };
    return {
        tip("btn_start", o.btn_start, QStringLiteral(" Press to start/stop automatic motion of the planets")),
        tip("Text1", o.Text1, date_box_tip),
        tip("lbl_date", o.lbl_date, date_box_tip),
        tip("cmd_clear", o.cmd_clear,
            QStringLiteral(" Click to clear all spirograph lines and dots from the main window")),
        tip("chk_mercury", o.chk_mercury, line_of("Mercury")),
        tip("chk_venus", o.chk_venus, line_of("Venus")),
        tip("chk_mars", o.chk_mars, line_of("Mars")),
        tip("chk_jupiter", o.chk_jupiter, line_of("Jupiter")),
        tip("chk_saturn", o.chk_saturn, line_of("Saturn")),
        tip("chk_uranus", o.chk_uranus, line_of("Uranus")),
        tip("chk_neptune", o.chk_neptune, line_of("Neptune")),
        tip("chk_pluto", o.chk_pluto, line_of("Pluto")),
        tip("chk_moon", o.chk_moon, line_of("the moon")),
        tip("chk_sun", o.chk_sun, line_of("the sun")),
        tip("txt_line_weight", o.txt_line_weight, weight),
        tip("Label1", o.Label1, weight),
        tip("Label2", o.Label2, weight),
    };
}

}  // namespace test_support
