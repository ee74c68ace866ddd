#pragma once

#include "convertln/edition_record.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The record files of edition 2006, which the converter reads as byte records; their fields are named by the layouts
// of this folder.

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

// clang-format off
inline constexpr EditionFileInfo Files2006[] = {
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

constexpr const EditionFileInfo& InfoOf(File2006 file)
{
    return Files2006[std::size_t(file)];
}

inline constexpr int Scouts2006 = 250;
inline constexpr int Adults2006 = 500;
inline constexpr int Dens2006 = 30;
inline constexpr int PackActivities2006 = 500;
inline constexpr int DenActivities2006 = 100;

// The set names the files: ".ln3" for the active set, ".ln3a" for an archive, ".ln3t" for a transfer set.
QString Extension2006(DataSet set);
// The file's name in the current set; for DenActiv, that of the den counted from 0.
QString FileName2006(File2006 file, int den = 0);

// Edition 2006's table for its records. A new one holds what edition 2006 put into a new record; entry 0 of the
// access record always has every right.
struct Table2006 {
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
using Record2006 = EditionRecord<Table2006>;

// The lists of a new pack as edition 2006 delivered them.
void SetUserListDefaults2006(ByteRecord& list);
