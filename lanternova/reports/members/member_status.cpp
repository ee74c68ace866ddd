/*
 * Walks a group of members, calling line for each after the column heading, and returns the walk's
 * count.
 */
#include "lanternova/reports/members/member_status.h"

#include "kvl/reports/engine.h"
#include "lanternova/common/member_walk.h"

int MemberStatusPicks::PrintMembers(MemberKind kind, const std::vector<int>& members,
                                    const std::function<void(int)>& line, bool headedAlone) const
{
    if (headedAlone)
        PrintColHeader();
    return WalkMembers(kind, members,
                       [&](int member) {
                           // An empty list never gets here, so only headedAlone prints a heading
                           // for it.
                           if (!headedAlone && member == members.front())
                               PrintColHeader();
                           line(member);
                       },
                       {.doubleSpace = spacing.get() != 0});
}
