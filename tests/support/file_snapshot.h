#pragma once

#include <QMap>
#include <QStringList>

// The contents of all the files under a folder, by their names within it.
using FileSnapshot = QMap<QString, QByteArray>;
FileSnapshot SnapshotOf(const QString& folder);
// Makes the folder hold these files and no others.
void PutBack(const FileSnapshot& files, const QString& folder);
// The names of the files that were added, changed or removed.
QStringList Differences(const FileSnapshot& before, const FileSnapshot& after);
