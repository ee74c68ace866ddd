/*
 * Merges the households of brothers and splits them again. In a merge, JoinHousehold collects the
 * scouts in memory, the caller writes the result, and DissolveHousehold then moves the stored
 * scouts and frees the old number. In a split, SeparateFromSiblings stores a detached copy under a
 * new number, moves the scout to it and takes him off the old list. Scouts and households name
 * each other, so both sides have to change.
 */
#include "lanternova/data/rules/households.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/store/record_updates.h"

namespace {

// Takes the household link off the adult or POC that a household person is linked to.
template <class Record>
bool ReleaseLink(const FamilyMember& person, std::int32_t FamilyMember::*link)
{
    Record record;
    const int number = person.*link;
    if (number == NoRecord)
        return true;
    if (!record.Read(number))
        return false;
    // Only adults hold positions. Once the link is gone this adult no longer follows the
    // household, so his position is brought into step one last time.
    if constexpr (std::is_same_v<Record, ADULT_DATA>)
        SetTigerAdultPartner(record, person.tigerAdult);
    record.householdLink = NoRecord;
    return record.Write(number);
}

bool MoveScout(int scout, int household)
{
    SCOUT_DATA record;
    if (!record.Read(scout))
        return false;
    // A scout who is there already is not written again.
    return std::exchange(record.household, household) == household || record.Write(scout);
}

} // namespace

bool JoinHousehold(PARENT_DATA& household, int scout, int formerHousehold)
{
    // Stays without scouts when there is no other household to take over, and the test over its
    // scouts below is then simply true.
    PARENT_DATA former;
    if (formerHousehold != NoRecord && formerHousehold != household.recordNumber && !former.Read(formerHousehold))
        return false;
    // Scouts are added to a copy, so that running out of room halfway leaves the caller's
    // household as it was.
    PARENT_DATA joined = household;
    const bool fits = (scout == NoRecord ? joined.scoutCount < PARENT_DATA::MaxBrothers : joined.AddScout(scout)) &&
                      std::ranges::all_of(former.Scouts(), [&](int brother) { return joined.AddScout(brother); });
    if (fits)
        household = joined;
    else
        Message(Format("No more than %d scouts can be linked as siblings.", PARENT_DATA::MaxBrothers), "Link Sibling");
    return fits;
}

bool DissolveHousehold(int formerHousehold, int successor)
{
    PARENT_DATA former;
    // The scouts move first, and the first failure stops everything, so the old household is not
    // freed while a scout still points to it.
    if (!former.Read(formerHousehold) ||
        !std::ranges::all_of(former.Scouts(), [=](int scout) { return MoveScout(scout, successor); }))
        return false;
    for (const int person : {Parent1, Parent2, AltRelative}) {
        if (!ReleaseLink<POC_DATA>(former.Person(person), &FamilyMember::pocLink) ||
            !ReleaseLink<ADULT_DATA>(former.Person(person), &FamilyMember::adultLink))
            return false;
    }
    RemoveHouseholdFromGroups(formerHousehold);
    // Opened before the index is changed and written after it. The old record is blanked only when
    // that write has succeeded.
    IndexUpdate households(ParentIndex);
    ParentIndex.Free(formerHousehold);
    return households.Write() && PARENT_DATA().Write(formerHousehold);
}

void DetachHousehold(PARENT_DATA& copy)
{
    copy.recordNumber = NoRecord;
    copy.ClearScouts();
    // The originals still belong to the old household. Copied links would make two households
    // claim the same adult or POC.
    for (FamilyMember* person : {&copy.parent1, &copy.parent2, &copy.altRelative})
        person->adultLink = person->pocLink = person->spareLink = NoRecord;
}

int SeparateFromSiblings(int scout)
{
    SCOUT_DATA record;
    PARENT_DATA shared;
    if (!record.Read(scout) || !shared.Read(record.household))
        return NoRecord;
    IndexUpdate households(ParentIndex);
    PARENT_DATA own = shared;
    DetachHousehold(own);
    own.AddScout(scout);
    // Allocated after detaching, which resets the number.
    own.recordNumber = ParentIndex.Allocate();
    if (own.recordNumber == NoRecord) {
        Message("Unable to create new household record.");
        return NoRecord;
    }
    // The scout moves last, so that he does not point to a household that is not yet stored and
    // indexed.
    if (!own.Write(own.recordNumber) || !households.Write() || !MoveScout(scout, own.recordNumber))
        return NoRecord;
    // He has moved now, even if this fails.
    shared.RemoveScout(scout);
    shared.Write(record.household);
    return own.recordNumber;
}

void ChooseReportEmail(SCOUT_DATA& scout, PARENT_DATA& household)
{
    // Pairs of pointers, so that setting a flag below changes the caller's records and not a copy.
    const auto of = [](auto& person) { return std::pair(&person.email, &person.emailReports); };
    const std::array family{of(scout), of(household.parent1), of(household.parent2), of(household.altRelative)};
    // Any flag already set is a choice made earlier, and it is left alone.
    for (const auto& [addresses, reports] : family) {
        if (reports->front() || reports->back())
            return;
    }
    // The order of the family decides. If the scout and parent 1 have no first address but parent
    // 2 has one, parent 2 gets the flag and the search ends.
    for (const auto& [addresses, reports] : family) {
        if (!addresses->front().IsEmpty()) {
            reports->front() = 1;
            return;
        }
    }
}
