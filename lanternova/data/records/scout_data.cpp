#include "lanternova/data/records/scout_data.h"

#include "lanternova/data/records/member_checks.h"

bool SCOUT_DATA::CheckLinks()
{
    KeepBelow(household, MaxHouseholds, NoRecord);
    return true;
}

bool SCOUT_DATA::AfterRead()
{
    CheckMemberFields(*this);
    KeepBelow(swimmingLevel, SwimmingLevelCount);
    for (Relation& person : relation)
        KeepBelow(person, int(Relation::Other) + 1);
    return true;
}
