/*
 * Edits the terms a scout served in each denner position, working on the shared Advancement
 * record. ReadMember fills it, the date fields are bound to it, and Save writes it back under the
 * same member; OnCheck goes through the terms in between.
 */
#include "lanternova/members/scout_leadership.h"

#include "lanternova/data/records/advancement.h"

CScoutLeadership::CScoutLeadership(int selection)
    : MemberDialog(MemberKind::Scout, selection, {"Scout Leadership", "Leadership"}, "05.01")
{
    std::vector<std::vector<Item>> rows{{Item(), Label("From"), Label("To")}};
    for (int position = 0; const QString name : DennerPositions) {
        // The position in DennerPositions is also the index into dennerStart and dennerEnd, so the
        // three must keep the same order.
        const Date from = Date({}, Advancement.dennerStart[position]).Name(name + " From");
        const Date to = Date({}, Advancement.dennerEnd[position]).Name(name + " To");
        terms.push_back({from, to});
        rows.push_back({Label(name + ':'), from, to});
        ++position;
    }
    SetContent(
        Stack{Grid(rows), Gap(4), Label("NOTE:  If the scout is currently serving, enter only the 'From' date.")});
    AddStepButtons("&Prev", "&Next");
}

bool CScoutLeadership::ReadMember()
{
    return Advancement.Read(member);
}

void CScoutLeadership::OnLoad()
{
    SetLocked(!MaySave(false));
    if (Locked())
        okButton.SetCaption("Rec Locked");
}

bool CScoutLeadership::OnCheck()
{
    for (const auto& [from, to] : terms) {
        // Stops at the first bad pair and puts the focus on its start date.
        if (BadDateOrder(from.Value(), to.Value(), false)) {
            from.Focus();
            return false;
        }
    }
    return true;
}

bool CScoutLeadership::Save()
{
    return Advancement.Write(member);
}
