#pragma once

// May this be done now, by this user? Each gate tells the user itself why not.

// When a menu command is refused. Every gate but None refuses damaged data files, unless it says EvenIfDamaged.
enum class Gate {
    None = 0,
    Sound = 1,
    NotInArchive = 2,
    NotForDens = 4,
    NotReadOnly = 8,
    EvenIfDamaged = 16,
};

constexpr Gate operator|(Gate a, Gate b)
{
    return Gate(int(a) | int(b));
}

// The gate of the lists and definitions that belong to the whole pack, also where a "Define..." button opens them.
inline constexpr Gate PackSetUp = Gate::NotInArchive | Gate::NotForDens | Gate::NotReadOnly;

bool CheckOptionAvailable(Gate gate);

// The save gates, for FormDialog::MaySave. Without ask they are silent; with it a refusal is explained, and an
// allowed user is asked "Save changes?".
bool ConfirmSavePackData(bool ask);
bool ConfirmSaveScoutData(int scout, bool ask);
// For a den or WholePack. It never asks "Save changes?".
bool CheckDenAccess(int den, bool ask);

enum class RecordKind { Scouts = 0, Adults = 1, POCs = 2, Activities = 3, DenActivities = 6 };
// True when no more can be added.
bool CheckRecordLimit(RecordKind kind, bool message = true);

enum class MemberChange { Import = -1, Scouts = 0, Adults = 1, POCs = 2 };
bool CheckAddDeleteMembers(MemberChange change);

bool IsActiveDataSet();
bool IsDatabaseEmpty();
