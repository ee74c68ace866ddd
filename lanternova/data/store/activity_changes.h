#pragma once

#include "kvl/foundation/text/date8.h"
#include "lanternova/data/rules/activity_entry.h"

#include <QStringList>

// Changes to the activities of a den or of WholePack, with their attendance. After a failure the user has been told
// and the list in memory is as it was.

// These work on the list in memory, which must be that den's.

// Of a den's activity, only the marks of its own scouts: the rest of the record belongs to other dens.
std::optional<ATTEND> ReadMarks(int number, int den);
// Both make it the current activity. Without marks the attendance stays as it is.
bool SaveNewActivity(int den, const ActivityEntry& entry, const ATTEND& marks);
bool SaveCurrentActivity(int den, const ActivityEntry& entry, const ATTEND* marks);
// Asks, and deletes the current activity. The caller decides who may.
bool DeleteActivity(int den);

// These read the den's list first, and leave it in memory.

// One activity on each date, all of them or none.
bool SaveActivitySeries(int den, ActivityEntry entry, const std::vector<CDate8>& dates);
// An empty date leaves that end of the period open. Gives how many were deleted.
std::optional<int> DeleteActivities(int den, const QStringList& types, const CDate8& from, const CDate8& to);
