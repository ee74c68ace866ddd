#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/store/archives.h"
#include "tests/comms/webden_leaders.h"
#include "tests/survival/tracer.h"

#include <unistd.h>

namespace {

using namespace testing;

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

// Ann did not upload at her last exit, and the administrator has freed the site meanwhile. Whether she goes on with her
// files at once, or declines the download that would overwrite them, which acts as that Yes, the site is locked for
// her again, so that her exit uploads them under her lock.
TEST_F(WebdenSteps, GoingOnWithOwnFilesEitherWayAtTheStartTakesTheLockAgain)
{
    Serve();
    Initialize();
    for (const bool declined : {false, true}) {
        SCOPED_TRACE(declined ? "No, then No" : "Yes");
        ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
        ASSERT_EQ(SiteFile("status.kvl").at(0), '\0');
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(true); })
            .Answer("You did not upload your database the last time you exited the program", declined ? "No" : "Yes");
        if (declined)
            leader.Answer("Are you sure you wish to download these files and overwrite your current database?", "No");
        EXPECT_TRUE(opened && WebdenDownloaded);
        EXPECT_EQ(SiteFile("status.kvl").mid(0, 10), QByteArray("\1Ann Akela"));
        EXPECT_EQ(Preferences.webden.notUploaded, 1);
    }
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

// A rename that the server refuses (its 550) goes over no data connection: after No to trying again, the box gives the
// server's answer, never the advice on the Passive Mode. In the exit, in the settle of the site that the exit left
// unsettled, as its leader opens it again, and in the lock of another leader's opening.
TEST_F(WebdenSteps, ARefusedRenameIsToldInTheServersWordsWithoutThePassiveModesAdvice)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    AddScout("Jones", "Ned");
    const QString refused = "The Webden site did not do it: the server answered \"550 Rename not allowed.\".";
    const auto toldWithoutAdvice = [&](const QString& box) {
        EXPECT_TRUE(leader.Shows(refused)) << box.toStdString();
        EXPECT_FALSE(leader.Shows("Passive Mode")) << box.toStdString();
        leader.Answer(box);
    };

    Serve({"--refuse-rename", "LN4Archive.bak.new"});
    leader.Start([] { CloseWebdenDatabase(); }).Answer("Unable to rename: LN4Archive.bak\n\nTry again?", "No");
    toldWithoutAdvice("Unable to put the uploaded files in place on the Webden site");
    ASSERT_EQ(Preferences.webden.notUploaded, 1);
    ASSERT_TRUE(SiteLeftovers().contains("LN4Archive.bak.new"));

    leader.Start([] { OpenWebdenDatabase(false); })
        .Answer("You did not upload your database the last time you exited the program.", "No")
        .Answer("Are you sure you wish to download these files and overwrite your current database?", "Yes")
        .Answer("could not be put in order.\n\nTry again?", "No");
    toldWithoutAdvice("The Webden database has not been downloaded, and your pack is as it was.");

    Serve();
    AnnExitsAndFreesTheSite();
    Serve({"--refuse-rename", "status.kvl.new"});
    BecomeLeader("Bob Baloo", "bob@pack.test");
    leader.Start([] { OpenWebdenDatabase(false); }).Answer("Unable to rename: status.kvl\n\nTry again?", "No");
    toldWithoutAdvice("The database has been opened in read-only mode");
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

} // namespace
