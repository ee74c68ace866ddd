/*
 * Builds an edition TS pack in memory and writes it out as a set of files. Household lists,
 * indexes and pack activities are filled through edition TS operations such as AddToIndexTS, whose
 * results are checked on the way. Write creates blank files for the set, writes the kept records
 * into them and, for the older extension, renames the result. WriteBackup then packs such a folder
 * from disk, so Write has to come first.
 */
#include "tests/convertln/edition_ts.h"
#include "convertln/edition_ts/member_layouts.h"

#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/store/packed_files.h"

#include <QDir>
#include <QScopedValueRollback>
#include <gmock/gmock.h>

PackTS::PackTS(const QString& extension) : extension(extension) {}

int PackTS::AddScout(const QString& last, const QString& first, int household, const Fill& scout,
                     const Fill& advancement)
{
    const int number = int(scouts.size());
    if (household < 0) {
        household = int(households.size());
        RecordTS& home = households.emplace(household, RecordTS(FileTS::ParentData)).first->second;
        // A household record carries its own number, which must match its key in the map, as Write
        // uses the key for its place in the file.
        home.As<PARENT_DATA_TS>().recordNumber = household;
    }
    auto& [record, progress] =
        scouts.emplace(number, std::pair{RecordTS(FileTS::ScoutData), RecordTS(FileTS::Advancement)}).first->second;
    SCOUT_DATA_TS& data = record.As<SCOUT_DATA_TS>();
    data.name.first = first;
    data.name.last = last;
    data.name.nickname = first;
    data.household = household;
    // at() throws for a household that was never added, so a number passed in must come from an
    // earlier scout.
    EXPECT_TRUE(AddScoutToHouseholdTS(households.at(household), number));
    if (scout)
        scout(record);
    if (advancement)
        advancement(progress);
    // The result is the position in the index, counted from 1, so anything above 0 means that the
    // scout was entered. The names passed in are used, whatever the fill function changed.
    EXPECT_GT(AddToIndexTS(scoutIndex, last, first, false, number), 0);
    return number;
}

int PackTS::HouseholdOf(int scout) const
{
    return scouts.at(scout).first.As<SCOUT_DATA_TS>().household;
}

int PackTS::AddAdult(const QString& last, const QString& first, const Fill& adult)
{
    const int number = int(adults.size());
    RecordTS& record = adults.emplace(number, RecordTS(FileTS::AdultData)).first->second;
    NAME_TS& name = record.As<ADULT_DATA_TS>().name;
    name.first = first;
    name.last = last;
    name.nickname = first;
    if (adult)
        adult(record);
    EXPECT_GT(AddToIndexTS(adultIndex, last, first, false, number), 0);
    return number;
}

int PackTS::AddActivity(int den, const QString& type, const QString& date, const QString& times)
{
    if (den >= 0) {
        // A den's activities are numbered from 200, in the den's own file.
        auto& list = dens.try_emplace(den, FileTS::DenActiv).first->second.As<DEN_ACTIV_TS>();
        // The order of a new den record already holds the activity numbers, so the next one is
        // read here, not assigned. Taking off PackActivitiesTS gives the column entry: the den's
        // first number lands in entry 0.
        const int number = list.order[++list.count];
        const int slot = number - PackActivitiesTS;
        list.columns.types[slot] = type;
        list.columns.dates[slot] = date;
        list.columns.times[slot] = times;
        return number;
    }
    const int position = AddActivityTS(activities, date, type);
    EXPECT_GT(position, 0);
    auto& list = activities.As<ACTIVITY_TS>();
    // AddActivityTS decides the position, which is not the activity's number. The columns go by
    // number, so it is looked up in the order first.
    const int number = list.order[position];
    list.columns.types[number] = type;
    list.columns.dates[number] = date;
    list.columns.times[number] = times;
    return number;
}

// The record is made when first asked for, so an activity never passed here gets no attendance
// record from the pack.
RecordTS& PackTS::Attendance(int activity)
{
    return attendance.try_emplace(activity, FileTS::Attend).first->second;
}

void PackTS::Write(const QString& folder)
{
    ASSERT_TRUE(MakeDirectory(folder));
    // ".ln2" is written as an active set too and gets its names at the end. The rollback restores
    // the global FileSet even when an ASSERT returns early.
    const QScopedValueRollback set(FileSet, extension == ".ln21t" ? DataSet::Transfer : DataSet::Active);
    // The values of FileTS serve as indexes into FilesTS, so the loop reaches each kind of file
    // but the old advancement, which is passed over.
    for (int file = 0; file < int(std::size(FilesTS)); ++file) {
        RecordTS record{FileTS(file)};
        if (record.File() == FileTS::AdvancementOld)
            continue;
        // The den activities have a file for each den; the others are created once.
        for (int den = 0; den < (record.File() == FileTS::DenActiv ? DensTS : 1); ++den)
            ASSERT_TRUE(record.Create(folder, den));
    }
    for (RecordTS* record : {&scoutIndex, &adultIndex, &unit})
        ASSERT_TRUE(record->Write(folder));
    // The -1 stands for the pack, as in AddActivity. The dens' records are written directly below.
    ASSERT_TRUE(WriteActivitiesTS(activities, folder, -1));
    for (const auto& [den, record] : dens)
        ASSERT_TRUE(record.Write(folder, den));
    for (const auto& [number, record] : attendance)
        ASSERT_TRUE(record.Write(folder, number));
    for (const auto& [number, member] : scouts) {
        ASSERT_TRUE(member.first.Write(folder, number));
        ASSERT_TRUE(member.second.Write(folder, number));
        // Every scout, and below every adult, also gets a blank fund record under the member's
        // number.
        ASSERT_TRUE(RecordTS(FileTS::ScoutFund).Write(folder, number));
    }
    for (const auto& [number, record] : households)
        ASSERT_TRUE(record.Write(folder, number));
    for (const auto& [number, record] : adults) {
        ASSERT_TRUE(record.Write(folder, number));
        ASSERT_TRUE(RecordTS(FileTS::AdultFund).Write(folder, number));
    }
    // The older installations named every file ".ln2", the den files too.
    for (const QString& name : extension == ".ln2" ? ListFiles(folder, "*.ln21") : QStringList()) {
        // Dropping the last character turns ".ln21" into ".ln2".
        const QString file = JoinPath(folder, name);
        // QFile::rename does not overwrite, so writing an ".ln2" pack twice into one folder fails
        // here.
        ASSERT_TRUE(QFile::rename(file, file.chopped(1)));
    }
}

void PackTS::WriteBackup(const QString& path, const QString& folder, const QString& header)
{
    ASSERT_TRUE(MakeDirectory(GetFolderName(path)));
    ArchiveWriter archive(path, header);
    // Takes the files directly in the folder, under their bare names; sub-folders are not entered.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile source(JoinPath(folder, name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        ASSERT_TRUE(archive.AddEntry(name, source.readAll()));
    }
    ASSERT_TRUE(archive.Finish());
}
