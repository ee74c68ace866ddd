/*
 * Lets the user pick member groups and shows at once which members they let through. The purpose
 * given to the constructor settles the title, the member kinds and whether one filter is being
 * edited. Loading fills the list and selects the groups held so far. TakeSelection then rebuilds
 * the chosen groups and the preview from the selected rows, and OnStore hands the result to the
 * filter of each kind.
 */
#include "lanternova/common/select_member_groups.h"

#include "lanternova/common/group_members.h"
#include "lanternova/common/member_filters.h"

#include <QScopedValueRollback>

namespace {

QString TitleFor(GroupPurpose purpose)
{
    static const std::map<GroupPurpose, QString> endings = {
        {GroupPurpose::FilterScouts, "for scouts"}, {GroupPurpose::FilterAdults, "for adults"},
        {GroupPurpose::FilterPOCs, "for POCs"},     {GroupPurpose::CreditAttendance, "for crediting attendance"},
        {GroupPurpose::Email, "to email"},
    };
    return "Select Member Groups " + endings.at(purpose);
}

std::vector<MemberKind> KindsFor(GroupPurpose purpose)
{
    if (purpose == GroupPurpose::Email)
        return {MemberKinds.begin(), MemberKinds.end()};
    if (purpose == GroupPurpose::CreditAttendance)
        return {MemberKind::Scout, MemberKind::Adult};
    // The cast holds only for the filter purposes, 0 to 2; CreditAttendance (11) and Email (12)
    // must have returned before it.
    return {MemberKind(purpose)};
}

} // namespace

CSelectMemberGroups::CSelectMemberGroups(GroupPurpose purpose)
    : FormDialog(TitleFor(purpose), "02.12"), forFilter(purpose <= GroupPurpose::FilterPOCs), kinds(KindsFor(purpose))
{
    NeverAskToSave();
    groupList.Multiple(true).OnSelect([this] { TakeSelection(); });
    matchAll.OnChange([this] { TakeSelection(); });
    qualifying->setSelectionMode(QAbstractItemView::NoSelection);
    SetContent(Row{Stack{groupList, matchAll}, qualifying});
    AddButton("Group &Members", [this] { EditGroups(); });
    AddButton("&Reset", [this] { Reset(); });
    if (!forFilter)
        return;
    // A filter purpose has exactly one kind, so the front one is the filter being edited. OnLoad
    // selects the rows of these groups.
    groups = FilterOf(kinds.front()).groups;
    matchAll.Set(FilterOf(kinds.front()).matchAllGroups);
    SetContent(Label("NOTE: If you are generating a report for a specific type of member, only members of that type "
                     "will be included on the report. For example, if you are generating an Adult Phone List, only "
                     "adults will be included even if MBCs or POCs are listed in the member group.")
                   .Wrap(80));
}

void CSelectMemberGroups::OnLoad()
{
    // A copy, because a selection change while the list is being filled can run TakeSelection,
    // which rewrites groups from the rows selected at that moment.
    const QStringList chosen = groups;
    groupList->clear();
    for (const QString& name : GroupNames()) {
        GROUP_DATA group;
        group.Read(name);
        const int row = groupList->Add(Format("%s\t%s", name, group.description));
        groupList->topLevelItem(row)->setSelected(chosen.contains(name, Qt::CaseInsensitive));
    }
    TakeSelection();
}

void CSelectMemberGroups::TakeSelection()
{
    groups.clear();
    // The row's text is the name, a tab and the description, so the part before the first tab is
    // the group's name.
    for (const int row : groupList->SelectedRows())
        groups << groupList->TextAt(row).section('\t', 0, 0);
    // Only the first MaxChosenGroups of the selected rows count, both for the preview and for what
    // OnStore passes on.
    groups = groups.mid(0, MaxChosenGroups);
    qualifying->clear();
    for (const MemberKind kind : kinds)
        ListGroupMembers(qualifying, MemberWord(kind), kind, MembersOfGroups(kind, groups, matchAll.Value()));
}

void CSelectMemberGroups::Reset()
{
    matchAll.Set(false);
    groupList->clearSelection();
}

void CSelectMemberGroups::EditGroups()
{
    // That dialog uses the filters too, and one of them may be in the middle of being edited.
    const QScopedValueRollback scouts(ScoutFilter);
    const QScopedValueRollback adults(AdultFilter);
    const QScopedValueRollback pocs(POCFilter);
    CGroupMembers().DoModal();
    Load();
}

void CSelectMemberGroups::OnStore()
{
    for (const MemberKind kind : kinds) {
        if (!forFilter)
            FilterOf(kind).Reset(true);
        FilterOf(kind).SetGroups(groups, matchAll.Value());
    }
}
