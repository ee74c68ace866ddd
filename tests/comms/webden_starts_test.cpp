#include "kvl/foundation/files/file_sets.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/archives.h"
#include "tests/services/test_servers.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

namespace {

using namespace testing;

// The whole program, whose opening runs the Webden step.
class WebdenStarts : public Pack {
protected:
    WebdenStarts() : keys(TrustedTestAuthority(Path("keys"))), server("ftp", keys, Path("site"))
    {
        QDir().mkpath(Path("site/pack57"));
    }

    bool SiteLocked() const { return FileContent("site/pack57/status.kvl").startsWith('\1'); }

    // Through the Webden settings of a program that has just started.
    void AnnSetsUpTheSite()
    {
        Launch().Menu("File", "Lanternova Webden...").Tick("Activate Lanternova Webden");
        leader.Fill("Server:", "ftp://127.0.0.1").Fill("Port:", QString::number(server.Port()));
        leader.Fill("User ID:", "leader").Fill("Password:", "secret").Fill("Web Data Path:", "\\pack57\\");
        leader.Fill("Your Name:", "Ann Akela").Fill("Your Email:", "ann@pack.test");
        leader.Press("Initialize Database").Answer("Continue anyway?", "Yes").Answer("Do you wish to continue?", "Yes");
        leader.Answer("Webden database successfully initialized");
    }

    // While Ann holds the lock, Bob starts at his computer with the same settings, and opens the pack read-only.
    void BobStartsReadOnly()
    {
        EndProcess();
        Preferences.webden.contactName = "Bob Baloo";
        Preferences.webden.contactEmail = "bob@pack.test";
        Preferences.webden.notUploaded = 0;
        ASSERT_TRUE(Preferences.Write());
        Launch().Answer("Locked By:  Ann Akela").Answer("open the database in read-only mode?", "Yes");
        leader.Expect("Lanternova");
        ASSERT_FALSE(WebdenDownloaded);
    }

    TestAuthority keys;
    TestServer server;
};

TEST_F(WebdenStarts, TheNextStartDownloadsTheWholePackAndTakesTheLock)
{
    AnnSetsUpTheSite();
    AddScout("Smith", "Tom");
    for (int start = 2; start <= 3; ++start) {
        Restart().Menu("Scouts", "Scout Management...").Expect("Scout Management  (1 scout)").Press("Close");
        EXPECT_FALSE(DataFilesDamaged) << "start " << start;
        EXPECT_TRUE(WebdenDownloaded) << "start " << start;
        EXPECT_EQ(Preferences.webden.notUploaded, 1) << "start " << start;
        EXPECT_TRUE(SiteLocked()) << "start " << start;
    }
    Exit();
    EXPECT_FALSE(SiteLocked());
}

// The start's download replaces the pack whole, and ends a stopped conversion's offer with it: the converter stands
// beside the program, so the offer would come next.
TEST_F(WebdenStarts, TheDownloadEndsAStoppedConversionsOffer)
{
    AnnSetsUpTheSite();
    Exit();
    PutFile("home/Conversion.pending", ("2\n" + Path("home") + "\n").toUtf8());
    Launch().Expect("Lanternova");
    EXPECT_TRUE(WebdenDownloaded);
    EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
    Exit();
}

TEST_F(WebdenStarts, AReadOnlyEveningLeavesEveryRecordFileAsItCame)
{
    AddScout("Smith", "Tom");
    AddScout("Jones", "Ned");
    ASSERT_TRUE(CreateArchive(1));
    AnnSetsUpTheSite();
    // Ann keeps working at her own computer.
    ASSERT_NO_FATAL_FAILURE(BobStartsReadOnly());
    const QString data = FileDir[DataSet::Active];
    const FileSnapshot came = SnapshotOf(data);

    // The scout looked at becomes the current one, which the list of scouts keeps.
    const int other = ScoutIndex.RecordAt(ScoutIndex.current == 1 ? 2 : 1);
    leader.Menu("Scouts", "Scout Management...").Choose(ScoutIndex.FormatName(other)).Press("Personal Data");
    leader.Dismiss().Expect("Scout Management").Press("Close");
    ASSERT_EQ(ScoutIndex.CurrentRecord(), other);
    leader.Menu("File", "Backup Data Files...").Fill("Backup Files To:", Path("stick")).Press("OK");
    leader.Answer("Backup successful");
    // A visit to the archive and back is no reason to write either.
    leader.Menu("File", "Open Archive Files...").Press("Select").Answer("Archive 1 successfully loaded");
    leader.Menu("File", "Open Active Pack Data").Answer("Active files successfully loaded");
    ASSERT_EQ(FileSet, DataSet::Active);
    Exit();
    EXPECT_THAT(Differences(came, SnapshotOf(data)), IsEmpty());
    EXPECT_TRUE(QFile::exists(Path("stick/LN4Data.bak")));
    EXPECT_TRUE(SiteLocked() && FileContent("site/pack57/status.kvl").contains("Ann Akela"));
}

TEST_F(WebdenStarts, AReadOnlyLeaderWhoMayUpdateIsReconnectedOnceTheLockIsFree)
{
    AnnSetsUpTheSite();
    Exit();
    const QByteArray unlocked = FileContent("site/pack57/status.kvl");
    Launch();
    ASSERT_TRUE(SiteLocked());
    ASSERT_NO_FATAL_FAILURE(BobStartsReadOnly());

    // Ann uploads and leaves, which frees her lock's folder too; Bob, who may update, passes through the passwords.
    PutFile("site/pack57/status.kvl", unlocked);
    ASSERT_TRUE(QDir().rmdir(Path("site/pack57/") + WebdenLockFolder));
    leader.Menu("File", "Database Management/Passwords...").Press("OK");
    leader.Answer("Webden is currently operating in read-only mode.");
    leader.Expect("Lanternova");
    EXPECT_TRUE(WebdenDownloaded);
    EXPECT_TRUE(SiteLocked());
}

} // namespace
