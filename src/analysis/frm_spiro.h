#pragma once
// "Options", the side window of spirograph mode: which bodies leave dots, the
// width of what is drawn on the main window, "Clear Lines", a date slider and
// box of its own and a Start/Stop button. Closing it only hides it.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"

#include <array>

class frm_spiro final : public forms::Form {
public:
    frm_spiro();

    forms::Button btn_start;
    forms::Label lbl_date;
    forms::TextBox Text1;
    forms::ScrollBar HScroll1;
    forms::Button cmd_clear;
    forms::CheckBox chk_sun;
    forms::CheckBox chk_mercury;
    forms::CheckBox chk_venus;
    forms::CheckBox chk_moon;
    forms::CheckBox chk_mars;
    forms::CheckBox chk_jupiter;
    forms::CheckBox chk_saturn;
    forms::CheckBox chk_uranus;
    forms::CheckBox chk_neptune;
    forms::CheckBox chk_pluto;
    forms::Label Label1;
    forms::TextBox txt_line_weight;
    forms::Label Label2;

    // The planets' boxes by the main window's body index (nullptr for the Earth and the Moon).
    std::array<forms::CheckBox*, 10> planet_box{};

    // The tooltips, on or off by the main window's "Show &ToolTip Help Windows".
    void apply_tool_tips();

    void btn_start_Click();
    void cmd_clear_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void Text1_KeyPress(int& key_ascii);
    void Text1_LostFocus();
    void txt_line_weight_KeyPress(int& key_ascii);
    void txt_line_weight_LostFocus();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void wire_handlers();
    void follow_slider();
    void take_line_weight();
    void enter_mode_unless_on();
};
