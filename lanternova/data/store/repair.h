#pragma once

#include "kvl/foundation/files/file_tools.h"

#include <vector>

struct DamageEntry {
    int group; // the step that found it
    QString file;
    QString message;

    bool operator==(const DamageEntry&) const = default;
};

struct DamageSummary {
    std::vector<DamageEntry> entries; // by group, the indexes first
    bool familyLinks = false;
    // The file that could not be opened or written. The repair stopped there.
    QString failedFile;
    // Files with records of a format newer than this program's: written by a later version, or noise.
    QStringList newerFormat;

    bool IsSound() const { return entries.empty() && !familyLinks; }
};

// Checks every file of the open set, and writes only what has to change. Records that can be read are kept, and the
// indexes follow them. It shows no message. Afterwards the caller opens the database again.
DamageSummary RepairFileSet(const Progress& progress = {});
