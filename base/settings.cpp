// base/settings.cpp -- the settings file, read and written through QSettings
// in its INI form.
#include "base/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ferrowick/settings.ini");
}

}  // namespace

std::string settingsPath() { return QFile::encodeName(settingsFile()).toStdString(); }

std::string readSetting(const std::string& key, const std::string& fallback) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

bool writeSetting(const std::string& key, const std::string& value) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
