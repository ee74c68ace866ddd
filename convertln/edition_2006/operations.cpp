/*
 * Sorts and merges activities, clears indexes, works out attendance and looks up access entries,
 * on records viewed through their layouts. No state is kept between calls, and only the activity
 * functions go to files. ReadActivities2006 brings a den's file into slots 500 to 599 of the
 * pack's layout, which is the layout WriteActivities2006 takes apart again. Order arrays are used
 * from entry 1, while slots, scouts and dens count from 0.
 */
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/statistics.h"

#include <numeric>

namespace {

constexpr int NotCounted = -42;

// A den's entries 0 to 99 are the pack's record's slots 500 to 599.
constexpr auto EachColumn = [](auto& to, auto& from, auto&& copy) { ForEachActivityColumn(to, from, copy); };

// By date and start time on the 24-hour clock, then by type; slots without a date last.
void SortActivities(ACTIVITY_2006& activities)
{
    QStringList times, types;
    for (int position = 1; position <= ActivitySlots2006; ++position) {
        const int slot = activities.order[position];
        const bool known = InCount(slot, ActivitySlots2006);
        const QString date = known ? activities.columns.dates[slot].Text() : QString();
        int clock = known ? activities.columns.startTimes[slot].Text().remove(':').toInt() : 0;
        // "7:00" is read as 700 and becomes 1900 when it is not before noon; "12:30" is already
        // 1230 and stays. An empty time gives 0 and so comes first on its day.
        if (known && clock >= 1 && clock <= 1199 && activities.columns.startsBeforeNoon[slot] == 0)
            clock += 1200;
        // Keys compare as text, hence the padding: 0900 sorts before 1000, but 900 would sort
        // after it.
        times << (date.isEmpty() ? QString() : date + Format("%04d", clock));
        types << (known ? activities.columns.types[slot].Text() : QString());
    }
    std::vector<int> order(ActivitySlots2006);
    std::iota(order.begin(), order.end(), 0);
    // Slots without a date still sort among themselves by type, and full ties keep their earlier
    // order.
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
    // Collected apart, because writing into the order directly would overwrite entries still to be
    // read. The sorted positions count from 0, so a 4 means the order's entry 5.
    std::vector<std::int32_t> numbers(ActivitySlots2006);
    for (int position = 0; position < ActivitySlots2006; ++position)
        numbers[position] = activities.order[order[position] + 1];
    std::ranges::copy(numbers, activities.order.begin() + 1);
}

} // namespace

namespace {

// The count, the order and the names; the adults' leader words with them.
template <class Index>
void ClearNames(Record2006& record)
{
    // Init would zero the whole record, so the fields are cleared singly and whatever is not named
    // here survives.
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
    // With keep, each file other than the scout index is treated as an adult index, so pass only
    // those two.
    if (!keep)
        index.Init();
    else if (index.File() == File2006::ScoutIndex)
        ClearNames<SCOUT_INDEX_2006>(index);
    else
        ClearNames<ADULT_INDEX_2006>(index);
}

QString FormatAdultName2006(const Record2006& record, int adult, const Preferences2006& preferences)
{
    if (!InCount(adult, Adults2006))
        return {};
    const ADULT_INDEX_2006& index = record.As<ADULT_INDEX_2006>();
    const QString last = index.lastNames[adult];
    const QString first = index.firstNames[adult];
    if (!preferences.formalNames)
        return Format("%s,   %s", last, first);
    return Format("%s,   %s %s %s", last, first, index.initials[adult].Text(), index.suffixes[adult].Text());
}

bool ReadActivities2006(Record2006& record, const QString& folder, bool pack, int den)
{
    record.Init();
    if (pack && !record.Read(folder))
        return false;
    auto& activities = record.As<ACTIVITY_2006>();
    Record2006 denRecord(File2006::DenActiv);
    const bool withDen = InCount(den, Dens2006);
    // Failing here leaves the pack's activities in the record, unsorted and without the den's.
    if (withDen && !denRecord.Read(folder, den))
        return false;
    const auto& denActivities = denRecord.As<DEN_ACTIV_2006>();
    const int first = pack ? PackActivities2006 + 1 : 1;
    if (withDen) {
        CopyDenIntoPack(denActivities.columns, activities.columns, PackActivities2006, EachColumn);
        // A den's order already holds the numbers 500 to 599, so it needs no offset, unlike the
        // columns.
        std::copy_n(denActivities.order.begin() + 1, DenActivities2006, activities.order.begin() + first);
        activities.count = (pack ? activities.count : 0) + denActivities.count;
    }
    // The sort covers all 600 positions, which moves a den's dated entries up from 501 and beyond
    // to join the pack's. A den read alone keeps the order of its file.
    if (pack)
        SortActivities(activities);
    return true;
}

bool WriteActivities2006(Record2006& record, const QString& folder, int den)
{
    return WriteActivitiesApart<ACTIVITY_2006, DEN_ACTIV_2006>(record, folder, den, PackActivities2006, EachColumn);
}

bool ScoutAttended2006(const Record2006& attendance, int scout, int* attended, int* expected)
{
    // A scout outside 0 to 249 makes at() throw. A 0 adds to expected only, -42 to neither
    // counter, any other value to both.
    const int value = attendance.As<ATTEND_2006>().scouts.at(std::size_t(scout));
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
    const auto& index = scoutIndex.As<SCOUT_INDEX_2006>();
    const int count = std::clamp(index.count, 0, Scouts2006);
    for (int position = 1; position <= count; ++position) {
        const int scout = index.order[position];
        if (!InCount(scout, Scouts2006))
            continue;
        // For the whole pack (-1) the unit record is not consulted. A scout without a den has 30
        // here and matches no den from 0 to 29.
        if (den == -1 || unit.As<UNIT_INFO_2006>().scoutDen[scout] == den) {
            ++expected;
            ScoutAttended2006(attendance, scout, &attended);
        }
    }
    return GetPercent(attended, expected, true, true);
}

int FindAccessEntry2006(const Record2006& access, const QString& encoded)
{
    const auto& passwords = access.As<DB_ACCESS_2006>().passwords;
    // A new record's passwords are all empty, so an empty text has to be kept from matching entry
    // 0. Of equal passwords the lowest entry wins.
    for (int entry = 0; !encoded.isEmpty() && entry < AccessEntries2006; ++entry) {
        if (passwords[entry] == encoded)
            return entry;
    }
    return -1;
}

bool IsDenRestricted2006(const Record2006& access, int entry)
{
    // The range check comes first because a failed search hands in -1, which must not index the
    // array; the answer is then false.
    return InCount(entry, AccessEntries2006) && access.As<DB_ACCESS_2006>().dens[entry] != -1;
}

bool IsDenRestricted2006(const Record2006& access, const Preferences2006& preferences)
{
    return IsDenRestricted2006(access, FindAccessEntry2006(access, preferences.accessPassword));
}
