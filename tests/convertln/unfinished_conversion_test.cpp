#include "kvl/foundation/files/file_tools.h"
#include "tests/convertln/converter_run.h"
#include "tests/convertln/edition_2006.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/small_disk.h"

#include <optional>

namespace {

using testing::Contains;

class UnfinishedConversion : public ConverterRun {
protected:
    UnfinishedConversion()
    {
        Pack2006 pack = BrothersAndALeader();
        pack.Write(stick);
        MakePrivateFolder(Path("home/Data"));
    }

    // Not where the converter looks first.
    const QString stick = Path("stick/Lanternova 2006/Data");
};

// A full disk ends the conversion with one box that names the file, not with the program's boxes area after area; the
// next start of the converter says that it did not finish, and converts again from the same older files.
SMALL_DISK_TEST_F(UnfinishedConversion, AFullDiskStopsItWithOneBoxAndItIsOfferedAgain)
{
    const FileSnapshot before = SnapshotOf(stick);
    {
        const SmallDisk disk(Path("home/Data"));
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Refusal();
        disk.Fill();
        StartActive().Fill("Location:", stick).Press("Convert ACTIVE Files");
        leader.Answer("The disk is full. There is no room for\n\n" + Path("home/Data/ScoutIndex.ln4") +
                      "\n\nThe conversion has stopped. The files of your previous version are as they were, and the "
                      "conversion will be offered again the next time you start Lanternova");
        EXPECT_TRUE(ended);
    }
    EXPECT_EQ(SnapshotOf(stick), before);
    EXPECT_FALSE(QFileInfo::exists(Path("home/Temp")));
    EXPECT_FALSE(QFileInfo::exists(Path("home/ConvertStatus.kvl")));

    ended = false;
    Start().Expect("ConvertLN");
    EXPECT_TRUE(leader.Shows("The last conversion did not finish"));
    leader.Press("OK").Expect("Convert Active Data Files");
    EXPECT_EQ(leader.Value("Location:"), stick);
    leader.Press("Convert ACTIVE Files").Answer("Active data conversion complete");
    leader.Answer("Do you have any members in the archive that need to be converted?", "No");
    leader.Answer("appears to have been successful");
    EXPECT_TRUE(ended);
    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.count, 2);
    EXPECT_EQ(AdultIndex.count, 1);

    // Once it has finished, nothing more is said of it.
    ended = false;
    Start().Expect("ConvertLN");
    EXPECT_FALSE(leader.Shows("did not finish"));
    leader.Press("Cancel").Answer("Nothing was converted");
    EXPECT_TRUE(ended);
}

// A mark that names a folder which is gone, or that cannot be read, does not claim that the older files are as they
// were: the leader gives where they are.
TEST_F(UnfinishedConversion, AMarkWhoseFolderIsGoneOrThatCannotBeReadSaysSo)
{
    const std::pair<QByteArray, QString> marks[] = {
        {("2\n" + Path("gone/Data") + "\n").toUtf8(),
         "The files of your previous version were in " + Path("gone/Data") + ", which is no longer there"},
        {"", "Where the files of your previous version were cannot be read from " + Path("home/Conversion.pending") +
                 ", the note that Lanternova keeps of the stopped conversion. If you still have them, the conversion "
                 "asks where they are."},
    };
    for (const auto& [mark, says] : marks) {
        PutFile("home/Conversion.pending", mark);
        ended = false;
        Start().Expect("ConvertLN");
        EXPECT_TRUE(leader.Shows(says)) << says.toStdString();
        EXPECT_FALSE(leader.Shows("are as they were"));
        leader.Press("Cancel").Answer("Nothing was converted");
        EXPECT_TRUE(ended);
    }
}

// An archive that a cut conversion had begun to fill is no archive of the pack: converted again, it takes the same
// place.
TEST_F(UnfinishedConversion, AnArchiveThatWasCutShortIsMadeAnew)
{
    Pack2006 archive(".ln3a");
    archive.AddScout("Smith", "Archived");
    archive.Write(stick + "/Archive 1");
    QByteArray leftByAKill;
    const auto convert = [&](bool again) {
        StartActive().Fill("Location:", stick).Press("Convert ACTIVE Files");
        if (again)
            leader.Answer("This location currently contains data.", "Yes");
        leader.Answer("Active data conversion complete");
        leader.Answer("Do you have any members in the archive that need to be converted?", "Yes");
        leader.Expect("Convert Archive Data Files");
        EXPECT_EQ(leader.Value("Archive:"), Path("home/Data/Archive 1"));
        leader.Press("Convert ARCHIVE Files").Answer("Archive data conversion complete");
        // Until the whole conversion has ended, its mark names the archive that it began, as a kill would leave it.
        leftByAKill = FileContent("home/Conversion.pending");
        leader.Answer("another archive", "No");
        leader.Answer("appears to have been successful");
    };
    convert(false);
    EXPECT_THAT(QString(leftByAKill).split('\n'), Contains(Path("home/Data/Archive 1")));
    EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
    PutFile("home/Conversion.pending", leftByAKill);
    convert(true);
    EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
    EXPECT_FALSE(QFileInfo::exists(Path("home/Data/Archive 2")));
}

} // namespace
