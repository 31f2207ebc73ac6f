/*
 * Reads and writes single string values as section/key in a per-user QSettings store named for the
 * application. Each call opens the store afresh and checks its status first.
 */
#include "platform/settings.h"

#include <QSettings>

namespace platform {

namespace {
QString path_of(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    // The application name serves as both organization and application.
    QSettings s(app, app);
    // An unreadable or damaged store holds nothing we can trust.
    if (s.status() != QSettings::NoError) return fallback;
    return s.value(path_of(section, key), fallback).toString();
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QSettings s(app, app);
    if (s.status() != QSettings::NoError || !s.isWritable()) return false;
    s.setValue(path_of(section, key), value);
    // Writes now, so a failed write shows in the status checked next.
    s.sync();
    return s.status() == QSettings::NoError;
}

QString SettingsFile(const QString& app) { return QSettings(app, app).fileName(); }

}  // namespace platform
