#pragma once
// The start-up window: logo, version, web link, the disclaimer, and the
// choice between "Disagree" (the program ends) and "Agree" (the window
// shrinks away and the main window opens).

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "main_window/web_link.h"

#include <QTimer>
#include <cstdint>

class Splash final : public forms::Form {
public:
    Splash();

    forms::PictureBox Panel3D1;
    forms::Image img_orvantis;
    forms::Label Label5;
    forms::PictureBox Picture1;
    forms::Label Label_1;
    forms::Button btn_Read_Disclaimer;
    forms::PictureBox Panel3D4;
    forms::Label Label3;
    forms::Button btn_disagree;
    forms::Button btn_agree;
    forms::TextBox Text_1;
    QTimer Timer1;
    QTimer timer_3;

    std::int32_t grow_delay = 0;
    std::int32_t grow_step = 0;

    void Timer1_Timer();
    void btn_Read_Disclaimer_Click();
    void btn_agree_Click();
    void btn_disagree_Click();
    void Text_1_Change();
    WebLink link;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool closing_ = false;
};

// The disclaimer's title and text as the start-up window shows them.
extern const QString disclaimer_title;
QString disclaimer_text();
// Its sentences, each as it stands in the text (the second to seventh begin with two spaces).
const QStringList& disclaimer_sentences();

// The program's folder as the system reports it, without a trailing separator.
QString folder_without_separator(const QString& folder);
