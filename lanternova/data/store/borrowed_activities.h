#pragma once

#include "lanternova/data/records/activity.h"

#include <memory>
#include <type_traits>

// There is one activity list in memory, and it is written to whichever file it was read from. Work that reads other
// lists into it borrows the list, so that the dialog beneath finds its own list and current activity again:
//     const BorrowedActivities borrowed;
//     for (const int den : DefinedDens())
//         Activity.ReadOwn(den) ...
// As it goes, the list is put back as it was lent, without a word. Work that may change the lists' files borrows it
// through WithBorrowedActivities instead, which reads the list anew from its file as the work ends.
class BorrowedActivities {
public:
    enum class Work { Reads, Changes };
    explicit BorrowedActivities(Work work = Work::Reads) : work(work) {}
    // Unless GiveBack has, puts back the list as it was lent. After work that changes the files, as when an exception
    // ends it, the file may no longer be that list: the database is marked damaged, and the list is never written.
    ~BorrowedActivities();
    Q_DISABLE_COPY_MOVE(BorrowedActivities)

    // Reads the list again from its file, and tells the user when it cannot.
    void GiveBack();

private:
    const Work work;
    const bool withPack = LoadedPackActivities;
    const int den = LoadedActivityDen;
    const int number = Activity.CurrentRecord();
    const std::unique_ptr<const ACTIVITY> lent = std::make_unique<ACTIVITY>(Activity);
    bool givenBack = false;
};

// Runs work that may change the lists' files with the list borrowed, and reads the list again as the work ends, at
// whichever of its returns.
template <class Work>
std::invoke_result_t<Work&> WithBorrowedActivities(Work&& work)
{
    BorrowedActivities borrowed(BorrowedActivities::Work::Changes);
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
        work();
        borrowed.GiveBack();
    } else {
        auto result = work();
        borrowed.GiveBack();
        return result;
    }
}
