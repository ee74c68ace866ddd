#pragma once

#include "lanternova/data/records/activity.h"

// What a leader enters about one activity.
struct ActivityEntry {
    FixedText<10> type;
    DateText date;
    FixedText<10> startTime;
    FixedText<10> endTime;
    FixedText<30> location;
    FixedText<50> remarks;
    int amount = 0; // tenths
    bool onCalendar = true;
};

// By activity number, from the list in memory.
ActivityEntry EntryOfActivity(int number);
// Adds to the list in memory and makes it the current activity. False, with a message, when the list is full.
bool InsertActivity(const ActivityEntry& entry);
