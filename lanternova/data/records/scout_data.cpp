/*
 * Tells which sex a relation implies, and limits the numbers of a scout record after it is read,
 * with the household link handled apart in CheckLinks.
 */
#include "lanternova/data/records/scout_data.h"

#include "lanternova/data/records/member_checks.h"

#include <algorithm>

std::optional<Sex> SexNamedBy(Relation relation)
{
    using enum Relation;
    static constexpr Relation men[]{Father, StepFather, Brother, Uncle, Grandfather};
    static constexpr Relation women[]{Mother, StepMother, Sister, Aunt, Grandmother};
    if (std::ranges::find(men, relation) != std::end(men))
        return Sex::Male;
    if (std::ranges::find(women, relation) != std::end(women))
        return Sex::Female;
    return std::nullopt;
}

bool SCOUT_DATA::CheckLinks()
{
    KeepBelow(household, MaxHouseholds, NoRecord);
    return true;
}

bool SCOUT_DATA::AfterRead()
{
    CheckMemberFields(*this);
    KeepBelow(swimmingLevel, SwimmingLevelCount);
    // The limit itself is excluded, hence the + 1: Other is 11, so values below 12 pass.
    for (Relation& person : relation)
        KeepBelow(person, int(Relation::Other) + 1);
    return true;
}
