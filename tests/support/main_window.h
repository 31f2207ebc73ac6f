#pragma once
// Helpers for tests of the main window: start it as the program does, give
// it the body pictures, size its drawing area.

#include "main_window/frm_solar.h"
#include "main_window/start_up.h"
#include "support/program.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

namespace test_support {

inline const QStringList body_picture_files = {"sun.gif",     "mercury.gif", "venus.gif",   "earth.gif",
                                                "mars.gif",    "jupiter.gif", "saturn.gif",  "uranus.gif",
                                                "neptune.gif", "pluto.gif",   "luna.gif"};

// Copies the pictures the build puts beside the program into the test's program folder.
inline void install_body_pictures(Program& program)
{
    for (const QString& name : body_picture_files) {
        const QString from = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        QVERIFY2(QFile::copy(from, program.folder.filePath(name)), qPrintable(from));
    }
}

inline frmSolar& start_main_window()
{
    // As "Agree" opens it.
    open_main_window();
    frmSolar& f = forms::form<frmSolar>();
    if (!QTest::qWaitForWindowExposed(&f)) qWarning("main window not exposed");
    return f;
}

// An inner height of 6800 twips makes both units 75.
inline void set_units_of_75(frmSolar& f)
{
    f.setHeight(6800 + f.Height() - f.ScaleHeight());
    QCOMPARE(f.orbit_unit, std::int16_t(75));
}

// The centre of an item, with its width for both axes as the placements take it.
inline QPointF centre_of(const forms::Item& i)
{
    return {i.Left() + i.Width() / 2.0, i.Top() + i.Width() / 2.0};
}

// The centre of an item's box.
inline QPointF box_centre(const forms::Item& i)
{
    return {i.Left() + i.Width() / 2.0, i.Top() + i.Height() / 2.0};
}

}  // namespace test_support
