/*
 * Runs the start-up window. The constructor lays out the controls and wires their handlers.
 * Form_Load sizes and centres the window and starts Timer1, whose ticks grow the logo from its
 * centre until the thirtieth step or Form_Activate stops them. "Agree" unloads the window, and
 * Form_Unload shrinks it in ten steps, hides it and opens the main window; "Disagree" ends the
 * program without any unload. The disclaimer text is built from a fixed list of sentences, and the
 * program folder is stored for the rest of the program without its trailing separator.
 */
#include "main_window/splash.h"

#include "forms/app.h"
#include "main_window/start_up.h"
#include "platform/message_box.h"
#include "shared/general.h"

#include <QImage>
#include <QStringList>

const QString disclaimer_title = QStringLiteral("Orvantis  -  D I S C L A I M E R ");

const QStringList& disclaimer_sentences()
{
    static const QStringList sentences = {
        QStringLiteral("The information and formulas in this program have been obtained from a wide variety of "
                       "reputable sources."),
        QStringLiteral("  While reasonable care has been exercised in the preparation and testing of the program, "
                       "the author disclaims any warranty, expressed or implied, as to the accuracy or reliability "
                       "of the data or calculations contained therein."),
        QStringLiteral("  Many of the tables and formulas yield approximate or typical values, which will not be "
                       "suitable for every application."),
        QStringLiteral("  It is the sole responsibility of the user to validate the data and to determine whether "
                       "the results of this program are accurate and suitable for any specific purpose."),
        QStringLiteral("  No guarantee of accuracy or fitness for any purpose is expressed or implied."),
        QStringLiteral("  The author shall not be held liable for any direct, indirect, consequential or incidental "
                       "damages incurred through use of the data or calculations."),
        QStringLiteral("  In no case shall the author's liability extend beyond the price paid for the software."),
        QStringLiteral("You must accept these terms if you wish to use the software."),
    };
    return sentences;
}

QString disclaimer_text()
{
    const QStringList& s = disclaimer_sentences();
    // Sentences 0 to 6 are joined with nothing between them, so their own leading spaces separate
    // them; the eighth follows two carriage returns as a paragraph of its own.
    return s.mid(0, 7).join(QString()) + QStringLiteral("\r\r") + s[7];
}

QString folder_without_separator(const QString& folder)
{
    // Only one trailing separator is removed, so "C:/a//" becomes "C:/a/"; an empty folder comes
    // back empty.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder.chopped(1);
    return folder;
}

// Members are built in their declaration order, not in this list's order; link is declared after
// Picture1, Label_1 and timer_3, so it receives them already built.
Splash::Splash()
    : forms::Form(QString()),
      Panel3D1(client()),
      img_orvantis(Panel3D1),
      Label5(Panel3D1, QStringLiteral("Version 2.0")),
      Picture1(Panel3D1, false),
      Label_1(Picture1),
      btn_Read_Disclaimer(Panel3D1, QStringLiteral("Read the Disclaimer")),
      Panel3D4(static_cast<QWidget&>(Panel3D1)),
      Label3(Panel3D4, QStringLiteral("I have read the disclaimer and I")),
      btn_disagree(Panel3D4, QStringLiteral("Disagree")),
      btn_agree(Panel3D4, QStringLiteral("Agree")),
      Text_1(Panel3D1),
      link(Picture1, Label_1, timer_3)
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1105);
    // A fixed dialog frame without a caption, minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedBorder(true);

    Panel3D1.Move(0, 0, 4392, 3975);
    // Registers the compiled-in resource so that the ":/logo.png" path on the next line can be
    // loaded.
    Q_INIT_RESOURCE(logo);
    img_orvantis.setPicture(QImage(QStringLiteral(":/logo.png")));
    img_orvantis.setStretch(true);
    img_orvantis.Move(380, 255, 3540, 930);
    // Hidden until Timer1's fourth tick shows it.
    img_orvantis.setVisible(false);
    Label5.Move(240, 1650, 3735, 255);
    Picture1.Move(240, 1860, 3675, 255);
    Label_1.Move(0, 0, 3675, 255);
    btn_Read_Disclaimer.Move(240, 2160, 3795, 315);
    Panel3D4.Move(240, 2520, 3795, 735);
    Label3.Move(120, 60, 3615, 255);
    Label3.setAlignment(forms::Label::Center);
    btn_disagree.Move(120, 300, 1695, 315);
    btn_agree.Move(1980, 300, 1695, 315);
    // Holds the link text out of sight; its Change handler copies the text into Label_1 and fits
    // Picture1 to the label.
    Text_1.setVisible(false);

    Timer1.setTimerType(Qt::PreciseTimer);
    // Each tick is one step of the logo's growth, so the interval sets how fast the logo grows.
    Timer1.setInterval(1);
    // Given to link in the constructor, and stopped again when the window unloads.
    timer_3.setTimerType(Qt::PreciseTimer);

    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    btn_Read_Disclaimer.Click = [this] { btn_Read_Disclaimer_Click(); };
    btn_agree.Click = [this] { btn_agree_Click(); };
    btn_disagree.Click = [this] { btn_disagree_Click(); };
    Text_1.Change = [this] { Text_1_Change(); };
}

void Splash::Form_Load()
{
    setHeight(3855);
    setWidth(4395);
    // grow_step restarts at zero here, but grow_delay keeps the value it had.
    grow_step = 0;
    Text_1.setText(web_address);
    Label_1.Move(0, 0, Label_1.Width(), Label_1.Height());
    link.set_black();
    // Fits the picture box to the label so the link area is exactly the size of the text.
    Picture1.Move(Picture1.Left(), Picture1.Top(), Label_1.Width(), Label_1.Height());
    GENERAL::app_path = folder_without_separator(forms::App().Path);

    // Centred on the screen when first shown.
    setLeft(forms::Screen::Width() / 2 - Width() / 2);
    setTop(forms::Screen::Height() / 2 - Height() / 2);
    Timer1.start();
}

void Splash::Text_1_Change()
{
    Label_1.setCaption(Text_1.Text());
    Picture1.Move(Picture1.Left(), Picture1.Top(), Label_1.Width(), Label_1.Height());
}

void Splash::Form_Activate()
{
    // Activation ends the growth at once and puts the logo at full size, whatever step the timer
    // had reached.
    Timer1.stop();
    img_orvantis.setVisible(false);
    img_orvantis.Move(380, 255, 3540, 930);
    img_orvantis.setVisible(true);
}

void Splash::Timer1_Timer()
{
    // grow_step counts every tick, the delay ticks included, so growth begins at step 5: ticks 1
    // to 3 only raise grow_delay, and tick 4 makes the logo visible.
    ++grow_step;
    if (grow_delay <= 2) {
        ++grow_delay;
        return;
    }
    if (!img_orvantis.Visible()) {
        img_orvantis.setVisible(true);
        return;
    }
    if (grow_step >= 1 && grow_step <= 30) {
        const float f = static_cast<float>(grow_step) / 30;
        // The logo keeps its centre at (2150, 720) while it grows. At step 15, f is 0.5, so the
        // logo sits at 1265, 487.5 with a size of 1770 by 465. At step 30 it reaches 380, 255, the
        // full-size place that Form_Activate uses.
        img_orvantis.Move(2150 - (3540 * f) / 2, 720 - (930 * f) / 2, 3540 * f, 930 * f);
    }
    // Later ticks would change nothing: a window that never becomes active
    // must not keep the processor busy.
    if (grow_step >= 30) Timer1.stop();
}

void Splash::btn_Read_Disclaimer_Click()
{
    platform::MsgBox(disclaimer_text(), platform::vbOKOnly | platform::vbInformation, disclaimer_title);
}

// Unloading runs Form_Unload, which goes on to open the main window.
void Splash::btn_agree_Click() { Unload(); }

void Splash::btn_disagree_Click() { end_program(); }

void Splash::Form_Unload(int& cancel)
{
    // A second close while the window shrinks (the main window opening inside
    // it) waits for the first.
    if (closing_) {
        cancel = 1;
        return;
    }
    closing_ = true;
    // Both timers stop so that no tick moves the logo or the link while the window shrinks.
    Timer1.stop();
    timer_3.stop();
    // The window shrinks around its centre down to 100 by 100. dw and dh are read once, and each
    // step moves the corner by a twentieth of them and trims a tenth. A window 4395 wide loses
    // 429.5 per step and is 100 wide after ten steps.
    const float dh = Height() - 100, dw = Width() - 100;
    for (int i = 0; i < 10; ++i) {
        Move(Left() + dw / 20, Top() + dh / 20, Width() - dw / 10, Height() - dh / 10);
        // Lets each step be painted before the next one.
        forms::DoEvents();
    }
    Hide();
    // Lets the hide take effect before the main window is built.
    forms::DoEvents();
    open_main_window();
}
