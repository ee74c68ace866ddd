/*
 * Keeps the activity lists of the pack and its dens, and the attendance at each activity. An
 * ACTIVITY holds the pack's activities, one den's or both, with the den's slots placed after the
 * pack's numbers and an order array that sorts them. Reading records in LoadedActivityDen and
 * LoadedPackActivities what was loaded, and Write, Add and JoinDen go by these. All ACTIVITY
 * objects share the two, so reading a second list before writing the first changes where the first
 * one goes.
 */
#include "lanternova/data/records/activity.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/statistics.h"
#include "kvl/foundation/text/text_lists.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"

namespace {

QString SortKey(const QString& date, const QString& start, const QString& type)
{
    // The time needs its 24-hour form because keys are compared as text, where "10:00 AM" would
    // come before "9:00 AM".
    return date + GetMilitaryTime(start) + type;
}

RecordPlace DenPlace(int den, const QString& folder)
{
    RecordPlace place = PlaceOf(RecordFile::DenActiv, 0, folder);
    place.name = DenFileName(den);
    return place;
}

QString KeyOf(const ACTIVITY& list, int number)
{
    // An undated or out-of-range number gets an empty key.
    const bool dated = InRange(number, list.date) && !list.date[number].IsEmpty();
    return dated ? SortKey(list.date[number], list.startTime[number], list.type[number]) : QString();
}

// Joins the den's order to the pack's: the activities by date, time and type, and then the free numbers. The pack's
// keys are given, as a walk over the dens computes them once.
void MergeOrders(ACTIVITY& list, const DEN_ACTIV& den, const std::vector<QString>& packKeys)
{
    // Position 0 of the order is not used; the list starts at 1.
    const auto positions = std::span(list.order).subspan(1);
    const auto firstFree = positions.begin() + list.Records().size();
    const auto denPart = positions.begin() + MaxPackActivities;
    std::copy(den.order.begin() + 1, den.order.end(), denPart);
    // With 3 pack and 2 den activities, the den's two move from positions 501 and 502 to 4 and 5.
    // The pack's free numbers shift to 6 to 502, and the den's free ones stay at 503 to 600.
    std::rotate(firstFree, denPart, denPart + den.Records().size());
    list.count = list.Records().size() + den.Records().size();

    std::vector<QString> keys;
    // The count is already the joint one, so this walks both parts. Den numbers, and pack numbers
    // without a given key, have theirs computed here.
    for (const int number : list.Records())
        keys.push_back(number < FirstDenActivity && InRange(number, packKeys) ? packKeys[number] : KeyOf(list, number));
    SortTogether(StringAscendingCompact, keys, positions);
}

bool Attended(int value, int* attended, int* expected)
{
    const bool present = MemberAttended(value);
    if (attended && present)
        ++*attended;
    // Someone not counted is not expected either, so he does not lower a percentage built from
    // these counters.
    if (expected && value != ATTEND::NotCounted)
        ++*expected;
    return present;
}

} // namespace

bool ACTIVITY::Read(bool withPack, int den, const QString& folder)
{
    const bool withDen = den >= 0 && den < MaxDens;
    // Set before anything is read, so they describe the request even when the read fails. A den
    // out of range counts as none.
    LoadedActivityDen = withDen ? den : WholePack;
    LoadedPackActivities = withPack;
    Init();
    if (withPack && !ReadAt(PlaceOf(RecordFile::Activity, 0, folder)))
        return false;
    return !withDen || JoinDen(den, withPack ? PackKeys() : std::vector<QString>{}, folder);
}

bool ACTIVITY::ReadBeside(const ACTIVITY& pack, const std::vector<QString>& packKeys, int den, const QString& folder)
{
    *this = pack;
    // The given list must hold the pack's activities alone, and the keys must be its own PackKeys.
    // Joining overwrites the slots from 500 on and the order positions from 501 on.
    LoadedActivityDen = den;
    LoadedPackActivities = true;
    return JoinDen(den, packKeys, folder);
}

std::vector<QString> ACTIVITY::PackKeys() const
{
    // Indexed by activity number, not by position; free numbers keep an empty key.
    std::vector<QString> keys(FirstDenActivity);
    for (const int number : Records()) {
        if (number < FirstDenActivity)
            keys[number] = KeyOf(*this, number);
    }
    return keys;
}

bool ACTIVITY::JoinDen(int den, const std::vector<QString>& packKeys, const QString& folder)
{
    DEN_ACTIV stored;
    if (!stored.Read(den, folder))
        return false;
    // Free slots are copied as well, so nothing of a den read earlier remains.
    for (int slot = 0; slot < MaxDenActivities; ++slot)
        CopyActivity(stored, slot, *this, FirstDenActivity + slot);
    if (LoadedPackActivities) {
        MergeOrders(*this, stored, packKeys);
    } else {
        // The den's order already holds numbers from 500 up, so it goes to the front unchanged and
        // the remaining positions become zero.
        order = {};
        std::ranges::copy(stored.order, order.begin());
        count = stored.count;
    }
    return true;
}

bool ACTIVITY::Write(const QString& folder)
{
    // The order of a merged list belongs in neither file.
    if (LoadedPackActivities == (LoadedActivityDen != WholePack))
        return false;
    DEN_ACTIV stored;
    if (LoadedPackActivities) {
        // The record is still blank here, so this empties the den slots and keeps den activities
        // out of the pack's file.
        for (int slot = 0; slot < MaxDenActivities; ++slot)
            CopyActivity(stored, slot, *this, FirstDenActivity + slot);
        std::fill(order.begin() + 1 + MaxPackActivities, order.end(), 0);
        return WriteAt(PlaceOf(RecordFile::Activity, 0, folder));
    }
    for (int slot = 0; slot < MaxDenActivities; ++slot)
        CopyActivity(*this, FirstDenActivity + slot, stored, slot);
    std::copy_n(order.begin(), stored.order.size(), stored.order.begin());
    stored.count = count;
    return stored.Write(LoadedActivityDen, folder);
}

int ACTIVITY::Add(const QString& day, const QString& start, const QString& typeName, bool denActivity)
{
    // A den's list takes 100 activities, the pack's 500: with the den limit, a count of 99 still
    // passes and 100 is refused.
    const bool denLimit = denActivity || LoadedActivityDen != WholePack || DBAccess.IsDenRestricted();
    if (count >= (denLimit ? MaxDenActivities : MaxPackActivities)) {
        Message("The maximum number of activities has already been reached.");
        return 0;
    }
    const auto keyOf = [this](int number) { return SortKey(date[number], startTime[number], type[number]); };
    // The place is searched before a number is taken, so the new activity goes straight to its
    // sorted position and the list needs no sorting.
    const int position = Search(SortKey(day, start, typeName), keyOf).position;
    const int number = TakeNumber(position);
    date[number] = day;
    startTime[number] = start;
    type[number] = typeName;
    return position;
}

int ACTIVITY::Delete(int position, bool clearPercent)
{
    const int number = FreeNumber(position);
    if (!InRange(number, type))
        return number;
    const int percent = attendancePercent[number];
    // Copying a slot of a blank den list clears every column, the percentage too, which is why
    // that was saved first.
    CopyActivity(DEN_ACTIV(), 0, *this, number);
    if (!clearPercent)
        attendancePercent[number] = percent;
    return number;
}

QString ACTIVITY::TimeRange(int number) const
{
    // An end without a start gives an empty text. "7:00 PM" and "8:30 PM" become "7:00p-8:30p".
    if (startTime[number].IsEmpty() || endTime[number].IsEmpty())
        return startTime[number];
    return Format("%s-%s", startTime[number], endTime[number]).replace(" AM", "a").replace(" PM", "p");
}

int ACTIVITY::DayCount(int number) const
{
    return ComputeActivityLength(amount[number], UserList.ActivityTypeUnit(type[number]));
}

bool ACTIVITY::CheckLinks()
{
    // Meant for the pack's list alone: a merged one would lose whatever stands past position 500.
    std::fill(order.begin() + 1 + MaxPackActivities, order.end(), 0);
    return CheckOrder(MaxPackActivities);
}

bool DEN_ACTIV::Read(int den, const QString& folder)
{
    return ReadAt(DenPlace(den, folder));
}

bool DEN_ACTIV::Write(int den, const QString& folder) const
{
    return WriteAt(DenPlace(den, folder));
}

bool DEN_ACTIV::Create(int den, const QString& folder)
{
    return CreateAt(DenPlace(den, folder));
}

bool ATTEND::Create(const QString& folder)
{
    const ATTEND nobody;
    // The blank record has zero for everyone, which is Absent.
    return CreateRecords(PlaceOf(RecordFile::Attend, 0, folder), BytesOf(nobody), MaxActivities);
}

bool ATTEND::ScoutAttended(int scout, int* attended, int* expected) const
{
    // A number out of range counts as not attended and leaves both counters alone.
    return InRange(scout, scouts) && Attended(scouts[scout], attended, expected);
}

bool ATTEND::AdultAttended(int adult, int* attended, int* expected) const
{
    return InRange(adult, adults) && Attended(adults[adult], attended, expected);
}

int ATTEND::ScoutAttendancePercent(int den) const
{
    int attended = 0;
    int expected = 0;
    for (const int scout : ScoutIndex.Records()) {
        if (den == WholePack || den == UnitInfo.DenOf(scout)) {
            ++expected;
            // Only the attended counter is passed, as the line above counts every scout of the
            // den. With 10 scouts, 6 present and 2 not counted, the share is 6 of 10, not 6 of 8.
            ScoutAttended(scout, &attended);
        }
    }
    return GetPercent(attended, expected, true, true);
}
