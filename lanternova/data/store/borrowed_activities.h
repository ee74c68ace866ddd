#pragma once

#include "lanternova/data/records/activity.h"

#include <memory>
#include <type_traits>

// There is one activity list in memory, and it is written to whichever file it was read from. Work that reads other
// lists into it borrows the list, so that the dialog beneath finds its own list and current activity again:
//     return WithBorrowedActivities([&] {
//         for (const int den : DefinedDens())
//             Activity.ReadOwn(den) ...
//     });
// The list is read anew from its file as the work ends, since the work may have changed that too.
class BorrowedActivities {
public:
    BorrowedActivities() = default;
    // Puts back the list as it was lent when GiveBack has not, as when an exception ends the work. Nobody is told:
    // the file may have changed meanwhile, so the database is marked damaged, and the list is never written over it.
    ~BorrowedActivities();
    Q_DISABLE_COPY_MOVE(BorrowedActivities)

    // Reads the list again, and tells the user when it cannot.
    void GiveBack();

private:
    const bool withPack = LoadedPackActivities;
    const int den = LoadedActivityDen;
    const int number = Activity.CurrentRecord();
    const std::unique_ptr<const ACTIVITY> lent = std::make_unique<ACTIVITY>(Activity);
    bool givenBack = false;
};

// Runs the work with the list borrowed, and gives the list back as the work ends, at whichever of its returns.
template <class Work>
std::invoke_result_t<Work&> WithBorrowedActivities(Work&& work)
{
    BorrowedActivities borrowed;
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
        work();
        borrowed.GiveBack();
    } else {
        auto result = work();
        borrowed.GiveBack();
        return result;
    }
}
