#pragma once

#include "convertln/edition_ts/records.h"

template <int Slots>
struct ActivityRecordTS;
using ACTIVITY_TS = ActivityRecordTS<ActivitySlotsTS>;

// What edition TS did with its records beyond reading and writing them: the sorted lists of its indexes and
// activities, a household's scouts, and the lists a pack extends. None of these touches a file; a full list is
// told by the result and leaves the record as it was.

// Into a scout, adult or point-of-contact index, in name order: the position it now holds, or 0 when the index is
// full or the user refused a duplicate. Record number -1 takes the next free one.
int AddToIndexTS(RecordTS& index, const QString& last, const QString& nickname, bool askDuplicates, int number = -1);
// The slot at the activities' current position; -1 when that is no slot.
int CurrentNumberTS(const ACTIVITY_TS& activities);

// A new activity in date and type order: its position, or 0 when the pack's list is full (the files written are a
// pack's: a den's own set is refused before it converts). The caller stores its fields under the number now at that
// position.
int AddActivityTS(RecordTS& activities, const QString& date, const QString& type);
// The pack's activities when asked, with a den's (0 to 23) in slots 200 to 299.
bool ReadActivitiesTS(RecordTS& activities, const QString& folder, bool pack, int den);
// The pack's (den -1) without any den's, or a den's into its own file.
bool WriteActivitiesTS(RecordTS& activities, const QString& folder, int den);

// True when listed, also when it already was; false when the household's ten are full.
bool AddScoutToHouseholdTS(RecordTS& household, int scout);

// Into an old-layout advancement record, in name order. False when its last slot is taken.
bool AddSpecialAwardTS(RecordTS& advancement, const QString& name, const QString& date);

// The type's slot by exact name; -1 for none.
int FindActivityTypeTS(const RecordTS& list, const QString& name);
// The slot it went into; -1 when another has the name, whatever its case, or all are taken.
int AddActivityTypeTS(RecordTS& list, const QString& name, const QString& unit);
// The number of the position of that title, found without regard to case or added from 41 on; 0 when full.
int AddPositionTS(RecordTS& list, const QString& title, bool showMessages);
