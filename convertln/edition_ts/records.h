#pragma once

#include "convertln/edition_record.h"
#include "convertln/mapping.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The record files of edition TS, which the converter reads as byte records and, converting edition 2000, writes.
// They are plain records, never scrambled; their fields are named by the layouts of this folder.

enum class FileTS {
    ScoutIndex,
    ScoutData,
    Advancement,    // the revised layout
    AdvancementOld, // the same file in the layout that edition 2000's conversion writes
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
    UserList,
};

// clang-format off
inline constexpr EditionFileInfo FilesTS[] = {
    {"ScoutIndex",    14108,   1, true},
    {"ScoutData",      2604, 250, true},
    {"Advancement",   14120, 250, true},
    {"Advancement",   14120, 250, true},
    {"ScoutFund",      2096, 250, false},
    {"AdultFund",      2096, 250, false},
    {"ParentIndex",    1000,   1, true},
    {"ParentData",     1872, 250, true},
    {"AdultIndex",    15108,   1, true},
    {"AdultData",      7680, 250, true},
    {"POCIndex",       9836,   1, false},
    {"POCData",        1160, 200, false},
    {"Activity",      42104,   1, false},
    {"DenActiv",      19504,   1, false}, // one file for each den, always ".ln21"
    {"Attend",         2000, 300, false},
    {"UnitInfo",      15484,   1, false},
    {"RecharterInfo",   144,   1, false},
    {"UserList",      16212,   1, false},
};
// clang-format on

constexpr const EditionFileInfo& InfoOf(FileTS file)
{
    return FilesTS[std::size_t(file)];
}

inline constexpr int ScoutsTS = 250;
inline constexpr int HouseholdsTS = 250;
inline constexpr int AdultsTS = 250;
inline constexpr int POCsTS = 200;
inline constexpr int DensTS = 24;
inline constexpr int NoDenTS = 24;
inline constexpr int PackActivitiesTS = 200;
inline constexpr int DenActivitiesTS = 100;
inline constexpr int ActivitySlotsTS = 300; // den activities are numbered 200 to 299 in every den's file
inline constexpr int BadgeSlotsTS = 20;
inline constexpr int BadgeMarksTS = 23;

// The set names the files: ".ln21" for the active set, ".ln21a" for an archive, ".ln21t" for transfer files.
QString ExtensionTS(DataSet set);
// The older extensions that staging renames: ".ln2" and ".ln2a".
QString OlderExtensionTS(DataSet set);

// The file's name in the current set; for DenActiv, that of the den counted from 0.
QString FileNameTS(FileTS file, int den = 0);

// Edition TS's table for its records. A new one holds what edition TS put into a new record; a fund record keeps its
// kind through Init, and the kind names its file: 0 for a scout's, 1 for an adult's.
struct TableTS {
    using File = FileTS;
    static constexpr File denFile = FileTS::DenActiv;
    static constexpr int dens = DensTS;
    static constexpr File attendFile = FileTS::Attend;
    static constexpr bool textsFillTheirWidth = false;
    static constexpr bool namesArchives = false;

    static QString Name(const ByteRecord& record, File file, bool archive, int den);
    static bool InSet(File file) { return InfoOf(file).InSet(FileSet); }
    static bool Scrambled(File) { return false; }
    static void Init(ByteRecord& record, File file);
    static void New(ByteRecord& record, File file);
    static OldRead AfterRead(ByteRecord&, File, bool) { return OldRead::Done; }
    static bool ReadOutsideDens(int) { return true; }
};

// One record of a file of edition TS.
using RecordTS = EditionRecord<TableTS>;

// The lists of a new pack as edition TS delivered them.
void SetUserListDefaultsTS(ByteRecord& list);

// The old-layout record in the revised layout, with the requirements that the revised layout added.
void UpgradeAdvancementTS(RecordTS& advancement);
