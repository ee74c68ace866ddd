/*
 * Copies members from the active set to another, admits new ones, and takes members back. Each
 * route fills a TravellingScout or TravellingAdult and gives it to Admit, which finds a number in
 * the open set, then stores photo, attendance and records. The indexes and FileSet are global and
 * a BorrowedSet swaps them, so a member is read in full while his source set is open and stored
 * only once the target is.
 */
#include "lanternova/data/store/member_copies.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/households.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/attendance_files.h"
#include "lanternova/data/store/borrowed_set.h"
#include "lanternova/data/store/member_files.h"
#include "lanternova/data/store/member_removal.h"
#include "lanternova/data/store/record_updates.h"

namespace {

// A member's records on their way. Store writes them under a new number, all but the name index.

struct TravellingScout : ScoutFiles {
    SCOUT_DATA data;
    ADVANCEMENT advancement;
    PARENT_DATA household;

    bool Read(int scout)
    {
        // A scout without a household leaves the household record here as it was made.
        return data.Read(scout) && advancement.Read(scout) &&
               (data.household == NoRecord || household.Read(data.household));
    }

    // What comes in from outside enters the active set as the editors would have stored it; what goes out is
    // copied as it is stored.
    void TidyTexts()
    {
        ::TidyTexts(data);
        ::TidyTexts(advancement);
        ::TidyTexts(household);
    }

    // A household that is stored already, which he joins in place of his own.
    int joining = NoRecord;

    // Admit has already put the scout into ScoutIndex under this number. The household is settled
    // before anything is written, because his own record must carry its number.
    bool Store(int scout)
    {
        IndexUpdate households(ParentIndex);
        if (joining == NoRecord) {
            DetachHousehold(household);
            // The number from the source set means nothing here, so a new one is allotted, also to
            // a scout who had no household there.
            data.household = household.recordNumber = ParentIndex.Allocate();
        } else if (household.Read(joining)) {
            data.household = joining;
        } else {
            return false;
        }
        // When Allocate has given NoRecord, this is passed over without a warning, and the return
        // below gives false before it writes anything.
        if (data.household != NoRecord && !household.AddScout(scout))
            return Tell(Warned(Format("A household can hold no more than %d scouts.", PARENT_DATA::MaxBrothers)));
        // Changed in memory only; Admit writes the index once Store has succeeded.
        ScoutIndex.swimmingLevel[scout] = data.swimmingLevel;
        return data.household != NoRecord && household.Write(data.household) && data.Write(scout) &&
               advancement.Write(scout) && FundRecord<FundKind::Scout>().Write(scout) && households.Write();
    }

    static bool StartAfresh(int scout)
    {
        // The number may have been another scout's, so his den must not pass to the new one. The
        // exchange returns the old den: if that was UnassignedDen nothing has changed, and
        // UnitInfo need not be written.
        return (std::exchange(UnitInfo.scoutDen[scout], UnassignedDen) == UnassignedDen || UnitInfo.Write()) &&
               ClearScoutAttendance(scout, true);
    }
};

struct TravellingAdult : AdultFiles {
    ADULT_DATA data;

    bool Read(int adult) { return data.Read(adult); }
    void TidyTexts() { ::TidyTexts(data); }

    bool Store(int adult)
    {
        // These are record numbers of the source set and would point to other people's records
        // here.
        data.householdLink = data.pocLink = NoRecord;
        AdultIndex.leader[adult] = data.leader;
        return data.Write(adult) && FundRecord<FundKind::Adult>().Write(adult);
    }

    static bool StartAfresh(int adult) { return ClearAdultAttendance(adult); }
};

// Where his own is missing, a picture left under the new number must not become his.
bool CopyPhoto(const QString& from, const QString& to)
{
    // No target path means no picture to store, which is a success.
    if (to.isEmpty())
        return true;
    if (!QFile::exists(from)) {
        QFile::remove(to);
        return true;
    }
    return MakeDirectory(GetFolderName(to)) &&
           (CopyOver(from, to) || Tell(Warned("Unable to copy picture to Photo folder.")));
}

// Adds a member, who has that number in the source set, to the open one.
template <class Member>
bool Admit(Member& member, DataSet source, int sourceNumber, auto storeAttendance, bool askOnDuplicate = false)
{
    auto& index = Member::index;
    IndexUpdate update(index);
    index.current = index.Add(member.data.name, askOnDuplicate);
    // Add gives a place in the index's order, and RecordAt turns it into the record number.
    // NoRecord here means that nobody was added, and nothing below is done.
    const int number = index.RecordAt(index.current);
    const int photo = member.data.photoKind;
    // Each step runs only if the one before it succeeded. The index is written last, so that it
    // does not name a member whose records could not be stored.
    return number != NoRecord &&
           CopyPhoto(GetPhotoPath(photo, Member::Word(), sourceNumber, source),
                     GetPhotoPath(photo, Member::Word(), number)) &&
           storeAttendance(number) && member.Store(number) && update.Write();
}

template <class Member>
bool CopyOut(Member& member, DataSet target, int number)
{
    // Cleared in the travelling copy only; the active record keeps its date.
    member.data.joinedUnit.Clear();
    // Gathered before the visit opens the target, while the member's own set is still the open
    // one.
    const std::optional<QByteArray> lines = AttendanceLines(Member::Kind, number, target);
    BorrowedSet visit;
    return lines && visit.Open(target) && Admit(member, DataSet::Active, number, [&](int copy) {
               const QString file = AttendanceFile(Member::Kind, copy, target);
               return ReplaceFile(file, *lines) || Tell(Warned(Format("Unable to write attendance file:\n\n%s", file)));
           });
}

template <class Member>
bool TakeBack(DataSet source, int number)
{
    Member member;
    // The visit lasts only as long as this if statement, so the set that was open before is back
    // when Admit runs, while the records stay in member.
    if (BorrowedSet visit; !visit.Open(source) || !Member::index.Find(number) || !member.Read(number))
        return false;
    member.TidyTexts();
    // Another pack's activities are not ours, whatever its files say.
    const QString file = AttendanceFile(Member::Kind, number, source);
    // An empty text means that there are no marks to restore, and is accepted. No value at all
    // means that the file is there but could not be read.
    const auto lines = source == DataSet::Archive && QFile::exists(file) ? ReadWholeFile(file) : QByteArray();
    if (!lines)
        return Tell(Warned(Format("Unable to read attendance file:\n\n%s", file)));
    const auto restoreMarks = [&](int copy) {
        // The clearing has to come first, or it would take away the marks just restored.
        return Member::StartAfresh(copy) && RestoreAttendance(Member::Kind, copy, *lines);
    };
    if (!Admit(member, source, number, restoreMarks))
        return false;
    // He leaves the source set only after he has been admitted, so a failure on the way leaves him
    // in both sets or in the source alone, but not in neither.
    BorrowedSet visit;
    return visit.Open(source) && RemoveMember(Member::Kind, number);
}

void EndService(ADULT_DATA& adult, const Departure& departure)
{
    PriorService& service = adult.priorService;
    // The first free entry: with 0 and 1 filled it is 2. When all are filled it equals the size of
    // the array, InRange refuses it, and no term is added.
    const int entry = std::ranges::find_if(service.from, &DateText::IsEmpty) - service.from.begin();
    if (!adult.becameLeader.IsEmpty() && InRange(entry, service.from)) {
        service.from[entry] = adult.becameLeader;
        service.to[entry] = departure.date;
        service.unitNumber[entry] = departure.unitNumber;
        service.level[entry] = "Pack";
        service.councilNumber[entry] = departure.councilNumber;
    }
    adult.becameLeader.Clear();
    // An index of 0 marks an empty slot. The titles and dates go into the history before
    // ClearPositions empties them.
    for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
        if (adult.positions.index[slot] != 0)
            adult.AddLeadershipHistory(adult.positions.title[slot], adult.positions.date[slot], departure.date, false);
    }
    adult.ClearPositions();
}

} // namespace

bool CopyScoutToFileSet(DataSet target, int scout)
{
    TravellingScout member;
    return member.Read(scout) && CopyOut(member, target, scout);
}

bool CopyAdultToFileSet(DataSet target, int adult, const Departure& departure)
{
    TravellingAdult member;
    if (!member.Read(adult))
        return false;
    // Works on the travelling copy, so the adult's record in the active set still shows him
    // serving.
    EndService(member.data, departure);
    return CopyOut(member, target, adult);
}

bool CopyMemberToFileSet(MemberKind kind, DataSet target, int number, const Departure& departure)
{
    return kind == MemberKind::Scout ? CopyScoutToFileSet(target, number)
                                     : CopyAdultToFileSet(target, number, departure);
}

int AdmitNewScout(const SCOUT_DATA& scout, const PARENT_DATA& household, bool askOnDuplicate, int joining)
{
    TravellingScout member;
    member.joining = joining;
    member.data = scout;
    // Admit is given NoRecord as the source number, so there is no picture to fetch, whatever kind
    // the given record names.
    member.data.photoKind = NoPhoto;
    member.household = household;
    member.TidyTexts();
    const auto afresh = [](int number) { return TravellingScout::StartAfresh(number); };
    if (!Admit(member, DataSet::Active, NoRecord, afresh, askOnDuplicate))
        return NoRecord;
    // Admit has left the index's current place at the scout it added.
    return ScoutIndex.RecordAt(ScoutIndex.current);
}

int AdmitNewAdult(const ADULT_DATA& adult, bool askOnDuplicate)
{
    TravellingAdult member;
    member.data = adult;
    // As with a new scout, no picture comes along.
    member.data.photoKind = NoPhoto;
    member.TidyTexts();
    const auto afresh = [](int number) { return TravellingAdult::StartAfresh(number); };
    if (!Admit(member, DataSet::Active, NoRecord, afresh, askOnDuplicate))
        return NoRecord;
    return AdultIndex.RecordAt(AdultIndex.current);
}

std::optional<Entries> MembersOfSet(MemberKind kind, DataSet set)
{
    BorrowedSet visit;
    // The set that is already open is listed from the indexes in memory. No value means that the
    // set could not be opened, while an empty list means that it has no members.
    if (set != FileSet && !visit.Open(set))
        return {};
    Entries members;
    for (const int number : MemberRecords(kind))
        members.push_back({MemberName(kind, number), number});
    return members;
}

bool TakeBackMember(MemberKind kind, DataSet source, int number)
{
    return kind == MemberKind::Scout ? TakeBack<TravellingScout>(source, number)
                                     : TakeBack<TravellingAdult>(source, number);
}
