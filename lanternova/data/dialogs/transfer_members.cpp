/*
 * Copies selected scouts and adults into a transfer set and writes that set to a folder or a disc.
 * OnOK runs Transfer, which creates the set once, lets CopySelected add the members of each side
 * and then writes the files. Each side remembers who was copied, so the set grows over several
 * transfers and a failed one can be tried again.
 */
#include "lanternova/data/dialogs/transfer_members.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/services/burn_cd.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/member_copies.h"

CTransferMembers::CTransferMembers(MemberKind kind)
    : FormDialog(kind == MemberKind::Scout ? "Transfer Scouts/Adults" : "Transfer Adults/Scouts",
                 kind == MemberKind::Scout ? "05.05" : "08.01h"),
      folder(WorkingDir),
      includePhotos(Preferences.backUpPhotos)
{
    std::vector<Item> lists;
    for (Side& side : sides) {
        side.list.Sorted().Multiple(true).Rows(14).MinChars(34);
        side.list->SetEntries(*MembersOfSet(side.kind, DataSet::Active));
        // The kind from whose menu the dialog was opened comes first. For Scout, the adults go in
        // at the end and the scouts then in front of them; for Adult, the adults go in first and
        // the scouts after them.
        lists.insert(side.kind == kind ? lists.begin() : lists.end(), Stack{side.list, side.total});
    }
    SetContent(Stack{
        Label("This option allows you to transfer selected scouts/adults from your unit to another unit using "
              "Lanternova. This procedure will copy the data for selected member(s) to a set of transfer files. It "
              "will NOT remove these members from your database.")
            .Wrap(80),
        Gap(4),
        Row(lists),
        FolderField("&Location:", folder, "Select Target Folder").Required("Location"),
        Row{Check("Include &Photos", includePhotos), Stretch(), status},
    });
    SetButtons("&Transfer Members", "Close");
    NeverAskToSave();
}

void CTransferMembers::OnOK()
{
    if (!Commit())
        return;
    if (std::ranges::all_of(sides, [](const Side& side) { return side.list->ItemsSelected() == 0; }))
        return Message("No members selected for transfer.");
    // The lists change only after the whole transfer has succeeded. After a failure the rows stay,
    // and a second try skips the members already copied but writes the files again.
    if (Transfer())
        std::ranges::for_each(sides, [this](Side& side) { ShowTotal(side); });
    ShowStatus({});
}

bool CTransferMembers::Transfer()
{
    CBurnCD disc("Transfer");
    const bool toDisc = disc.SelectBurner(folder);
    // For a disc, the files are first written to the temporary folder, from which AddFile takes
    // them.
    const QString target = toDisc ? TempFolder() : folder;
    const WaitCursor wait;
    if (!MakeDirectory(target))
        return false;
    // The set lasts as long as the dialog, so later transfers add to it instead of starting with
    // empty files.
    if (!transferSet) {
        ShowStatus("Creating empty transfer files...");
        transferSet.emplace();
        if (!CreateDataFiles(DataSet::Transfer, FileDir[DataSet::Transfer])) {
            // Without this reset, the next try would take the half-made set for a finished one and
            // skip its creation.
            transferSet.reset();
            return false;
        }
    }
    // The first failed copy stops the rest, and nothing is written to the target unless both sides
    // were copied.
    if (!std::ranges::all_of(sides, [this](Side& side) { return CopySelected(side); }) ||
        !WriteTransferFiles(target, includePhotos, [this](const QString& text) { ShowStatus(text); }))
        return false;
    ShowStatus({});
    // A folder is done at this point. For a disc, closing the burn dialog without OK counts as a
    // failure, so the lists stay as they are.
    return !toDisc || (disc.AddFile(folder, TransferBackup.FileName(), target) &&
                       disc.AddFile(folder, TransferPhotoBackup.FileName(), target) && disc.DoModal() == Accepted);
}

bool CTransferMembers::CopySelected(Side& side)
{
    const Departure departure{GetTodaysDate(), UnitInfo.unitNumber, UnitInfo.councilNumber};
    for (const int number : side.list->SelectedData()) {
        ShowStatus(Format("Adding:   %s", MemberName(side.kind, number)));
        if (!side.copied.contains(number) && !CopyMemberToFileSet(side.kind, DataSet::Transfer, number, departure))
            return false;
        // Recorded only once the copy has succeeded, so a member whose copy failed is tried again.
        side.copied.insert(number);
    }
    return true;
}

void CTransferMembers::ShowTotal(Side& side)
{
    for (const int number : side.copied)
        side.list->Remove(side.list->GetItemDataIndex(number));
    side.list->SelectRow(-1);
    // The total covers all transfers since the dialog opened, not just the last one.
    side.total.Set(Format("Total %ss in transfer file: %d", MemberWord(side.kind).toLower(), side.copied.size()));
}

void CTransferMembers::ShowStatus(const QString& text)
{
    status.Set(text);
    // The work keeps the event loop from laying out and painting.
    layout()->activate();
    repaint();
}
