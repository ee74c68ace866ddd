/*
 * Changes edition TS records in memory: it inserts members and activities in sorted order, joins a
 * den's activities with the pack's, and extends household, award, type and position lists. An
 * index or activity record keeps its data in numbered slots that don't move; a separate order
 * list, counted from position 1, tells which slot stands at each position. Within the count that
 * list is sorted, and the entry just past it supplies the number for a new item. FindPlace finds
 * the position by halving, so it depends on the entries already being in order.
 */
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/unit_layouts.h"

#include "convertln/edition_ts/advancement_layouts.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"

#include <functional>

namespace {

// What the messages call the members of an index.
struct IndexNames {
    // Plural, for the message that an index is full.
    const char* kind;
    // Singular, for the question about a duplicate name.
    const char* file;
};
// Any index type without a specialisation below gets the scout wording.
template <class Index>
constexpr IndexNames NamesOf = {"scouts", "Scout"};
template <>
constexpr IndexNames NamesOf<ADULT_INDEX_TS> = {"adults", "Adult"};
template <>
constexpr IndexNames NamesOf<POC_INDEX_TS> = {"POCs", "POC"};

// The position at which the key goes among positions 1 to count, searched by halving; equal tells whether an
// entry of the same key stopped the search there.
int FindPlace(int count, const std::function<int(int position)>& compareAt, bool& equal)
{
    // With B, D, F at positions 1 to 3 and the key E, the middle 2 gives lower = 3, then the
    // middle 3 gives upper = 2, and 3 is returned: E goes before F. A key beyond all entries gives
    // count + 1. compareAt must be negative when the key belongs before the entry.
    int lower = 1;
    int upper = count;
    equal = false;
    while (lower <= upper) {
        const int middle = (lower + upper) / 2;
        const int compared = compareAt(middle);
        if (compared == 0) {
            equal = true;
            return middle;
        }
        if (compared < 0)
            upper = middle - 1;
        else
            lower = middle + 1;
    }
    return lower;
}

// Moves positions from..count of an order list (entry p is position p) one place up and puts the number at from;
// the count is already raised.
template <std::size_t Entries>
void InsertAt(std::array<std::int32_t, Entries>& order, int position, int count, int number)
{
    // Works from the top down so that no entry is overwritten before it has moved. What stood at
    // count is lost, so a caller that needs that number reads it first. With 5, 7, 9 at positions
    // 1 to 3, putting 8 at position 2 with count 4 gives 5, 8, 7, 9.
    for (int p = count; p > position; --p)
        order[p] = order[p - 1];
    order[position] = number;
}

// The members are kept in the order of their last names and nicknames, as one key.
template <class Index>
int AddToIndex(Index& index, const QString& last, const QString& nickname, bool askDuplicates, int number)
{
    const int capacity = int(index.lastNames.size());
    const IndexNames names = NamesOf<Index>;
    const int count = index.count;
    // Tested before anything else, so a full index is reported without asking about duplicates.
    if (count >= capacity) {
        Message(Format("The maximum number of %s has already been reached.", names.kind));
        return 0;
    }
    // A count below zero is a damaged index: it is begun again rather than read outside its order list.
    const int used = std::max(count, 0);
    // Padding the last name to 19 characters lets it decide before the nickname does: Lee with Zoe
    // goes before Leeds with Al, because a space sorts before the d. keyOf must use the same
    // format, or the search would compare unlike keys.
    const QString key = Format("%-19s%s", last, nickname);
    const auto keyOf = [&](int position) {
        const int record = index.order[position];
        // A number outside the index must not be used to read the name arrays; its empty key sorts
        // before the padded one, so the search goes on above it.
        if (!InCount(record, capacity))
            return QString();
        return Format("%-19s%s", index.lastNames[record].Text(), index.nicknames[record].Text());
    };
    bool equal = false;
    const int position = used == 0
                             ? 1
                             : FindPlace(
                                   used, [&](int p) { return key.compare(keyOf(p), Qt::CaseInsensitive); }, equal);
    // If the duplicate is accepted, or no question is asked, the new entry takes the position of
    // the equal one found and moves that one up.
    if (equal && askDuplicates &&
        !YesNo(Format("Duplicate Name in %s File - Save anyway?", names.file), Format("%s, %s", last, nickname)))
        return 0;
    const int newCount = used + 1;
    // The order list holds the next free number just past the used entries. With 12 used, entry 13
    // supplies it, and it has to be read before InsertAt overwrites that entry.
    if (number < 0)
        number = index.order[newCount];
    // The index is still unchanged here, so a bad number can be refused without undoing anything.
    if (!InCount(number, capacity))
        return 0;
    // Counted from the corrected value, so a count below zero becomes 1.
    index.count = newCount;
    InsertAt(index.order, position, newCount, number);
    index.lastNames[number] = last;
    index.nicknames[number] = nickname;
    return position;
}

// Calls copy(to column, from column) for each column of two activity records, in order.
template <class To, class From, class Copy>
void ForEachColumn(To& to, From& from, Copy&& copy)
{
    copy(to.types, from.types);
    copy(to.dates, from.dates);
    copy(to.times, from.times);
    copy(to.shortTexts, from.shortTexts);
    copy(to.descriptions, from.descriptions);
    copy(to.credits, from.credits);
    copy(to.secondValues, from.secondValues);
}

// A den's slots 0 to 99 are the pack's record's 200 to 299.
constexpr auto EachColumn = [](auto& to, auto& from, auto&& copy) { ForEachColumn(to, from, copy); };

// By date, then by type, slots without a date or type last.
void SortActivities(ACTIVITY_TS& activities)
{
    // Sorts copies of the dates and types together with the slot numbers, and writes back only the
    // numbers; the columns themselves stay where they are.
    std::vector<QString> dates, types;
    std::vector<std::int32_t> numbers;
    for (int position = 1; position <= ActivitySlotsTS; ++position) {
        const int slot = activities.order[position];
        // An invalid slot number gets blank keys instead of a read outside the columns, and so
        // sorts with the empty slots.
        const bool known = InCount(slot, ActivitySlotsTS);
        numbers.push_back(slot);
        dates.push_back(known ? activities.columns.dates[slot].Text() : QString());
        types.push_back(known ? activities.columns.types[slot].Text() : QString());
    }
    // The minor key is sorted first. The second sort then decides by date, and the result relies
    // on SortTogether keeping entries of equal date in the order they had.
    SortTogether(StringAscendingCompact, types, dates, numbers);
    SortTogether(StringAscendingCompact, dates, types, numbers);
    std::ranges::copy(numbers, activities.order.begin() + 1);
}

} // namespace

int AddToIndexTS(RecordTS& index, const QString& last, const QString& nickname, bool askDuplicates, int number)
{
    // Every file other than the adult and point-of-contact indexes is treated as a scout index, so
    // the caller must pass one of these three.
    switch (index.File()) {
    case FileTS::AdultIndex:
        return AddToIndex(index.As<ADULT_INDEX_TS>(), last, nickname, askDuplicates, number);
    case FileTS::POCIndex:
        return AddToIndex(index.As<POC_INDEX_TS>(), last, nickname, askDuplicates, number);
    default:
        return AddToIndex(index.As<SCOUT_INDEX_TS>(), last, nickname, askDuplicates, number);
    }
}

int CurrentNumberTS(const ACTIVITY_TS& activities)
{
    const int position = activities.position;
    // Positions count from 1, so 0 is no position.
    if (position < 1 || position > ActivitySlotsTS)
        return -1;
    return activities.order[std::size_t(position)];
}

int AddActivityTS(RecordTS& record, const QString& date, const QString& type)
{
    auto& activities = record.As<ACTIVITY_TS>();
    const int count = activities.count;
    // The limit is the pack's share of the slots, not all the slots of the record.
    if (count >= PackActivitiesTS) {
        Message("The maximum number of activities has already been reached.");
        return 0;
    }
    const int used = std::max(count, 0);
    // The date comes first and so decides before the type. Unlike the names in an index, these
    // keys are compared with regard to case.
    const QString key = date + type;
    bool equal = false;
    const int position =
        used == 0
            ? 1
            : FindPlace(
                  used,
                  [&](int p) {
                      const int slot = activities.order[p];
                      // Answering that the key goes before an invalid slot keeps the search inside
                      // the columns and sends it to the lower positions.
                      if (!InCount(slot, ActivitySlotsTS))
                          return -1;
                      return key.compare(activities.columns.dates[slot].Text() + activities.columns.types[slot].Text());
                  },
                  equal);
    const int newCount = used + 1;
    // Read before the shift below, which overwrites this entry.
    const int number = activities.order[newCount];
    // A den's activities are numbered from 200 on.
    if (!InCount(number, ActivitySlotsTS))
        return 0;
    activities.count = newCount;
    // With position 3 and newCount 5, entries 3 and 4 move to 5 and 4 is filled from 3, leaving 3
    // for the new number. An activity of the same date and type goes in front of the one found,
    // without a question.
    std::shift_right(activities.order.begin() + position, activities.order.begin() + newCount + 1, 1);
    activities.order[position] = number;
    return position;
}

bool ReadActivitiesTS(RecordTS& record, const QString& folder, bool pack, int den)
{
    // When the pack is not asked for, this leaves an empty list for the den's activities to go
    // into.
    record.Init();
    if (pack && !record.Read(folder))
        return false;
    // A den outside the range, such as -1, means that only the pack's part is wanted, which is no
    // failure.
    if (!InCount(den, DensTS))
        return true;
    RecordTS denRecord(FileTS::DenActiv);
    if (!denRecord.Read(folder, den))
        return false;
    auto& activities = record.As<ACTIVITY_TS>();
    const auto& denActivities = denRecord.As<DEN_ACTIV_TS>();
    CopyDenIntoPack(denActivities.columns, activities.columns, PackActivitiesTS, EachColumn);
    // Beside the pack, the den's order entries start at position 201; alone they start at 1 and
    // already lie within the count.
    const int first = pack ? PackActivitiesTS + 1 : 1;
    // The numbers are copied unchanged because a den's order list already counts its slots from
    // 200.
    std::copy_n(denActivities.order.begin() + 1, DenActivitiesTS, activities.order.begin() + first);
    // With 12 pack and 5 den activities the count is 17, but the den's stand at 201 to 205. The
    // sort closes that gap by moving blank slots to the end; without it the count would not cover
    // them.
    activities.count += denActivities.count;
    if (pack)
        SortActivities(activities);
    return true;
}

bool WriteActivitiesTS(RecordTS& record, const QString& folder, int den)
{
    // Uses the same boundary and column copier as the reading, so the den's slots go back to where
    // they came from.
    return WriteActivitiesApart<ACTIVITY_TS, DEN_ACTIV_TS>(record, folder, den, PackActivitiesTS, EachColumn);
}

bool AddScoutToHouseholdTS(RecordTS& record, int scout)
{
    PARENT_DATA_TS& household = record.As<PARENT_DATA_TS>();
    // A damaged count is brought within the array, so that neither the search nor the new entry
    // falls outside it.
    const int count = std::clamp(household.scoutCount, 0, int(household.scouts.size()));
    if (std::ranges::find(household.scouts.begin(), household.scouts.begin() + count, scout) !=
        household.scouts.begin() + count)
        return true;
    if (count == int(household.scouts.size()))
        return false;
    household.scouts[count] = scout;
    household.scoutCount = count + 1;
    return true;
}

bool AddSpecialAwardTS(RecordTS& advancement, const QString& name, const QString& date)
{
    auto& awards = advancement.As<ADVANCEMENT_TS_OLD>().awards;
    constexpr int Slots = 100;
    // The names are kept sorted with blanks at the end, so a name in the last slot means that none
    // is free.
    if (!awards.specialAwardNames[Slots - 1].IsEmpty())
        return false;
    awards.specialAwardNames[Slots - 1] = name;
    awards.specialAwardDates[Slots - 1] = date;
    // The mark is 1 for this one award, whatever its case, and 0 for any other.
    awards.specialAwardPresent[Slots - 1] = name.compare("Arrow Of Light", Qt::CaseInsensitive) == 0;
    std::vector<QString> names, dates;
    std::vector<std::int32_t> values;
    for (int i = 0; i < Slots; ++i) {
        names.push_back(awards.specialAwardNames[i]);
        dates.push_back(awards.specialAwardDates[i]);
        values.push_back(awards.specialAwardPresent[i]);
    }
    // The new award moves from the last slot to its place by name; dates and marks are sorted
    // along with the names so that each award keeps its own.
    SortTogether(StringAscendingCompact, names, dates, values);
    for (int i = 0; i < Slots; ++i) {
        awards.specialAwardNames[i] = names[i];
        awards.specialAwardDates[i] = dates[i];
        awards.specialAwardPresent[i] = values[i];
    }
    return true;
}

int FindActivityTypeTS(const RecordTS& list, const QString& name)
{
    const auto& types = list.As<USER_LIST_TS>().activityTypeNames;
    for (int slot = 0; slot < ActivityTypesTS; ++slot) {
        if (types[slot] == name)
            return slot;
    }
    return -1;
}

int AddActivityTypeTS(RecordTS& record, const QString& name, const QString& unit)
{
    auto& list = record.As<USER_LIST_TS>();
    const QString trimmed = name.trimmed();
    // The first empty slot is only remembered, and filled after the whole list has been searched,
    // since the same name may stand further on.
    int free = -1;
    for (int slot = 0; slot < ActivityTypesTS; ++slot) {
        const QString existing = list.activityTypeNames[slot];
        if (existing.compare(trimmed, Qt::CaseInsensitive) == 0) {
            Message("Duplicate Type");
            return -1;
        }
        if (existing.isEmpty() && free < 0)
            free = slot;
    }
    if (free >= 0) {
        list.activityTypeNames[free] = trimmed;
        list.activityTypeUnits[free] = unit;
    }
    return free;
}

int AddPositionTS(RecordTS& record, const QString& title, bool showMessages)
{
    auto& names = record.As<USER_LIST_TS>().positionNames;
    // Starts at 1 because 0 is the result for a full list.
    for (int position = 1; position < PositionsTS; ++position) {
        if (names[position].Text().compare(title, Qt::CaseInsensitive) == 0) {
            if (showMessages)
                Message("Position is already in the list");
            return position;
        }
    }
    // Empty entries below the first added position are passed over; new titles go only from there
    // on.
    for (int position = FirstAddedPositionTS; position < PositionsTS; ++position) {
        if (names[position].IsEmpty()) {
            names[position] = title;
            return position;
        }
    }
    if (showMessages)
        Message("Leadership position definitions list is full. Unable to add new position.");
    return 0;
}
