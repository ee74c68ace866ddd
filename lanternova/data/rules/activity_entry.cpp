/*
 * Copies one activity between the parallel arrays of Activity and a single ActivityEntry.
 */
#include "lanternova/data/rules/activity_entry.h"

ActivityEntry EntryOfActivity(int number)
{
    return {.type = Activity.type[number],
            .date = Activity.date[number],
            .startTime = Activity.startTime[number],
            .endTime = Activity.endTime[number],
            .location = Activity.location[number],
            .remarks = Activity.remarks[number],
            .amount = Activity.amount[number],
            .onCalendar = Activity.onCalendar[number] != 0};
}

bool InsertActivity(const ActivityEntry& entry)
{
    const int position = Activity.Add(entry.date, entry.startTime, entry.type);
    // 0 means that nothing was added, so current stays as it was.
    if (position == 0)
        return false;
    Activity.current = position;
    // The arrays go by record number, not by list position, so the number is fetched once current
    // points at the new activity.
    const int number = Activity.CurrentRecord();
    Activity.endTime[number] = entry.endTime;
    Activity.location[number] = entry.location;
    Activity.remarks[number] = entry.remarks;
    Activity.amount[number] = entry.amount;
    Activity.onCalendar[number] = entry.onCalendar;
    return true;
}
