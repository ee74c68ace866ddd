/*
 * Reads and writes entries of the settings file through a QSettings opened afresh for each call,
 * so nothing is cached here between calls; storing is bound to the window thread.
 */
#include "kvl/platform/settings.h"

#include "kvl/platform/paths.h"
#include "kvl/platform/window_thread.h"

#include <QFile>
#include <QSettings>

QString SettingsPath()
{
    return ProgramFolder() + "/settings.ini";
}

QString Setting(const QString& name, const QString& standard)
{
    const QVariant value = QSettings(SettingsPath(), QSettings::IniFormat).value(name);
    // A hand-written value with commas in it is read as a list.
    return value.isValid() ? value.toStringList().join(", ") : standard;
}

bool StoreSetting(const QString& name, const QString& value)
{
    return StoreSettings({{name, value}});
}

bool StoreSettings(const QList<std::pair<QString, QString>>& values)
{
    OnWindowThread("The settings file");
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    for (const auto& [name, value] : values)
        settings.setValue(name, value);
    // Writes the file now, so that status() below can tell of a failure; the destructor would
    // write too late for that.
    settings.sync();
    // Comes after sync, which creates a file that was not there.
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    return settings.status() == QSettings::NoError;
}
