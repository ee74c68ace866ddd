#include "lanternova/data/store/pack_replacement.h"

#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/store/member_removal.h"

namespace {

bool RemoveEvery(MemberKind kind, const std::vector<int>& numbers)
{
    return std::ranges::all_of(numbers, [kind](int number) { return RemoveMember(kind, number); });
}

// A household that no scout lists is nobody's, and would only keep links to the people taken.
bool FreeLeftoverHouseholds()
{
    const std::vector<int> households = ParentIndex.Records();
    if (households.empty())
        return true;
    for (const int household : households) {
        PARENT_DATA empty;
        if (!empty.Write(household))
            return false;
        ParentIndex.Free(household);
    }
    return ParentIndex.Write();
}

bool RemoveAll(bool adultsToo)
{
    if (!RemoveEvery(MemberKind::Scout, ScoutIndex.Records()) || !FreeLeftoverHouseholds() ||
        (adultsToo && !RemoveEvery(MemberKind::Adult, AdultIndex.Records())))
        return false;
    ForgetDeletedMembers();
    RecharterInfo.scoutCode = {};
    RecharterInfo.scoutBoysLife = {};
    if (adultsToo) {
        RecharterInfo.adultCode = {};
        RecharterInfo.adultBoysLife = {};
        RecharterInfo.tigersPartnered = {};
        RecharterInfo.tigerAdultBoysLife = {};
    }
    return RecharterInfo.Write() && !DataFilesDamaged;
}

} // namespace

bool RemoveAllMembers(bool adultsToo)
{
    // Flushed before the recharter file, the last, is written, or as the removal stops.
    return WithHeldFileWrites([&] { return RemoveAll(adultsToo); });
}
