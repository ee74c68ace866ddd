/*
 * Moves the program's global records from one data set to another, and saves them. A switch writes
 * the open set, copies the state that OpenState ties together, reads the new set into the same
 * globals, and puts the copy back if a read fails.
 */
#include "lanternova/data/store/open_set.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/scramble.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"

#include <tuple>

namespace {

constexpr int UnitNumberRepeat = 5;

// Everything that a switch changes.
auto OpenState()
{
    // These are references, so the list serves both to copy the state and to restore it. Whatever
    // Open changes must be in it, or a failed switch would leave a mixture of two sets.
    return std::tie(FileSet, ScoutIndex, ParentIndex, AdultIndex, POCIndex, POCData, Activity, LoadedActivityDen,
                    LoadedPackActivities, Attend, RecharterInfo, UnitInfo);
}

bool WriteIndexesAndUnit()
{
    // Stops at the first failure, unlike SaveDatabase, because the switch is then given up anyway.
    return ScoutIndex.Write() && ParentIndex.Write() && AdultIndex.Write() && POCIndex.Write() && UnitInfo.Write() &&
           RecharterInfo.Write();
}

bool Open(DataSet set)
{
    FileSet = set;
    if (set != DataSet::Active) {
        POCIndex.Init();
        POCData.Init();
        Attend.Init();
        RecharterInfo.Init();
        // The record numbers of another set are other scouts.
        UnitInfo.scoutDen.fill(UnassignedDen);
    }
    return ScoutIndex.Read() && ParentIndex.Read() && AdultIndex.Read() && POCIndex.Read() && Activity.Read() &&
           RecharterInfo.Read() && UnitInfo.Read();
}

} // namespace

bool SwitchFileSet(DataSet set)
{
    if (set == FileSet)
        return true;
    if (DataFilesDamaged || !CheckVersion(FileDir[set], set))
        return false;
    const WaitCursor wait;
    // The old set is saved before any global changes, so a failure here needs nothing restored.
    if (!ReadOnlyWebdenCopy() && (!WriteIndexesAndUnit() || !UserList.Write()))
        return false;
    // The tuple holds values, not references; otherwise Open would overwrite the copy too.
    const auto before = std::apply([](const auto&... state) { return std::tuple(state...); }, OpenState());
    if (Open(set))
        return true;
    OpenState() = before;
    if (set == DataSet::Archive)
        UnloadedArchive = FileDir[set];
    return false;
}

bool SaveDatabase()
{
    if (DataFilesDamaged)
        return false;
    // Derived anew from the unit number without its spaces, so "12 34" is encoded as "1234". It
    // must precede the writing of UnitInfo below, and is empty when the encoding fails.
    UnitInfo.encodedUnitNumber =
        EncodeName(UnitInfo.unitNumber.Text().remove(' '), EncodeString, UnitNumberRepeat).value_or(QString());
    // The preferences are this computer's own, not the site's.
    if (ReadOnlyWebdenCopy())
        return Preferences.Write();
    // Each is tried even after one that failed, so that all that has room is saved.
    const bool written[] = {Preferences.Write(), ScoutIndex.Write(), ParentIndex.Write(),   AdultIndex.Write(),
                            POCIndex.Write(),    UnitInfo.Write(),   RecharterInfo.Write(), DBAccess.Write(),
                            TourPermit.Write(),  UserList.Write()};
    return std::ranges::all_of(written, std::identity());
}
