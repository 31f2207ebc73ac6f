#pragma once
// The per-user settings store, read and written by application, section and key.
//
// A store that cannot be read gives the fallback, as a missing value would;
// one that cannot be written keeps nothing and says so by its result. Neither
// stops the program.

#include <QString>

namespace platform {

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
// False when the value could not be stored.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Where an application's settings are kept, for a message.
QString SettingsFile(const QString& app);

}  // namespace platform
