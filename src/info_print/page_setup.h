#pragma once
// The page setup window "Page Setup": copies the window that asked to be
// printed, hands the image over through the clipboard, previews the whole
// sheet with the image on it and prints it on the current printer.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"

#include <QToolButton>
#include <cstdint>
#include <functional>

// A spinner of two arrows that belongs to no box: its owner decides what a click does.
class UpDown final : public forms::Control<QWidget> {
public:
    explicit UpDown(QWidget& parent);
    std::function<void()> UpClick;
    std::function<void()> DownClick;
    QToolButton& up_arrow() { return *up_; }
    QToolButton& down_arrow() { return *down_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

class Page_Setup final : public forms::Form {
public:
    Page_Setup();

    forms::PictureBox Picture1;  // the preview of the sheet
    forms::ComboBox Combo1;
    forms::OptionButton optOrientation_0;  // "Portrait"
    forms::OptionButton optOrientation_1;  // "Landscape"
    forms::Label Label1;
    forms::TextBox txt_percent;
    forms::Label Label2;
    forms::Button btn_apply;
    forms::Label Label3;
    forms::TextBox txt_top_margin;
    UpDown UpDown_top_margin;
    forms::Label Label4;
    forms::TextBox txt_left_margin;
    UpDown UpDown_left_margin;
    forms::CheckBox chk_full_width;
    forms::CheckBox chk_center;
    forms::Button btn_set_printer;
    forms::Button btn_print;
    forms::Button Command2;

    // The copy of the requesting window, kept off screen at the size of the object to print.
    QImage Picture2;

    // The margins, twips.
    std::int16_t page_top_margin = 0;
    std::int16_t page_left_margin = 0;

    // A request that comes while the window is open: the new window is
    // copied and handed over as at the opening, and the preview shows it.
    void take_request();

    // ---- Handlers
    void Combo1_Click();
    void optOrientation_Click();
    void btn_set_printer_Click();
    void chk_center_Click();
    void chk_full_width_Click();
    void txt_top_margin_KeyPress(int& key_ascii);
    void txt_left_margin_KeyPress(int& key_ascii);
    void txt_percent_KeyPress(int& key_ascii);
    void UpDown_top_margin_DownClick();
    void UpDown_top_margin_UpClick();
    void UpDown_left_margin_DownClick();
    void UpDown_left_margin_UpClick();
    void btn_apply_Click();
    void btn_print_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void design();
    void wire_handlers();
    void Setup_calc();
    void printer_setup();
    // Steps 2 to 4 of the opening; false when the clipboard stayed busy.
    bool copy_and_hand_over();
    // The image to print as the clipboard holds it; nothing after a time-out (the user was told).
    std::optional<QImage> picture_from_clipboard(const QString& timeout_message);
    // Runs a clipboard step until it succeeds; false (after the message) once 20 seconds have passed.
    bool on_clipboard(const std::function<bool()>& step, double& start, const QString& timeout_message);
    void margin_entered(forms::TextBox& box, std::int16_t& margin);
    void spin(forms::TextBox& box, std::int16_t& margin, bool up);

    bool listing_printers_ = false;
    // The opening got as far as the printer list: layouts may calculate from then on.
    bool prepared_ = false;
};

// Shows the page setup window for the request in GENERAL::print_request
// (loading it when it is not loaded), as every requester does.
void show_page_setup();
