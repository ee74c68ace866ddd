#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/members/member_management.h"
#include "tests/comms/webden_leaders.h"
#include "tests/support/empty_pack.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"
#include "tests/survival/tracer.h"

#include <QScopedValueRollback>

#include <unistd.h>

namespace {

using namespace testing;

TEST_F(WebdenSteps, TheSecondLeaderReadsWhileTheFirstHoldsTheLockAndGetsItAfterHisUpload)
{
    Serve();
    Initialize();
    EXPECT_EQ(Preferences.webden.server.Text(), "127.0.0.1");
    EXPECT_EQ(Preferences.webden.path.Text(), "/pack57");
    EXPECT_TRUE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());

    // Bob activates the service on his computer.
    BecomeLeader("Bob Baloo", "bob@pack.test");
    Preferences.webden.inUse = 0;
    leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden").Press("OK");
    leader.Answer("Lanternova will now download the Webden database from your FTP site.")
        .Answer("Locked By:  Ann Akela");
    leader.Answer("Would you like to open the database in read-only mode?", "Yes");
    EXPECT_EQ(Preferences.webden.inUse, 1);
    EXPECT_FALSE(WebdenDownloaded);
    bool opened = false;
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    Reread(); // as the opening goes on to do
    leader.Open<CScoutManagement>().Press("Add New");
    leader.Answer("Members cannot be added/deleted while in 'read-only' mode.").Dismiss();
    EXPECT_EQ(ScoutIndex.count, 0);

    // Ann adds a scout and leaves.
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    AddScout("Smith", "Tom");
    bool closed = false;
    leader.Start([&] { closed = CloseWebdenDatabase(); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Preferences.webden.notUploaded, 0);

    BecomeLeader("Bob Baloo", "bob@pack.test");
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Bob Baloo"));
}

TEST_F(WebdenSteps, AnExitWithoutUploadKeepsTheEditsAndTheLock)
{
    Serve();
    Initialize();
    Preferences.webden.promptUnlock = 1;
    leader.Start([] { CloseWebdenDatabase(); }).Expect("Upload/Unlock Webden Database");
    leader.Press("Exit program without uploading database and leave web database locked.").Press("OK");
    leader.Answer("Your web database will remain locked until the next time you exit Lanternova");
    EXPECT_EQ(Preferences.webden.notUploaded, 1);

    WebdenDownloaded = false;
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(true); })
        .Answer("You did not upload your database the last time you exited the program", "Yes");
    EXPECT_TRUE(opened && WebdenDownloaded);
    // Giving up at the password leaves a lock that this run did not take.
    UnlockWebdenDatabase();
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Ann Akela"));
}

// The lock is still Ann's, but the site's data file has been written since her download, as another leader's upload
// leaves it: she is told before she saves over it.
TEST_F(WebdenSteps, AnUploadThatCameAfterTheDownloadIsToldBeforeItIsSavedOver)
{
    Serve();
    Initialize();
    // Ann's other computer downloads and uploads the pack meanwhile.
    const QByteArray anns = ComputerMemory();
    BecomeLeader("Ann Akela", "ann@pack.test");
    leader.Start([] { OpenWebdenDatabase(false); });
    leader.Start([] { CloseWebdenDatabase(); });
    const QByteArray others = SiteFile("LN4Data.bak");
    SitAt(anns);
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    AddScout("Smith", "Tom");
    const auto leave = [this]() -> Leader& {
        return leader.Start([this] { exited = CloseWebdenDatabase(); }).Expect("Webden Database Changed");
    };
    leave();
    EXPECT_TRUE(leader.Shows("Another leader has uploaded the Webden database since you downloaded it. If you save, "
                             "your changes will replace that upload, and the changes made in it will be lost."));
    EXPECT_FALSE(leader.Shows("Another person has"));
    leader.Press("Cancel").Answer("Would you like to lock it for yourself until you upload your entries?", "No");
    leader.Answer("Data entries you have made have been saved to your local hard drive");
    EXPECT_TRUE(exited);
    EXPECT_EQ(SiteFile("LN4Data.bak"), others);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
    EXPECT_EQ(SiteFile("status.kvl").mid(0, 10), QByteArray("\0Ann Akela", 10)) << "as the other computer left it";

    // Saved over, her upload is the site's and the lock is free.
    leave().Press("Save");
    EXPECT_TRUE(exited);
    EXPECT_NE(SiteFile("LN4Data.bak"), others);
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    EXPECT_EQ(SiteFile("status.kvl").mid(0, 10), QByteArray("\0Ann Akela", 10));
}

TEST_F(WebdenSteps, ACutUploadLeavesTheSitesCopyAndTheLock)
{
    Serve();
    Initialize();
    const QByteArray before = SiteFile("LN4Data.bak");
    Serve({"--cut", "LN4Data.bak.new", "--cut-after", "100"});
    AddScout("Smith", "Tom");
    ExitWithoutRetrying("LN4Data.bak");
    // One box says it all: the file, what became of the entries, and the advice.
    for (const char* words :
         {"Unable to upload LN4Data.bak - please ensure that your Internet connection is operating properly.",
          "Data entries you have made have been saved to your local hard drive but have not been uploaded",
          "adjust the Passive Mode setting"})
        EXPECT_TRUE(leader.Shows(words)) << words;
    leader.Answer("Unable to upload LN4Data.bak");
    EXPECT_TRUE(exited);
    EXPECT_EQ(SiteFile("LN4Data.bak"), before);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Ann Akela"));
}

// Where no message follows, the box comes as the step gives up.
TEST_F(WebdenSteps, AFirstUploadCutShortIsToldInOneBox)
{
    Serve({"--cut", "LN4Data.bak.new", "--cut-after", "100"});
    OpenFilledIn();
    PressInitialize().Answer("Unable to upload: LN4Data.bak\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("adjust the Passive Mode setting"));
    leader.Answer("Unable to upload LN4Data.bak - please ensure that your Internet connection is operating properly.");
    leader.Expect("Lanternova Webden").Press("Cancel").Answer("Save changes?", "No");
    EXPECT_FALSE(QFile::exists(Path("site/pack57/LN4Data.bak")));
}

// A site that never held a database is not said to hold the one uploaded before.
TEST_F(WebdenSteps, AFirstUploadKeptShortSaysThatTheSiteHoldsNoDatabaseYet)
{
    Serve({"--shorten", "LN4Data.bak.new"});
    OpenFilledIn();
    PressInitialize().Answer("Unable to upload: LN4Data.bak\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("so it has not been put on the site, and no other file of this upload has been put in "
                             "place either: the site holds no Webden database yet."));
    leader.Answer("The Webden site did not keep the whole of LN4Data.bak (");
    leader.Expect("Lanternova Webden").Press("Cancel").Answer("Save changes?", "No");
    EXPECT_THAT(QDir(Path("site/pack57")).entryList(QDir::Files), IsEmpty());
}

TEST_F(WebdenSteps, AnExitThatTheSiteKeepsShortLeavesTheSitesCopyAndSaysSo)
{
    Serve();
    Initialize();
    const QByteArray before = SiteFile("LN4Data.bak");
    AddScout("Smith", "Tom");
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}, QStringList{"--lie-size"}}) {
        Serve(QStringList{"--shorten", "LN4Data.bak.new"} + sizes);
        ExitWithoutRetrying("LN4Data.bak");
        EXPECT_TRUE(leader.Shows("Data entries you have made") && leader.Shows("adjust the Passive Mode setting"));
        leader.Answer("The Webden site did not keep the whole of LN4Data.bak (");
        EXPECT_TRUE(exited) << "one box";
        EXPECT_EQ(SiteFile("LN4Data.bak"), before) << sizes.join(' ').toStdString();
        EXPECT_EQ(Preferences.webden.notUploaded, 1);
        EXPECT_TRUE(SiteFile("status.kvl").contains("Ann Akela"));
    }
}

// Every file of an exit is on the site and confirmed before the first takes its name: a refused archive leaves the
// backup uploaded before whole, for the next leader as for this one.
TEST_F(WebdenSteps, AnExitWhoseArchiveIsRefusedLeavesTheOlderBackupWholeOnTheSite)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    const QByteArray data = SiteFile("LN4Data.bak"), archive = SiteFile("LN4Archive.bak");
    ASSERT_FALSE(archive.isEmpty());
    AddScout("Jones", "Ned");
    Serve({"--shorten", "LN4Archive.bak.new"});
    leader.Start([] { CloseWebdenDatabase(); }).Answer("Unable to upload: LN4Archive.bak\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("so it has not replaced the site's copy, and no other file of this upload has been put "
                             "in place either: the site still holds the database uploaded before."));
    EXPECT_TRUE(leader.Shows("your web database will remain locked"));
    leader.Answer("The Webden site did not keep the whole of LN4Archive.bak (");
    EXPECT_EQ(SiteFile("LN4Data.bak"), data);
    EXPECT_EQ(SiteFile("LN4Archive.bak"), archive);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);

    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectReadOnlyOpening(1);
}

// Once the data has taken its name, the backup is the new one: a rename refused after it leaves the site for every
// leader to read whole, and for the next exit to finish.
TEST_F(WebdenSteps, AnExitWhoseArchiveRenameIsRefusedLeavesTheNewBackupWholeOnTheSite)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    AddScout("Jones", "Ned");
    Serve({"--refuse-rename", "LN4Archive.bak.new"});
    leader.Start([] { CloseWebdenDatabase(); }).Answer("Unable to rename: LN4Archive.bak\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("your web database will remain locked"));
    leader.Answer("Unable to put the uploaded files in place on the Webden site");
    EXPECT_EQ(Preferences.webden.notUploaded, 1);

    Serve();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectReadOnlyOpening(2);
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    leader.Start([] { CloseWebdenDatabase(); });
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    EXPECT_THAT(SiteLeftovers(), IsEmpty());
}

// Killed between its renames, an exit leaves a site that every leader opens whole, and that the next exit finishes.
TEST_F(WebdenSteps, AnExitKilledBetweenItsRenamesLeavesASiteThatOpensWhole)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    int scouts = 1;
    for (const char* renamed : {"LN4Data.bak.old", "LN4Data.bak", "LN4Archive.bak.old", "LN4Archive.bak"}) {
        SCOPED_TRACE(renamed);
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        AddScout("Jones", QString("Ned%1").arg(++scouts));
        Serve({"--kill-after-rename", renamed, "--kill-pid-file", Path("exit.pid")});
        const std::optional<TracedRun> exit = RunTraced(
            Path("site"), [&] { PutFile("exit.pid", QByteArray::number(::getpid())); },
            [] { return CloseWebdenDatabase() ? 0 : 1; });
        if (!exit)
            GTEST_SKIP() << "this system forbids tracing";
        ASSERT_FALSE(exit->exitCode) << exit->output.toStdString();
        ASSERT_THAT(SiteLeftovers(), Not(IsEmpty()));

        // Ann's lock stays, and Bob reads the whole new backup.
        Serve();
        BecomeLeader("Bob Baloo", "bob@pack.test");
        ExpectReadOnlyOpening(scouts);

        // Ann's next exit finishes the renames and uploads again; her next opening takes the lock once more.
        AnnExitsAndFreesTheSite();
        BecomeLeader("Ann Akela", "ann@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        ASSERT_TRUE(opened && WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, scouts);
    }
}
// The commit goes into the lock record once the files are on the site: when the site keeps the record short, or cuts
// its read-back, nothing of the upload is put in place, the entries and the lock stay, and the leader hears so.
TEST_F(WebdenSteps, AnExitWhoseCommitIsRefusedKeepsTheEntriesAndTheLock)
{
    Serve();
    Initialize();
    for (const auto& [fault, first] : {std::pair{"--shorten", "Tom"}, std::pair{"--cut-read", "Ben"}}) {
        AddScout("Smith", first);
        const QByteArray before = SiteFile("LN4Data.bak");
        Serve({fault, "status.kvl.new"});
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        ExitWithoutRetrying("status.kvl");
        EXPECT_TRUE(leader.Shows("no other file of this upload has been put in place either"));
        EXPECT_TRUE(leader.Shows("adjust the Passive Mode setting"));
        leader.Answer("In the meantime, your web database will remain locked.");
        EXPECT_TRUE(exited) << fault;
        EXPECT_EQ(Preferences.webden.notUploaded, 1);
        EXPECT_EQ(SiteFile("LN4Data.bak"), before) << "the site holds the backup committed before";
        EXPECT_TRUE(SiteFile("status.kvl").startsWith('\1') && SiteFile("status.kvl").contains("Ann Akela"));
    }
}

// A read-back that the site cuts says nothing of the copy: it is told as not checked, never as a short copy, and the
// site keeps the files that it held.
TEST_F(WebdenSteps, AReadBackThatTheSiteCutsAtExitIsToldAsNotChecked)
{
    Serve();
    Initialize();
    AddScout("Smith", "Tom");
    const QByteArray before = SiteFile("LN4Data.bak");
    Serve({"--cut-read", "LN4Data.bak.new"});
    ExitWithoutRetrying("LN4Data.bak");
    EXPECT_TRUE(leader.Shows("the site still holds the database uploaded before"));
    EXPECT_FALSE(leader.Shows("came back from the server"));
    leader.Answer("LN4Data.bak reached the Webden site, but its copy there could not be read back to be checked (");
    EXPECT_TRUE(exited);
    EXPECT_EQ(SiteFile("LN4Data.bak"), before);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
}

// A failed upload is told by what the site really holds: its copy of the file, the database uploaded before, or none.
TEST(WebdenUploadRefused, SaysWhatTheSiteStillHolds)
{
    using Fault = Transfer::Fault;
    const QString kept = "so it has not replaced the site's copy, and no other file of this upload has been put in "
                         "place either: the site still holds the database uploaded before.";
    const QString added = "so it has not been put on the site, and no other file of this upload has been put in "
                          "place either: the site still holds the database uploaded before.";
    const QString none = "so it has not been put on the site, and no other file of this upload has been put in "
                         "place either: the site holds no Webden database yet.";
    const struct {
        const char* name;
        Fault fault;
        QStringList listed;
        QString said;
    } cases[] = {
        {"LN4Archive.bak",
         Fault::Incomplete,
         {"LN4Data.bak", "ln4archive.BAK"},
         "The Webden site did not keep the whole of LN4Archive.bak (short), " + kept},
        {"LN4Archive.bak",
         Fault::Unchecked,
         {"LN4Data.bak", "status.kvl"},
         "LN4Archive.bak reached the Webden site, but its copy there could not be read back to be checked (short), " +
             added},
        {"LN4Data.bak",
         Fault::Unchecked,
         {"status.kvl", "LN4Data.bak.new"},
         "LN4Data.bak reached the Webden site, but its copy there could not be read back to be checked (short), " +
             none},
        {"LN4Data.bak",
         Fault::Failed,
         {"LN4Data.bak"},
         "Unable to upload LN4Data.bak - please ensure that your Internet connection is operating properly."},
    };
    for (const auto& [name, fault, listed, said] : cases)
        EXPECT_EQ(WebdenUploadRefused(name, {.fault = fault, .message = "short"}, listed), said)
            << listed.join(' ').toStdString();
}

TEST_F(WebdenSteps, ASiteFileLargerThanABackupLeavesThePackAsItWas)
{
    Serve({"--hide-size"});
    Initialize();
    AddScout("Smith", "Tom");
    leader.Start([] { CloseWebdenDatabase(); });
    // Someone else's file takes the backup's place on the site.
    const QScopedValueRollback lowered(CWebden::LargestDownload, qint64(1 << 20));
    PutFile("site/pack57/LN4Data.bak", QByteArray((1 << 20) + 1, 'x'));
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectDownloadRefused("The file LN4Data.bak on the Webden site is larger than a pack's backup can be",
                          "Unable to download: LN4Data.bak.");
    EXPECT_FALSE(QFile::exists(CWebden::TempFolder()));
}

// A photo stored cut short, by an earlier version, is left out of the opening, which brings everything else; the
// photo here stays as it was.
TEST_F(WebdenSteps, ACutPhotoOnTheSiteIsLeftOutAndThePackOpens)
{
    Serve();
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    const QByteArray sound = Picture("Tom");
    const QString photo = PutFile("home/Data/Photo/Scout000.jpg", sound);
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    const std::optional<BackupNote> note = BackupNote::Of(Path("site/pack57/LN4DataPhoto.bak"));
    ASSERT_TRUE(note);
    BecomeLeader("Bob Baloo", "bob@pack.test");
    for (const auto& [name, cut] : PhotosNotWhole()) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(cut.size())).toStdString());
        // The site's photo file as an upload of the cut photo made it before photos were checked.
        EraseFolder(Path("forge"));
        PutFile(QString("forge/Photo/") + name, cut);
        BackupNote forged = *note;
        forged.sizes = {{QString("Photo\\") + name, cut.size()}};
        ArchiveWriter writer(Path("site/pack57/LN4DataPhoto.bak"), GetZipHeader("Lanternova"));
        ASSERT_TRUE(writer.CompressFileToZIP(Path("forge"), QString("Photo/") + name) &&
                    writer.AddEntry(BackupNoteEntry, forged.Text()) && writer.Finish());
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        leader.Answer(QString("These photos of the backup are damaged (they are not whole pictures), and were left "
                              "out:\n\n\tPhoto\\") +
                      name);
        EXPECT_TRUE(opened && WebdenDownloaded);
        // The photo of that name here stays; the others go, as the site's photos replace them.
        if (QString(name) == "Scout000.jpg")
            EXPECT_EQ(FileContent(photo), sound);
        else
            EXPECT_THAT(ListFiles(Path("home/Data/Photo")), IsEmpty());
        PutFile("home/Data/Photo/Scout000.jpg", sound);
        UnlockWebdenDatabase();
    }
}

// A site that keeps half of the photo file and gives the size that it was sent: the next leader opens the records,
// keeps his own photos, and is told that the site's were not brought over.
TEST_F(WebdenSteps, APhotoFileThatTheSiteKeptShortCostsOnlyThePhotos)
{
    Serve({"--shorten", "LN4DataPhoto.bak.new", "--lie-size"});
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    const QString photo = PutFile("home/Data/Photo/Scout000.jpg", Picture("Ann's photo of Tom", {400, 300}));
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    const QByteArray sites = FileContent("home/Data/ScoutIndex.ln4");

    BecomeLeader("Bob Baloo", "bob@pack.test");
    AddScout("Jones", "Ben");
    PutFile("home/Data/Photo/Scout000.jpg", Picture("Bob's photo of Tom"));
    const QByteArray own = FileContent(photo);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    leader.Answer("The photos were not brought over: this photo file of the backup is damaged and cannot be read.");
    EXPECT_TRUE(opened && WebdenDownloaded);
    EXPECT_EQ(FileContent("home/Data/ScoutIndex.ln4"), sites);
    EXPECT_EQ(FileContent(photo), own);
}

TEST_F(WebdenSteps, TheLogNamesWhoTookTheLockAndSwitchingOffReleasesIt)
{
    Serve();
    Initialize();
    leader.Open<CWebdenSettings>().Press("View Log File").Expect("Webden Log");
    EXPECT_TRUE(leader.Shows("User Name") && leader.Shows("Ann Akela"));
    EXPECT_TRUE(leader.Shows("Connection: secure (TLS)"));
    leader.Answer("Ann Akela");

    leader.Press("Print FTP Settings...").Answer("You should keep this list in a safe place.");
    leader.Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(),
                ElementsAre(_, "Webden FTP Settings", Format("Server: | 127.0.0.1 | Port: | %d", server->Port()),
                            "User ID: | leader | Password: | ******", "Web Data Path: | /pack57", "Passive Mode: | Yes",
                            "Secure Login: | Required (TLS)"));

    leader.Tick("Activate Lanternova Webden", false).Press("OK");
    EXPECT_EQ(Preferences.webden.inUse, 0);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 1) << "the edits are still to be uploaded";

    // The next leader finds the database unlocked.
    BecomeLeader("Bob Baloo", "bob@pack.test");
    Preferences.webden.inUse = 1;
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened && WebdenDownloaded);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Bob Baloo"));
}

TEST_F(WebdenSteps, APlainSiteIsRefusedUntilTheLeaderSaysItHasNoSecureConnection)
{
    Serve({"--plain"});
    OpenFilledIn();
    PressInitialize().Answer("The Webden site 127.0.0.1 does not offer a secure connection, so your user ID and "
                             "password have not been sent.");
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
    EXPECT_EQ(QDir(Path("site/pack57")).entryList(QDir::Files), QStringList());

    leader.Tick(WebdenPlainCaption);
    PressInitialize().Answer("Webden database successfully initialized");
    EXPECT_EQ(Preferences.webden.plainLogin, 1);
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());
    // Stored with the other Webden settings, in a word that older records leave 0.
    EXPECT_EQ(FileContent("home/Preferences.kvl").mid(2640, 4), QByteArray("\1\0\0\0", 4));

    leader.Open<CWebdenSettings>().Press("View Log File").Expect("Webden Log");
    EXPECT_TRUE(leader.Shows("Connection: not secure - the password was sent unprotected"));
    leader.Answer("Ann Akela");
    leader.Press("Print FTP Settings...").Answer("You should keep this list in a safe place.");
    leader.Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(), Contains("Secure Login: | Not required: the password may be sent unprotected"));
    leader.Press("Cancel");
}

TEST_F(WebdenSteps, DeletingTheSiteDatabaseClearsTheWayForANewOne)
{
    Serve();
    PutFile("site/pack57/LN06Data.bak", "2006");
    OpenFilledIn();
    PressInitialize().Answer("A copy of the old Lanternova 2006 database is still on the Webden FTP site.");
    const QStringList leftovers{"LN4Data.bak.new", "LN4ArchivePhoto.bak.old", "LN06Data.bak.old", "status.kvl",
                                "status.kvl.old",  "LNWebData.bak",           "OldData.tmp",      "PackTransfer.xfr"};
    for (const QString& name : leftovers)
        PutFile("site/pack57/" + name, "x");
    PutFile("site/pack57/Minutes.txt", "not the database's");
    // A lock taken and never freed, as a leader whose program was stopped left it.
    QDir().mkpath(Path("site/pack57/") + WebdenLockFolder);

    leader.Press("Delete Webden Database").Answer("Are you sure you wish to erase these files?", "No");
    EXPECT_TRUE(QFile::exists(Path("site/pack57/LN06Data.bak")));
    leader.Press("Delete Webden Database").Answer("Are you sure you wish to erase these files?", "Yes");
    leader.Answer("Files successfully removed.");
    EXPECT_EQ(QDir(Path("site/pack57")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Minutes.txt"});

    PressInitialize().Answer("Webden database successfully initialized");
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());
}

TEST_F(WebdenSteps, TheConvertersSettingsAreImportedWholeLineByLineAndTheFileGoes)
{
    const QString longPath = "/" + QString(300, 'p');
    const QString file =
        PutFile("home/webden_settings.txt",
                ("  ftp.pack.test\r\nleader\r\nsecret\r\n2121\r\n" + longPath + "\r\n1\r\n").toLatin1());
    ASSERT_EQ(QFileInfo(file).absolutePath(), QFileInfo(FileDir[DataSet::Program] + "/x").absolutePath());
    EXPECT_TRUE(OpenWebdenDatabase(false));
    EXPECT_FALSE(QFile::exists(file));
    const WebdenSettings& settings = Preferences.webden;
    EXPECT_EQ(settings.inUse, 0);
    EXPECT_EQ(settings.server.Text(), "ftp.pack.test");
    EXPECT_EQ(settings.password.Plain(), "secret");
    EXPECT_EQ(settings.port, 2121);
    EXPECT_EQ(settings.path.Text(), longPath.left(259));
    EXPECT_EQ(settings.passive, 1);
}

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
