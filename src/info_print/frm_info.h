#pragma once
// The information window: one body at a time, its picture as a large square,
// a chooser of the bodies with the two print buttons, and a text of a summary
// followed by the body's facts. `load_body_info` fills it.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/multiline_text_box.h"
#include "info_print/body_data.h"

class frm_info final : public forms::Form {
public:
    frm_info();

    // ---- Controls (tab order: the first four)
    forms::MultiLineTextBox Text1;
    forms::ComboBox Combo1;
    forms::Button btn_print;
    forms::Button btn_print_text;
    forms::Image Image1;

    // ---- Body data, never shown: read by load_body_info only
    body_data::TextHolder txt_sun, txt_pluto, txt_neptune, txt_uranus, txt_saturn, txt_jupiter, txt_mars, txt_moon,
        txt_earth, txt_venus, txt_mercury;
    body_data::PictureHolder pic_mercury, pic_venus, pic_mars, pic_earth, pic_saturn, pic_jupiter, pic_neptune,
        pic_uranus, pic_pluto, pic_sun, pic_moon;

    // Writes the tooltips of the picture, the text, the chooser and the
    // buttons by the check mark of the main window's "Show &ToolTip Help
    // Windows": the picture always names the body, the others are empty
    // while the mark is off.
    void apply_tool_tips();

    void Combo1_Click();
    // Printing (print_request.cpp)
    void btn_print_Click();
    void btn_print_text_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
};

namespace GENERAL {
// Fills the information window with the body that `info_body` names.
void load_body_info();
}  // namespace GENERAL
