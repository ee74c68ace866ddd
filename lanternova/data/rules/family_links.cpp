/*
 * Keeps a household person, an adult and a POC who are the same human being in step. A copy hands
 * UpdateLinked a change that fills the target and sets its link back; UpdateLinked finds or
 * creates the target, stores it with its index and sets the link in the source, which is written
 * last. Copies towards a household go through CopyToParent instead, which loads it into ParentData
 * and then passes the shared home on to the other parent's records. The functions that complete or
 * break links change no shared data; they go through Repoint, which alters one link of one stored
 * record.
 */
#include "lanternova/data/rules/family_links.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/person_view.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/record_updates.h"

namespace {

bool MayCopy(const FULL_NAME& name)
{
    return IsActiveDataSet() && !name.last.IsEmpty() && !name.first.IsEmpty();
}

// Household people are tested by nickname where MayCopy tests the first name. The household must
// have its number already, because the link back from the target is built from it.
bool MayCopyParent(int person)
{
    const FULL_NAME& name = ParentData.Person(person).name;
    return IsActiveDataSet() && person >= Parent1 && person <= AltRelative && ParentData.recordNumber != NoRecord &&
           !name.last.IsEmpty() && !name.nickname.IsEmpty();
}

// How adults and POCs differ as the target of a copy.

int AddToIndex(ADULT_INDEX& index, ADULT_DATA& adult, int number)
{
    // Add has to know whether the name is new or belongs to a number that exists already. The
    // record number is then looked up from the position that Add returns.
    const bool isNew = number == NoRecord;
    number = index.RecordAt(index.Add(adult.name, isNew, number));
    if (number == NoRecord)
        return NoRecord;
    adult.leader = isNew ? 1 : adult.leader;
    // The index holds its own copy of this flag, so it must follow the record.
    index.leader[number] = adult.leader;
    // Attendance and funds are kept by adult number, so a new adult starts with both emptied and
    // nothing stored under that number carries over to him. An existing adult keeps his.
    return !isNew || (ClearAdultAttendance(number) && FundRecord<FundKind::Adult>().Write(number)) ? number : NoRecord;
}

int AddToIndex(POC_INDEX& index, POC_DATA& poc, int number)
{
    // This comes before Add, which takes the whole POC and not just a name.
    if (poc.employer.IsEmpty())
        poc.kind = POCKind::Person;
    return index.RecordAt(index.Add(poc, number == NoRecord, number));
}

// Changes the record that the link names, or a new one, and keeps its index in step. The link is set only when
// both are on the disk.
template <class Record, class Index>
bool UpdateLinked(Index& index, std::int32_t& link, auto change)
{
    // Without a link the record stays as constructed, and that is the new adult or POC.
    Record record;
    if (link != NoRecord && !record.Read(link))
        return false;
    // Kept to compare with later, so that an unchanged record is not written again.
    const Record stored = record;
    change(record);

    // All index changes are made on a copy. If the user declines or a write fails, the index in
    // memory is still the one that matches the disk.
    Index updated = index;
    // The old entry goes first, since the change may have altered the name and with it the place
    // in the order.
    updated.Delete(updated.Find(link));
    const int number = AddToIndex(updated, record, link);
    if (number == NoRecord)
        return false;
    // The user stays on the same member, wherever the names now put him.
    if (const int position = updated.Find(index.RecordAt(index.current)))
        updated.current = position;
    // The record is written before the index, so that a stored index does not name a record that
    // failed to be written.
    if ((!SameBytes(record, stored) && !record.Write(number)) || (!SameBytes(updated, index) && !updated.Write()))
        return false;
    index = updated;
    // The link is a reference into the source's global record. It is changed here in memory, and
    // the calling copy function writes that record afterwards.
    link = number;
    return true;
}

// Asks only when a Tiger adult has no birth date and the field is not locked. The answer goes into
// both records; the household side reaches the disk with the write that ends CopyParentToAdult. An
// empty answer changes neither.
void AskTigerAdultBirthDate(FamilyMember& parent, ADULT_DATA& adult)
{
    QString date;
    if (parent.tigerAdult && parent.birthDate.IsEmpty() && !IsLocked(ProtectedField::DOB) &&
        GetDate(date, Format("Tiger Adult DOB: %s %s", parent.name.first, parent.name.last)) && !date.isEmpty())
        adult.birthDate = parent.birthDate = date;
}

bool CopyToParent(const PersonView& source, int householdLink, bool keep, auto finish)
{
    if (!MayCopy(source.name) || !IsHouseholdLink(householdLink) || !ParentData.Read(HouseholdOfLink(householdLink)))
        return false;
    const int person = PersonOfLink(householdLink);
    // Taken before anything is changed, for the comparison that decides whether the household is
    // written.
    const PARENT_DATA stored = ParentData;
    ParentData.recordNumber = HouseholdOfLink(householdLink);
    CopyPerson(source, ViewOf(ParentData, person), keep);
    // The caller sets the link back here, before the comparison, so that a new link alone is
    // enough to cause a write.
    finish(ParentData.Person(person));
    if (!SameBytes(ParentData, stored) && !ParentData.Write(ParentData.recordNumber))
        return false;
    // The two parents share the home, so the other one's records have changed too.
    if (person != AltRelative) {
        // The alternate relative has no such partner. The other parent's records are existing
        // links, so they are refreshed without keep. Those copies only go outwards from ParentData
        // and do not come back here, so there is no endless round.
        const int other = OtherParent(person);
        if (ParentData.Person(other).pocLink != NoRecord)
            CopyParentToPOC(other, false);
        if (ParentData.Person(other).adultLink != NoRecord)
            CopyParentToAdult(other, false);
    }
    return true;
}

// These point one link of a stored record elsewhere. A number that names no record is not followed.
// False when the record could not be written.

template <class Record>
bool Repoint(Record& record, int number, int count, auto linkOf, int value)
{
    // Reads as a chain that stops at the first true part: no such number, not readable, link
    // already right, or written. The exchange sets the new value and yields the old one, so a link
    // of 7 that should become 7 costs no write. Only a failed write gives false.
    return number < 0 || number >= count || !record.Read(number) ||
           std::exchange(std::invoke(linkOf, record), value) == value || record.Write(number);
}

bool Repoint(ADULT_DATA& adult, int number, std::int32_t ADULT_DATA::*link, int value)
{
    return Repoint(adult, number, MaxAdults, link, value);
}

bool Repoint(POC_DATA& poc, int number, std::int32_t POC_DATA::*link, int value)
{
    return Repoint(poc, number, MaxPOCs, link, value);
}

bool Repoint(PARENT_DATA& household, int householdLink, std::int32_t FamilyMember::*link, int value)
{
    // A household link names both a household and one of its people. The person part picks the
    // member here and the household part picks the record below. It must return a reference, or
    // the exchange would change a temporary.
    const auto linkOf = [&](PARENT_DATA & record) -> auto&
    {
        return record.Person(PersonOfLink(householdLink)).*link;
    };
    // A negative link means no household and is settled before it is taken apart.
    return householdLink < 0 || Repoint(household, HouseholdOfLink(householdLink), MaxHouseholds, linkOf, value);
}

// Makes an adult or a POC and a household person point at each other.
template <class Record>
bool JoinHousehold(int number, int count, int householdLink, std::int32_t FamilyMember::*link)
{
    // With one of the two links absent there is nothing to join, which counts as success.
    if (!IsActiveDataSet() || number < 0 || number >= count || !IsHouseholdLink(householdLink))
        return true;
    Record record;
    PARENT_DATA household;
    return Repoint(record, number, &Record::householdLink, householdLink) &&
           Repoint(household, householdLink, link, number);
}

} // namespace

bool CopyParentToAdult(int person, bool keep)
{
    // A reference, so that the new link and an entered birth date land in ParentData and are saved
    // by the last step.
    FamilyMember& parent = ParentData.Person(person);
    const auto change = [&](ADULT_DATA& adult) {
        CopyPerson(ViewOf(ParentData, person), ViewOf(adult), keep);
        // Not asked while a link is first being made, only when an existing one is refreshed.
        if (!keep)
            AskTigerAdultBirthDate(parent, adult);
        adult.householdLink = HouseholdLink(ParentData.recordNumber, person);
        // Works both ways: someone who is no longer the Tiger adult loses the position.
        SetTigerAdultPartner(adult, parent.tigerAdult);
    };
    // The order matters: the household is written only once the adult and his index are stored, so
    // it does not point at an adult who was never saved.
    return MayCopyParent(person) && UpdateLinked<ADULT_DATA>(AdultIndex, parent.adultLink, change) &&
           WriteIfChanged(ParentData, ParentData.recordNumber);
}

bool CopyParentToPOC(int person, bool keep)
{
    const auto change = [&](POC_DATA& poc) {
        CopyPerson(ViewOf(ParentData, person), ViewOf(poc), keep);
        poc.householdLink = HouseholdLink(ParentData.recordNumber, person);
    };
    return MayCopyParent(person) && UpdateLinked<POC_DATA>(POCIndex, ParentData.Person(person).pocLink, change) &&
           WriteIfChanged(ParentData, ParentData.recordNumber);
}

// The number must be that of the record in AdultData, as it becomes the link back and also the
// place where AdultData is written.
bool CopyAdultToPOC(int adult, bool keep)
{
    const auto change = [&](POC_DATA& poc) {
        CopyPerson(ViewOf(AdultData), ViewOf(poc), keep);
        poc.adultLink = adult;
    };
    return MayCopy(AdultData.name) && UpdateLinked<POC_DATA>(POCIndex, AdultData.pocLink, change) &&
           WriteIfChanged(AdultData, adult);
}

bool CopyPOCToAdult(int poc, bool keep)
{
    const auto change = [&](ADULT_DATA& adult) {
        CopyPerson(ViewOf(POCData), ViewOf(adult), keep);
        adult.pocLink = poc;
    };
    return MayCopy(POCData.name) && UpdateLinked<ADULT_DATA>(AdultIndex, POCData.adultLink, change) &&
           WriteIfChanged(POCData, poc);
}

bool CopyAdultToParent(int adult, bool keep)
{
    return CopyToParent(ViewOf(AdultData), AdultData.householdLink, keep, [&](FamilyMember& parent) {
        parent.birthDate = AdultData.birthDate;
        parent.adultLink = adult;
    });
}

bool CopyPOCToParent(int poc, bool keep)
{
    return CopyToParent(ViewOf(POCData), POCData.householdLink, keep,
                        [&](FamilyMember& parent) { parent.pocLink = poc; }) &&
           WriteIfChanged(POCData, poc);
}

bool CompleteParentLinks()
{
    for (const int person : {Parent1, Parent2, AltRelative}) {
        const FamilyMember& parent = ParentData.Person(person);
        // Only a person with both links has two far records to join. The others are passed over,
        // not treated as failures.
        if (!IsActiveDataSet() || !InRange(parent.adultLink, AdultIndex.last) ||
            !InRange(parent.pocLink, POCIndex.last))
            continue;
        ADULT_DATA adult;
        POC_DATA poc;
        if (!Repoint(adult, parent.adultLink, &ADULT_DATA::pocLink, parent.pocLink) ||
            !Repoint(poc, parent.pocLink, &POC_DATA::adultLink, parent.adultLink))
            return false;
    }
    return true;
}

bool CompleteAdultLinks()
{
    return JoinHousehold<POC_DATA>(AdultData.pocLink, MaxPOCs, AdultData.householdLink, &FamilyMember::pocLink);
}

bool CompletePOCLinks()
{
    return JoinHousehold<ADULT_DATA>(POCData.adultLink, MaxAdults, POCData.householdLink, &FamilyMember::adultLink);
}

// The exchange empties the near link and passes on its former value in one step. The far record is
// read over whatever its global held, so unsaved changes there must be stored first.
void UnlinkAdult(bool breakPOC, bool breakHousehold)
{
    if (breakPOC)
        Repoint(POCData, std::exchange(AdultData.pocLink, NoRecord), &POC_DATA::adultLink, NoRecord);
    if (breakHousehold)
        Repoint(ParentData, std::exchange(AdultData.householdLink, NoRecord), &FamilyMember::adultLink, NoRecord);
}

void UnlinkPOC(bool breakAdult, bool breakHousehold)
{
    if (breakAdult)
        Repoint(AdultData, std::exchange(POCData.adultLink, NoRecord), &ADULT_DATA::pocLink, NoRecord);
    if (breakHousehold)
        Repoint(ParentData, std::exchange(POCData.householdLink, NoRecord), &FamilyMember::pocLink, NoRecord);
}

void UnlinkParent(int person, bool breakAdult, bool breakPOC)
{
    FamilyMember& parent = ParentData.Person(person);
    if (breakAdult)
        Repoint(AdultData, std::exchange(parent.adultLink, NoRecord), &ADULT_DATA::householdLink, NoRecord);
    if (breakPOC)
        Repoint(POCData, std::exchange(parent.pocLink, NoRecord), &POC_DATA::householdLink, NoRecord);
}

// Slots are filled from the front without gaps, so reaching a free one proves that the position is
// not held yet. When all are taken by others, nothing changes.
void SetTigerAdultPartner(ADULT_DATA& adult, bool set)
{
    CurrentPositions& held = adult.positions;
    for (int slot = 0; slot < held.Capacity; ++slot) {
        if (set && held.index[slot] == 0) {
            held.index[slot] = Position::TigerAdultPartner;
            held.title[slot] = UserList.PositionName(Position::TigerAdultPartner);
            held.date[slot] = GetTodaysDate();
            return;
        }
        // Compared by title, so an entry of that name under another number also counts as held.
        if (set && held.title[slot].Text().compare("Tiger Adult Partner", Qt::CaseInsensitive) == 0)
            return;
        if (!set && held.index[slot] == Position::TigerAdultPartner) {
            // Moves the later slots down by one and clears the last. Positions 5, 16, 4 with slot
            // 1 removed become 5, 4, 0 when there are three slots. All four columns must be
            // shifted alike, or titles and dates would belong to the wrong position.
            const auto closeGap = [slot](auto& column) {
                *std::shift_left(column.begin() + slot, column.end(), 1) =
                    std::ranges::range_value_t<decltype(column)>();
            };
            closeGap(held.index);
            closeGap(held.den);
            closeGap(held.title);
            closeGap(held.date);
            return;
        }
    }
}
