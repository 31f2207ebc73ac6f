#pragma once
// Menu entries whose check mark, enabled flag and caption belong to the
// entry: the handler toggles its own mark, so code can call it as a procedure.

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace forms {

class MenuItem {
public:
    // A top-level menu of the bar, or a submenu when `parent` is given.
    MenuItem(QMenuBar& bar, const QString& caption);
    MenuItem(MenuItem& parent, const QString& caption, const QKeySequence& shortcut = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    int HelpContextID = 0;

    QAction* action() const { return action_; }
    // The menu this entry opens, made on first use.
    QMenu& menu();

    std::function<void()> Click;

private:
    void wire();
    QString caption_;
    bool checked_ = false;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QWidget* owner_ = nullptr;
};

}  // namespace forms
