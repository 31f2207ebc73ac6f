#pragma once
// The colour selector "Color Selector": the user picks one of the main
// window's drawn items and gives it a colour from the system's dialog.

#include "forms/controls.h"
#include "forms/form.h"
#include "platform/color_dialog.h"

class frm_Color final : public forms::Form {
public:
    frm_Color();

    forms::ComboBox cmb_object;
    forms::Button Btn_change_color;
    forms::Button btn_restore_color;
    platform::CommonDialog CommonDialog1;

    void Btn_change_color_Click();
    void btn_restore_color_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};
