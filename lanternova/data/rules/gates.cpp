/*
 * Decides from the open data set, the user's rights, his den and the record counts whether an
 * action may go on. Most refusals pass through Refuse, which shows the reason and returns false,
 * so that a check can explain itself and fail in one expression. The save gates build on each
 * other: rights first, then the den, and the question to the user last.
 */
#include "lanternova/data/rules/gates.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

namespace {

bool Refuse(const QString& text, const QString& title = "Info", bool tell = true)
{
    if (tell)
        Message(text, title);
    return false;
}

bool MayUpdate(bool tell)
{
    return DBAccess.CanUpdate() ||
           Refuse("You do not have authorization to update this area of the program. Changes will be discarded.",
                  "System Locked", tell);
}

bool OutsideOwnDen(int den)
{
    return DBAccess.IsDenRestricted() && den != DBAccess.CurrentDen();
}

// The message flag only silences the text; the result is the same either way.
bool Reached(int count, int limit, const char* name, bool message)
{
    if (count >= limit && message)
        Message(Format("The maximum number of %s has been reached.", name));
    return count >= limit;
}

} // namespace

bool CheckOptionAvailable(Gate gate)
{
    // The conditions are single bits. PackSetUp is 2 + 4 + 8 = 14, and 14 & 4 is not zero, so it
    // includes NotForDens. Sound has no test of its own: being other than None is enough to bring
    // in the damage check.
    const auto has = [gate](Gate part) { return (int(gate) & int(part)) != 0; };
    // Damage comes first, because the later answers mean little when the files cannot be relied
    // on.
    if (gate != Gate::None && !has(Gate::EvenIfDamaged) && DataFilesDamaged) {
        FatalError();
        return false;
    }
    if (has(Gate::NotInArchive) && FileSet == DataSet::Archive)
        return Refuse("This option not available when working with Archived data.");
    if (has(Gate::NotForDens) && DBAccess.IsDenRestricted())
        return Refuse("This option not available on a den system.");
    if (has(Gate::NotReadOnly) && !DBAccess.CanUpdate())
        return Refuse("This option not available on a read-only system.");
    return true;
}

bool CheckDenAccess(int den, bool ask)
{
    if (!MayUpdate(ask))
        return false;
    // WholePack is not the den of a den leader, so pack data is refused to him by the same test
    // and only the wording differs.
    return !OutsideOwnDen(den) ||
           Refuse(den == WholePack
                      ? "Den leaders are not allowed to update pack level data. Changes will be discarded."
                      : "Den leaders may only update data associated with their specific den. Changes will be "
                        "discarded.",
                  "Den Level System", ask);
}

bool ConfirmSavePackData(bool ask)
{
    // The question comes last, so that a user without rights is not asked about changes that he
    // cannot save. Without ask, the result only says whether saving is allowed.
    return CheckDenAccess(WholePack, ask) && (!ask || SaveChanges());
}

bool ConfirmSaveScoutData(int scout, bool ask)
{
    return MayUpdate(ask) && !OutsideOwnDen(UnitInfo.DenOf(scout)) && (!ask || SaveChanges());
}

bool CheckRecordLimit(RecordKind kind, bool message)
{
    switch (kind) {
    case RecordKind::Scouts:
        return Reached(ScoutIndex.count, MaxScouts, "scouts", message);
    case RecordKind::Adults:
        return Reached(AdultIndex.count, MaxAdults, "adults", message);
    case RecordKind::POCs:
        return Reached(POCIndex.count, MaxPOCs, "POCs", message);
    // Both kinds of activity are counted by the same Activity.count but have different limits, so
    // the list in question must be the one loaded.
    case RecordKind::Activities:
        return Reached(Activity.count, MaxPackActivities, "activities", message);
    case RecordKind::DenActivities:
        return Reached(Activity.count, MaxDenActivities, "den activities", message);
    }
    // A value outside the enumeration counts as full, so nothing is added for it.
    return true;
}

// The rights are looked at without the Webden service, so that a read-only start is told that it is one.
bool CheckAddDeleteMembers(MemberChange change)
{
    if (change == MemberChange::Import) {
        if (!DBAccess.IsAdministrator() && !DBAccess.CanUpdatePackData())
            return Refuse("Members may only be imported by a Database Administrator or a satellite with full access "
                          "to all areas of the database.");
    } else if (!DBAccess.CanUpdate(true) || (change != MemberChange::Scouts && DBAccess.IsDenRestricted())) {
        // A user restricted to a den may still change scouts, but not adults or POCs, who belong
        // to no single den here.
        return Refuse("You do not have authorization to add or delete members from this area of the program.");
    }
    if (ReadOnlyWebdenCopy())
        return Refuse("Members cannot be added/deleted while in 'read-only' mode.");
    return true;
}

bool IsActiveDataSet()
{
    return FileSet == DataSet::Active;
}

bool IsDatabaseEmpty()
{
    return ScoutIndex.count == 0 && AdultIndex.count == 0 && POCIndex.count == 0 && Activity.count == 0;
}
