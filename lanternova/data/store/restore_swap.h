#pragma once

#include <QStringList>

// A restore changes many files, and must change all of them or none. The new files are gathered in two staging
// folders, each on the same volume as the folder whose files it replaces. Writing the journal decides the matter:
// without it the staged files are thrown away, and with it they are moved into place, at the next start if need be.

enum class RestoreTarget { DataFolder, ProgramFolder };

// It holds the new files under the names that they will have in the target.
QString StagingFolder(RestoreTarget target);

// A file or folder that goes without a successor, named within its target.
struct Removal {
    RestoreTarget target;
    QString name;
};

// Writes the journal. From then on the records in memory belong to another pack: the caller reads them again before
// anything is saved.
[[nodiscard]] bool CommitRestore(const std::vector<Removal>& removals);
bool IsRestorePending();
// Carries out a restore that has its journal, and clears away one that has none. False, after telling the user and
// marking the database damaged, when the files remain a mixture of two packs.
bool CompleteRestore();
