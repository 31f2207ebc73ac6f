/*
 * Builds the About window and carries out its two buttons. The constructor places every control in
 * twips and fills the disclaimer box from about_disclaimer_text. "System Info..." reads a program
 * path from the registry through GetKeyValue and starts it. Closing the window hides it, and the
 * unload is cancelled until the main window sets GENERAL::app_closing, so mnu_about_Click shows
 * the same window again as it was left.
 */
#include "main_window/frm_about.h"

#include "forms/app.h"
#include "forms/twips.h"
#include "main_window/frm_solar.h"
#include "main_window/splash.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "shared/general.h"

#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

const QString msinfo_key = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString msinfo_value = QStringLiteral("PATH");
const QString location_key = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString location_value = QStringLiteral("MSINFO");

}  // namespace

// Takes shared sentences 0 to 4, adds a recommendation of its own, then appends sentences 5 and 6,
// each trimmed and all joined by single spaces. disclaimer_sentences() therefore needs at least
// seven entries. The CR LF line ends are the ones MultiLineTextBox::setText turns into line feeds.
QString about_disclaimer_text()
{
    QStringList sentences;
    const QStringList& s = disclaimer_sentences();
    for (int i = 0; i < 5; ++i) sentences << s[i].trimmed();
    sentences << QStringLiteral(
        "It is strongly recommended that the data be checked against other sources before application.");
    sentences << s[5].trimmed() << s[6].trimmed();
    return QStringLiteral("Disclaimer:\r\n") + sentences.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

MultiLineTextBox::MultiLineTextBox(QWidget& parent) : Control<QPlainTextEdit>(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Text() returns the text exactly as given, CR LF included, while the widget shows it with each CR
// LF pair replaced by one line feed.
void MultiLineTextBox::setText(const QString& t)
{
    text_ = t;
    QString shown = t;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

frmAbout::frmAbout()
    : forms::Form(QStringLiteral("About Orvantis")),
      picIcon(client(), false),
      icon(picIcon),
      Image1(client()),
      lbl_Version(client(), QStringLiteral("Version 2.0")),
      Picture1(client(), false),
      Label_1(Picture1, web_address),
      Line1(client()),
      Text1(client()),
      cmd_OK(client(), QStringLiteral("OK")),
      cmd_SysInfo(client(), QStringLiteral("&System Info...")),
      link(Picture1, Label_1, timer_3)
{
    // F1 on any control of this window opens the window's own page of the help file.
    setHelpContextID(1104);
    // A fixed dialog frame without minimise or maximise button, and no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedBorder(true);
    // The client area is 5700 x 4800 twips, its top-left corner at 2340, 1935 on the screen.
    setDesignClientSize(5700, 4800);
    // The design gives the client area's position, so the frame's own left and top margins,
    // converted to twips, are subtracted to place the outer window.
    const QMargins frame = Form::frame_margins();
    setLeft(2340 - static_cast<float>(forms::to_twips(frame.left())));
    setTop(1935 - static_cast<float>(forms::to_twips(frame.top())));

    picIcon.Move(240, 435, 540, 540);
    Q_INIT_RESOURCE(icons);
    icon.setPicture(QImage(QStringLiteral(":/icons/orvantis-32.png")));
    icon.Move(0, 0, 480, 480);
    Q_INIT_RESOURCE(logo);
    Image1.setPicture(QImage(QStringLiteral(":/logo.png")));
    Image1.setStretch(true);
    Image1.Move(1080, 240, 3540, 930);
    lbl_Version.Move(4680, 840, 885, 225);
    Picture1.Move(1080, 1195, 3795, 326);
    Label_1.Move(0, 0, 3675, 255);
    Line1.setPoints(90, 3405, 5654, 3405);
    Line1.setBorderColor(forms::rgb(128, 128, 128));
    Text1.Move(120, 3600, 4047, 975);
    Text1.setText(about_disclaimer_text());
    cmd_OK.Move(4245, 3705, 1260, 345);
    cmd_OK.setDefault(true);
    cmd_SysInfo.Move(4260, 4155, 1245, 345);

    cmd_OK.Click = [this] { cmd_OK_Click(); };
    cmd_SysInfo.Click = [this] { cmd_SysInfo_Click(); };
}

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    // "OK" is the default and the cancel button; Enter on another button presses that one.
    if (e->key() == Qt::Key_Escape) {
        cmd_OK.click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // If the focus is on one of this window's buttons, that button is clicked; any other
        // focused control, such as the disclaimer box, falls back to OK.
        if (auto* b = dynamic_cast<forms::Button*>(focusWidget()))
            b->click();
        else
            cmd_OK.click();
        return;
    }
    // Every other key gets the form's usual handling.
    forms::Form::keyPressEvent(e);
}

void frmAbout::cmd_OK_Click() { Hide(); }

void frmAbout::cmd_SysInfo_Click() { StartSysInfo(); }

// The window is hidden in either case; the unload goes through only once the main window's
// Form_Unload has set GENERAL::app_closing.
void frmAbout::Form_Unload(int& cancel)
{
    Hide();
    if (!GENERAL::app_closing) cancel = 1;
}

// Returns true only when both the open and the query succeed; on either failure KeyVal is cleared.
// The key is closed on every path, including a failed open where it may still be 0. String and
// 32-bit number values are converted; any other type returns true and leaves KeyVal as the caller
// passed it.
bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal)
{
    platform::Registry& reg = platform::registry();
    quintptr key = 0;
    if (reg.open_key(KeyRoot, KeyName, platform::key_full_access, key) != platform::registry_ok) {
        KeyVal.clear();
        reg.close_key(key);
        return false;
    }
    std::uint32_t type = 0;
    // size goes in as the buffer's capacity, and the count that comes back is clamped to 1024
    // below, so the slice never reaches past the buffer.
    std::uint32_t size = 1024;
    QByteArray buffer(1024, '\0');
    if (reg.query_value(key, SubKeyRef, type, buffer, size) != platform::registry_ok) {
        KeyVal.clear();
        reg.close_key(key);
        return false;
    }
    QByteArray bytes = buffer.left(static_cast<qsizetype>(std::min<std::uint32_t>(size, 1024)));
    switch (type) {
    case platform::REG_SZ:
        // A string stored with its terminating NUL loses exactly that one.
        if (!bytes.isEmpty() && bytes.back() == '\0') bytes.chop(1);
        KeyVal = QString::fromLocal8Bit(bytes);
        break;
    case platform::REG_DWORD: {
        // The number, little-endian, as decimal text.
        std::uint32_t n = 0;
        // Bytes are folded from the highest index down, so bytes 01 02 00 00 give 0x0201 = 513;
        // fewer bytes give a shorter number, and none gives 0.
        for (qsizetype i = std::min<qsizetype>(bytes.size(), 4) - 1; i >= 0; --i)
            n = (n << 8) | static_cast<std::uint8_t>(bytes[i]);
        KeyVal = QString::number(n);
        break;
    }
    default:
        break;
    }
    reg.close_key(key);
    return true;
}

// The folder value is looked up only when the direct path value cannot be read. If the direct path
// is read but fails to start, the folder is not tried, and the message shows.
void frmAbout::StartSysInfo()
{
    QString path;
    if (GetKeyValue(platform::HKEY_LOCAL_MACHINE, msinfo_key, msinfo_value, path)) {
        // The registered path is not checked first: a failed start says enough.
        if (platform::start_program(path)) return;
    } else if (GetKeyValue(platform::HKEY_LOCAL_MACHINE, location_key, location_value, path)) {
        path += QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(path).isFile() && platform::start_program(path)) return;
    }
    platform::MsgBox(system_info_unavailable);
}

// An About window that is already showing is also raised, so one covered by other windows comes to
// the front before it is activated.
void frmSolar::mnu_about_Click()
{
    frmAbout& about = forms::form<frmAbout>();
    const bool behind = about.Visible();
    about.Show();
    if (behind) about.raise();
    about.activateWindow();
}
