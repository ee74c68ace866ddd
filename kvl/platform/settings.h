#pragma once

#include <QList>
#include <QString>

#include <utility>

// An entry of "settings.ini" in the program folder, named "Section/Key".
QString Setting(const QString& name, const QString& standard = {});
// False when the file could not be written, which the caller tells or answers for.
[[nodiscard]] bool StoreSetting(const QString& name, const QString& value);
// Several entries in one write of the file.
[[nodiscard]] bool StoreSettings(const QList<std::pair<QString, QString>>& values);
// The path of "settings.ini", for a message that it could not be written.
QString SettingsPath();
