/*
 * Ends a loan of the activity list, either by copying the lent list back or by reading it anew.
 */
#include "lanternova/data/store/borrowed_activities.h"

#include "kvl/foundation/files/data_file.h"

BorrowedActivities::~BorrowedActivities()
{
    if (givenBack)
        return;
    Activity = *lent;
    LoadedPackActivities = withPack;
    LoadedActivityDen = den;
    if (work == Work::Changes && !RepairDataFiles)
        DataFilesDamaged = true;
}

void BorrowedActivities::GiveBack()
{
    // Set first, so that the destructor does not put the old copy over what is read here.
    givenBack = true;
    Activity.Read(withPack, den);
    Activity.current = std::max(Activity.Find(number), 1);
}
