#pragma once

#include "lanternova/exchange/delimited/delimited_import.h"

enum class AwardUpdate {
    Done,
    Skipped, // the line names nobody
    Stopped, // there is no room for more
    Failed,  // a record could not be read or written; the user has been told
};

// For the areas that replace a list of a member found by name: the four name columns, then the values. The list is
// cleared and filled from the line, and written back. Each date is read in the order that the file shows for its
// column; one that cannot be read, or could be read either way, is named in the line's notes with what it dates.
AwardUpdate UpdateMemberList(ImportArea area, const QStringList& fields, const FileDateOrders& orders, FieldLine& line);

// The member of the index whose names match: last and first name without regard to case, then the best of the
// initial and suffix. NoRecord when there is none.
int FindScoutByName(const QString& last, const QString& first, const QString& initial, const QString& suffix);
int FindAdultByName(const QString& last, const QString& first, const QString& initial, const QString& suffix);
