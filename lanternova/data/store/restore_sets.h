#pragma once

#include "kvl/foundation/files/file_tools.h"

struct BackupNote;
struct BackupSet;

struct RestoreOptions {
    bool userFiles = true;      // groups, custom reports and the like
    bool removeExisting = true; // of those, the ones that the backup lacks
    bool confirm = true;        // with the date of the backup
    Progress progress;
    // Each puts another password into the preferences; false when the user gives up.
    std::function<bool()> askEncryptionPassword;
    std::function<bool()> askAccessPassword;
};

enum class RestoreResult {
    Refused,    // no file and no password has changed
    Unfinished, // opening the database will try to finish it
    Restored,
};

// Brings back the backup in a folder: its data and, where it has them, its archives and photos. The user has been told
// of a failure. Unless it was refused, the caller opens the database again and writes the preferences.
RestoreResult RestoreBackupSets(const QString& folder, const RestoreOptions& options);

// Whether the archive whose note this is holds files of that set, as the restore takes them: a backup of the data
// under an archive's name holds none of the archive's.
bool NoteFitsSet(const BackupSet& backup, const BackupNote& note);
