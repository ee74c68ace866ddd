#include "lanternova/data/store/borrowed_activities.h"

BorrowedActivities::~BorrowedActivities()
{
    Activity.Read(withPack, den);
    Activity.current = std::max(Activity.Find(number), 1);
}
