#pragma once
// The angle graph "GRAPH": the direction of each planet and of Pluto
// against time, one column a date from the first day on, with the date box
// and slider of that day, days per column, vertical scale, the Sun or the
// Earth as reference, "Hide Connectors", "Today" and a "PLAY" demonstration.
// It takes the main window's date once, when it opens.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"

#include <functional>

class frm_graph final : public forms::Form {
public:
    frm_graph();

    forms::PictureBox Pic1;
    forms::Button btn_work;
    forms::Label lbl_date;
    forms::TextBox Text1;
    forms::ScrollBar HScroll1;
    forms::Button btn_Now;
    forms::CheckBox chk_hide;
    forms::TextBox txt_y_scale;
    forms::Label lbl_y_scale;
    forms::TextBox txt_x_step;
    forms::Label lbl_x_step;
    forms::Frame frm_type;
    forms::OptionButton opt_sun;
    forms::OptionButton opt_earth;
    forms::Button btn_play;

    // Day number of the first column.
    double graph_day = 0;

    // The angles themselves as sawtooth traces; every control but "PLAY"
    // and "Today" redraws with it.
    void sinwaves_old();

    void HScroll1_Change();
    void HScroll1_Scroll();
    void Text1_KeyPress(int& key_ascii);
    void Text1_LostFocus();
    void btn_Now_Click();
    void btn_work_Click();
    void chk_hide_Click();
    void opt_earth_Click();
    void opt_sun_Click();
    void txt_x_step_KeyPress(int& key_ascii);
    void txt_y_scale_KeyPress(int& key_ascii);
    void btn_play_Click();

    // Runs after each plot and each PLAY frame, the load's plots included
    // (tests count the drawings with it).
    enum class Drawing { sawtooth, sines, play_frame };
    static inline std::function<void(Drawing)> on_drawn;

protected:
    void Form_Load() override;

private:
    void wire_handlers();
    // The sines of the angles, the Earth-centred ones at the true distances.
    void sinwaves_to_scale();
    // The date box's text taken as the first day (Enter or focus loss).
    void take_date();
    void set_slider();
    // Pixel-scaled drawing on Pic1.
    void point(double x, double y, forms::Color c);
    void line(double x1, double y1, double x2, double y2, forms::Color c);
    struct Inputs;
    Inputs begin_plot();
    void end_plot(double first_day, Drawing drawing);
};
