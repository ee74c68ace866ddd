#pragma once

#include <QStringList>

#include <optional>

enum class VolumeKind { Fixed, Removable, Network, Disc };

// Where a search of such drives starts: their mount points, and for fixed drives first the home folder.
// The system's own volume is represented by the home folder alone.
QStringList SearchRoots(VolumeKind kind);

// Folders that hold the system and never a user's files, such as "/proc" and "/usr".
bool IsSystemFolder(const QString& folder);

// The room on the volume of a path, which need not exist yet. Nothing when the volume does not tell.
std::optional<qint64> FreeBytes(const QString& path);
