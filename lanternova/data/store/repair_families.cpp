/*
 * Finds a household for scouts who have none, rebuilds the household records and their index, and
 * later breaks family links that do not point both ways. The map householdOf, filled by
 * RepairScouts, decides who lives where: RehouseScouts completes it, and RepairHouseholds makes
 * the files agree with it. RepairFamilyLinks is a separate step after the adults and points of
 * contact, because it reads their repaired records and uses their lists.
 */
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/store/member_files.h"
#include "lanternova/data/store/repair_run.h"

#include <set>

namespace {

// Whether a link names a record that does not point back.
template <class Record>
bool IsOneWay(int link, std::int32_t Record::*back, int expected)
{
    Record far;
    return link != NoRecord && (!far.Read(link) || far.*back != expected);
}

// Being no template, this one is preferred to the one above for a member pointer of FamilyMember.
// The link then names a person within a household, not a whole record.
bool IsOneWay(int householdLink, std::int32_t FamilyMember::*back, int expected)
{
    PARENT_DATA household;
    return IsHouseholdLink(householdLink) && (!household.Read(HouseholdOfLink(householdLink)) ||
                                              household.Person(PersonOfLink(householdLink)).*back != expected);
}

// The repair's own reading mends an impossible count of scouts, but only in memory.
bool IsUsable(int household)
{
    PARENT_DATA stored;
    return ReadRecord(RecordFile::ParentData, PlaceOf(RecordFile::ParentData, household, {}), BytesOf(stored)) &&
           stored.CheckLinks();
}

std::set<int> HouseholdsIn(const std::map<int, int>& householdOf)
{
    std::set<int> households;
    for (const auto& [scout, household] : householdOf)
        households.insert(household);
    households.erase(NoRecord);
    return households;
}

} // namespace

void RepairRun::MoveScout(int scout, int household)
{
    householdOf[scout] = household;
    if (SCOUT_DATA record; record.Read(scout) && std::exchange(record.household, household) != household)
        Put(RecordFile::ScoutData, record, scout);
}

// A scout without a household gets the one that lists him, or else a blank one, which brothers go on sharing.
void RepairRun::RehouseScouts()
{
    // Counts in ascending scout number. A scout beyond MaxBrothers loses his place in the map
    // only; MoveScout changes his record later. The count stays above the limit, so offer sends
    // nobody else there.
    std::map<int, int> sizes;
    for (auto& [scout, household] : householdOf)
        if (household != NoRecord && ++sizes[household] > PARENT_DATA::MaxBrothers)
            household = NoRecord;
    // Places a scout only while he has no household, so the first one with room keeps him and the
    // order of the three loops below decides.
    const auto offer = [&](int scout, int household) {
        const auto found = householdOf.find(scout);
        if (found != householdOf.end() && found->second == NoRecord && sizes[household]++ < PARENT_DATA::MaxBrothers)
            MoveScout(scout, household);
    };
    for (int number = 0, records = RecordsIn(RecordFile::ParentData); number < records; ++number)
        if (PARENT_DATA household; household.Read(number))
            for (const int scout : household.Scouts())
                offer(scout, number);
    // Scouts who name the same unreadable household come together in it again, up to MaxBrothers.
    for (const auto& [scout, household] : lostHouseholdOf)
        offer(scout, household);
    for (int free = 0; const auto& [scout, household] : householdOf) {
        if (household != NoRecord)
            continue;
        // Finds the lowest number that no scout holds: with 0 and 2 taken, scouts 4 and 9 get 1
        // and 3. It is blanked first, or they would inherit what a former family left there.
        while (sizes[free] > 0)
            ++free;
        Blank<PARENT_DATA>(RecordFile::ParentData, free);
        offer(scout, free);
    }
}

void RepairRun::RepairHouseholds()
{
    constexpr RecordFile file = RecordFile::ParentData;
    const bool missing = IsDataFileMissing(file);
    if (missing) {
        ReportFileCreated(NameOf(file));
        Create(file);
    }
    // Asked before RehouseScouts, whose writes may lengthen the file and hide a partial record at
    // its end.
    bool damaged = IsTruncated(file);
    RehouseScouts();

    const std::set<int> used = HouseholdsIn(householdOf);
    const int records = std::max(RecordsIn(file) + IsTruncated(file), used.empty() ? 0 : *used.rbegin() + 1);
    for (int number = 0; number < records && !Failed(); ++number) {
        PARENT_DATA household;
        const bool read = household.Read(number);
        if (!used.contains(number)) {
            damaged = damaged || !household.Scouts().empty();
            Blank<PARENT_DATA>(file, number);
            continue;
        }
        const PARENT_DATA stored = household;
        // Scouts who belong here keep their stored order and the others follow by number: a stored
        // 7, 3, 12, with 3, 5 and 7 living here, becomes 7, 3, 5.
        household.ClearScouts();
        for (const int scout : stored.Scouts())
            if (householdOf.contains(scout) && householdOf[scout] == number)
                household.AddScout(scout);
        // The counts are compared before the missing scouts are added, so a scout dropped from the
        // list is damage here, while one it lacked was already reported by RepairScouts.
        damaged = damaged || !read || household.scoutCount != stored.scoutCount || stored.recordNumber != number;
        for (const auto& [scout, home] : householdOf)
            if (home == number)
                household.AddScout(scout);
        household.recordNumber = number;
        for (const int person : {Parent1, Parent2, AltRelative}) {
            ClampLink(household.Person(person).adultLink, adultLimit);
            ClampLink(household.Person(person).pocLink, pocLimit);
        }
        // Reading may have mended the count in memory, and then the bytes below can be equal
        // although the file is still wrong. A refused record is therefore written in any case.
        const bool refused = read && !IsUsable(number);
        damaged = damaged || refused;
        if (refused || !std::ranges::equal(BytesOf(household), BytesOf(stored)))
            Put(file, household, number);
    }
    if (damaged && !missing)
        ReportRecordsSalvaged(NameOf(file));

    PARENT_INDEX index;
    const bool read = index.Read();
    const bool agrees = std::ranges::equal(index.Records(), used);
    if (!read)
        ReportFileCreated(NameOf(RecordFile::ParentIndex));
    if (!agrees)
        ReportIndexRebuilt(NameOf(RecordFile::ParentIndex));
    for (int number = 0; number < MaxHouseholds; ++number)
        index.used[number] = used.contains(number);
    if (!read || !agrees)
        Put(RecordFile::ParentIndex, index);
}

// The check breaks the wrong links of one record, and gives their number.
template <class Record>
void RepairRun::BreakOneWayLinks(RecordFile file, const std::vector<int>& members, auto check)
{
    for (const int number : members)
        if (Record record; record.Read(number) && check(record, number) > 0)
            Put(file, record, number);
}

void RepairRun::RepairFamilyLinks()
{
    if (!Active())
        return;
    // One pass is enough: a link is broken when nothing points back along it, so its loss makes no
    // other link one-way.
    const auto check = [this](std::int32_t& link, auto back, int expected) {
        return int(BreakLinkIf(IsOneWay(link, back, expected), link));
    };
    const std::set<int> used = HouseholdsIn(householdOf);
    const std::vector<int> households(used.begin(), used.end());
    BreakOneWayLinks<PARENT_DATA>(RecordFile::ParentData, households, [&](PARENT_DATA& household, int number) {
        int broken = 0;
        for (const int person : {Parent1, Parent2, AltRelative}) {
            const int link = HouseholdLink(number, person);
            // A sum, since a logical or would skip the second link once the first was broken.
            broken += check(household.Person(person).adultLink, &ADULT_DATA::householdLink, link) +
                      check(household.Person(person).pocLink, &POC_DATA::householdLink, link);
        }
        return broken;
    });
    BreakOneWayLinks<ADULT_DATA>(RecordFile::AdultData, adults, [&](ADULT_DATA& adult, int number) {
        return check(adult.householdLink, &FamilyMember::adultLink, number) +
               check(adult.pocLink, &POC_DATA::adultLink, number);
    });
    BreakOneWayLinks<POC_DATA>(RecordFile::POCData, pocs, [&](POC_DATA& poc, int number) {
        return check(poc.householdLink, &FamilyMember::pocLink, number) +
               check(poc.adultLink, &ADULT_DATA::pocLink, number);
    });

    // Runs after the breaking, so that wrong links are not built upon. completeLinks takes no
    // argument: the record has to be read into the shared object first.
    const auto complete = [this](auto& record, const std::vector<int>& numbers, bool (*completeLinks)()) {
        for (const int number : numbers)
            if (record.Read(number))
                Attempt("Family Links", completeLinks);
    };
    complete(ParentData, households, CompleteParentLinks);
    complete(AdultData, adults, CompleteAdultLinks);
    complete(POCData, pocs, CompletePOCLinks);
}
