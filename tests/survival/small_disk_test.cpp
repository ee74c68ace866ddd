#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"
#include "tests/support/small_disk.h"

#include <optional>

namespace {

// The pack's program folder lies on a small disk of its own for the whole test, which is skipped where there can be
// none.
class FullDiskPack : public Pack {
protected:
    FullDiskPack()
    {
        DefineDen(0, DenLevel::Wolf, "Foxes");
        AddScout("Smith", "Tom", {.den = 0});
        UnitInfo.charterExpiration = "20270228";
        EXPECT_TRUE(UnitInfo.Write());
    }
    void SetUp() override
    {
        disk.emplace(Path("home"));
        if (!disk->Mounted())
            GTEST_SKIP() << disk->Refusal();
    }

    std::optional<SmallDisk> disk;
};

SMALL_DISK_TEST_F(FullDiskPack, OnlyWhatWasNotWrittenIsReportedAsLost)
{
    Launch().Expect("Lanternova");
    disk->Fill();

    // The record takes the place of its old self; the list of names, which every start makes anew, finds no room.
    leader.Menu("Scouts", "Scout Management...").DoubleClick("Smith,   Tom").Fill("Last:", "Smythe").Press("OK");
    leader.Answer("required for the ScoutNET interface", "No").Expect("Scout Management").Close();

    // A whole file needs room beside the old one.
    leader.Menu("Unit", "General Information...").Fill("District Name:", "Lost").Press("OK");
    leader.Answer("required for the ScoutNET interface", "No");
    leader.Answer("There is no room left on the disk for " + Path("home/Data/UnitInfo.ln4"));
    leader.Answer("Would you like to exit the program", "No").Answer("You will only have access");

    leader.Expect("General Information").Press("Cancel").Answer("Save changes?", "No");
    disk->Empty();
    leader.Close();
    Launch().Expect("Lanternova");
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(ScoutIndex.FormatName(0), "Smythe,   Tom");
    EXPECT_NE(UnitInfo.district, "Lost");
}

SMALL_DISK_TEST_F(FullDiskPack, ABackupIntoAFullFolderSaysSoAndLeavesThePackSound)
{
    Launch().Expect("Lanternova");
    disk->Fill();

    leader.Menu("File", "Backup Data Files...").Fill("Backup Files To:", Path("home/stick")).Press("OK");
    leader.Answer("The disk is full");
    leader.Answer("Backup terminated");
    disk->Empty();
    EXPECT_FALSE(DataFilesDamaged);
    leader.Close();
    EXPECT_TRUE(ListFiles(Path("home/stick")).isEmpty());
    Launch().Expect("Lanternova");
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(ScoutIndex.FormatName(0), "Smith,   Tom");
}

// What the exit could not save is named, and is no damage: the pack opens as it was, and a second try saves it.
SMALL_DISK_TEST_F(FullDiskPack, AFullDiskAtExitNamesWhatWasNotSaved)
{
    const QString notSaved = "The disk is full, so Lanternova could not save these as it closed:\n\n- your preferences";
    for (const bool again : {false, true}) {
        Launch().Expect("Lanternova");
        Preferences.nextTip = 7;
        disk->Fill();
        leader.Menu("File", "Exit").Answer(notSaved, "Yes"); // and the disk is still full
        if (again)
            disk->Empty();
        leader.Answer(notSaved, again ? "Yes" : "No");
        EXPECT_FALSE(Running());
        disk->Empty();
        Launch().Expect("Lanternova");
        EXPECT_FALSE(DataFilesDamaged);
        EXPECT_EQ(ScoutIndex.FormatName(0), "Smith,   Tom");
        EXPECT_EQ(Preferences.nextTip == 7, again);
        Exit();
    }
}

SMALL_DISK_TEST_F(FullDiskPack, ARestoreOntoAFullDiskSaysSoAndLeavesThePackAsItWas)
{
    ASSERT_TRUE(MakeDirectory(Path("stick")) && WriteBackupSets({DataBackup}, Path("stick")));
    AddScout("Jones", "Ben");
    Launch().Expect("Lanternova");
    const FileSnapshot before = SnapshotOf(Path("home/Data"));
    disk->Fill();
    leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Path("stick")).Press("OK");
    EXPECT_TRUE(leader.Shows("Nothing has been restored, and your pack is as it was."));
    leader.Answer("The disk is full. There is no room for\n\n" + Path("home/TempDecrypt/LN4Data.bak"));
    leader.Answer("Restore terminated").Press("Cancel");
    disk->Empty();
    EXPECT_THAT(Differences(before, SnapshotOf(Path("home/Data"))), testing::IsEmpty());
    leader.Close();
    Launch().Expect("Lanternova");
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(ScoutIndex.count, 2);
}

} // namespace
