#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"

#include <functional>

namespace {

// What the messages call the members of an index.
struct IndexNames {
    const char* kind;
    const char* file;
};
template <class Index>
constexpr IndexNames NamesOf = {"scouts", "Scout"};
template <>
constexpr IndexNames NamesOf<ADULT_INDEX_TS> = {"adults", "Adult"};
template <>
constexpr IndexNames NamesOf<POC_INDEX_TS> = {"POCs", "POC"};

// The capacity of the index of the record.
int CapacityOf(const RecordTS& index)
{
    switch (index.File()) {
    case FileTS::AdultIndex:
        return AdultsTS;
    case FileTS::POCIndex:
        return POCsTS;
    default:
        return ScoutsTS;
    }
}

// The position at which the key goes among positions 1 to count, searched by halving; equal tells whether an
// entry of the same key stopped the search there.
int FindPlace(int count, const std::function<int(int position)>& compareAt, bool& equal)
{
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

// Moves positions from..count one place up and puts the number at from; the count is already raised.
void InsertAt(RecordTS& record, std::size_t order, int position, int count, int number)
{
    for (int p = count; p > position; --p)
        record.SetInt(order + 4 * p, record.Int(order + 4 * (p - 1)));
    record.SetInt(order + 4 * position, number);
}

// The same in an order list, whose entry p is position p.
template <std::size_t Entries>
void InsertAt(std::array<std::int32_t, Entries>& order, int position, int count, int number)
{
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
    if (count >= capacity) {
        Message(Format("The maximum number of %s has already been reached.", names.kind));
        return 0;
    }
    // A count below zero is a damaged index: it is begun again rather than read outside its order list.
    const int used = std::max(count, 0);
    const QString key = Format("%-19s%s", last, nickname);
    const auto keyOf = [&](int position) {
        const int record = index.order[position];
        if (!InRangeTS(record, capacity))
            return QString();
        return Format("%-19s%s", index.lastNames[record].Text(), index.nicknames[record].Text());
    };
    bool equal = false;
    const int position = used == 0
                             ? 1
                             : FindPlace(
                                   used, [&](int p) { return key.compare(keyOf(p), Qt::CaseInsensitive); }, equal);
    if (equal && askDuplicates &&
        !YesNo(Format("Duplicate Name in %s File - Save anyway?", names.file), Format("%s, %s", last, nickname)))
        return 0;
    const int newCount = used + 1;
    if (number < 0)
        number = index.order[newCount];
    if (!InRangeTS(number, capacity))
        return 0;
    index.count = newCount;
    InsertAt(index.order, position, newCount, number);
    index.lastNames[number] = last;
    index.nicknames[number] = nickname;
    return position;
}

// A column of the activities: where the pack's record and a den's hold it, and its width.
struct ActivityColumn {
    std::size_t pack;
    std::size_t den;
    std::size_t width;
};
constexpr ActivityColumn ActivityColumns[] = {
    {4, 4, 10},        {3004, 1004, 9},   {5704, 1904, 12},  {9304, 3104, 20},
    {15304, 5104, 50}, {30304, 10104, 4}, {31504, 10504, 4},
};

void CopyDenSlots(const RecordTS& from, RecordTS& to, bool toDen)
{
    for (int entry = 0; entry < DenActivitiesTS; ++entry) {
        for (const ActivityColumn& column : ActivityColumns) {
            const std::size_t pack = column.pack + column.width * (PackActivitiesTS + entry);
            const std::size_t den = column.den + column.width * entry;
            std::ranges::copy(from.Bytes(toDen ? pack : den, column.width),
                              to.Bytes(toDen ? den : pack, column.width).begin());
        }
    }
}

std::size_t OrderOf(const RecordTS& record)
{
    return record.File() == FileTS::Activity ? AtTS::ActivityOrder : AtTS::IndexOrder;
}

// By date, then by type, slots without a date or type last.
void SortActivities(RecordTS& activities)
{
    std::vector<QString> dates, types;
    std::vector<std::int32_t> numbers;
    for (int position = 1; position <= ActivitySlotsTS; ++position) {
        const int slot = activities.Int(AtTS::ActivityOrder + 4 * position);
        const bool known = InRangeTS(slot, ActivitySlotsTS);
        numbers.push_back(slot);
        dates.push_back(known ? activities.Text(3004 + 9 * slot, 9) : QString());
        types.push_back(known ? activities.Text(4 + 10 * slot, 10) : QString());
    }
    SortTogether(StringAscendingCompact, types, dates, numbers);
    SortTogether(StringAscendingCompact, dates, types, numbers);
    for (int position = 1; position <= ActivitySlotsTS; ++position)
        activities.SetInt(AtTS::ActivityOrder + 4 * position, numbers[position - 1]);
}

} // namespace

int AddToIndexTS(RecordTS& index, const QString& last, const QString& nickname, bool askDuplicates, int number)
{
    switch (index.File()) {
    case FileTS::AdultIndex:
        return AddToIndex(index.As<ADULT_INDEX_TS>(), last, nickname, askDuplicates, number);
    case FileTS::POCIndex:
        return AddToIndex(index.As<POC_INDEX_TS>(), last, nickname, askDuplicates, number);
    default:
        return AddToIndex(index.As<SCOUT_INDEX_TS>(), last, nickname, askDuplicates, number);
    }
}

int CurrentNumberTS(const RecordTS& record)
{
    const int position = record.Int(AtTS::IndexPosition);
    const int capacity = record.File() == FileTS::Activity ? ActivitySlotsTS : CapacityOf(record);
    if (position < 1 || position > capacity)
        return -1;
    return record.Int(OrderOf(record) + 4 * position);
}

int AddActivityTS(RecordTS& activities, const QString& date, const QString& type)
{
    const int capacity = DenLevelTS ? DenActivitiesTS : PackActivitiesTS;
    const int count = activities.Int(AtTS::ActivityCount);
    if (count >= capacity) {
        Message("The maximum number of activities has already been reached.");
        return 0;
    }
    const int used = std::max(count, 0);
    const QString key = date + type;
    bool equal = false;
    const int position =
        used == 0
            ? 1
            : FindPlace(
                  used,
                  [&](int p) {
                      const int slot = activities.Int(AtTS::ActivityOrder + 4 * p);
                      if (!InRangeTS(slot, ActivitySlotsTS))
                          return -1;
                      return key.compare(activities.Text(3004 + 9 * slot, 9) + activities.Text(4 + 10 * slot, 10));
                  },
                  equal);
    const int newCount = used + 1;
    const int number = activities.Int(AtTS::ActivityOrder + 4 * newCount);
    // A den's activities are numbered from 200 on.
    if (!InRangeTS(number, ActivitySlotsTS))
        return 0;
    activities.SetInt(AtTS::ActivityCount, newCount);
    InsertAt(activities, AtTS::ActivityOrder, position, newCount, number);
    return position;
}

bool ReadActivitiesTS(RecordTS& activities, const QString& folder, bool pack, int den)
{
    activities.Init();
    if (pack && !activities.Read(folder))
        return false;
    if (!InRangeTS(den, DensTS))
        return true;
    RecordTS denActivities(FileTS::DenActiv);
    if (!denActivities.Read(folder, den))
        return false;
    CopyDenSlots(denActivities, activities, false);
    const int first = pack ? PackActivitiesTS + 1 : 1;
    for (int position = 0; position < DenActivitiesTS; ++position)
        activities.SetInt(AtTS::ActivityOrder + 4 * (first + position),
                          denActivities.Int(AtTS::DenActivityOrder + 4 * (position + 1)));
    activities.SetInt(AtTS::ActivityCount,
                      activities.Int(AtTS::ActivityCount) + denActivities.Int(AtTS::DenActivityCount));
    if (pack)
        SortActivities(activities);
    return true;
}

bool WriteActivitiesTS(RecordTS& activities, const QString& folder, int den)
{
    if (!InRangeTS(den, DensTS)) {
        const RecordTS empty(FileTS::DenActiv);
        CopyDenSlots(empty, activities, false);
        for (int position = PackActivitiesTS + 1; position <= ActivitySlotsTS; ++position)
            activities.SetInt(AtTS::ActivityOrder + 4 * position, 0);
        return activities.Write(folder);
    }
    RecordTS denActivities(FileTS::DenActiv);
    CopyDenSlots(activities, denActivities, true);
    for (int position = 1; position <= DenActivitiesTS; ++position)
        denActivities.SetInt(AtTS::DenActivityOrder + 4 * position, activities.Int(AtTS::ActivityOrder + 4 * position));
    denActivities.SetInt(AtTS::DenActivityCount, activities.Int(AtTS::ActivityCount));
    return denActivities.Write(folder, den);
}

bool AddScoutToHouseholdTS(RecordTS& record, int scout)
{
    PARENT_DATA_TS& household = record.As<PARENT_DATA_TS>();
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

void ClearScoutsTS(RecordTS& record)
{
    PARENT_DATA_TS& household = record.As<PARENT_DATA_TS>();
    household.scoutCount = 0;
    household.scouts.fill(-1);
}

void ClearPositionsTS(RecordTS& record)
{
    POSITIONS_TS& positions = record.As<ADULT_DATA_TS>().positions;
    positions = {};
    positions.den.fill(NoDenTS);
}

bool AddSpecialAwardTS(RecordTS& advancement, const QString& name, const QString& date)
{
    constexpr int Slots = 100;
    constexpr std::size_t Names = AtTS::OldSpecialAwards + 400;
    constexpr std::size_t Dates = Names + 2000;
    if (!advancement.Text(Names + 20 * (Slots - 1), 20).isEmpty())
        return false;
    advancement.SetText(Names + 20 * (Slots - 1), 20, name);
    advancement.SetText(Dates + 9 * (Slots - 1), 9, date);
    advancement.SetInt(AtTS::OldSpecialAwards + 4 * (Slots - 1),
                       name.compare("Arrow Of Light", Qt::CaseInsensitive) == 0);
    std::vector<QString> names, dates;
    std::vector<std::int32_t> values;
    for (int i = 0; i < Slots; ++i) {
        names.push_back(advancement.Text(Names + 20 * i, 20));
        dates.push_back(advancement.Text(Dates + 9 * i, 9));
        values.push_back(advancement.Int(AtTS::OldSpecialAwards + 4 * i));
    }
    SortTogether(StringAscendingCompact, names, dates, values);
    for (int i = 0; i < Slots; ++i) {
        advancement.SetText(Names + 20 * i, 20, names[i]);
        advancement.SetText(Dates + 9 * i, 9, dates[i]);
        advancement.SetInt(AtTS::OldSpecialAwards + 4 * i, values[i]);
    }
    return true;
}

std::optional<BadgeSlotTS> FindActivityBadgeTS(const RecordTS& advancement, int badge)
{
    if (badge < 0)
        return std::nullopt;
    for (int slot = 0; slot < BadgeSlotsTS; ++slot) {
        if (advancement.Int(AtTS::BadgeNumbers + 4 * slot) != badge)
            continue;
        BadgeSlotTS found;
        for (int j = 0; j < BadgeMarksTS; ++j)
            found.marks[j] = advancement.Int(AtTS::BadgeMarks + 4 * (BadgeMarksTS * slot + j));
        found.text = advancement.Text(2412 + 50 * slot, 50);
        found.first = advancement.Text(3412 + 9 * slot, 9);
        found.second = advancement.Text(3592 + 9 * slot, 9);
        return found;
    }
    return std::nullopt;
}

int FindActivityTypeTS(const RecordTS& list, const QString& name)
{
    for (int slot = 0; slot < 15; ++slot) {
        if (list.Text(AtTS::ListActivityTypes + 10 * slot, 10) == name)
            return slot;
    }
    return -1;
}

int AddActivityTypeTS(RecordTS& list, const QString& name, const QString& unit)
{
    const QString trimmed = name.trimmed();
    int free = -1;
    for (int slot = 0; slot < 15; ++slot) {
        const QString existing = list.Text(AtTS::ListActivityTypes + 10 * slot, 10);
        if (existing.compare(trimmed, Qt::CaseInsensitive) == 0) {
            Message("Duplicate Type");
            return -1;
        }
        if (existing.isEmpty() && free < 0)
            free = slot;
    }
    if (free >= 0) {
        list.SetText(AtTS::ListActivityTypes + 10 * free, 10, trimmed);
        list.SetText(AtTS::ListActivityUnits + 8 * free, 8, unit);
    }
    return free;
}

int AddPositionTS(RecordTS& list, const QString& title, bool showMessages)
{
    for (int position = 1; position < 100; ++position) {
        if (list.Text(AtTS::ListPositionNames + 20 * position, 20).compare(title, Qt::CaseInsensitive) == 0) {
            if (showMessages)
                Message("Position is already in the list");
            return position;
        }
    }
    for (int position = 41; position < 100; ++position) {
        if (list.Text(AtTS::ListPositionNames + 20 * position, 20).isEmpty()) {
            list.SetText(AtTS::ListPositionNames + 20 * position, 20, title);
            return position;
        }
    }
    if (showMessages)
        Message("Leadership position definitions list is full. Unable to add new position.");
    return 0;
}
