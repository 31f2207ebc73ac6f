#pragma once
// The main window's four views as the rows of a data-driven test.

#include <QtTest>

namespace test_support {

// A column "view": "E" for Earth-centred, "I" for pictures.
inline void add_view_rows()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("Sun-centred discs") << "";
    QTest::newRow("Earth-centred discs") << "E";
    QTest::newRow("Sun-centred pictures") << "I";
    QTest::newRow("Earth-centred pictures") << "EI";
}

}  // namespace test_support
