#include "lanternova/data/records/db_access.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"

DB_ACCESS::PerEntry& DB_ACCESS::Allow(ProtectedField field)
{
    return *std::array{&AllowSSN,          &AllowDOB,          &AllowDriversLicense,
                       &AllowSpecialNeeds, &AllowMedicalOther, &AllowRemarks}[int(field)];
}

void DB_ACCESS::ResetAdministrator()
{
    AccessDen[Administrator] = WholePack;
    AccessReadOnly[Administrator] = 0;
    for (const ProtectedField field : ProtectedFields)
        Allow(field)[Administrator] = 1;
}

bool DB_ACCESS::SetPassword(int entry, const QString& plain)
{
    return InRange(entry, AccessPassword) && AccessPassword[entry].Set(plain);
}

QString DB_ACCESS::GetPassword(int entry) const
{
    return InRange(entry, AccessPassword) ? AccessPassword[entry].Plain() : QString();
}

int DB_ACCESS::FindEntry(const QString& encodedPassword) const
{
    for (int entry = 0; entry < Capacity && !encodedPassword.isEmpty(); ++entry) {
        if (AccessPassword[entry].encoded == encodedPassword)
            return entry;
    }
    return NoRecord;
}

int DB_ACCESS::CurrentEntry() const
{
    return FindEntry(Preferences.accessPassword.encoded);
}

bool DB_ACCESS::ValidatePassword(const QString& folder) const
{
    if (CurrentEntry() != NoRecord)
        return true;
    if (!folder.isEmpty())
        EraseFiles(folder);
    Message("Your Data Access Password does not currently match any of the passwords associated with this "
            "database.\n\nPlease enter a valid password.");
    return false;
}

bool DB_ACCESS::CanUpdate(bool ignoreWebden) const
{
    const int entry = CurrentEntry();
    if (entry == NoRecord || (!ignoreWebden && ReadOnlyWebdenCopy()))
        return false;
    return !AccessReadOnly[entry] && (entry == Administrator || FileSet != DataSet::Archive);
}

bool DB_ACCESS::CanUpdatePackData() const
{
    const int entry = CurrentEntry();
    return entry != NoRecord && !IsDenRestricted(entry) && !AccessReadOnly[entry];
}

bool DB_ACCESS::IsDenRestricted(int entry) const
{
    if (entry == NoRecord)
        entry = CurrentEntry();
    return InRange(entry, AccessDen) && AccessDen[entry] != WholePack;
}

int DB_ACCESS::CurrentDen() const
{
    const int entry = CurrentEntry();
    return entry == NoRecord ? WholePack : AccessDen[entry];
}

QString DB_ACCESS::CurrentDenName() const
{
    return DenDisplayName(CurrentDen());
}

bool DB_ACCESS::AfterRead()
{
    ResetAdministrator();
    for (int entry = 0; entry < Capacity; ++entry) {
        // Any den put in place of an impossible one would be a right that nobody granted, so the entry goes.
        if (AccessDen[entry] < WholePack || AccessDen[entry] >= MaxDens) {
            AccessDen[entry] = WholePack;
            AccessPassword[entry] = {};
        }
    }
    return true;
}
