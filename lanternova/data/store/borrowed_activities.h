#pragma once

#include "lanternova/data/records/activity.h"

// There is one activity list in memory, and it is written to whichever file it was read from. Work that reads other
// lists into it holds one of these, so that the dialog beneath finds its own list and current activity again:
//     const BorrowedActivities borrowed;
//     for (const int den : DefinedDens())
//         Activity.ReadOwn(den) ...
// The list is read anew from its file, since the work may have changed that too.
class BorrowedActivities {
public:
    BorrowedActivities() = default;
    ~BorrowedActivities();
    Q_DISABLE_COPY_MOVE(BorrowedActivities)

private:
    const bool withPack = LoadedPackActivities;
    const int den = LoadedActivityDen;
    const int number = Activity.CurrentRecord();
};
