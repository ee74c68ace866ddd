/*
 * Wraps the member dialogs and commands in callables, so that whoever offers them need not know
 * the dialogs. The kind is fixed when a callable is made, and the selection arrives when it is
 * run.
 */
#include "lanternova/members/member_commands.h"

#include "lanternova/data/dialogs/delete_member.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/members/adult_leadership.h"
#include "lanternova/members/awards_training.h"
#include "lanternova/members/scout_leadership.h"
#include "lanternova/unit/den_assignments.h"

std::function<bool()> DeleteCommand(MemberKind kind)
{
    return [kind] { return DeleteMember(kind); };
}

SideTrip AdvancementTrip(bool fromEditor)
{
    // Without a handler the trip is empty. This is tested when the trip is made, so the handler
    // has to be set before then.
    if (!Upward.individualAdvancement)
        return {};
    return [fromEditor](int selection) { Upward.individualAdvancement(selection, fromEditor); };
}

SideTrip AwardsTrip(MemberKind kind)
{
    const CreditKind awards = kind == MemberKind::Scout ? CreditKind::ScoutAwards : CreditKind::AdultAwards;
    return [awards](int selection) { CAwardsTraining(awards, selection).DoModal(); };
}

SideTrip LeadershipTrip(MemberKind kind)
{
    if (kind == MemberKind::Scout)
        return [](int selection) { CScoutLeadership(selection).DoModal(); };
    return [](int selection) { CAdultLeadership(selection).DoModal(); };
}

SideTrip TrainingTrip()
{
    return [](int selection) { CAwardsTraining(CreditKind::AdultTraining, selection).DoModal(); };
}

SideTrip DenTrip()
{
    // The den dialog takes no member, so the selection is ignored.
    return [](int) { CDenAssignments().DoModal(); };
}

bool MayAssignDens()
{
    // Either an archive or a den restriction is enough to rule it out.
    return FileSet != DataSet::Archive && !DBAccess.IsDenRestricted();
}
