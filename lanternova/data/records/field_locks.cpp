#include "lanternova/data/records/field_locks.h"

#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

#include <optional>
#include <set>

namespace {

std::optional<std::set<ProtectedField>> locked; // nothing until the user is known
std::set<ProtectedField> forced;

} // namespace

void LoadProtectedFieldLocks()
{
    const int entry = DBAccess.CurrentEntry();
    locked.emplace();
    for (const ProtectedField field : ProtectedFields) {
        if (entry == NoRecord || !DBAccess.Allow(field)[entry])
            locked->insert(field);
    }
    ApplyFieldLocks(UnitInfo);
    ApplyForcedHides(Preferences);
}

void UndoForcedFieldHides()
{
    for (const ProtectedField field : std::exchange(forced, {}))
        Preferences.hide[field] = 0;
}

void ForgetFieldLocks()
{
    UndoForcedFieldHides();
    locked.reset();
}

void ApplyFieldLocks(UNIT_INFO& unit)
{
    if (!locked)
        return;
    for (const ProtectedField field : ProtectedFields)
        unit.Lock(field) = locked->contains(field);
}

void ApplyForcedHides(PREFERENCES& preferences)
{
    if (!locked)
        return;
    for (const ProtectedField field : *locked) {
        if (!std::exchange(preferences.hide[field], 1) && &preferences == &Preferences)
            forced.insert(field);
    }
}
