#pragma once

#include <QStringList>

// The folder that the program writes to: $LANTERNOVA_HOME, else $XDG_DATA_HOME/lanternova. Created when missing.
QString ProgramFolder();

// A read-only file or folder that comes with the program, such as "Help" or "icons/scout.svg".
QString ShippedFile(const QString& name);

// The existing path that differs from this one only in letter case; the path itself when there is none.
QString MatchCase(const QString& path);

// The names of the files in a folder, hidden ones too, in no order; none when it cannot be read. Several times
// quicker than a QDir listing in a folder of photos, which makes every entry's details.
QStringList FileNamesIn(const QString& folder);

// Creates a folder and its missing parents, open to the user alone. True when it exists afterwards.
bool MakePrivateFolder(const QString& path);
