#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "lanternova/data/store/members.h"

#include <optional>

// Only the active set has attendance records. Elsewhere a scout's or an adult's marks are kept in a text file of his
// own, with a line for each pack activity that he attended: number, date, type, amount and mark, between tabs.

QString AttendanceFile(MemberKind kind, int number, DataSet set);

// These work on the active set. The user has been told of a failure.

// The content of a member's file in the target set.
std::optional<QByteArray> AttendanceLines(MemberKind kind, int number, DataSet target);
// Gives him the marks of those lines whose activity is still there, under the same number, date and type.
bool RestoreAttendance(MemberKind kind, int number, const QByteArray& lines);
