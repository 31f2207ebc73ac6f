#pragma once
// The alignment finder "Alignments". So far only its design: the main
// window's placements read its "Find alignments" box and write its date box.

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

    // The search for the current date (built with the finder).
    void alignments() {}
};
