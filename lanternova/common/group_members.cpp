/*
 * Edits the named member groups, each kept in a file of its own. LoadGroup reads the selected
 * group into group, SetMembership changes its flags in memory, and only Save writes them out.
 * Switching groups and importing first go through ResolveChanges, because ListGroups ends by
 * loading a group over the one being edited. Both member lists pack kind and record number into
 * one row value, which SetMembership takes apart again.
 */
#include "lanternova/common/group_members.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/common/member_filters.h"

#include <QDir>

namespace {

constexpr char NewGroup[] = " New Group";
constexpr int NameLimit = 19;

// A row of the lists stands for a kind and a record number.
constexpr int KindStep = 100000;
// Negative, so it cannot be mistaken for the value of a member's row.
constexpr int HeadingRow = -1;

// Kind value 2 and record 37 give 200037; dividing by KindStep gives back 2, and the remainder 37.
// Record numbers must stay below KindStep.
int RowData(MemberKind kind, int number)
{
    return int(kind) * KindStep + number;
}

} // namespace

void ListGroupMembers(const List& list, const QString& heading, MemberKind kind, const MemberSet& members)
{
    std::vector<int> records = MemberRecords(kind);
    std::erase_if(records, [&](int number) { return !members[number]; });
    // A kind without members gets no heading either.
    if (records.empty())
        return;
    QFont bold = list->font();
    bold.setBold(true);
    list->topLevelItem(list->Add(heading, HeadingRow))->setFont(0, bold);
    for (const int number : records)
        list->Add("   " + MemberName(kind, number), RowData(kind, number));
}

CGroupMembers::CGroupMembers() : FormDialog("Group Members", "04.04")
{
    const auto add = [this] { SetMembership(candidates, true); };
    // The order matters: ListCandidates works out the kind and the filter from the position, so
    // the pairs must follow the values of MemberKind.
    display.SetEntries({"Scouts", "Scouts w/ Filter", "Adults", "Adults w/ Filter", "POCs", "POCs w/ Filter"});
    display.NotAChange().MinChars(18).OnChange([this] { ListCandidates(); });
    candidates.Name("Members").Sorted().Multiple(true).Rows(16).OnActivate(add);
    groups.NotAChange().MinChars(NameLimit).OnChange([this] { SwitchGroup(); });
    description.Limit(group.description.Limit);
    members.Name("Members of the group").Multiple(true);
    SetContent(Row{Stack{display, candidates}, Stack{Gap(120), Buttons({Button("&Add >>", add), removeButton})},
                   Stack{Row{groups, Button("&Save...", [this] { Commit(); }), deleteButton}, description, members}});
    SetButtons({}, "Close");
    AddButton("Import from LN2006", [this] { Import(); });
}

void CGroupMembers::OnLoad()
{
    ListGroups(NewGroup);
    ListCandidates();
}

void CGroupMembers::ListGroups(const QString& wanted)
{
    groups.SetEntries(QStringList{NewGroup} + GroupNames());
    // A name that is not in the list, such as that of a deleted group, falls back to the new
    // group.
    if (!groups.SetText(wanted))
        groups.SetText(NewGroup);
    LoadGroup();
}

void CGroupMembers::SwitchGroup()
{
    // Any edits belong to the group that is being left, and are offered under its name.
    const QString wanted = groups.CurrentText();
    // Save proposes the name shown in the box, so the old one must be back before the user is
    // asked. If the user backs out, the box already shows the group that is still loaded.
    groups.SetText(loadedName);
    if (ResolveChanges())
        ListGroups(wanted);
}

void CGroupMembers::LoadGroup()
{
    loadedName = groups.CurrentText();
    // The first entry is the new group, which has no file to read or delete.
    const bool saved = groups->currentIndex() > 0;
    group = {};
    if (saved)
        group.Read(groups.CurrentText());
    description.Set(group.description);
    deleteButton.SetEnabled(saved);
    ListMembers();
    // Comes last, so that filling the fields does not count as an edit.
    SetChanged(false);
}

void CGroupMembers::ListCandidates()
{
    // Each kind is offered twice: plain, then with its filter.
    const auto kind = MemberKind(display.Value() / 2);
    const bool filtered = display.Value() % 2;
    candidates->clear();
    // If the filter cannot be applied, the box goes back to the plain entry of the same kind: 3,
    // the filtered form of kind 1, becomes 2.
    if (!FilterOf(kind).SetSelection(filtered ? FilteredSelection : AllMembers))
        display.Set(int(kind) * 2);
    for (const int number : FilterOf(kind).Records())
        candidates->Add(MemberName(kind, number), RowData(kind, number));
}

void CGroupMembers::ListMembers()
{
    members->clear();
    for (const MemberKind kind : MemberKinds)
        ListGroupMembers(members, MemberWord(kind) + 's', kind, group.Members(kind));
    removeButton.SetEnabled(members->Count() > 0);
}

void CGroupMembers::SetMembership(const List& from, bool member)
{
    if (NoneSelected("Member", from))
        return;
    for (const int row : from->SelectedData()) {
        // Headings can be selected along with members, but stand for no record. Adding someone who
        // is already in the group just sets the same flag again.
        if (row != HeadingRow)
            group.Flags(MemberKind(row / KindStep))[row % KindStep] = member;
    }
    SetChanged();
    ListMembers();
}

bool CGroupMembers::Save()
{
    QString name = groups.CurrentText();
    if (!GetText(name, NameLimit, "Member Group", "Enter Group Name"))
        return false;
    // The cleaned name is used both for the file and to find the group in the list afterwards.
    name = CleanGroupName(name);
    group.description = description.Value();
    if (!group.Write(name)) {
        Message("Unable to create file. File name may be invalid.");
        return false;
    }
    // Reads the group back from its file, which also clears the mark for unsaved changes.
    ListGroups(name);
    return true;
}

void CGroupMembers::Delete()
{
    if (!YesNo(Format("Delete %s?", groups.CurrentText()), "Member Group"))
        return;
    DeleteGroup(groups.CurrentText());
    ListGroups(NewGroup);
}

void CGroupMembers::Import()
{
    // Asked before anything is copied, since the list is reloaded at the end and unsaved edits
    // would be lost.
    if (!ResolveChanges())
        return;
    QString folder = QDir::home().filePath("Lanternova 2006");
    if (!GetPath(folder, "Lanternova 2006 Program Location", "Please select the location of your LN2006 installation"))
        return;
    FilterCopy(JoinPath(folder, "User Defined"), CustomFolder(), MemberGroupFiles);
    ListGroups(NewGroup);
}
