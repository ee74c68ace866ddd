#pragma once

#include "kvl/foundation/files/file_sets.h"

#include <QStringList>

#include <functional>
#include <optional>

// Names and wildcards are matched without regard to case, and "*.*" is every name.

// Shows what a long operation is doing. It may be empty.
using Progress = std::function<void(const QString& text)>;
void ShowProgress(const Progress& progress, const QString& text);

// After and before the last separator, which may be a slash or, as in stored names, a backslash.
QString GetFileName(const QString& path);
QString GetFolderName(const QString& path);
// A typed folder without blanks around it and separators after it. A lone "/" stays.
QString TrimFolder(const QString& folder);
// The path of a name in a folder, spelt as it is on the disk. Backslashes in the name separate sub-folders.
// With either of the two empty, the other.
QString JoinPath(const QString& folder, const QString& name);
// Replaces the characters that file names cannot have by blanks, or those and the blanks by underscores.
[[nodiscard]] QString CleanFileName(QString name, bool underscores = false);

bool MatchesWildcard(const QString& name, const QString& pattern);
// The names of a folder's files that match one of the comma-separated patterns, pattern by pattern in name order.
QStringList ListFiles(const QString& folder, const QString& patterns = "*.*");

// The name may hold wildcards, and a folder counts; without a name, the folder itself is looked for.
bool FileExists(const QString& folder, const QString& name = {}, bool report = false);
// True when the folder holds data files of the set and the user does not want them overwritten.
bool FilesExist(const QString& folder, DataSet set);
// 0 when the file is missing.
qint64 GetFileSize(const QString& name, const QString& folder = {});

// The first folder, from this one down, that holds the file; with newest, the one whose copy was written last.
// Symbolic links are not followed.
std::optional<QString> FindFile(const QString& name, const QString& folder, bool newest = false);
// The same in the home folder and on every fixed drive.
std::optional<QString> FindFileAllDrives(const QString& name, bool newest = false);

// Creates the folder and its missing parents, and tells the user when it cannot.
bool MakeDirectory(const QString& folder);
void TurnOffReadOnlyFlag(const QString& path);

// Erases the matching files and, if asked, the matching sub-folders. A symbolic link is erased, never followed.
// An empty folder name and the root are refused.
bool EraseFiles(const QString& folder, const QString& pattern = "*.*", bool subFolders = false,
                const Progress& progress = {});
// Erases a folder with all that it holds. True when it is gone.
bool EraseFolder(const QString& folder);
// Overwrites a file with blanks and deletes it.
bool WipeFile(const QString& path);

// Whether so many bytes, or a copy of the file, fit on the target's volume. True when that cannot be found out.
bool CheckDiskSpace(qint64 bytes, const QString& target);
bool CheckDiskSpace(const QString& file, const QString& target, bool report = false);
// The words that CheckDiskSpace reports with.
QString NoSpaceText(const QString& file);
// Tells the user that the disk of the path is full, and returns false.
bool DiskFull(const QString& path, const QString& title);
QString DiskFullText(const QString& path);
