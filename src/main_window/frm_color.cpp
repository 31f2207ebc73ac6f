#include "main_window/frm_color.h"

#include "forms/app.h"
#include "main_window/colors.h"
#include "main_window/frm_solar.h"
#include "shared/colors.h"
#include "shared/general.h"

frm_Color::frm_Color()
    : forms::Form(QStringLiteral("Color Selector")),
      cmb_object(client(), true),
      Btn_change_color(client(), QStringLiteral("Change Color")),
      btn_restore_color(client(), QStringLiteral("Restore Colors"))
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1103);
    setDesignClientSize(2805, 1600);
    cmb_object.Move(240, 190, 2292, 315);
    Btn_change_color.Move(240, 550, 2292, 372);
    btn_restore_color.Move(240, 1030, 2292, 372);
    QWidget::setTabOrder(&cmb_object, &Btn_change_color);
    QWidget::setTabOrder(&Btn_change_color, &btn_restore_color);
    // A fixed single border: no maximise button, no size to drag.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedBorder(true);
    Btn_change_color.Click = [this] { Btn_change_color_Click(); };
    btn_restore_color.Click = [this] { btn_restore_color_Click(); };
}

void frm_Color::Form_Load()
{
    setHeight(Height() - ScaleHeight() + 1600);
    setTop(forms::Screen::Height() / 2 - Height() / 2);
    setLeft(forms::Screen::Width() / 2 - Width() / 2);
    cmb_object.setText(QStringLiteral("Background"));
    for (const char* item : GENERAL::color_item) cmb_object.AddItem(QString::fromLatin1(item));
}

void frm_Color::Btn_change_color_Click()
{
    frmSolar& f = forms::form<frmSolar>();
    const int item = GENERAL::color_item_index(cmb_object.Text());
    // A text that names no item still opens the dialog, on its last colour.
    if (item >= 0) CommonDialog1.Color = main_colors::current(f, static_cast<main_colors::Item>(item));
    CommonDialog1.ShowColor();
    if (item >= 0) main_colors::apply(f, static_cast<main_colors::Item>(item), CommonDialog1.Color);
}

void frm_Color::btn_restore_color_Click() { GENERAL::restore_colors(); }

void frm_Color::Form_Unload(int& cancel)
{
    Hide();
    // Closing only hides the window while the program lives: the list keeps its choice.
    if (!GENERAL::app_closing) cancel = 1;
}
