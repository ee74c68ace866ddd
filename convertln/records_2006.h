#pragma once

#include "convertln/old_records.h"
#include "kvl/foundation/files/data_file.h"

#include <cstdint>
#include <vector>

// The record files of edition 2006, which the converter reads as byte records: a field is named by its offset in
// the mappings of the conversion, and every access is checked against the record's size.

enum class File2006 {
    ScoutIndex,
    ScoutData,
    Advancement,
    ScoutFund,
    AdultFund,
    ParentIndex,
    ParentData,
    AdultIndex,
    AdultData,
    POCIndex,
    POCData,
    Activity,
    DenActiv,
    Attend,
    UnitInfo,
    RecharterInfo,
    TourPermit,
    DBAccess,
    UserList,
};

struct File2006Info {
    const char* name;
    std::size_t size;
    int count;
    bool everySet; // else the active set alone holds it
    bool scrambled;

    bool InSet(DataSet set) const { return everySet ? set != DataSet::Program : set == DataSet::Active; }
};

// clang-format off
inline constexpr File2006Info Files2006[] = {
    {"ScoutIndex",     22764,   1, true,  false},
    {"ScoutData",       4588, 250, true,  true},
    {"Advancement",    33772, 250, true,  false},
    {"ScoutFund",      18356, 250, false, false},
    {"AdultFund",      18356, 250, false, false},
    {"ParentIndex",     1000,   1, true,  false},
    {"ParentData",      3120, 250, true,  true},
    {"AdultIndex",     35512,   1, true,  false},
    {"AdultData",      12412, 500, true,  true},
    {"POCIndex",       52512,   1, false, false},
    {"POCData",         1960, 500, false, true},
    {"Activity",       91012,   1, false, false},
    {"DenActiv",       23512,   1, false, false}, // one file for each den, always ".ln3"
    {"Attend",          3000, 600, false, false},
    {"UnitInfo",      133908,   1, false, false},
    {"RecharterInfo",  17164,   1, false, false},
    {"TourPermit",     19244,   1, false, false},
    {"DBAccess",       12676,   1, false, false},
    {"UserList",      180192,   1, false, false},
};
// clang-format on

constexpr const File2006Info& InfoOf(File2006 file)
{
    return Files2006[std::size_t(file)];
}

inline constexpr int Scouts2006 = 250;
inline constexpr int Adults2006 = 500;
inline constexpr int Dens2006 = 30;
inline constexpr int PackActivities2006 = 500;
inline constexpr int DenActivities2006 = 100;

constexpr bool InRange2006(int number, int count)
{
    return number >= 0 && number < count;
}

// ".ln3" for the active set, ".ln3a" for an archive, ".ln3t" for a transfer set.
inline QString Extension2006 = ".ln3";
// The file's name in the current set; for DenActiv, that of the den counted from 0.
QString FileName2006(File2006 file, int den = 0);

// One record of a file. A new one holds what edition 2006 put into a new record.
class Record2006 : public ByteRecord {
public:
    explicit Record2006(File2006 file);

    File2006 File() const { return file; }
    void Init();

    // The number is the record's, or the den's for DenActiv. A failure is shown and only returned: the converter
    // goes on with its other areas.
    bool Read(const QString& folder, int number = 0);
    // A record of a member, which the conversion carries without what it cannot read: a record that cannot be read
    // is left new and noted for the end of the run with what became of it. Only a file that cannot be opened is
    // told at once.
    OldRead ReadOrNote(const QString& folder, int number, const QString& outcome);
    bool Write(const QString& folder, int number = 0) const;
    // The file anew with new records: all 600 for Attend, else one.
    bool Create(const QString& folder, int number = 0);

private:
    OldRead Load(const QString& folder, int number, bool tell);
    // Entry 0 of the access record always has every right.
    void ResetAdministrator();
    RecordPlace Place(const QString& folder, int number) const;

    File2006 file;
};

// The lists of a new pack as edition 2006 delivered them.
void SetUserListDefaults2006(Record2006& list);

// Offsets of edition 2006 that more than one part of the conversion knows.
namespace At2006 {
inline constexpr std::size_t IndexCount = 4;
inline constexpr std::size_t IndexOrder = 8; // entry n at 8 + 4n, n = 0 to the capacity
inline constexpr std::size_t ScoutHousehold = 308;
inline constexpr std::size_t AccessPasswords = 20; // text 20 for each of 32 entries
inline constexpr std::size_t AccessScoutOut = 1076;
inline constexpr std::size_t ActivityCount = 78604;
inline constexpr std::size_t ActivityOrder = 78608;
inline constexpr std::size_t DenActivityCount = 13104;
inline constexpr std::size_t DenActivityOrder = 13108;
inline constexpr std::size_t UnitScoutDen = 56;
} // namespace At2006
