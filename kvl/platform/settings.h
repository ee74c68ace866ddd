#pragma once

#include <QString>

// An entry of "settings.ini" in the program folder, named "Section/Key".
QString Setting(const QString& name, const QString& standard = {});
bool StoreSetting(const QString& name, const QString& value);
