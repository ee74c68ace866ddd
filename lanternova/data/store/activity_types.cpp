/*
 * Hands out the activity types of UserList as an array by slot, and stores the edited array again.
 * When types are renamed, the activity lists of the pack and the accessible dens are rewritten
 * first, one after the other through the global Activity, and UserList last. If a step fails,
 * Renaming writes the former types back into the lists that it had changed, and WriteTypes
 * restores UserList in memory.
 */
#include "lanternova/data/store/activity_types.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/borrowed_activities.h"

#include <QScopedValueRollback>

namespace {

// Renames in one list after the other, and remembers enough to take it back.
class Renaming {
public:
    bool Apply(const TypeRenames& renames)
    {
        std::vector<int> dens = DefinedDens();
        dens.insert(dens.begin(), WholePack);
        // The number of lists removed for lack of access becomes the flag: one or more sets
        // skippedDen, and the user is told after a successful save.
        skippedDen = std::erase_if(dens, [](int den) { return !CheckDenAccess(den, false); }) > 0;
        return std::ranges::all_of(dens, [&](int den) { return ApplyTo(den, renames); });
    }

    void Undo() const
    {
        // The failure has barred all files, but these were sound a moment ago.
        const QScopedValueRollback unbarred(DataFilesDamaged, false);
        for (const auto& [den, types] : before) {
            // Activity holds only one list at a time, so each is read again before its types are
            // put back.
            if (Activity.ReadOwn(den)) {
                Activity.type = types;
                Activity.Write();
            }
        }
    }

    BorrowedActivities borrowed{BorrowedActivities::Work::Changes}; // given back as the renaming ends
    bool skippedDen = false;

private:
    bool ApplyTo(int den, const TypeRenames& renames)
    {
        if (!Activity.ReadOwn(den))
            return false;
        const auto types = Activity.type;
        // Each name is looked up once, in the copy taken before the loop. With Hike to Camp and
        // Camp to Hike, an activity of type Hike becomes Camp and is not turned back. A name
        // without a rename stands for itself.
        for (const int number : Activity.Records())
            Activity.type[number] = renames.value(types[number], types[number]);
        if (Activity.type == types)
            return true;
        if (!Activity.Write())
            return false;
        // Entered only after the write has succeeded, so Undo deals with just the lists whose new
        // types were stored. An unchanged list is neither written nor entered.
        before.emplace_back(den, types);
        return true;
    }

    std::vector<std::pair<int, decltype(ACTIVITY::type)>> before;
};

bool WriteTypes(const ActivityTypes& types, const TypeRenames& renames)
{
    const auto before = std::make_unique<USER_LIST>(UserList);
    const auto& oldNames = before->activityTypeNames;
    // Removals go by name, so they come before any slot takes a name that another has given up.
    for (int slot = 0; slot < MaxActivityTypes; ++slot) {
        // A slot that goes from Hike to Camp without a rename loses Hike here; a renamed type is
        // kept for the next loop.
        if (!oldNames[slot].IsEmpty() && oldNames[slot] != types[slot].name && !renames.contains(oldNames[slot]))
            UserList.DeleteActivityType(oldNames[slot]);
    }
    // Must precede SetActivityType, which is given the new names.
    for (auto& name : UserList.activityTypeNames)
        name = renames.value(name, name);
    for (const ActivityType& type : types)
        UserList.SetActivityType(type.name, type.unit, type.color, type.minimumPercent);
    if (UserList.Write())
        return true;
    UserList = *before;
    return false;
}

} // namespace

ActivityTypes DefinedActivityTypes()
{
    ActivityTypes types;
    for (int slot = 0; slot < MaxActivityTypes; ++slot) {
        types[slot] = {UserList.activityTypeNames[slot], UserList.activityTypeUnits[slot],
                       UserList.activityTypeColors[slot], UserList.activityTypeMinimumPercents[slot]};
    }
    return types;
}

bool SaveActivityTypes(const ActivityTypes& types, const TypeRenames& renames)
{
    if (renames.isEmpty())
        return WriteTypes(types, renames);

    const WaitCursor wait;
    Renaming renaming;
    // UserList is written only once every list has followed, so a failure among the lists leaves
    // it untouched.
    const bool saved = renaming.Apply(renames) && WriteTypes(types, renames);
    if (!saved) {
        renaming.Undo();
    } else if (renaming.skippedDen) {
        Message("One or more of your dens are currently downloaded.\n\nYou will need to manually update the changes "
                "to activity types in these dens after your next upload.");
    }
    // Comes after Undo, which still works through Activity.
    renaming.borrowed.GiveBack();
    return saved;
}
