/*
 * Turns FileSet and the three member indexes to another set, until the class's rollbacks turn them
 * back.
 */
#include "lanternova/data/store/borrowed_set.h"

#include "kvl/foundation/files/folders.h"

bool BorrowedSet::Open(DataSet set)
{
    FileSet = set;
    return CheckVersion(FileDir[set], set, RepairDataFiles ? MissingFiles::Silent : MissingFiles::Report) &&
           ScoutIndex.Read() && ParentIndex.Read() && AdultIndex.Read();
}

bool BorrowedSet::Peek(DataSet set)
{
    // Open sees this and passes MissingFiles::Silent; the old value returns with the visit's end.
    RepairDataFiles = true;
    return Open(set);
}
