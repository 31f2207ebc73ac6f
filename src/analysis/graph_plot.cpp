// The graph window's drawing: the two plotters and the PLAY demonstration.
// Pic1 is drawn in pixels; the drawing surface takes twips.

#include "analysis/angle_graph.h"
#include "analysis/frm_graph.h"
#include "forms/app.h"
#include "forms/motion.h"
#include "orrery/orbital_model.h"
#include "shared/body_table.h"

#include <chrono>
#include <cmath>
#include <thread>

using angle_graph::Reference;

// A snapshot of the graph window's inputs, taken once per plot so a whole drawing uses the same
// values.
struct frm_graph::Inputs {
    double x_step;
    double y_scale;
    Reference reference;
    bool hide;
    double columns;  // C, fractional
    double height;   // H in pixels, fractional
};

// Callers work in Pic1's pixels; each coordinate is converted to twips for the drawing surface.
void frm_graph::point(double x, double y, forms::Color c)
{
    Pic1.PSet(static_cast<float>(forms::to_twips(x)), static_cast<float>(forms::to_twips(y)), c);
}

void frm_graph::line(double x1, double y1, double x2, double y2, forms::Color c)
{
    Pic1.Line(static_cast<float>(forms::to_twips(x1)), static_cast<float>(forms::to_twips(y1)),
              static_cast<float>(forms::to_twips(x2)), static_cast<float>(forms::to_twips(y2)), c);
}

// Shows the hourglass, resets the pen to 1 and clears Pic1 before reading; Val makes an unreadable
// step read 0, which holds every column on one day.
frm_graph::Inputs frm_graph::begin_plot()
{
    forms::Screen::setMousePointer(forms::vbHourglass);
    Pic1.setDrawWidth(1);
    Pic1.Cls();
    return {forms::Val(txt_x_step.Text()),
            forms::Val(txt_y_scale.Text()),
            opt_earth.Value() ? Reference::earth : Reference::sun,
            chk_hide.Value() == 1,
            Pic1.Width() / forms::twips_per_pixel,
            Pic1.Height() / forms::twips_per_pixel};
}

// Puts graph_day back to the first plotted day, shows that date and restores the pointer; the
// observer learns which drawing finished.
void frm_graph::end_plot(double first_day, Drawing drawing)
{
    graph_day = first_day;
    Text1.setText(orbital_model::day_to_date_text(graph_day));
    forms::Screen::setMousePointer(forms::vbDefault);
    if (on_drawn) on_drawn(drawing);
}

void frm_graph::sinwaves_old()
{
    const Inputs in = begin_plot();
    const double first_day = graph_day;
    // The reference row sits at y0 = y_scale*span/2: y_scale 1 and height 200 give span 200 and y0
    // 100, the row where an angle of 180 lands.
    const double span = in.y_scale * in.height;
    const double y0 = in.y_scale * span / 2;
    // The 180-degree row.
    for (double x = 1; x <= in.columns; ++x) point(x, y0, Pic1.ForeColor());

    for (const angle_graph::Trace& trace : angle_graph::traces) {
        if (trace.body == body::Earth && in.reference == Reference::earth) continue;
        bool new_segment = true;
        double previous_y = 0;
        for (double x = 1; x <= in.columns; ++x) {
            const double a = angle_graph::sawtooth_angle(trace.body, graph_day, in.reference);
            // With those numbers an angle from 0 to 360 maps to y from 0 to 200, and the gap test
            // at 1.75*(200-100) = 175 pixels breaks the line only at the wrap.
            const double y = in.y_scale * span * a / 360;
            // The drop from a full turn back to 0 stays open.
            if (in.hide && std::abs(previous_y - y) > 1.75 * (span - y0)) new_segment = true;
            if (new_segment) {
                point(x, y, trace.color);
                new_segment = false;
            } else {
                line(x - 1, previous_y, x, y, trace.color);
            }
            previous_y = y;
            graph_day += in.x_step;
        }
        // Each column advanced the day by x_step; resetting it here makes every trace start on the
        // same day.
        graph_day = first_day;
    }
    end_plot(first_day, Drawing::sawtooth);
}

void frm_graph::sinwaves_to_scale()
{
    const Inputs in = begin_plot();
    const double first_day = graph_day;
    // Here the middle row ignores the y scale: a height of 200 puts it at 100 for any scale.
    const double y0 = in.height / 2;
    for (double x = 1; x <= in.columns; ++x) point(x, y0, Pic1.ForeColor());

    for (const angle_graph::Trace& trace : angle_graph::traces) {
        if (trace.body == body::Earth && in.reference == Reference::earth) continue;
        double previous_y = 0;
        for (double x = 1; x <= in.columns; ++x) {
            // The Earth's own trace stays a sawtooth, without the middle offset.
            const double y = trace.body == body::Earth
                                 ? in.y_scale * in.height *
                                       angle_graph::sawtooth_angle(body::Earth, graph_day, Reference::sun) / 360
                                 : y0 + in.y_scale * in.height *
                                            angle_graph::wave_sine(trace.body, graph_day, in.reference);
            if (x == 1)
                point(x, y, trace.color);
            else
                line(x - 1, previous_y, x, y, trace.color);
            previous_y = y;
            graph_day += in.x_step;
        }
        graph_day = first_day;
    }
    end_plot(first_day, Drawing::sines);
}

// Draws 60 frames of a sine wave moving over a centre row, each frame in one of eight colours,
// with a pen width of 5.
void frm_graph::btn_play_Click()
{
    using Clock = std::chrono::steady_clock;
    Pic1.setDrawWidth(5);
    Pic1.Cls();
    const double columns = Pic1.Width() / forms::twips_per_pixel;
    const double middle = Pic1.Height() / forms::twips_per_pixel / 2;
    for (double x = 1; x <= columns; ++x) point(x, middle, Pic1.ForeColor());

    // next_frame advances one period per frame, so pacing does not drift with drawing time; a late
    // frame does not sleep.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / forms::frame_rate(this)));
    auto next_frame = Clock::now();
    auto wave = [&](double x, int t) {
        // The argument runs through 4 full turns across the width and the phase steps pi/30 per
        // frame, so frame 60 has moved a whole wave; 0.95 of the half height keeps the peaks
        // inside.
        return middle - 0.95 * middle * std::sin(360.0 * 4 * x / columns * angle_graph::deg_to_rad - t * angle_graph::pi / 30);
    };
    for (int t = 1; t <= 60; ++t) {
        const forms::Color color = forms::qb_color(8 + t % 8);
        double previous_y = wave(0, t);
        point(0, previous_y, color);
        for (double x = 1; x <= columns; ++x) {
            const double y = wave(x, t);
            line(x - 1, previous_y, x, y, color);
            previous_y = y;
        }
        // Each frame reaches the screen at once and stays for one frame of
        // it; no other event runs meanwhile.
        Pic1.repaint();
        if (on_drawn) on_drawn(Drawing::play_frame);
        if (forms::motion_paced()) {
            next_frame += period;
            std::this_thread::sleep_until(next_frame);
        }
        Pic1.Cls();
    }
}
