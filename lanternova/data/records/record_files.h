#pragma once

#include "kvl/foundation/files/data_file.h"

#include <QStringList>

// The record files, in the order in which a backup lists them.
enum class RecordFile {
    ScoutIndex,
    ScoutData,
    Advancement,
    ScoutFund,
    ParentIndex,
    ParentData,
    AdultIndex,
    AdultData,
    AdultFund,
    Activity,
    Attend,
    DenActiv,
    POCIndex,
    POCData,
    UnitInfo,
    RecharterInfo,
    TourPermit,
    DBAccess,
    UserList,
    Preferences,
};

inline constexpr int MaxScouts = 250;
inline constexpr int MaxHouseholds = 250;
inline constexpr int MaxAdults = 500;
inline constexpr int MaxPOCs = 500;
inline constexpr int MaxDens = 30;
inline constexpr int MaxPackActivities = 500;
inline constexpr int MaxDenActivities = 100;
inline constexpr int MaxActivities = MaxPackActivities + MaxDenActivities;

// Wherever a den is asked for, besides the dens 0 to 29.
inline constexpr int WholePack = -1;
inline constexpr int UnassignedDen = MaxDens;

struct RecordFileInfo {
    enum Home { EverySet, ActiveSet, ProgramFolder };

    const char* name;
    std::size_t size;
    int records;
    Home home;
    bool scrambled = false;

    bool InSet(DataSet set) const { return home == EverySet ? set != DataSet::Program : set == DataSet::Active; }
};

// clang-format off
inline constexpr RecordFileInfo RecordFiles[] = {
    {"ScoutIndex",       22764, 1,             RecordFileInfo::EverySet},
    {"ScoutData",         6236, MaxScouts,     RecordFileInfo::EverySet, true},
    {"Advancement",      33400, MaxScouts,     RecordFileInfo::EverySet},
    {"ScoutFund",        21856, MaxScouts,     RecordFileInfo::ActiveSet},
    {"ParentIndex",       1000, 1,             RecordFileInfo::EverySet},
    {"ParentData",        3872, MaxHouseholds, RecordFileInfo::EverySet, true},
    {"AdultIndex",       35512, 1,             RecordFileInfo::EverySet},
    {"AdultData",        13032, MaxAdults,     RecordFileInfo::EverySet, true},
    {"AdultFund",        21856, MaxAdults,     RecordFileInfo::ActiveSet},
    {"Activity",        109012, 1,             RecordFileInfo::ActiveSet},
    {"Attend",            3000, MaxActivities, RecordFileInfo::ActiveSet},
    {"DenActiv",         23512, 1,             RecordFileInfo::ActiveSet}, // one file for each den
    {"POCIndex",         52512, 1,             RecordFileInfo::ActiveSet},
    {"POCData",           2616, MaxPOCs,       RecordFileInfo::ActiveSet, true},
    {"UnitInfo",        126384, 1,             RecordFileInfo::ActiveSet},
    {"RecharterInfo",    17164, 1,             RecordFileInfo::ActiveSet},
    {"TourPermit",       20328, 1,             RecordFileInfo::ActiveSet},
    {"DBAccess",          2676, 1,             RecordFileInfo::ActiveSet},
    {"UserList",        180288, 1,             RecordFileInfo::ActiveSet},
    {"Preferences.kvl",  18708, 1,             RecordFileInfo::ProgramFolder},
};
// clang-format on

constexpr const RecordFileInfo& InfoOf(RecordFile file)
{
    return RecordFiles[std::size_t(file)];
}

// Sets the extensions of the file sets, the program folder and the scrambling key. Comes before any record is read.
void SetUpFileSets();

// The name of a den's activity file; dens count from 0.
QString DenFileName(int den);
// The names of a set's files, without extension.
QStringList ListDataFiles(DataSet set, const QString& prefix = {});

// Where a record lies in the current file set. An empty folder is the file's usual one.
RecordPlace PlaceOf(RecordFile file, int number, const QString& folder);

// Records are plain in memory; these scramble and unscramble where the table says so.
bool ReadRecord(RecordFile file, const RecordPlace& place, std::span<std::byte> record);
bool WriteRecord(RecordFile file, const RecordPlace& place, std::span<const std::byte> record,
                 FileOperation operation = FileOperation::Write);
// Tells the user that what was read cannot be used, and marks the database damaged.
void ReportDamage(const RecordPlace& place);
