/*
 * Finds, makes, selects, inspects and erases the numbered archive folders. A new archive is filled
 * in a work folder and renamed to its numbered path when complete; erasing renames first and
 * deletes afterwards. FileDir[DataSet::Archive] holds the current archive's path.
 */
#include "lanternova/data/store/archives.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/store/borrowed_set.h"
#include "lanternova/data/store/create_files.h"

namespace {

// Where an archive lies while it is being made or erased.
QString EmptiedWorkFolder()
{
    const QString folder = JoinPath(FileDir[DataSet::Active], "Archive.tmp");
    // Clears what an interrupted run may have left.
    EraseFolder(folder);
    return folder;
}

bool Move(const QString& from, const QString& to)
{
    const bool moved = RenameOver(from, to);
    if (!moved)
        Error(Format("Unable to rename folder:\n\n%s", from));
    return moved;
}

} // namespace

int FindNextArchive()
{
    // Gaps are filled first: with 1 and 3 taken, the result is 2.
    for (int number = 1; number <= MaxArchives; ++number) {
        if (!FileExists(BuildArchivePath(number)))
            return number;
    }
    return 0;
}

bool CreateArchive(int number)
{
    const QString folder = BuildArchivePath(number);
    // A folder that exists is refilled where it stands, without a move.
    const QString work = FileExists(folder) ? folder : EmptiedWorkFolder();
    if (!CreateDataFiles(DataSet::Archive, work) || (work != folder && !Move(work, folder)))
        return false;
    // These files are named by record number; left behind, they would pass to later members with
    // the same numbers.
    EraseFiles(folder, "AdultAttend*.*");
    EraseFiles(folder, "ScoutAttend*.*");
    return MakeCurrentArchive(number);
}

bool MakeCurrentArchive(int number)
{
    FileDir[DataSet::Archive] = BuildArchivePath(number);
    return ConfigFile(true);
}

bool IsEmptyArchive(int number)
{
    // Declared before the visit, so the path is put back only after the visit has ended.
    const QScopedValueRollback current(FileDir[DataSet::Archive], BuildArchivePath(number));
    BorrowedSet visit;
    return visit.Peek(DataSet::Archive) && ScoutIndex.count == 0 && AdultIndex.count == 0;
}

bool EraseArchive(int number)
{
    const QString work = EmptiedWorkFolder();
    if (!Move(BuildArchivePath(number), work))
        return false;
    EraseFolder(work);
    return true;
}
