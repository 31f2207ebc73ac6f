#include "platform/settings.h"

#include <QSettings>

namespace platform {

namespace {
QString path_of(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    QSettings s(app, app);
    return s.value(path_of(section, key), fallback).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QSettings s(app, app);
    s.setValue(path_of(section, key), value);
}

}  // namespace platform
