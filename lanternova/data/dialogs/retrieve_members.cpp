/*
 * Brings members into the active set one at a time, from an archive or from another pack's
 * transfer files. Both entry points first make their source ready and then share RetrieveMembers,
 * which shows the list, takes back the picked member and shows the list again until the user
 * closes it or a step fails.
 */
#include "lanternova/data/dialogs/retrieve_members.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/selection.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/transfer_files.h"

namespace {

// True when the user closed the list; false after a failure.
bool RetrieveMembers(MemberKind kind, DataSet source)
{
    const QString word = MemberWord(kind);
    // Both failures return, so the count grows only after a member was really taken. The list is
    // read anew each round.
    for (int taken = 0;; ++taken) {
        const std::optional<Entries> members = MembersOfSet(kind, source);
        if (!members)
            return false;
        CGetSelection picker{.caption =
                                 (source == DataSet::Archive ? "Retrieve Archived " : "Receive Transfered ") + word,
                             .prompt = Format("Total %ss retrieved:  %d", word.toLower(), taken),
                             .items = *members,
                             .itemName = "member",
                             .selectCaption = "&Retrieve",
                             .cancelCaption = "Close"};
        if (picker.DoModal() != CGetSelection::Selected)
            return true;
        // The wait cursor lives only as long as this if statement, so it is gone before the list
        // opens again.
        if (const WaitCursor wait; !TakeBackMember(kind, source, picker.selected))
            return false;
    }
}

} // namespace

void RetrieveFromArchive(MemberKind kind)
{
    // Remembered for the last line. When a set other than the active one is open, no archive is
    // asked for.
    const DataSet open = FileSet;
    if (open == DataSet::Active) {
        const int number = SelectArchive("Select Archive", "03.11b");
        if (number == 0 || !CheckVersion(BuildArchivePath(number), DataSet::Archive, MissingFiles::Report) ||
            !MakeCurrentArchive(number))
            return;
    }
    if (SwitchFileSet(DataSet::Active))
        RetrieveMembers(kind, DataSet::Archive);
    // Runs after a failed switch or retrieval too, so the user ends in the set where he began.
    SwitchFileSet(open);
}

void ReceiveFromAnotherPack(MemberKind kind)
{
    QString folder = WorkingDir;
    if (!GetPath(folder, "Select Transfer Folder",
                 Format("This option allows you to add %ss to your unit from a set of transfer files created using a "
                        "current version of Lanternova.",
                        MemberWord(kind).toLower()),
                 false, "05.05a"))
        return;
    const TransferFolder transferSet;
    // A failure ends here without the hint below; closing the list goes on to it.
    if (!ReceiveTransferFile(folder) || !RetrieveMembers(kind, DataSet::Transfer))
        return;
    const MemberKind other = kind == MemberKind::Scout ? MemberKind::Adult : MemberKind::Scout;
    if (const auto others = MembersOfSet(other, DataSet::Transfer); others && !others->empty())
        Message(Format("These transfer files may also contain %s records.", MemberWord(other).toLower()));
}
