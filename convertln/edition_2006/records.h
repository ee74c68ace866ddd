#pragma once

#include "convertln/edition_record.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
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

// Edition 2006's table for its records. A new one holds what edition 2006 put into a new record; entry 0 of the
// access record always has every right.
struct Edition2006 {
    using File = File2006;
    static constexpr File denFile = File2006::DenActiv;
    static constexpr int dens = Dens2006;
    static constexpr File attendFile = File2006::Attend;
    static constexpr bool textsFillTheirWidth = false;
    static constexpr bool namesArchives = false;

    static QString Name(const ByteRecord&, File file, bool, int den) { return FileName2006(file, den); }
    static bool InSet(File file) { return InfoOf(file).InSet(FileSet); }
    static bool Scrambled(File file) { return InfoOf(file).scrambled; }
    static void Init(ByteRecord& record, File file);
    static void New(ByteRecord&, File) {}
    static OldRead AfterRead(ByteRecord& record, File file, bool tell);
    static bool ReadOutsideDens(int) { return true; }
};

// One record of a file of edition 2006.
using Record2006 = EditionRecord<Edition2006>;

// The lists of a new pack as edition 2006 delivered them.
void SetUserListDefaults2006(ByteRecord& list);

// Offsets of edition 2006 that more than one part of the conversion knows.
// The layouts of edition 2006's name indexes: the current position, the count and the order, entry n for n = 0 to the
// capacity, whose entries 1 to the count hold the record numbers in name order; then columns by record number. Their
// sizes and offsets are a file format; a record is still read and written as bytes, at the offsets that these give.
struct SCOUT_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Scouts2006 + 1> order;
    std::array<std::int32_t, Scouts2006> words; // one for each scout, kept when the index is cleared
    std::array<FixedText<20>, Scouts2006> lastNames;
    std::array<FixedText<16>, Scouts2006> firstNames;
    std::array<FixedText<2>, Scouts2006> initials;
    std::array<FixedText<5>, Scouts2006> suffixes;
    char kept12762[10002]; // kept when the index is cleared
};
static_assert(sizeof(SCOUT_INDEX_2006) == InfoOf(File2006::ScoutIndex).size && offsetof(SCOUT_INDEX_2006, count) == 4 &&
              offsetof(SCOUT_INDEX_2006, order) == 8 && offsetof(SCOUT_INDEX_2006, words) == 1012 &&
              offsetof(SCOUT_INDEX_2006, lastNames) == 2012 && offsetof(SCOUT_INDEX_2006, firstNames) == 7012 &&
              offsetof(SCOUT_INDEX_2006, initials) == 11012 && offsetof(SCOUT_INDEX_2006, suffixes) == 11512 &&
              offsetof(SCOUT_INDEX_2006, kept12762) == 12762);

struct ADULT_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Adults2006 + 1> order;
    std::array<std::int32_t, Adults2006> words; // one for each adult, cleared with the names
    std::array<FixedText<20>, Adults2006> lastNames;
    std::array<FixedText<16>, Adults2006> firstNames;
    std::array<FixedText<2>, Adults2006> initials;
    std::array<FixedText<5>, Adults2006> suffixes;
    char kept25512[10000]; // kept when the index is cleared
};
static_assert(sizeof(ADULT_INDEX_2006) == InfoOf(File2006::AdultIndex).size &&
              offsetof(ADULT_INDEX_2006, words) == 2012 && offsetof(ADULT_INDEX_2006, lastNames) == 4012 &&
              offsetof(ADULT_INDEX_2006, firstNames) == 14012 && offsetof(ADULT_INDEX_2006, initials) == 22012 &&
              offsetof(ADULT_INDEX_2006, suffixes) == 23012 && offsetof(ADULT_INDEX_2006, kept25512) == 25512);

struct POC_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Adults2006 + 1> order;
    std::array<std::int32_t, Adults2006> words; // -1 in a new index
    char unused4012[2000];
    std::array<FixedText<20>, Adults2006> lastNames;
    std::array<FixedText<16>, Adults2006> firstNames;
    std::array<FixedText<5>, Adults2006> suffixes;
    std::array<FixedText<2>, Adults2006> initials;
    char unused27512[25000];
};
static_assert(sizeof(POC_INDEX_2006) == InfoOf(File2006::POCIndex).size && offsetof(POC_INDEX_2006, words) == 2012 &&
              offsetof(POC_INDEX_2006, lastNames) == 6012 && offsetof(POC_INDEX_2006, firstNames) == 16012 &&
              offsetof(POC_INDEX_2006, suffixes) == 24012 && offsetof(POC_INDEX_2006, initials) == 26512);

namespace At2006 {
inline constexpr std::size_t IndexCount = offsetof(SCOUT_INDEX_2006, count);
inline constexpr std::size_t IndexOrder = offsetof(SCOUT_INDEX_2006, order); // entry n at 8 + 4n, n = 0 to the capacity
inline constexpr std::size_t ScoutHousehold = 308;
inline constexpr std::size_t AccessPasswords = 20; // text 20 for each of 32 entries
inline constexpr std::size_t AccessScoutOut = 1076;
inline constexpr std::size_t ActivityCount = 78604;
inline constexpr std::size_t ActivityOrder = 78608;
inline constexpr std::size_t DenActivityCount = 13104;
inline constexpr std::size_t DenActivityOrder = 13108;
inline constexpr std::size_t UnitScoutDen = 56;
} // namespace At2006
