/*
 * Takes members out of the open set and clears what still refers to them. A removal loads the
 * member's record, takes him out of the index, and only then undoes links, groups and attendance
 * and blanks his records. The steps share the global open records, such as ScoutData and
 * ParentData, so those must stay loaded until the last step that needs them. ForgetDeletedMembers
 * works from the other end: it goes through the stored links and drops those that the indexes do
 * not bear out.
 */
#include "lanternova/data/store/member_removal.h"

#include "kvl/foundation/files/photos.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/attendance_files.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/store/record_updates.h"

#include <QFile>

// Dens, groups and family links go by the active set's record numbers, which are other people's in any other set.
// A write that fails after the index's has been reported, and has marked the files for repair.

namespace {

bool Unlist(auto& index, int number)
{
    IndexUpdate update(index);
    if (index.Delete(index.Find(number)) == NoRecord)
        return false;
    // The current position is kept between 1 and the count: with 5 members and the fifth current,
    // a deletion makes it 4. In an empty index it is 1, not 0.
    index.current = std::max(std::min(index.current, index.count), 1);
    return update.Write();
}

void RemoveOwnFiles(MemberKind kind, int number, int photoKind)
{
    if (photoKind != NoPhoto)
        QFile::remove(GetPhotoPath(photoKind, MemberWord(kind), number));
    // Outside the active set the member's attendance file goes as a whole. In the active set the
    // callers clear his marks instead.
    if (!IsActiveDataSet())
        QFile::remove(AttendanceFile(kind, number, FileSet));
}

// The household is in ParentData.
void LeaveHousehold(int scout, int household)
{
    // A result of 0 means that he was the last scout, and the household is given up. The parents
    // are unlinked before ParentData is blanked, as their links are in it.
    if (ParentData.RemoveScout(scout) == 0) {
        if (IsActiveDataSet()) {
            for (const int person : {Parent1, Parent2, AltRelative})
                UnlinkParent(person, true, true);
            RemoveHouseholdFromGroups(household);
        }
        ParentIndex.Free(household);
        ParentIndex.Write();
        ParentData.Init();
    }
    // Serves both cases: it saves the household without this scout, or the blank record over one
    // that was freed.
    ParentData.Write(household);
}

bool RemoveScout(int scout)
{
    if (!ScoutData.Read(scout))
        return false;
    const int household = ScoutData.household;
    // The household is read before the scout is unlisted. If that read fails, the removal stops
    // while he is still whole.
    if ((household != NoRecord && !ParentData.Read(household)) || !Unlist(ScoutIndex, scout))
        return false;
    if (household != NoRecord)
        LeaveHousehold(scout, household);
    if (IsActiveDataSet()) {
        // Dens go by record number, so the next scout to get this number would otherwise start in
        // this one's den.
        UnitInfo.scoutDen[scout] = UnassignedDen;
        UnitInfo.Write();
        RemoveMemberFromGroups(MemberKind::Scout, scout);
        ClearScoutAttendance(scout, true);
    }
    // This comes before the records are blanked, as the kind of photo is taken from ScoutData.
    RemoveOwnFiles(MemberKind::Scout, scout, ScoutData.photoKind);
    // Each record is blanked and written under the scout's number before the next one has its
    // turn.
    [=](auto&... records) { ((records.Init(), records.Write(scout)), ...); }(ScoutData, Advancement, ScoutFund);
    return true;
}

bool RemoveAdult(int adult)
{
    if (!AdultData.Read(adult) || !Unlist(AdultIndex, adult))
        return false;
    if (IsActiveDataSet()) {
        // UnlinkAdult is given no record number, so AdultData must still hold this adult here.
        UnlinkAdult(true, true);
        RemoveMemberFromGroups(MemberKind::Adult, adult);
        ClearAdultAttendance(adult);
    }
    RemoveOwnFiles(MemberKind::Adult, adult, AdultData.photoKind);
    [=](auto&... records) { ((records.Init(), records.Write(adult)), ...); }(AdultData, AdultFund);
    return true;
}

bool RemovePOC(int poc)
{
    if (!POCData.Read(poc) || !Unlist(POCIndex, poc))
        return false;
    // There is no test for the active set, as in the other removals, because other sets have no
    // POCs.
    UnlinkPOC(true, true);
    RemoveMemberFromGroups(MemberKind::POC, poc);
    POCData.Init();
    POCData.Write(poc);
    return true;
}

void DropUnlisted(std::int32_t& link, const auto& index)
{
    if (link != NoRecord && !index.Find(link))
        link = NoRecord;
}

void DropFreedHousehold(std::int32_t& link)
{
    // Only a household link can be turned into a household number, so its kind is tested before it
    // is used as a place in the index.
    if (IsHouseholdLink(link) && !ParentIndex.used[HouseholdOfLink(link)])
        link = NoRecord;
}

template <class Record>
void UpdateEach(const auto& index, auto change)
{
    // The first record that fails ends the pass, and those after it stay as they were.
    for (const int number : index.Records())
        if (!UpdateRecord<Record>(number, change))
            return;
}

} // namespace

bool RemoveMember(MemberKind kind, int number)
{
    // The functions stand in the order of the MemberKind values, 0 to 2; a new kind needs its
    // place here.
    return std::array{RemoveScout, RemoveAdult, RemovePOC}[int(kind)](number);
}

bool ForgetDeletedIn(ADULT_DATA& adult)
{
    // The old links are kept to tell the caller whether anything changed. An adult linked to POC
    // 12, which is in no index, loses the link and gives true.
    const std::array before{adult.householdLink, adult.pocLink};
    DropFreedHousehold(adult.householdLink);
    DropUnlisted(adult.pocLink, POCIndex);
    return before != std::array{adult.householdLink, adult.pocLink};
}

bool ForgetDeletedIn(POC_DATA& poc)
{
    const std::array before{poc.householdLink, poc.adultLink};
    DropFreedHousehold(poc.householdLink);
    DropUnlisted(poc.adultLink, AdultIndex);
    return before != std::array{poc.householdLink, poc.adultLink};
}

void ForgetDeletedMembers(ForgetIn records)
{
    // A household that is left without scouts stays: the repair may yet find the scout whose saving was interrupted.
    UpdateEach<PARENT_DATA>(ParentIndex, [](PARENT_DATA& household) {
        // The loop runs over a copy of the list, since RemoveScout changes the household's own
        // list meanwhile.
        for (const int scout : std::array(household.scouts))
            if (scout != NoRecord && !ScoutIndex.Find(scout))
                household.RemoveScout(scout);
        for (const int person : {Parent1, Parent2, AltRelative}) {
            DropUnlisted(household.Person(person).adultLink, AdultIndex);
            DropUnlisted(household.Person(person).pocLink, POCIndex);
        }
    });
    if (records == ForgetIn::AllRecords) {
        UpdateEach<ADULT_DATA>(AdultIndex, [](ADULT_DATA& adult) { ForgetDeletedIn(adult); });
        UpdateEach<POC_DATA>(POCIndex, [](POC_DATA& poc) { ForgetDeletedIn(poc); });
    }
    // With damaged files an index may lack people who still exist, and they would lose their
    // groups for good.
    if (IsActiveDataSet() && !DataFilesDamaged)
        RemoveUnlistedFromGroups();
}
