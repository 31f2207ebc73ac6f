#pragma once
// The per-user settings store, read and written by application, section and key.

#include <QString>

namespace platform {

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback = {});
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

}  // namespace platform
