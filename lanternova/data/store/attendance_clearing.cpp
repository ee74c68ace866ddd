/*
 * Sets attendance marks to Absent: one member's over a range of activity numbers, or those of a
 * den's scouts in a single activity's record. The first goes through a local record, the second
 * through the global Attend.
 */
#include "lanternova/data/store/attendance_clearing.h"

#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"

namespace {

// Every record number, in use or not: a deleted activity's record is handed out again too.
bool ClearMarks(int firstActivity, int endActivity, auto markOf)
{
    ATTEND attend;
    // Outside the active set the loop never starts and the result is true.
    for (int activity = firstActivity; activity < endActivity && FileSet == DataSet::Active; ++activity) {
        if (!attend.Read(activity))
            return false;
        // The exchange yields the old mark, so a record where the member was already absent is not
        // written.
        if (std::exchange(markOf(attend), ATTEND::Absent) != ATTEND::Absent && !attend.Write(activity))
            return false;
    }
    return true;
}

} // namespace

bool ClearScoutAttendance(int scout, bool alsoPackActivities)
{
    return ClearMarks(
        alsoPackActivities ? 0 : FirstDenActivity,
        MaxActivities, [scout](ATTEND & attend) -> auto& { return attend.scouts[scout]; });
}

bool ClearAdultAttendance(int adult)
{
    return ClearMarks(
        0, MaxActivities, [adult](ATTEND & attend) -> auto& { return attend.adults[adult]; });
}

bool ClearActivityAttendance(int activity, int den)
{
    // For the pack this blank record replaces the stored one unread, adults included; for a den
    // the read fills it again.
    Attend.Init();
    if (den != WholePack && !Attend.Read(activity))
        return false;
    for (const int scout : ScoutIndex.Records()) {
        if (UnitInfo.DenOf(scout) == den)
            Attend.scouts[scout] = ATTEND::Absent;
    }
    return Attend.Write(activity);
}
