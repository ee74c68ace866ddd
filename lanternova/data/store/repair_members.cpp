/*
 * Checks the records of scouts, adults and points of contact, rebuilds their indexes and gives the
 * other steps the lists of existing members. RepairMembers goes through a data file, keeps the
 * sound records, blanks the rest and compares the stored index with one made from what it kept.
 * Its list then tells RepairCompanions which numbers in the advancement and fundraising files may
 * hold data. RepairScouts also fills the maps from which the households are rebuilt.
 */
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/store/member_files.h"
#include "lanternova/data/store/repair_run.h"

namespace {

// A name without a zero byte in its field has no end, which marks the record as damaged.
bool NamesFit(const FULL_NAME& name)
{
    return std::ranges::count(name.last.bytes, 0) > 0 && std::ranges::count(name.first.bytes, 0) > 0;
}

bool IsMember(const auto& record)
{
    if constexpr (requires { record.category; }) {
        if (!record.employer.IsEmpty()) // an organisation needs no person's name
            return true;
    }
    return !record.name.last.IsEmpty() && !record.name.first.IsEmpty();
}

void AddToIndex(SCOUT_INDEX& index, const SCOUT_DATA& scout, int number)
{
    // Passes false as IndexUpdate::Enter does for a member who already has a number. The column
    // beside the names goes by record number, not by position.
    index.Add(scout.name, false, number);
    index.swimmingLevel[number] = scout.swimmingLevel;
}

void AddToIndex(ADULT_INDEX& index, const ADULT_DATA& adult, int number)
{
    index.Add(adult.name, false, number);
    index.leader[number] = adult.leader;
}

void AddToIndex(POC_INDEX& index, const POC_DATA& poc, int number)
{
    index.Add(poc, false, number);
}

// Whether two indexes of the same members show the same list. Namesakes may stand in any order.
template <class Index>
bool SameNames(const Index& a, const Index& b)
{
    const auto keyIn = [](const Index& index) { return [&index](int number) { return index.SortKey(number); }; };
    // Compares the keys place by place, then each member's key in both indexes. If 3 was A and 8
    // was B and they have exchanged names, both lists still read A, B, and only the second test
    // sees it.
    return std::ranges::equal(a.Records(), b.Records(), {}, keyIn(a), keyIn(b)) &&
           std::ranges::equal(a.Records(), a.Records(), {}, keyIn(a), keyIn(b));
}

constexpr auto Any = [](const auto&) { return true; };

} // namespace

// Gives the record numbers of the members. Each is shown to visit, which is true when it changed the record.
template <class Files>
std::vector<int> RepairRun::RepairMembers(auto visit)
{
    using Record = typename Files::Record;
    constexpr RecordFile file = Files::RecordsFile;
    if (IsDataFileMissing(file)) {
        ReportFileCreated(NameOf(file));
        Create(file);
    }
    typename Files::Index rebuilt;
    std::vector<int> members;
    // Takes in a partial record at the end, so that it can be blanked and the file made whole.
    const int records = RecordsIn(file) + IsTruncated(file);
    for (int number = 0; number < records; ++number) {
        Record record;
        const bool sound = record.Read(number) && NamesFit(record.name);
        if (!sound)
            ReportRecordsSalvaged(NameOf(file));
        // A readable record that names no member is a free number, blanked without a report.
        if (!sound || !IsMember(record)) {
            Blank<Record>(file, number);
            continue;
        }
        AddToIndex(rebuilt, record, number);
        // Ascending, as RepairCompanions needs for its binary search and for members.back().
        members.push_back(number);
        if (visit(record, number))
            Put(file, record, number);
    }

    typename Files::Index stored;
    const bool read = stored.Read();
    const bool wellFormed =
        IsCompleteOrder(std::span(stored.order).subspan(1)) && stored.count >= 0 && stored.count <= Files::Capacity;
    // Records() relies on the count, so it is compared only when that is in range.
    const bool damaged = !wellFormed || !std::ranges::is_permutation(stored.Records(), members);
    if (!read)
        ReportFileCreated(NameOf(Files::IndexFile));
    if (damaged)
        ReportIndexRebuilt(NameOf(Files::IndexFile));
    // The data file has lost its end: with 10 records, 0 to 9, an index that lists 12 knows a
    // member who is gone.
    if (wellFormed && std::ranges::any_of(stored.Records(), [&](int number) { return number >= records; }))
        ReportRecordsSalvaged(NameOf(file));
    // Outdated names or a wrong order alone are put right without a report.
    if (!read || damaged || !SameNames(stored, rebuilt))
        Put(Files::IndexFile, rebuilt);
    return members;
}

// A file with a further record for each member. Those of the free numbers are blanked, or the next member would
// inherit them.
template <class Record>
void RepairRun::RepairCompanions(RecordFile file, const std::vector<int>& members, auto isSound)
{
    if (!InfoOf(file).InSet(FileSet))
        return;
    // Comes before Create, because a missing file has size 0 and is reported here; once created,
    // it would no longer look truncated.
    if (IsTruncated(file))
        ReportRecordsSalvaged(NameOf(file));
    if (IsDataFileMissing(file))
        Create(file);
    // With 5 records and 7 as the highest member this gives 8, so members past the end get a
    // record too.
    const int records = std::max(RecordsIn(file) + IsTruncated(file), members.empty() ? 0 : members.back() + 1);
    for (int number = 0; number < records; ++number) {
        if (std::ranges::binary_search(members, number)) {
            Record record;
            if (record.Read(number) && isSound(record))
                continue;
            // A refused record keeps the bytes that were read, its version among them.
            // A version that no edition can have written is only damage.
            if constexpr (requires { Record::CurrentVersion; })
                if (record.version > Record::CurrentVersion && record.version <= Record::LatestPossibleVersion &&
                    !summary.newerFormat.contains(NameOf(file)))
                    summary.newerFormat << NameOf(file);
            ReportRecordsSalvaged(NameOf(file));
        }
        Blank<Record>(file, number);
    }
}

void RepairRun::RepairScouts()
{
    scouts = RepairMembers<ScoutFiles>([this](const SCOUT_DATA& scout, int number) {
        PARENT_DATA household;
        // A number in range whose household cannot be read is remembered in lostHouseholdOf, where
        // RehouseScouts can bring brothers together again; one out of range is dropped.
        const bool named = scout.household >= 0 && scout.household < MaxHouseholds;
        const bool housed = named && household.Read(scout.household);
        householdOf[number] = housed ? scout.household : NoRecord;
        if (named && !housed)
            lostHouseholdOf[number] = scout.household;
        if (!household.HasScout(number))
            ReportRecordsSalvaged(NameOf(RecordFile::ScoutData));
        // The scout's own record is left alone here; MoveScout writes it once his household is
        // settled.
        return false;
    });
}

void RepairRun::RepairScoutFiles()
{
    RepairCompanions<ADVANCEMENT>(RecordFile::Advancement, scouts,
                                  [](const ADVANCEMENT& advancement) { return advancement.CheckLinks(); });
    RepairCompanions<FundRecord<FundKind::Scout>>(RecordFile::ScoutFund, scouts, Any);
}

void RepairRun::RepairAdults()
{
    adults = RepairMembers<AdultFiles>([this](ADULT_DATA& adult, int) {
        // A sum, so that both links are clamped even if the first was broken. pocLimit is already
        // known, though the points of contact are repaired later.
        return ClampLink(adult.householdLink, householdLinkLimit) + ClampLink(adult.pocLink, pocLimit) > 0;
    });
    RepairCompanions<FundRecord<FundKind::Adult>>(RecordFile::AdultFund, adults,
                                                  [](const FUND_DATA& sales) { return sales.kind == FundKind::Adult; });
}

void RepairRun::RepairPOCs()
{
    if (!Active())
        return;
    pocs = RepairMembers<POCFiles>([this](POC_DATA& poc, int) {
        return ClampLink(poc.householdLink, householdLinkLimit) + ClampLink(poc.adultLink, adultLimit) > 0;
    });
}
