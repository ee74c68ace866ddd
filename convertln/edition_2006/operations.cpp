#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/operations.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/statistics.h"

#include <numeric>

namespace {

constexpr int NotCounted = -42;
constexpr int AccessEntries = 32;
constexpr std::size_t AccessDens = 10652;

// A column of the activities: where the pack's record and a den's hold it, and its width.
struct ActivityColumn {
    std::size_t pack;
    std::size_t den;
    std::size_t width;
    bool text;
};

constexpr ActivityColumn ActivityColumns[] = {
    {4, 4, 10, true},         {6004, 1004, 9, true},    {11404, 1904, 30, true},  {29404, 4904, 50, true},
    {59404, 9904, 6, true},   {63004, 10504, 6, true},  {66604, 11104, 4, false}, {69004, 11504, 4, false},
    {71404, 11904, 4, false}, {73804, 12304, 4, false}, {76204, 12704, 4, false},
};
constexpr std::size_t StartTimes = 59404;
constexpr std::size_t StartBeforeNoon = 66604;
constexpr int ActivitySlots = PackActivities2006 + DenActivities2006;

void CopySlot(const Record2006& from, std::size_t fromBase, Record2006& to, std::size_t toBase, bool toDen)
{
    for (const ActivityColumn& column : ActivityColumns) {
        const std::size_t source = (toDen ? column.pack : column.den) + column.width * fromBase;
        const std::size_t target = (toDen ? column.den : column.pack) + column.width * toBase;
        std::ranges::copy(from.Bytes(source, column.width), to.Bytes(target, column.width).begin());
    }
}

// By date and start time on the 24-hour clock, then by type; slots without a date last.
void SortActivities(Record2006& activities)
{
    QStringList times, types;
    for (int position = 1; position <= ActivitySlots; ++position) {
        const int slot = activities.Int(At2006::ActivityOrder + 4 * position);
        const bool known = InRange2006(slot, ActivitySlots);
        const QString date = known ? activities.Text(6004 + 9 * slot, 9) : QString();
        int clock = known ? activities.Text(StartTimes + 6 * slot, 6).remove(':').toInt() : 0;
        if (known && clock >= 1 && clock <= 1199 && activities.Int(StartBeforeNoon + 4 * slot) == 0)
            clock += 1200;
        times << (date.isEmpty() ? QString() : date + Format("%04d", clock));
        types << (known ? activities.Text(4 + 10 * slot, 10) : QString());
    }
    std::vector<int> order(ActivitySlots);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int one, int other) {
        for (const QStringList* keys : {&times, &types}) {
            const QString& a = (*keys)[one];
            const QString& b = (*keys)[other];
            if (a.isEmpty() != b.isEmpty())
                return b.isEmpty();
            if (const int compared = a.compare(b, Qt::CaseInsensitive))
                return compared < 0;
        }
        return false;
    });
    std::vector<std::int32_t> numbers(ActivitySlots);
    for (int position = 0; position < ActivitySlots; ++position)
        numbers[position] = activities.Int(At2006::ActivityOrder + 4 * (order[position] + 1));
    for (int position = 0; position < ActivitySlots; ++position)
        activities.SetInt(At2006::ActivityOrder + 4 * (position + 1), numbers[position]);
}

} // namespace

namespace {

// The count, the order and the names; the adults' leader words with them.
template <class Index>
void ClearNames(Record2006& record)
{
    Index& index = record.As<Index>();
    index.count = 0;
    index.order = {};
    index.lastNames = {};
    index.firstNames = {};
    index.initials = {};
    index.suffixes = {};
    if constexpr (std::is_same_v<Index, ADULT_INDEX_2006>)
        index.words = {};
    NewIndex<Index>(record);
}

} // namespace

void ClearIndex2006(Record2006& index, bool keep)
{
    if (!keep)
        index.Init();
    else if (index.File() == File2006::ScoutIndex)
        ClearNames<SCOUT_INDEX_2006>(index);
    else
        ClearNames<ADULT_INDEX_2006>(index);
}

QString FormatAdultName2006(const Record2006& record, int adult)
{
    if (!InRange2006(adult, Adults2006))
        return {};
    const ADULT_INDEX_2006& index = record.As<ADULT_INDEX_2006>();
    const QString last = index.lastNames[adult];
    const QString first = index.firstNames[adult];
    if (!Settings2006.formalNames)
        return Format("%s,   %s", last, first);
    return Format("%s,   %s %s %s", last, first, index.initials[adult].Text(), index.suffixes[adult].Text());
}

bool ReadActivities2006(Record2006& activities, const QString& folder, bool pack, int den)
{
    activities.Init();
    if (pack && !activities.Read(folder))
        return false;
    Record2006 denActivities(File2006::DenActiv);
    const bool withDen = InRange2006(den, Dens2006);
    if (withDen && !denActivities.Read(folder, den))
        return false;
    for (int entry = 0; withDen && entry < DenActivities2006; ++entry)
        CopySlot(denActivities, entry, activities, PackActivities2006 + entry, false);
    const int first = pack ? PackActivities2006 + 1 : 1;
    for (int position = 0; withDen && position < DenActivities2006; ++position)
        activities.SetInt(At2006::ActivityOrder + 4 * (first + position),
                          denActivities.Int(At2006::DenActivityOrder + 4 * (position + 1)));
    if (withDen)
        activities.SetInt(At2006::ActivityCount, (pack ? activities.Int(At2006::ActivityCount) : 0) +
                                                     denActivities.Int(At2006::DenActivityCount));
    if (pack)
        SortActivities(activities);
    return true;
}

bool WriteActivities2006(Record2006& activities, const QString& folder, int den)
{
    if (!InRange2006(den, Dens2006)) {
        const Record2006 empty(File2006::DenActiv);
        for (int entry = 0; entry < DenActivities2006; ++entry)
            CopySlot(empty, entry, activities, PackActivities2006 + entry, false);
        for (int position = PackActivities2006 + 1; position <= ActivitySlots; ++position)
            activities.SetInt(At2006::ActivityOrder + 4 * position, 0);
        return activities.Write(folder);
    }
    Record2006 denActivities(File2006::DenActiv);
    for (int entry = 0; entry < DenActivities2006; ++entry)
        CopySlot(activities, PackActivities2006 + entry, denActivities, entry, true);
    for (int position = 1; position <= DenActivities2006; ++position)
        denActivities.SetInt(At2006::DenActivityOrder + 4 * position,
                             activities.Int(At2006::ActivityOrder + 4 * position));
    denActivities.SetInt(At2006::DenActivityCount, activities.Int(At2006::ActivityCount));
    return denActivities.Write(folder, den);
}

bool ScoutAttended2006(const Record2006& attendance, int scout, int* attended, int* expected)
{
    const int value = attendance.Int(4 * scout);
    const bool there = value != 0 && value != NotCounted;
    if (attended && there)
        ++*attended;
    if (expected && value != NotCounted)
        ++*expected;
    return there;
}

int ScoutAttendancePercent2006(const Record2006& attendance, const Record2006& scoutIndex, const Record2006& unit,
                               int den)
{
    int attended = 0;
    int expected = 0;
    const int count = std::clamp(scoutIndex.Int(At2006::IndexCount), 0, Scouts2006);
    for (int position = 1; position <= count; ++position) {
        const int scout = scoutIndex.Int(At2006::IndexOrder + 4 * position);
        if (!InRange2006(scout, Scouts2006))
            continue;
        if (den == -1 || unit.Int(At2006::UnitScoutDen + 4 * scout) == den) {
            ++expected;
            ScoutAttended2006(attendance, scout, &attended);
        }
    }
    return GetPercent(attended, expected, true, true);
}

int FindAccessEntry2006(const Record2006& access, const QString& encoded)
{
    for (int entry = 0; !encoded.isEmpty() && entry < AccessEntries; ++entry) {
        if (access.Text(At2006::AccessPasswords + 20 * entry, 20) == encoded)
            return entry;
    }
    return -1;
}

bool IsDenRestricted2006(const Record2006& access, int entry)
{
    if (entry == -1)
        entry = FindAccessEntry2006(access, Settings2006.accessPassword);
    return InRange2006(entry, AccessEntries) && access.Int(AccessDens + 4 * entry) != -1;
}
