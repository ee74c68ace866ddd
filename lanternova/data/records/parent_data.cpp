#include "lanternova/data/records/parent_data.h"

#include "lanternova/data/records/member_checks.h"

std::span<const std::int32_t> PARENT_DATA::Scouts() const
{
    return std::span(scouts).first(std::clamp(scoutCount, 0, MaxBrothers));
}

bool PARENT_DATA::HasScout(int scout) const
{
    return std::ranges::count(Scouts(), scout) > 0;
}

bool PARENT_DATA::AddScout(int scout)
{
    if (HasScout(scout))
        return true;
    if (!InRange(scoutCount, scouts))
        return false;
    scouts[scoutCount++] = scout;
    return true;
}

int PARENT_DATA::RemoveScout(int scout)
{
    const auto kept = std::remove(scouts.begin(), scouts.begin() + Scouts().size(), scout);
    std::fill(kept, scouts.end(), NoRecord);
    scoutCount = kept - scouts.begin();
    return scoutCount;
}

void PARENT_DATA::ClearScouts()
{
    scoutCount = 0;
    scouts.fill(NoRecord);
}

bool PARENT_DATA::CheckLinks()
{
    if (scoutCount < 0 || scoutCount > MaxBrothers)
        return false;
    for (std::int32_t& scout : scouts)
        KeepBelow(scout, MaxScouts, NoRecord);
    RemoveScout(NoRecord);
    KeepBelow(recordNumber, MaxHouseholds, NoRecord);
    for (FamilyMember* person : {&parent1, &parent2, &altRelative}) {
        KeepBelow(person->adultLink, MaxAdults, NoRecord);
        KeepBelow(person->pocLink, MaxPOCs, NoRecord);
    }
    return true;
}

bool PARENT_DATA::AfterRead()
{
    // Only the repair gets this far with an impossible count. It then sorts out who belongs here.
    if (scoutCount < 0 || scoutCount > MaxBrothers) {
        scoutCount = MaxBrothers;
        RemoveScout(NoRecord);
    }
    for (const int person : {Parent1, Parent2, AltRelative}) {
        CheckPhoneTypes(Person(person).phones);
        CheckPhoneType(HomePhoneOf(person));
    }
    return true;
}
