#pragma once
// Starts the program's windows as the program does, for one test case, and
// removes every trace afterwards: message boxes are recorded, settings go to
// a test store, the program's folder is a fresh temporary folder.

#include "forms/app.h"
#include "forms/form.h"
#include "platform/message_box.h"
#include "shared/general.h"
#include "support/warnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace test_support {

class Program {
public:
    // The watch on Qt's warnings covers the case from its start and again
    // through its end: Qt drops it before cleanup().
    Program()
    {
        fail_on_unexpected_warnings();
        QStandardPaths::setTestModeEnabled(true);
        // A settings store of this case's own: test programs run side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_folder.path());
        GENERAL::reset();
        GENERAL::app_path = folder.path();
        forms::App().Path = folder.path();
        const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/Orvantis.hlp");
        if (QFile::exists(help)) QFile::copy(help, folder.filePath(QStringLiteral("Orvantis.hlp")));
        forms::install_design_font();
        forms::install_help_key();
    }
    ~Program()
    {
        fail_on_unexpected_warnings();
        forms::destroy_all_forms();
        GENERAL::reset();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QTemporaryDir settings_folder;
    QTemporaryDir folder;
    platform::RecordingMessageBoxes messages;
};

}  // namespace test_support
