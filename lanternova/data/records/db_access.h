#pragma once

#include "lanternova/data/records/field_locks.h"
#include "lanternova/data/records/password.h"
#include "lanternova/data/records/record.h"

// Who may do what. The current user is the entry whose password is the one in the preferences; a password that is
// in no entry may change nothing.
struct DB_ACCESS : SingleRecord<DB_ACCESS, RecordFile::DBAccess> {
    static constexpr int Capacity = 32;
    static constexpr int Administrator = 0;
    using PerEntry = std::array<std::int32_t, Capacity>;

    std::array<StoredPassword, Capacity> AccessPassword; // empty: the entry is not in use
    FixedText<12> lastBackup;                            // a stored date
    PerEntry AccessDen = FilledWith<std::int32_t, Capacity>(WholePack);
    PerEntry AccessReadOnly{};
    char unused908[1000]{};
    PerEntry AllowSSN{1};
    PerEntry AllowDOB{1};
    PerEntry AllowDriversLicense{1};
    PerEntry AllowSpecialNeeds{1};
    PerEntry AllowMedicalOther{1};
    PerEntry AllowRemarks{1};

    PerEntry& Allow(ProtectedField field);
    void ResetAdministrator();
    // False for a password that cannot be stored.
    bool SetPassword(int entry, const QString& plain);
    QString GetPassword(int entry) const;

    // Both give NoRecord when no entry has the password.
    int FindEntry(const QString& encodedPassword) const;
    int CurrentEntry() const;
    // Tells the user when the current password is in no entry, after erasing the files of the folder, if one is
    // given: a copy that was just unpacked must not stay with someone who may not open it.
    bool ValidatePassword(const QString& folder = {}) const;

    bool IsAdministrator() const { return CurrentEntry() == Administrator; }
    bool CanUpdate(bool ignoreWebden = false) const;
    bool CanUpdatePackData() const;
    // NoRecord stands for the current user's entry.
    bool IsDenRestricted(int entry = NoRecord) const;
    // WholePack unless the user is restricted to a den.
    int CurrentDen() const;
    QString CurrentDenName() const;

    bool AfterRead();
};
static_assert(sizeof(DB_ACCESS) == 2676 && offsetof(DB_ACCESS, AccessDen) == 652 &&
              offsetof(DB_ACCESS, AllowSSN) == 1908);

inline DB_ACCESS DBAccess;
