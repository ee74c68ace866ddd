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
// They are plain records, never scrambled; a field is named by its offset, and every access is checked against the
// record's size.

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

struct FileTSInfo {
    const char* name;
    std::size_t size;
    int count;
    bool everySet; // else the active set alone holds it

    bool InSet(DataSet set) const { return everySet ? set != DataSet::Program : set == DataSet::Active; }
};

// clang-format off
inline constexpr FileTSInfo FilesTS[] = {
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

constexpr const FileTSInfo& InfoOf(FileTS file)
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

constexpr bool InRangeTS(int number, int count)
{
    return number >= 0 && number < count;
}

// ".ln21" for the active set, ".ln21a" for an archive, ".ln21t" for transfer files.
inline QString ExtensionTS = ".ln21";
// The older extensions that staging renames: ".ln2" and ".ln2a".
QString OlderExtensionTS(DataSet set);

// A den-level installation keeps 100 activities: set from the unit record's den-level word before the activities
// are begun anew.
inline bool DenLevelTS = false;

// The file's name in the current set; for DenActiv, that of the den counted from 0.
QString FileNameTS(FileTS file, int den = 0);

// Edition TS's table for its records. A new one holds what edition TS put into a new record; a fund record keeps its
// kind through Init, and the kind names its file: 0 for a scout's, 1 for an adult's.
struct EditionTS {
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
using RecordTS = EditionRecord<EditionTS>;

// The lists of a new pack as edition TS delivered them.
void SetUserListDefaultsTS(ByteRecord& list);

// The layouts of edition TS's name indexes: the current position, the count and the record numbers in name order,
// positions 0 to the capacity; then, by record number, the names that the lists show. Their sizes and offsets are a
// file format; a record is still read and written as bytes, at the offsets that these give.
struct SCOUT_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, ScoutsTS + 1> order;
    std::array<FixedText<20>, ScoutsTS> lastNames;
    std::array<FixedText<16>, ScoutsTS> nicknames;
    char unused10012[4096];
};
static_assert(sizeof(SCOUT_INDEX_TS) == InfoOf(FileTS::ScoutIndex).size && offsetof(SCOUT_INDEX_TS, count) == 4 &&
              offsetof(SCOUT_INDEX_TS, order) == 8 && offsetof(SCOUT_INDEX_TS, lastNames) == 1012 &&
              offsetof(SCOUT_INDEX_TS, nicknames) == 6012);

struct ADULT_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, AdultsTS + 1> order;
    std::array<std::int32_t, AdultsTS> unused1012;
    std::array<FixedText<20>, AdultsTS> lastNames;
    std::array<FixedText<16>, AdultsTS> nicknames;
    char unused11012[4096];
};
static_assert(sizeof(ADULT_INDEX_TS) == InfoOf(FileTS::AdultIndex).size && offsetof(ADULT_INDEX_TS, order) == 8 &&
              offsetof(ADULT_INDEX_TS, lastNames) == 2012 && offsetof(ADULT_INDEX_TS, nicknames) == 7012);

struct POC_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, POCsTS + 1> order;
    std::array<std::int32_t, POCsTS> categories; // a copy of each record's category word
    std::array<FixedText<20>, POCsTS> lastNames;
    std::array<FixedText<16>, POCsTS> nicknames;
    char unused8812[1024];
};
static_assert(sizeof(POC_INDEX_TS) == InfoOf(FileTS::POCIndex).size && offsetof(POC_INDEX_TS, order) == 8 &&
              offsetof(POC_INDEX_TS, categories) == 812 && offsetof(POC_INDEX_TS, lastNames) == 1612 &&
              offsetof(POC_INDEX_TS, nicknames) == 5612);

// Offsets of edition TS that more than one part of the conversion knows.
namespace AtTS {
inline constexpr std::size_t IndexPosition = offsetof(SCOUT_INDEX_TS, position);
inline constexpr std::size_t IndexCount = offsetof(SCOUT_INDEX_TS, count);
inline constexpr std::size_t IndexOrder =
    offsetof(SCOUT_INDEX_TS, order); // position p at 8 + 4p, p = 1 to the capacity
inline constexpr std::size_t ScoutIndexLast = offsetof(SCOUT_INDEX_TS, lastNames);
inline constexpr std::size_t ScoutIndexNick = offsetof(SCOUT_INDEX_TS, nicknames);
inline constexpr std::size_t AdultIndexLast = offsetof(ADULT_INDEX_TS, lastNames);
inline constexpr std::size_t AdultIndexNick = offsetof(ADULT_INDEX_TS, nicknames);
inline constexpr std::size_t POCIndexCategory = offsetof(POC_INDEX_TS, categories);
inline constexpr std::size_t POCIndexLast = offsetof(POC_INDEX_TS, lastNames);
inline constexpr std::size_t POCIndexNick = offsetof(POC_INDEX_TS, nicknames);
inline constexpr std::size_t ScoutHousehold = 380;
inline constexpr std::size_t HouseholdScoutCount = 1696;
inline constexpr std::size_t HouseholdScouts = 1700; // 10 record numbers
inline constexpr std::size_t HouseholdNumber = 1740;
inline constexpr std::size_t AdultPositions = 1320;    // 4 position numbers
inline constexpr std::size_t AdultPositionDens = 1336; // 4 dens, 24 none
inline constexpr std::size_t AdultPositionTitles = 1352;
inline constexpr std::size_t AdultPositionDates = 1452;
inline constexpr std::size_t FundKind = 2092;
inline constexpr std::size_t ActivityCount = 32704;
inline constexpr std::size_t ActivityOrder = 32708;
inline constexpr std::size_t DenActivityCount = 10904;
inline constexpr std::size_t DenActivityOrder = 10908;
inline constexpr std::size_t UnitDenLevel = 40;
inline constexpr std::size_t UnitScoutDen = 64;
inline constexpr std::size_t UnitScoutWithDen = 1064;
inline constexpr std::size_t UnitDenNames = 4768;
inline constexpr std::size_t AdvancementLayout = 14116; // 1 for the revised layout
inline constexpr std::size_t OldBadgeNumbers = 484;
inline constexpr std::size_t BadgeNumbers = 492; // revised
inline constexpr std::size_t BadgeMarks = 572;   // revised: 23 ints for each slot
inline constexpr std::size_t OldSpecialAwards = 6120;
inline constexpr std::size_t ListPositionNames = 4235;
inline constexpr std::size_t ListPositionCodes = 6235;
inline constexpr std::size_t ListActivityTypes = 9835;
inline constexpr std::size_t ListActivityUnits = 9985;
inline constexpr std::size_t ListFundraisers = 10108;
} // namespace AtTS

// Where each part of an old-layout advancement record lies in the revised layout. The revised layout is the old one
// moved by these rows; what no row names is new, and is zero or as the upgrade sets it.
inline constexpr Mapping AdvancementMovesTS[] = {
    Block(0, 0, 292),
    Block(296, 292, 96),
    Block(392, 388, 96),
    Block(492, 484, 80),
    {572, 564, Copy::Block, 80, BadgeSlotsTS, 4 * BadgeMarksTS, 80},
    Block(2412, 2164, 1000),
    Block(3412, 3164, 180),
    Block(3592, 3344, 180),
    Block(3772, 3524, 32),
    Block(3804, 3556, 32),
    Block(3836, 3588, 80),
    Block(3916, 3668, 80),
    Block(3996, 3748, 32),
    Block(4028, 3780, 288),
    Block(4316, 4068, 45),
    Block(4361, 4113, 200),
    Block(4561, 4313, 36),
    Block(4597, 4349, 153),
    Block(4750, 4502, 81),
    Block(4831, 4583, 117),
    Block(4948, 4700, 225),
    Block(5173, 4925, 72),
    Block(5254, 4997, 99),
    Block(5362, 5096, 108),
    Block(5470, 5204, 108),
    Block(5578, 5312, 108),
    Block(5686, 5420, 180),
    Block(5866, 5600, 36),
    Block(5902, 5636, 9),
    Block(5911, 5645, 400),
    Block(6311, 6045, 36),
    Block(6347, 6081, 36),
    Block(6384, 6120, 3300),
    Block(9684, 9420, 4200),
    Block(13884, 13620, 4),
};

// The old-layout record in the revised layout, with the requirements that the revised layout added.
void UpgradeAdvancementTS(RecordTS& advancement);
