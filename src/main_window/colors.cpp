// The colours of the main window's drawn items and the panel behind them.

#include "main_window/colors.h"

#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "shared/colors.h"
#include "shared/general.h"

#include <array>

using forms::Color;
using forms::rgb;

namespace {

constexpr Color white = rgb(255, 255, 255);
constexpr Color black = rgb(0, 0, 0);

// The discs by item, from the Sun (item 1) to Pluto (item 11).
std::array<forms::Shape*, 11> discs_by_item(frmSolar& f)
{
    return {&f.Sun, &f.Mercury, &f.Venus, &f.Earth, &f.Luna, &f.Mars,
            &f.Jupiter, &f.Saturn, &f.Uranus, &f.Neptune, &f.Pluto};
}

std::array<forms::Label*, 10> body_labels(frmSolar& f)
{
    return {&f.lbl_sun, &f.lbl_mercury, &f.lbl_venus, &f.lbl_earth, &f.lbl_mars,
            &f.lbl_jupiter, &f.lbl_saturn, &f.lbl_uranus, &f.lbl_neptune, &f.lbl_pluto};
}

// A disc is one colour: its border goes with its fill.
void colour_disc(forms::Shape& disc, Color c)
{
    disc.setFillColor(c);
    disc.setBorderColor(c);
}

// The window and the eight panel controls that stand on its background.
void set_background(frmSolar& f, Color back, Color text)
{
    f.setBackColor(back);
    for (forms::Label* l : {&f.lbl_speed, &f.lbl_min_dia, &f.lbl_date}) {
        l->setBackColor(back);
        l->setForeColor(text);
    }
    for (forms::Frame* fr : {&f.frame_Moon_Phase, &f.Frame_scales}) {
        fr->setBackColor(back);
        fr->setForeColor(text);
    }
    for (forms::CheckBox* c : {&f.chk_planets_to_scale, &f.chk_to_scale, &f.chk_sun_to_scale})
        c->setColors(back, text);
}

void set_label_colour(frmSolar& f, Color c)
{
    for (forms::Label* l : body_labels(f)) l->setForeColor(c);
}

void set_orbit_colour(frmSolar& f, Color c)
{
    for (forms::Shape* o : f.orbit)
        if (o) o->setBorderColor(c);
}

}  // namespace

namespace main_colors {

Color current(frmSolar& f, Item item)
{
    switch (item) {
    case background: return f.BackColor();
    case labels: return f.lbl_sun.ForeColor();
    case orbits: return f.Mercury_Orbit.BorderColor();
    case alignment_lines: return GENERAL::alignment_color;
    default: return discs_by_item(f)[item - sun]->FillColor();
    }
}

void apply(frmSolar& f, Item item, Color c)
{
    switch (item) {
    case background:
        // White text on black alone; every other background, however dark, keeps black text.
        set_background(f, c, c == black ? white : black);
        break;
    case labels: set_label_colour(f, c); break;
    case orbits: set_orbit_colour(f, c); break;
    case alignment_lines:
        GENERAL::alignment_color = c;
        if (forms::form<frm_alignments>().chk_alignments.Value() != 0) f.alignments();
        break;
    default: colour_disc(*discs_by_item(f)[item - sun], c); break;
    }
}

}  // namespace main_colors

namespace GENERAL {

int color_item_index(const QString& text)
{
    for (std::size_t i = 0; i < color_item.size(); ++i)
        if (text == QLatin1String(color_item[i])) return static_cast<int>(i);
    return -1;
}

void restore_colors()
{
    frmSolar& f = forms::form<frmSolar>();
    // default_colors keeps the discs in the order Sun, Mercury, Venus, Earth, Mars, Moon, ...
    const std::array<forms::Shape*, 11> saved_order = {&f.Sun, &f.Mercury, &f.Venus, &f.Earth, &f.Mars, &f.Luna,
                                                       &f.Jupiter, &f.Saturn, &f.Uranus, &f.Neptune, &f.Pluto};
    for (std::size_t i = 0; i < saved_order.size(); ++i) colour_disc(*saved_order[i], default_colors[i]);
    set_background(f, default_colors[11], black);
    set_label_colour(f, default_colors[12]);
    set_orbit_colour(f, default_colors[13]);
    if (alignment_color != rgb(255, 0, 0)) {
        alignment_color = rgb(255, 0, 0);
        f.alignments();
    }
}

}  // namespace GENERAL
