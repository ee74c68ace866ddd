/*
 * Drives the transfer dialog as a user would and then checks the result code and the file at its
 * destination. Each test puts a file in the program folder, opens the dialog with its name, and
 * answers the messages in the order they appear. The target can be an ordinary folder or a path on
 * a disc image.
 */
#include "lanternova/exchange/recharter/scoutnet_transfer.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/settings.h"
#include "tests/support/empty_pack.h"

#include <QProcess>

namespace {

using Transfer = EmptyPack;

// Stops right after OK, so the caller must answer whatever comes next: a success message, a
// question about the folder name or the disc dialog.
Leader& Copy(Leader& leader, const QString& folder)
{
    return leader.Open<CScoutNETTransferFile>(QString("CHTC0057.CSV"))
        .Expect("ScoutNET Transfer File")
        .Fill("Path:", folder)
        .Press("OK");
}

TEST_F(Transfer, CopiesTheFileToTheFolderThatTheLeaderNames)
{
    PutFile("home/CHTC0057.CSV", "new");
    PutFile("council/CHTC0057.CSV", "old");
    // An empty path is refused and the dialog stays open, so the next Fill works on the same one.
    leader.Open<CScoutNETTransferFile>(QString("CHTC0057.CSV")).Fill("Path:", "").Press("OK").Answer("Path required");
    // Blanks and a separator at the end are not part of the folder.
    leader.Fill("Path:", "  " + Path("council") + "/ ").Press("OK");
    leader.Answer("File copied successfully: CHTC0057.CSV").Answer("ScoutNET Transfer File");
    EXPECT_EQ(leader.Result(), int(CScoutNETTransferFile::Result::Copied));
    EXPECT_EQ(FileContent("council/CHTC0057.CSV"), "new");
    EXPECT_EQ(WorkingDir, Path("council"));

    // The program folder itself: nothing to copy.
    Copy(leader, Path("home")).Answer("File copied successfully").Answer("ScoutNET Transfer File");
    EXPECT_EQ(FileContent("home/CHTC0057.CSV"), "new");

    // The dot in the name brings up a question. No returns to the dialog with the path still
    // filled in, so OK alone asks again; Yes copies the file.
    Copy(leader, Path("up.load")).Answer("Invalid Folder Name", "No").Expect("ScoutNET Transfer File");
    leader.Press("OK").Answer("Invalid Folder Name", "Yes").Answer("File copied successfully").Answer("ScoutNET");
    EXPECT_EQ(FileContent("up.load/CHTC0057.CSV"), "new");
}

TEST_F(Transfer, LeavesWithoutCopyingByEitherWay)
{
    PutFile("home/CHTC0057.CSV", "new");
    leader.Open<CScoutNETTransferFile>(QString("CHTC0057.CSV")).Fill("Path:", Path("council")).Press("<< Back");
    EXPECT_EQ(leader.Result(), int(CScoutNETTransferFile::Result::Back));
    leader.Open<CScoutNETTransferFile>(QString("CHTC0057.CSV")).Fill("Path:", Path("council")).Press("Cancel");
    EXPECT_EQ(leader.Result(), int(CScoutNETTransferFile::Result::Cancelled));
    EXPECT_FALSE(FileExists(Path("council/CHTC0057.CSV")));
}

TEST_F(Transfer, WritesTheFileOnADisc)
{
    PutFile("home/CHTC0057.CSV", "001,1,R,");
    // The setting makes an image file stand in for the disc drive. Only its parent folder is
    // created beforehand, and the path below the image becomes a folder on the disc.
    EXPECT_TRUE(StoreSetting("Devices/DiscImage", Path("drive/image")));
    MakeDirectory(Path("drive"));
    Copy(leader, Path("drive/image/ScoutNET")).Expect("Copy files to CD").Press("Write Disc");
    leader.Answer("ScoutNET Transfer File");
    EXPECT_EQ(leader.Result(), int(CScoutNETTransferFile::Result::Copied));
    // Reads the image back with xorriso, which must be installed. A failure ends the test here, as
    // there would be no extracted file to compare.
    ASSERT_EQ(QProcess::execute("xorriso", {"-report_about", "SORRY", "-osirrox", "on", "-indev",
                                            "stdio:" + Path("drive/image"), "-extract", "/", Path("read")}),
              0);
    EXPECT_EQ(FileContent("read/ScoutNET/CHTC0057.CSV"), "001,1,R,");
}

} // namespace
