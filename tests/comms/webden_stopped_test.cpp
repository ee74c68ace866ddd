#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/photos.h"
#include "lanternova/data/store/archives.h"
#include "tests/comms/webden_leaders.h"
#include "tests/survival/tracer.h"

#include <QMessageBox>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace testing;

// Ann and Bob share the pack through the site, each at a computer of his own: Bob's openings leave Ann's pack as it
// is, with the entries that she has not uploaded yet.
class WebdenStopped : public WebdenSteps {
protected:
    // What a stopped upload left of the set beside the site's files.
    QStringList SetLeftovers() const
    {
        return QDir(Path("site/pack57")).entryList({"LN4*.new", "LN4*.old"}, QDir::Files);
    }

    // The boxes of a step that the site refuses: each question to try again is declined.
    void AnswerEveryBox()
    {
        while (const auto* box = qobject_cast<QMessageBox*>(leader.Front()))
            leader.Answer(box->text().section('\n', 0, 0), box->button(QMessageBox::No) ? "No" : "OK");
    }

    // Ann's exit, stopped by the server after a command ("RNTO LN4Data.bak", the nth such): the program is killed as
    // the command is done, or the server refuses it once.
    void StopExit(const QString& command, int nth, bool kill)
    {
        const QStringList nthOne{"--nth", QString::number(nth)};
        if (!kill) {
            QFile::remove(Path("ftp-refused.log"));
            Serve(faults + QStringList{"--refuse-once", command} + nthOne);
            leader.Start([] { CloseWebdenDatabase(); });
            AnswerEveryBox();
            EXPECT_EQ(FileContent("ftp-refused.log"), command.toLatin1() + '\n');
            return;
        }
        Serve(faults + QStringList{"--kill-after", command, "--kill-pid-file", Path("exit.pid")} + nthOne);
        const std::optional<TracedRun> exit = RunTraced(
            Path("site"), [&] { PutFile("exit.pid", QByteArray::number(::getpid())); },
            [] { return CloseWebdenDatabase() ? 0 : 1; });
        if (!exit)
            GTEST_SKIP() << "this system forbids tracing";
        EXPECT_FALSE(exit->exitCode) << "killed";
    }

    // The commands that change the site in Ann's exit, and the number of each among its kind.
    std::vector<std::pair<QString, int>> CommandsOfExit()
    {
        QFile::remove(Path("ftp-commands.log"));
        Serve(faults + QStringList{"--log-commands"});
        leader.Start([] { CloseWebdenDatabase(); });
        AnswerEveryBox();
        std::vector<std::pair<QString, int>> commands;
        QMap<QString, int> seen;
        for (const QString& command : QString(FileContent("ftp-commands.log")).split('\n', Qt::SkipEmptyParts))
            commands.emplace_back(command, ++seen[command]);
        return commands;
    }

    // A copy with the times of its files, which the site reports as the stamp of its data.
    static void CopyTree(const QString& from, const QString& to)
    {
        namespace fs = std::filesystem;
        fs::remove_all(to.toStdString());
        fs::create_directories(fs::path(to.toStdString()).parent_path());
        fs::copy(from.toStdString(), to.toStdString(), fs::copy_options::recursive);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from.toStdString()))
            fs::last_write_time(to.toStdString() / fs::relative(entry.path(), from.toStdString()),
                                entry.last_write_time());
    }

    // Every row starts from the same site and the same pack of Ann's, which has a scout more than the site.
    void Save()
    {
        for (const char* folder : {"site", "home"})
            CopyTree(Path(folder), Path(QString("saved/") + folder));
    }
    void Load()
    {
        server.reset();
        for (const char* folder : {"site", "home"})
            CopyTree(Path(QString("saved/") + folder), Path(folder));
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        Reread();
    }

    // Ann's exit, stopped after each command of the stage (those before its first upload when onlyBefore), and the
    // evening that follows: Bob reads, Ann opens her own files and exits, and Bob reads again.
    void EveryCommandStopped(bool kill, bool onlyBeforeUploads)
    {
        if (QFileInfo::exists(Path("saved")))
            Load();
        else
            Save();
        std::vector<std::pair<QString, int>> commands = CommandsOfExit();
        if (onlyBeforeUploads) {
            const auto upload =
                std::ranges::find_if(commands, [](const auto& one) { return one.first.startsWith("STOR LN4Data"); });
            commands.erase(upload, commands.end());
        }
        ASSERT_THAT(commands, Not(IsEmpty()));
        for (const auto& [command, nth] : commands) {
            SCOPED_TRACE(Format("%s (%d) %s", command, nth, kill ? "killed" : "refused").toStdString());
            Load();
            StopExit(command, nth, kill);
            if (IsSkipped())
                return;
            Serve(faults);
            // One of the backups uploaded so far.
            const int read = BobReads();
            EXPECT_TRUE(read >= 1 && read <= scouts) << read;
            bool opened = false;
            leader.Start([&] { opened = OpenWebdenDatabase(false); })
                .Answer("You did not upload your database the last time you exited the program", "Yes");
            ASSERT_TRUE(opened && WebdenDownloaded);
            leader.Start([] { CloseWebdenDatabase(); });
            AnswerEveryBox();
            EXPECT_EQ(Preferences.webden.notUploaded, 0);
            EXPECT_THAT(SetLeftovers(), IsEmpty());
            EXPECT_LE(QDir(Path("site/pack57")).entryList({"status.kvl.lock.freed-*"}, QDir::Dirs).size(), 1);
            EXPECT_EQ(BobReads(), scouts) << "Ann's upload is on the site";
        }
    }

    // The site holds a pack with an archive, and Ann, who holds its lock, has added a scout since.
    void AnnAddsAScout(bool photos = false)
    {
        Serve();
        if (photos) {
            Preferences.webden.uploadPhotos = PhotoTransfer::Always;
            PutFile("home/Data/Photo/Scout000.jpg", Picture("Tom"));
        }
        AddScout("Smith", "Tom", {.fill = [&] {
                     if (photos)
                         ScoutData.photoKind = JpgPhoto;
                 }});
        ASSERT_TRUE(CreateArchive(1));
        Initialize();
        AddScout("Jones", "Ned");
        scouts = 2;
    }

    // Ann's exit was stopped after this command, and she has added another scout since.
    void AnnsExitWasKilledAfter(const QString& command)
    {
        Serve({"--kill-after", command, "--kill-pid-file", Path("exit.pid")});
        const std::optional<TracedRun> exit = RunTraced(
            Path("site"), [&] { PutFile("exit.pid", QByteArray::number(::getpid())); },
            [] { return CloseWebdenDatabase() ? 0 : 1; });
        if (!exit)
            GTEST_SKIP() << "this system forbids tracing";
        ASSERT_FALSE(exit->exitCode);
        AddScout("Brown", "Sam");
        ++scouts;
    }

    int scouts = 0;
    // What the server refuses throughout, beside the stop.
    QStringList faults;
};

TEST_F(WebdenStopped, AnExitKilledAfterAnyCommandLeavesOneWholeBackup)
{
    AnnAddsAScout();
    EveryCommandStopped(true, false);
}

TEST_F(WebdenStopped, AnExitRefusedAnyCommandOnceLeavesOneWholeBackup)
{
    AnnAddsAScout();
    EveryCommandStopped(false, false);
}

// A host's note in the lock folder: the exit moves the folder aside to free the lock, and a kill after any command
// of it still leaves one whole backup and a lock that the next exit frees.
TEST_F(WebdenStopped, AnExitFreeingALockFolderWithANoteKilledAfterAnyCommandLeavesOneWholeBackup)
{
    AnnAddsAScout();
    PutFile(QString("site/pack57/") + WebdenLockFolder + "/.ftpquota", "0 0");
    Save();
    EXPECT_THAT(CommandsOfExit(),
                IsSupersetOf({Pair("RNTO status.kvl.lock.freed-1", 1), Pair("RMD status.kvl.lock.freed-1", 1)}));
    for (const bool kill : {true, false})
        EveryCommandStopped(kill, false);
}

// A server that refuses RMD, where the freeing before left its folder aside and an earlier build one more: the exit
// renames the lock folder over the first and gathers the other into it. A kill after any command of it, or a refusal
// of any once, still leaves one whole backup, a lock that the next exit frees, and one folder aside after that exit.
TEST_F(WebdenStopped, AnExitFreeingOverTheFolderAsideKilledAfterAnyCommandLeavesOneWholeBackup)
{
    AnnAddsAScout();
    faults = {"--refuse-rmd"};
    for (const char* number : {"1", "3"})
        ASSERT_TRUE(QDir().mkpath(Path(QString("site/pack57/") + WebdenLockFolder + WebdenFreedLock + number)));
    Save();
    EXPECT_THAT(CommandsOfExit(),
                IsSupersetOf({Pair("RNTO status.kvl.lock.freed-1", 1), Pair("RNFR status.kvl.lock.freed-3", 1),
                              Pair("RNTO status.kvl.lock.freed-1", 2)}));
    EXPECT_EQ(QDir(Path("site/pack57")).entryList({"status.kvl.lock.freed-*"}, QDir::Dirs),
              QStringList{"status.kvl.lock.freed-1"});
    for (const bool kill : {true, false})
        EveryCommandStopped(kill, false);
}

// An upload stopped before its photos leaves a backup that is not whole beside the site's: the next exit clears it
// away before its own upload.
TEST_F(WebdenStopped, AClearingStoppedAfterAnyCommandLeavesOneWholeBackup)
{
    AnnAddsAScout(true);
    AnnsExitWasKilledAfter("STOR LN4Archive.bak.new");
    if (IsSkipped())
        return;
    ASSERT_THAT(SetLeftovers(), ElementsAre("LN4Archive.bak.new", "LN4Data.bak.new"));
    for (const bool kill : {true, false})
        EveryCommandStopped(kill, true);
}

// An upload stopped once every copy was on the site leaves a whole backup there: the next exit puts it in place
// before its own upload.
TEST_F(WebdenStopped, AFinishStoppedAfterAnyCommandLeavesOneWholeBackup)
{
    AnnAddsAScout();
    AnnsExitWasKilledAfter("STOR LN4Archive.bak.new");
    if (IsSkipped())
        return;
    for (const bool kill : {true, false})
        EveryCommandStopped(kill, true);
}

// A lock record whose write was stopped between its renames still holds the lock that it was to hold: Ann's opening,
// killed as the site's record steps aside for hers, keeps the site hers, and her exit frees it.
TEST_F(WebdenStopped, ALockStoppedBetweenItsRenamesIsStillHeld)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    BecomeLeader("Ann Akela", "ann@pack.test");
    Serve({"--kill-after", "RNTO status.kvl.old", "--kill-pid-file", Path("open.pid")});
    const std::optional<TracedRun> opening = RunTraced(
        Path("site"), [&] { PutFile("open.pid", QByteArray::number(::getpid())); },
        [] { return OpenWebdenDatabase(false) ? 0 : 1; });
    if (!opening)
        GTEST_SKIP() << "this system forbids tracing";
    ASSERT_FALSE(QFileInfo::exists(Path("site/pack57/status.kvl")));

    Serve();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectReadOnlyOpening(1);

    AnnExitsAndFreesTheSite();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened && WebdenDownloaded);
}

// A whole site beside copies that no upload of its backup left: an older backup's archive, half of its own, one spelt
// otherwise, and an older backup's photos. Every leader opens the site's backup, and no such copy is put in place.
TEST_F(WebdenStopped, StrayCopiesBesideAWholeSiteAreNeverTaken)
{
    Serve();
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    PutFile("home/Data/Photo/Scout000.jpg", Picture("Tom"));
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    const QByteArray olderArchive = SiteFile("LN4Archive.bak"), olderPhotos = SiteFile("LN4DataPhoto.bak");
    AddScout("Jones", "Ned");
    leader.Start([] { CloseWebdenDatabase(); });
    QByteArray archive = SiteFile("LN4Archive.bak");
    const struct {
        const char* name;
        QByteArray content;
    } strays[] = {
        {"LN4Archive.bak.new", archive.left(archive.size() / 2)},
        {"LN4Archive.bak.new", olderArchive},
        {"LN4ARCHIVE.BAK.NEW", olderArchive},
        {"LN4DataPhoto.bak.new", olderPhotos},
    };
    for (const auto& [name, content] : strays) {
        SCOPED_TRACE(Format("%s of %d bytes", name, content.size()).toStdString());
        PutFile(QString("site/pack57/") + name, content);
        const FileSnapshot site = SnapshotOf(Path("site/pack57"));
        EXPECT_EQ(BobReads(), 2);
        EXPECT_THAT(Differences(site, SnapshotOf(Path("site/pack57"))), IsEmpty()) << "a reader changes nothing";

        // Ann takes the lock: the stray copy of ours goes, and her exit uploads the pack again.
        BecomeLeader("Ann Akela", "ann@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        ASSERT_TRUE(opened && WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, 2);
        EXPECT_EQ(QFile::exists(Path(QString("site/pack57/") + name)), QByteArray(name).endsWith(".NEW"));
        EXPECT_EQ(SiteFile("LN4Archive.bak"), archive);
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_EQ(BobReads(), 2);
        archive = SiteFile("LN4Archive.bak");
        QFile::remove(Path(QString("site/pack57/") + name));
    }

    // The site's own photo file, damaged, beside another backup's: the records come, and the leader hears that the
    // photos did not.
    const QByteArray photos = SiteFile("LN4DataPhoto.bak");
    PutFile("site/pack57/LN4DataPhoto.bak", photos.left(photos.size() / 2));
    PutFile("site/pack57/LN4DataPhoto.bak.new", olderPhotos);
    EXPECT_EQ(BobReads("The photos were not brought over: this photo file of the backup is damaged"), 2);
}

} // namespace

namespace {

// A first Initialize killed after any of its commands: while its lock record is not on the site, what it left is no
// database, and every start opens as on an empty site, which tells the initializer to initialise it, as he then
// does; once its commit is there, every start opens its whole backup.
TEST_F(WebdenStopped, AFirstInitializeKilledAfterAnyCommandLeavesAnEmptyOrAWholeSite)
{
    AddScout("Smith", "Tom");
    QFile::remove(Path("ftp-commands.log"));
    Serve({"--log-commands"});
    Initialize();
    std::vector<std::pair<QString, int>> commands;
    QMap<QString, int> seen;
    for (const QString& command : QString(FileContent("ftp-commands.log")).split('\n', Qt::SkipEmptyParts))
        commands.emplace_back(command, ++seen[command]);
    ASSERT_THAT(commands, SizeIs(Gt(5)));
    for (const auto& [command, nth] : commands) {
        SCOPED_TRACE(Format("killed after %s (%d)", command, nth).toStdString());
        EraseFolder(Path("site/pack57"));
        QDir().mkpath(Path("site/pack57"));
        BecomeLeader("Ann Akela", "ann@pack.test");
        Serve({"--kill-after", command, "--kill-pid-file", Path("init.pid"), "--nth", QString::number(nth)});
        const std::optional<TracedRun> run = RunTraced(
            Path("site"), [&] { PutFile("init.pid", QByteArray::number(::getpid())); },
            [] {
                return WithWebdenSite(nullptr, "Initialize Database",
                                      [](WebdenSite& site) { return InitializeWebdenSite(site, Preferences.webden); })
                           ? 0
                           : 1;
            });
        if (!run)
            GTEST_SKIP() << "this system forbids tracing";
        ASSERT_FALSE(run->exitCode) << "killed";
        const bool committed = !QDir(Path("site/pack57")).entryList({"status.kvl*"}, QDir::Files).isEmpty();

        Serve();
        BecomeLeader("Bob Baloo", "bob@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        QStringList told;
        while (const auto* box = qobject_cast<QMessageBox*>(leader.Front())) {
            told << box->text();
            leader.Answer(box->text().section('\n', 0, 0), box->text().endsWith("Try again?") ? "No"
                                                           : box->button(QMessageBox::Yes)    ? "Yes"
                                                                                              : "OK");
        }
        EXPECT_TRUE(opened) << told.join("\n---\n").toStdString();
        Reread();
        EXPECT_EQ(ScoutIndex.count, 1);
        EXPECT_EQ(told.join('\n').contains("'Initialize Web Database' option"), !committed);
        if (WebdenDownloaded)
            UnlockWebdenDatabase();
        if (!committed) {
            BecomeLeader("Ann Akela", "ann@pack.test");
            Initialize();
            EXPECT_THAT(SiteLeftovers(), IsEmpty());
            EXPECT_EQ(BobReads(), 1);
        }
    }
}

// After her exit was killed once its data file had taken its name, Ann's next exit is not warned of her own upload.
TEST_F(WebdenStopped, AnExitKilledAfterItsRenameIsKnownAsHerOwnUpload)
{
    AnnAddsAScout();
    AnnsExitWasKilledAfter("RNTO LN4Data.bak");
    if (IsSkipped())
        return;
    Serve();
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("You did not upload your database the last time you exited the program", "Yes");
    ASSERT_TRUE(opened && WebdenDownloaded);
    AnnExitsAndFreesTheSite();
    EXPECT_EQ(BobReads(), scouts);
}

// Ann's exit was killed once its data file had taken its name, and Bob, new to the site, downloaded that upload. Ann
// goes on with her files, and her next exit is made on the upload that her killed exit left in place: Bob's next
// opening takes it without a word, never told that it was made apart from his.
TEST_F(WebdenStopped, AnExitKilledAfterItsUploadWasInPlaceKeepsItsReadersInTheLine)
{
    AnnAddsAScout();
    AnnsExitWasKilledAfter("RNTO LN4Data.bak");
    if (IsSkipped())
        return;
    Serve();
    const QByteArray anns = ComputerMemory();
    NewComputer();
    ASSERT_EQ(BobReads(), scouts - 1) << "the killed exit's upload, without Sam";
    const QByteArray bobs = ComputerMemory();
    SitAt(anns);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("You did not upload your database the last time you exited the program", "Yes");
    ASSERT_TRUE(opened && WebdenDownloaded);
    AnnExitsAndFreesTheSite();

    SitAt(bobs);
    BecomeLeader("Bob Baloo", "bob@pack.test");
    OpensForUpdate();
    Reread();
    EXPECT_EQ(ScoutIndex.count, scouts) << "Ann's last upload, with Sam";
    UnlockWebdenDatabase();
}

// A copy of the data file under the archive's ".new", of the same backup: the reader's archives are the site's.
TEST_F(WebdenStopped, TheDataFileUnderTheArchivesNameIsNotTakenForTheArchive)
{
    AnnAddsAScout();
    leader.Start([] { CloseWebdenDatabase(); });
    const FileSnapshot archived = SnapshotOf(Path("home/Data/Archive 1"));
    PutFile("site/pack57/LN4Data.bak.new", SiteFile("LN4Data.bak"));
    PutFile("site/pack57/LN4Archive.bak.new", SiteFile("LN4Data.bak"));
    EXPECT_EQ(
        BobReads({}, [&] { EXPECT_THAT(Differences(archived, SnapshotOf(Path("home/Data/Archive 1"))), IsEmpty()); }),
        scouts);
}

// Bob, who does not hold the lock, presses Initialize while Ann's exit has staged its files: he is told that the site
// holds the pack's files, and her staged files are as they were.
TEST_F(WebdenStopped, InitializeByALeaderWithoutTheLockLeavesAnExitsStagedFiles)
{
    AnnAddsAScout();
    PutFile("site/pack57/LN4Data.bak.new", "Ann's upload under way");
    const FileSnapshot site = SnapshotOf(Path("site/pack57"));
    OpenFilledIn().Fill("Your Name:", "Bob Baloo").Fill("Your Email:", "bob@pack.test");
    PressInitialize().Answer("Lanternova files are already located on the Webden FTP site.");
    leader.Expect("Lanternova Webden").Press("Cancel").Answer("Save changes?", "No");
    EXPECT_THAT(Differences(site, SnapshotOf(Path("site/pack57"))), IsEmpty());
}

} // namespace

namespace {

// Ann's exit was killed once its commit was on the site, before its files took their names, and the administrator
// freed her lock. Bob's opening, which puts her backup in place and takes the lock, is killed after any of its
// commands: every reader gets her backup, and so does Bob's next opening.
TEST_F(WebdenStopped, AnOpeningKilledAfterAnyCommandLeavesTheCommittedBackup)
{
    AnnAddsAScout();
    const int committed = scouts;
    AnnsExitWasKilledAfter("RNTO status.kvl");
    if (IsSkipped())
        return;
    Serve();
    ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
    ASSERT_THAT(SetLeftovers(), Not(IsEmpty()));
    Save();
    QFile::remove(Path("ftp-commands.log"));
    Serve({"--log-commands"});
    BecomeLeader("Bob Baloo", "bob@pack.test");
    leader.Start([] { OpenWebdenDatabase(false); });
    std::vector<std::pair<QString, int>> commands;
    QMap<QString, int> seen;
    for (const QString& command : QString(FileContent("ftp-commands.log")).split('\n', Qt::SkipEmptyParts))
        commands.emplace_back(command, ++seen[command]);
    ASSERT_THAT(commands, Contains(Pair("RNTO LN4Data.bak", 1)));
    for (const auto& [command, nth] : commands) {
        SCOPED_TRACE(Format("killed after %s (%d)", command, nth).toStdString());
        Load();
        BecomeLeader("Bob Baloo", "bob@pack.test");
        Serve({"--kill-after", command, "--kill-pid-file", Path("open.pid"), "--nth", QString::number(nth)});
        const std::optional<TracedRun> opening = RunTraced(
            Path("site"), [&] { PutFile("open.pid", QByteArray::number(::getpid())); },
            [] { return OpenWebdenDatabase(false) ? 0 : 1; });
        if (!opening)
            GTEST_SKIP() << "this system forbids tracing";
        ASSERT_FALSE(opening->exitCode) << "killed";
        Serve();
        EXPECT_EQ(BobReads(), committed);
        ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
        BecomeLeader("Bob Baloo", "bob@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        ASSERT_TRUE(opened && WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, committed);
        EXPECT_THAT(SetLeftovers(), IsEmpty());
        UnlockWebdenDatabase();
    }
}

} // namespace
