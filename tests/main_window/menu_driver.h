#pragma once
// Chooses menu entries of a window as a user does: a click on the
// menu's title in the bar, then a click on the entry in the open menu.

#include "forms/menu.h"
#include "main_window/frm_solar.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace test_support {

inline void choose(forms::Form& f, forms::MenuItem& menu, forms::MenuItem& entry)
{
    QMenuBar& bar = f.menu_bar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.action()).center());
    QMenu& open = menu.menu();
    QTRY_VERIFY(open.isVisible());
    const QRect at = open.actionGeometry(entry.action());
    QVERIFY(at.isValid());
    QTest::mouseClick(&open, Qt::LeftButton, {}, at.center());
    QTRY_VERIFY(!open.isVisible());
    QCoreApplication::processEvents();
    // The offscreen platform leaves the closed menu the active window; a
    // window system gives the activation back to the window (unless the
    // entry opened another).
    QWidget* active = QApplication::activeWindow();
    if (!active || qobject_cast<QMenu*>(active)) {
        QApplication::setActiveWindow(&f);
        QVERIFY(f.isActiveWindow());
    }
}

}  // namespace test_support
