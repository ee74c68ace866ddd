/*
 * Checks that a set of data files can be created, switched to and saved without harm to the pack
 * that is open. The open set lives in globals such as ScoutIndex, UnitInfo and FileSet, which a
 * switch replaces, so the tests compare them before and after. Failed switches and blocked saves
 * must leave the earlier state in place.
 */
#include "kvl/foundation/files/scramble.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/open_set.h"
#include "tests/support/empty_pack.h"

#include <QDir>

namespace {

using testing::ElementsAre;
using testing::Pair;

class FileSets : public EmptyPack {
protected:
    // Gives the number of matching files and their total size; a folder that does not exist gives
    // 0 and 0.
    static std::pair<int, qint64> FilesAndBytes(const QString& folder, const QString& pattern)
    {
        const QFileInfoList files = QDir(folder).entryInfoList({pattern});
        qint64 bytes = 0;
        for (const QFileInfo& file : files)
            bytes += file.size();
        return {files.size(), bytes};
    }
};

TEST_F(FileSets, NewSetsHaveTheirSizesAndLeaveTheOpenPackAlone)
{
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, Path("new")));
    ASSERT_TRUE(CreateDataFiles(DataSet::Archive, Path("new/old")));
    // The totals are exact, so a change in the size or number of the files fails here. The pattern
    // *.ln4 does not match the archive's .ln4a names.
    EXPECT_THAT(FilesAndBytes(Path("new"), "*.ln4"), Pair(48, 3'175'868));
    EXPECT_THAT(FilesAndBytes(Path("new/old"), "*.ln4a"), Pair(7, 115'816));
    EXPECT_EQ(FileSet, DataSet::Active);
    EXPECT_EQ(ScoutIndex.FormatName(0), "Smith,   Tom");
    EXPECT_EQ(UnitInfo.unitNumber, "123");

    // The filter picks which files are made. It counts dens from 0, so den 6 becomes DenActiv07.
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, Path("one"),
                                [](RecordFile file, int den) { return file == RecordFile::DenActiv && den == 6; }));
    EXPECT_THAT(QDir(Path("one")).entryList(QDir::Files), ElementsAre("DenActiv07.ln4"));
}

TEST_F(FileSets, AnArchiveHasItsOwnMembersAndNoDens)
{
    const int tom = AddScout("Smith", "Tom", {.den = 2});
    AddPOC("Ranger", "Rick");
    AddActivity("Hike", "20260905");
    // Set in memory with no save by the test, so the switch itself must preserve it for the check
    // at the end.
    RecharterInfo.youthPaid = 3;

    ASSERT_TRUE(SwitchFileSet(DataSet::Archive));
    EXPECT_EQ(ScoutIndex.count + POCIndex.count + Activity.count + RecharterInfo.youthPaid, 0);
    // Tom's record number has no den in the archive, while the unit number is the same in both
    // sets.
    EXPECT_EQ(UnitInfo.DenOf(tom), UnassignedDen);
    EXPECT_EQ(UnitInfo.unitNumber, "123");
    AddScout("Older", "Oscar");
    ASSERT_TRUE(SaveDatabase());

    ASSERT_TRUE(SwitchFileSet(DataSet::Active));
    EXPECT_EQ(ScoutIndex.FormatName(tom), "Smith,   Tom");
    EXPECT_EQ(UnitInfo.DenOf(tom), 2);
    EXPECT_THAT((std::array{POCIndex.count, Activity.count, RecharterInfo.youthPaid}), ElementsAre(1, 1, 3));
}

TEST_F(FileSets, AFailedSwitchLeavesTheOldSetOpen)
{
    const int tom = AddScout("Smith", "Tom", {.den = 2});
    // A missing folder makes the switch fail, but it must not mark the open files as damaged.
    FileDir[DataSet::Transfer] = Path("nowhere");
    EXPECT_FALSE(SwitchFileSet(DataSet::Transfer));
    EXPECT_FALSE(DataFilesDamaged);

    // Here the folder exists but one index is cut to five bytes, so the failure comes while
    // reading, and the active set must be back in memory afterwards.
    PutFile("home/Data/Archive 1/AdultIndex.ln4a", "short");
    leader.WillAnswer("Unable to Read File").WillAnswerFatalError();
    EXPECT_FALSE(SwitchFileSet(DataSet::Archive));
    EXPECT_EQ(FileSet, DataSet::Active);
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(tom));
    EXPECT_EQ(UnitInfo.DenOf(tom), 2);
}

TEST_F(FileSets, SavingWritesNothingWhileTheFilesAreDamaged)
{
    // The leading blank is dropped on the way to the file: " 57" decodes as "57".
    UnitInfo.unitNumber = " 57";
    Preferences.nextTip = 4;
    ASSERT_TRUE(SaveDatabase());
    UnitInfo.unitNumber = "99";
    Preferences.nextTip = 5;
    // With this flag up the save must fail before it writes anything, so rereading gives tip 4 and
    // unit 57, not 5 and 99.
    DataFilesDamaged = true;
    EXPECT_FALSE(SaveDatabase());

    Reread();
    EXPECT_EQ(Preferences.nextTip, 4);
    EXPECT_EQ(DecodeName(UnitInfo.encodedUnitNumber, EncodeString, 5), "57");
}

} // namespace
