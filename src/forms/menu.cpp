/*
 * Wraps QAction and QMenu so that an entry's check mark is held in checked_; Qt's automatic toggle
 * is undone before Click runs. A top-level entry gets its menu on the bar at once. A child entry
 * gets an action in its parent's menu, which is made on first use, and a "-" caption becomes a
 * separator.
 */
#include "forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

MenuItem::MenuItem(QMenuBar& bar, const QString& caption) : caption_(caption), owner_(&bar)
{
    menu_ = bar.addMenu(caption);
    action_ = menu_->menuAction();
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption, const QKeySequence& shortcut)
    : caption_(caption), owner_(&parent.menu())
{
    QMenu& m = parent.menu();
    if (caption == QLatin1String("-")) {
        action_ = m.addSeparator();
        // A separator is never wired, so its Click is never called.
        return;
    }
    action_ = m.addAction(caption);
    action_->setShortcut(shortcut);
    // The shortcut acts anywhere in the window that holds the menu, even while the menu is closed.
    action_->setShortcutContext(Qt::WindowShortcut);
    wire();
}

void MenuItem::wire()
{
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // The mark is ours: undo Qt's own toggle before the handler runs.
        if (action_->isCheckable()) action_->setChecked(checked_);
        if (Click) Click();
    });
}

QMenu& MenuItem::menu()
{
    if (!menu_) {
        // The new menu is parented to the owner (the bar or the parent's menu), so Qt deletes it
        // along with that owner.
        menu_ = new QMenu(caption_, owner_);
        action_->setMenu(menu_);
    }
    return *menu_;
}

void MenuItem::setCaption(const QString& c)
{
    caption_ = c;
    action_->setText(c);
}

void MenuItem::setChecked(bool on)
{
    checked_ = on;
    // Clearing the mark of an entry never checked leaves it uncheckable, so the menu reserves no
    // space for a mark.
    if (on && !action_->isCheckable()) action_->setCheckable(true);
    if (action_->isCheckable()) action_->setChecked(on);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool on) { action_->setEnabled(on); }
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool on) { action_->setVisible(on); }

}  // namespace forms
