// The Moon's phase: one cell of the grid of 29 phases in the "Moon Phase" frame.

#include "main_window/frm_solar.h"

#include <QString>
#include <cmath>

void frmSolar::design_moon_phase()
{
    // The grid (6 columns x 5 rows of 80 x 80 pixels) is compiled into the
    // program; a static library has to register its resources itself.
    Q_INIT_RESOURCE(moon_phases);
    MoonClip.setPicture(QImage(QStringLiteral(":/moon_phases.bmp")));
    MoonClip.setRows(5);
    MoonClip.setCols(6);
}

void frmSolar::Moon_Calc()
{
    const auto n = static_cast<std::int16_t>(std::floor(moon_phase_index));
    Picture1.setPicture(MoonClip.GraphicCell(n));
}
