// The alignment search of the main window: reads the finder's options, finds
// the groups, draws their lines, lists the date and writes the date back.

#include "analysis/alignment_search.h"
#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/general.h"

#include <QDate>
#include <QPointF>

using namespace alignment_search;
using GENERAL::day_number;

void frmSolar::alignments()
{
    // The same day again adds no line, unless an option changed since.
    if (day_number == last_alignment_day && !GENERAL::new_alignment_search) GENERAL::skip_alignment_entry = true;
    last_alignment_day = day_number;
    GENERAL::new_alignment_search = false;

    frm_alignments& finder = forms::form<frm_alignments>();
    if (!finder.Visible()) finder.Show();

    const Reference reference = finder.opt_sun.Value() ? Reference::sun : Reference::earth;
    const bool both_sides = finder.chk_both_sides.Value() == 1;
    const std::vector<double> angles = angle_list(day_number, orbit_km, orbit_scale, reference, both_sides);

    auto centre = [](const forms::Shape& s) { return QPointF(s.Left() + 0.5 * s.Width(), s.Top() + 0.5 * s.Height()); };
    const QPointF from = centre(reference == Reference::sun ? Sun : Earth);

    Cls();
    const Result result = group(angles, both_sides ? 180 : 360, forms::Val(finder.txt_tolerance.Text()),
                                finder.chk_alignments_3.Value() != 0);
    if (finder.chk_draw_lines.Value() == 1) {
        auto line_to = [&](int search_index) {
            const QPointF to = centre(*disc[static_cast<std::size_t>(body_of[static_cast<std::size_t>(search_index)])]);
            client().Line(static_cast<float>(from.x()), static_cast<float>(from.y()), static_cast<float>(to.x()),
                          static_cast<float>(to.y()), GENERAL::alignment_color);
        };
        // Every group is drawn, recorded or not; the line to its first body once.
        for (const Group& g : result.groups) {
            line_to(g.first);
            for (int j : g.members) line_to(j);
        }
    }

    if (GENERAL::skip_alignment_entry) {
        GENERAL::skip_alignment_entry = false;
    } else if (result.found) {
        const QString date = orbital_model::day_to_date(day_number).toString(QStringLiteral("MM/dd/yyyy"));
        finder.List1.AddItem(date + QLatin1Char('\t') + result.text);
        // Selecting the line runs its click handler, which takes the date to that whole day.
        finder.List1.setListIndex(finder.List1.ListCount() - 1);
        if (GENERAL::exit_requested) return;
        if (!finder.Visible()) finder.Show();
    }
    Text1.setText(orbital_model::day_to_date_text(day_number));
}
