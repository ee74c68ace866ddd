#pragma once

#include <QList>
#include <QString>

#include <utility>

// An entry of "settings.ini" in the program folder, named "Section/Key".
QString Setting(const QString& name, const QString& standard = {});
bool StoreSetting(const QString& name, const QString& value);
// Several entries in one write of the file.
bool StoreSettings(const QList<std::pair<QString, QString>>& values);
