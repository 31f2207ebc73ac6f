#pragma once
// The alignment finder "Alignments": the options of the alignment search,
// the "Find alignments" switch that makes every drawing of the disc views
// search, the list of dates found (a click takes the main window back to a
// date), a date slider and box of its own, and a Start/Stop button. It
// closes for real; touching a control afterwards loads it again, hidden,
// with its design values.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"

class frm_alignments final : public forms::Form {
public:
    frm_alignments();

    forms::ListBox List1;
    forms::Frame Frame1;
    forms::Label Label1;
    forms::TextBox txt_tolerance;
    forms::Label Label2;
    forms::CheckBox chk_alignments;
    forms::Label Label3;
    forms::CheckBox chk_alignments_3;
    forms::OptionButton opt_earth;
    forms::OptionButton opt_sun;
    forms::CheckBox chk_both_sides;
    forms::CheckBox chk_draw_lines;
    forms::ScrollBar HScroll1;
    forms::Label lbl_date;
    forms::TextBox Text1;
    forms::Button btn_start;
    forms::Button btn_alignment;
    forms::Button btn_clear_list;

    // The tooltips, on or off by the main window's "Show &ToolTip Help Windows".
    void apply_tool_tips();

    void chk_alignments_Click();
    void chk_draw_lines_Click();
    void chk_both_sides_Click();
    void chk_alignments_3_Click();
    void opt_earth_Click();
    void opt_sun_Click();
    void btn_alignment_Click();
    void btn_clear_list_Click();
    void btn_start_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void List1_Click();
    void Text1_KeyPress(int& key_ascii);
    void Text1_LostFocus();
    void txt_tolerance_KeyPress(int& key_ascii);
    void txt_tolerance_LostFocus();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void wire_handlers();
    // An option changed: the list starts again with a fresh search.
    void search_anew();
    // The tolerance box's "graph" word.
    void open_graph();
};
