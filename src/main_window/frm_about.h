#pragma once
// The About window: icon, logo, version, the web link, a read-only
// disclaimer, "OK" and "&System Info...". While the main window lives,
// closing it only hides it, so it opens again as it was left.

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "main_window/web_link.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <cstdint>

// A multi-line, read-only text box with a vertical scroll bar.
class MultiLineTextBox final : public forms::Control<QPlainTextEdit> {
public:
    explicit MultiLineTextBox(QWidget& parent);
    const QString& Text() const { return text_; }
    void setText(const QString& t);

private:
    QString text_;
};

class frmAbout final : public forms::Form {
public:
    frmAbout();

    forms::PictureBox picIcon;
    forms::Image icon;
    forms::Image Image1;
    forms::Label lbl_Version;
    forms::PictureBox Picture1;
    forms::Label Label_1;
    QTimer timer_3;
    forms::Line Line1;
    MultiLineTextBox Text1;
    forms::Button cmd_OK;
    forms::Button cmd_SysInfo;
    WebLink link;

    void cmd_OK_Click();
    void cmd_SysInfo_Click();
    void StartSysInfo();
    static bool GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                            QString& KeyVal);

protected:
    void Form_Unload(int& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The disclaimer as the About window shows it.
QString about_disclaimer_text();

inline const QString system_info_unavailable = QStringLiteral("System Information Is Unavailable At This Time");
