#pragma once
// Picks an entry of a combo box as a user does: a click on its arrow opens
// the list, the keys move to the entry and Enter takes it.

#include "forms/controls.h"

#include <QAbstractItemView>
#include <QtTest>

inline void pick(forms::ComboBox& combo, int row)
{
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 8, combo.height() / 2));
    QAbstractItemView* list = combo.view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}
