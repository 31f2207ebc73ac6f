/*
 * Shows the information window's text in an editable box: loading sizes the window to 60 % of the
 * screen, centres it, copies the text in and asks at once whether to print. Printing sends the
 * selection, or all the text when nothing is selected, through CWordWrap in 10-point Times New
 * Roman with GENERAL::info_body as its header.
 */
#include "info_print/print_text.h"

#include "forms/app.h"
#include "info_print/body_data.h"
#include "info_print/c_word_wrap.h"
#include "info_print/frm_info.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "shared/general.h"

#include <QFontMetricsF>
#include <QTextCursor>

frm_WordWrap::frm_WordWrap()
    : forms::Form(QStringLiteral("Orvantis - Print Text")),
      txtText(client()),
      mnuFile(menu_bar(), QStringLiteral("&File")),
      mnuPrint(mnuFile, QStringLiteral("&Print..."), QKeySequence(QStringLiteral("Ctrl+P"))),
      mnuSep(mnuFile, QStringLiteral("-")),
      mnuExit(mnuFile, QStringLiteral("E&xit"))
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1106);
    // The information window's facts line up here as they do there.
    txtText.setTabStopDistance(body_data::fact_tab_stop(QFontMetricsF(txtText.font())));
    mnuPrint.Click = [this] { mnuPrint_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
}

void frm_WordWrap::Form_Load()
{
    const float width = forms::Screen::Width() * 0.6f;
    const float height = forms::Screen::Height() * 0.6f;
    // The free room rounded half to even, then halved by integer division, so the window sits
    // centred on whole twips.
    const auto half = [](float room) { return static_cast<float>(static_cast<long>(forms::round_even(room)) / 2); };
    Move(half(forms::Screen::Width() - width), half(forms::Screen::Height() - height), width, height);
    // Shown before the text is copied and the question asked, so the question comes up over the
    // visible window.
    Show();
    txtText.setText(forms::form<frm_info>().Text1.Text());
    mnuPrint_Click();
}

void frm_WordWrap::Form_Resize() { txtText.Move(0, 0, ScaleWidth(), ScaleHeight()); }

QString frm_WordWrap::selected_text() const
{
    QString s = txtText.textCursor().selectedText();
    // The box keeps paragraph separators where the text has its line ends.
    s.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    return s;
}

void frm_WordWrap::mnuPrint_Click()
{
    // Answering No prints nothing but still puts the pointer back to the default.
    if (platform::MsgBox(QStringLiteral("Print text?"), platform::vbYesNo | platform::vbQuestion) != platform::vbYes) {
        forms::Screen::setMousePointer(forms::vbDefault);
        return;
    }
    platform::Printer& printer = platform::current_printer();
    // The first output begins the document.
    printer.Print(QStringLiteral(" "));
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(10);
    CWordWrap printing;
    printing.setHeaderText(GENERAL::info_body);
    const QString selection = selected_text();
    printing.PrintText(selection.isEmpty() ? txtText.Text() : selection);
    forms::Screen::setMousePointer(forms::vbDefault);
}

void frm_WordWrap::mnuExit_Click() { Unload(); }
