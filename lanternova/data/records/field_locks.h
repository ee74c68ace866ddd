#pragma once

#include <array>

// The fields that an access entry may be denied.
enum class ProtectedField { SSN, DOB, DriversLicense, SpecialNeeds, MedicalOther, Remarks };

inline constexpr std::array ProtectedFields{
    ProtectedField::SSN,          ProtectedField::DOB,          ProtectedField::DriversLicense,
    ProtectedField::SpecialNeeds, ProtectedField::MedicalOther, ProtectedField::Remarks};

// Turns the current user's rights into the locks of UnitInfo, and turns on the Hidden Fields preference of every
// locked field. Both stay in force when those records are read again. An unknown password locks everything.
void LoadProtectedFieldLocks();
// Turns off the Hidden Fields preferences that were on only because of a lock.
void UndoForcedFieldHides();
// Back to no known user, as at start: no locks, and the hides that they forced are undone.
void ForgetFieldLocks();

// For the two records themselves, whose files hold the locks and hides of whoever wrote them last.
void ApplyFieldLocks(struct UNIT_INFO& unit);
void ApplyForcedHides(struct PREFERENCES& preferences);
