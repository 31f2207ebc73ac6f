#pragma once
// The print-text window "Orvantis - Print Text": a copy of the information
// window's text in a box the user may edit, printed with word wrap at once
// on request and again from its "&File" menu (all of it, or the selection).

#include "forms/form.h"
#include "forms/menu.h"
#include "forms/multiline_text_box.h"

class frm_WordWrap final : public forms::Form {
public:
    frm_WordWrap();

    forms::MultiLineTextBox txtText;
    forms::MenuItem mnuFile, mnuPrint, mnuSep, mnuExit;

    void mnuPrint_Click();
    void mnuExit_Click();

    // The selected part of the box, with the line ends of its text; empty when nothing is selected.
    QString selected_text() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
};
