#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/entries.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/store/members.h"

#include <optional>

// Scouts and adults travel between the active set and an archive or the transfer set, with household, advancement,
// photo and pack attendance. The active set must be open, and stays so. A copy enters its index only when all of it
// is on the disk. The user has been told of a failure.

// What goes into an adult's prior service and leadership history.
struct Departure {
    QString date;
    QString unitNumber;
    QString councilNumber;
};

// These copy what is stored, and change nothing in the active set.
bool CopyScoutToFileSet(DataSet target, int scout);
bool CopyAdultToFileSet(DataSet target, int adult, const Departure& departure);
bool CopyMemberToFileSet(MemberKind kind, DataSet target, int number, const Departure& departure);

// A new member from outside, in the active set: his records first, then his name in the index. A scout gets a
// household of his own from the one given, with no family links, and no den; neither has attendance marks or a
// photo. Gives his record number, or NoRecord when the user has been told why not. A brother joins the stored
// household given as joining, and the household passed is not used.
int AdmitNewScout(const SCOUT_DATA& scout, const PARENT_DATA& household, bool askOnDuplicate = false,
                  int joining = NoRecord);
int AdmitNewAdult(const ADULT_DATA& adult, bool askOnDuplicate = false);

// The scouts or the adults of another set, by their record numbers there.
std::optional<Entries> MembersOfSet(MemberKind kind, DataSet set);
// Moves one of them into the active set, without den, sales or family links, and makes him the current one.
bool TakeBackMember(MemberKind kind, DataSet source, int number);
