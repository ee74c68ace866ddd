#include "lanternova/members/member_commands.h"

#include "lanternova/data/records/db_access.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/unit/den_assignments.h"

std::function<bool()> DeleteCommand(MemberKind)
{
    return {};
}

SideTrip AdvancementTrip()
{
    return Upward.individualAdvancement;
}

SideTrip AwardsTrip(MemberKind)
{
    return {};
}

SideTrip LeadershipTrip(MemberKind)
{
    return {};
}

SideTrip TrainingTrip()
{
    return {};
}

SideTrip DenTrip()
{
    return [](int) { CDenAssignments().DoModal(); };
}

bool MayAssignDens()
{
    return FileSet != DataSet::Archive && !DBAccess.IsDenRestricted();
}
