/*
 * Questions come first, the copy second and the removal last, so a refusal or a failed copy leaves
 * the member where he was. DeleteMember takes the record number and asks the gate, and
 * PrepareDeletion chooses the questions by the kind of member and by the set that is open. For a
 * scout or an adult of the active set, its dialog fills in a Departure and makes the chosen
 * archive current, which is where the copy then goes.
 */
#include "lanternova/data/dialogs/delete_member.h"

#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/dialogs/create_archive.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/member_removal.h"

namespace {

constexpr int NumberLength = 4;

class CDeleteArchiveMember : public FormDialog {
public:
    explicit CDeleteArchiveMember(const QString& name) : FormDialog(Format("Delete/Archive - %s", name), "05.01")
    {
        // The charter has no number before the pack's first recharter.
        if (departure.unitNumber.isEmpty())
            departure.unitNumber = UnitInfo.unitNumber.Text().left(NumberLength);
        // The date is demanded only while the box is ticked, since the departure is used for the
        // copy alone.
        dateLeft.Rule([this] { return !archiveBox.Value() || RequireText(dateLeft->Text(), "Date Left Unit"); });
        archiveBox.OnChange([this] { LoadArchives(); });
        // A new archive is pack data, so the button asks what File > Create New Archive asks.
        Button create("Create &New...", [this] {
            if (CheckOptionAvailable(PackSetUp))
                CreateNewArchive();
            LoadArchives();
        });
        SetContent(Stack{
            dateLeft,
            Text("Unit Number:", departure.unitNumber).Limit(NumberLength).Chars(6),
            Text("Council Number:", departure.councilNumber).Limit(NumberLength).Chars(6),
            Gap(4),
            Group("Archive member",
                  Stack{archiveBox, Row{archives.MinChars(16).EnabledBy(archiveBox), create.EnabledBy(archiveBox)}}),
        });
        NeverAskToSave();
    }

    // PrepareDeletion reads these two after OK. They must stay declared above the fields, whose
    // initialisers use them: C++ initialises members in the order of declaration.
    bool archive = true;
    Departure departure{GetTodaysDate(), RecharterInfo.unitNumber, UnitInfo.councilNumber};

private:
    void OnLoad() override { LoadArchives(); }

    void LoadArchives()
    {
        Entries entries;
        for (const int number : GetArchiveList())
            entries.push_back({ArchiveName(number), number});
        archives.SetEntries(entries);
        // With the box off, or with a current archive that is not in the list, nothing is
        // selected, and Save turns back a user who wants a copy.
        if (!archiveBox.Value() || !archives.Set(GetArchiveNumber(FileDir[DataSet::Archive])))
            archives->setCurrentIndex(-1);
    }

    bool Save() override
    {
        if (!archive)
            return true;
        const int number = archives.Value();
        if (number == CListBox::Nothing) {
            Message("No archive selected. You may need to create a new archive before you can archive this member.");
            return false;
        }
        // The chosen number is not passed on to the copy, which names just DataSet::Archive. So
        // the archive has to pass the check and become current here.
        return CheckVersion(BuildArchivePath(number), DataSet::Archive, MissingFiles::Report) &&
               MakeCurrentArchive(number);
    }

    Date dateLeft{"Date Left Unit:", departure.date};
    Check archiveBox{"&Archive", archive};
    Combo archives{"Select Archive:"};
};

// A scout or an adult is asked about as he is spoken of, first name first; a point of contact as he is listed.
QString AskedName(MemberKind kind, int number)
{
    const auto spoken = [&](const auto& index) {
        if (number < 0 || number >= int(index.first.size()))
            return QString();
        // The outer trim removes the space left by a missing part: no first name and the last name
        // "Hale" give " Hale", then "Hale".
        return Format("%s %s", index.first[number].Text().trimmed(), index.last[number].Text().trimmed()).trimmed();
    };
    if (kind == MemberKind::Scout)
        return spoken(ScoutIndex);
    if (kind == MemberKind::Adult)
        return spoken(AdultIndex);
    return MemberName(kind, number).trimmed();
}

// Copies him to an archive, or has the user confirm that there will be no copy.
bool PrepareDeletion(MemberKind kind, int number)
{
    const QString name = MemberName(kind, number).trimmed();
    const auto confirm = [&](const char* how) {
        return YesNo(Format("Delete %s%s?", AskedName(kind, number), how), "Delete " + MemberWord(kind), false);
    };
    if (kind == MemberKind::POC)
        return confirm("");
    if (!IsActiveDataSet())
        return confirm(" from archive");
    CDeleteArchiveMember dialog(name);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    // OK with the box cleared means no copy will remain, hence a second question.
    if (!dialog.archive)
        return confirm(" without archiving");
    // The wait cursor lives as long as this if statement, so it is gone before the message below
    // appears.
    if (const WaitCursor wait; !CopyMemberToFileSet(kind, DataSet::Archive, number, dialog.departure))
        return false;
    Message("Archive complete");
    return true;
}

} // namespace

bool DeleteMember(MemberKind kind)
{
    // Taken once, before any dialog opens, so that the member asked about, copied and removed is
    // the same one.
    const int number = CurrentMember(kind);
    if (!CheckAddDeleteMembers(MemberChange(kind)) || !PrepareDeletion(kind, number))
        return false;
    const WaitCursor wait;
    return RemoveMember(kind, number);
}
