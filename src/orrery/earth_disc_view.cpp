// The Earth-centred disc view: layout (initialize_EC) and placement (plot_EC).
// The Earth stays at the centre, the Sun stands opposite the Earth's
// direction from it, and the other planets circle the Sun wherever it is.

#include "analysis/frm_alignments.h"
#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "shared/general.h"

void frmSolar::initialize_EC()
{
    forms::DoEvents();
    // Closed among the pending events: the window is gone, touch nothing.
    if (GENERAL::exit_requested) return;
    const LayoutScales s = read_layout_scales();
    place_frames_and_centre();
    size_earth_centred_bodies(s, false);
    plot_EC();
}

void frmSolar::plot_EC()
{
    if (!place_earth_centred(false)) return;
    // The finder's date follows here even while it is hidden.
    auto& finder = forms::form<frm_alignments>();
    finder.Text1.setText(orbital_model::day_to_date_text(GENERAL::day_number));
    if (finder.chk_alignments.Value() == 1) alignments();
}
