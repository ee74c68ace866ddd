/*
 * Switches the program between the active files and an archive, and clears out archives without
 * members. OpenArchiveFiles works as a toggle on FileSet and tidies the indexes and member files
 * after a successful switch. DeleteEmptyArchives erases first, then looks at what is left, so that
 * the program still has a current archive afterwards.
 */
#include "lanternova/shell/archive_commands.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/dialogs/selection.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/dialogs/create_archive.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/index_rebuild.h"
#include "lanternova/data/store/member_removal.h"
#include "lanternova/data/store/open_set.h"

#include <QScopedValueRollback>

namespace {

bool OpenArchive()
{
    // 0 means that no archive was chosen.
    const int number = SelectArchive("Open Archive", "03.11a");
    if (number == 0)
        return false;
    // The check needs the new folder in place before the switch is certain. Each return ahead of
    // commit() puts the former archive folder back.
    QScopedValueRollback folder(FileDir[DataSet::Archive], BuildArchivePath(number));
    if (!CheckVersion(FileDir[DataSet::Archive], DataSet::Archive, MissingFiles::Report) ||
        !SwitchFileSet(DataSet::Archive))
        return false;
    folder.commit();
    Success(Format("Archive %d successfully loaded", number), "Info");
    // This result decides whether OpenArchiveFiles goes on to rebuild the indexes.
    return ConfigFile(true);
}

bool OpenActiveFiles()
{
    if (!SwitchFileSet(DataSet::Active))
        return false;
    Success("Active files successfully loaded", "Info");
    return true;
}

QStringList EraseEmptyArchives()
{
    const WaitCursor wait;
    QStringList removed;
    for (const int number : GetArchiveList()) {
        // Only an archive found empty is erased, and one that could not be erased is not reported
        // as removed.
        if (IsEmptyArchive(number) && EraseArchive(number))
            removed << ArchiveName(number);
    }
    return removed;
}

} // namespace

void OpenArchiveFiles()
{
    // From the active set this opens an archive; from an archive it goes back to the active set. A
    // cancelled or failed switch ends here, before anything is rebuilt or deleted.
    if (!(FileSet == DataSet::Active ? OpenArchive() : OpenActiveFiles()))
        return;
    const WaitCursor wait;
    RebuildScoutIndex();
    RebuildAdultIndex();
    DeleteOrphanMemberFiles();
    ForgetDeletedMembers();
}

void DeleteEmptyArchives()
{
    if (!YesNo("This procedure will scan your existing archive files and will remove any archives that do not contain "
               "any scouts or adults.\n\nDo you wish to continue?",
               "Delete Empty Archives", false))
        return;
    const QStringList removed = EraseEmptyArchives();
    if (removed.isEmpty())
        return Message("No unused archives were located.");
    const bool one = removed.size() == 1;
    const QString text = Format("The following archive%s contained no members and %s been removed:\n\n%s\n",
                                one ? "" : "s", one ? "has" : "have", removed.join('\n'));
    // Read again after the erasing, so that it holds only archives that still exist.
    const std::vector<int> left = GetArchiveList();
    if (left.empty()) {
        Message(text + "\n\nYou currently have no archive files remaining. Since the system requires at least one set "
                       "of archive files, we will now create an archive for you.");
        CreateArchiveAutomatically();
        return;
    }
    // The current archive may have been among those removed; the last one in the list then takes
    // its place.
    if (!FileExists(FileDir[DataSet::Archive]))
        MakeCurrentArchive(left.back());
    Message(text);
}
