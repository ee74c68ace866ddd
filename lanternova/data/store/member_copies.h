#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/entries.h"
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

// The scouts or the adults of another set, by their record numbers there.
std::optional<Entries> MembersOfSet(MemberKind kind, DataSet set);
// Moves one of them into the active set, without den, sales or family links, and makes him the current one.
bool TakeBackMember(MemberKind kind, DataSet source, int number);
