/*
 * Builds the activity type and den lists, pairing each shown name with its slot or den number. The
 * den lists all start from OwnDenChoices, which gives a restricted user a single entry; the other
 * two then add the pack or drop dens.
 */
#include "lanternova/common/activity_choices.h"

#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/gates.h"

Entries ActivityTypeChoices()
{
    Entries types;
    for (int slot = 0; slot < MaxActivityTypes; ++slot) {
        if (!UserList.activityTypeNames[slot].IsEmpty())
            types.push_back({UserList.activityTypeNames[slot], slot});
    }
    return types.Sorted();
}

Entries ActivityTypeFilterChoices(const QString& all)
{
    Entries types = ActivityTypeChoices();
    // Added after the sorting, so that it stays on top whatever its text.
    types.insert(types.begin(), {all, AllActivityTypes});
    return types;
}

Entries PackAndDenChoices()
{
    Entries choices = OwnDenChoices();
    // Without a restriction, OwnDenChoices already begins with the pack.
    if (DBAccess.IsDenRestricted())
        choices.insert(choices.begin(), {DenDisplayName(WholePack), WholePack});
    return choices;
}

Entries OwnDenChoices(const QString& first)
{
    if (DBAccess.IsDenRestricted())
        return {Entry{DBAccess.CurrentDenName(), DBAccess.CurrentDen()}};
    Entries choices{Entry{first, WholePack}};
    for (const int den : DefinedDens())
        choices.push_back({DenDisplayName(den), den});
    return choices;
}

Entries UpdatableDenChoices()
{
    Entries choices = OwnDenChoices();
    const auto refused = [](const Entry& den) { return !CheckDenAccess(den.data, false); };
    // The first entry is kept unchecked, so the list is never empty; for a restricted user it is
    // their own den.
    choices.erase(std::remove_if(choices.begin() + 1, choices.end(), refused), choices.end());
    return choices;
}
