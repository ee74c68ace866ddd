#include "kvl/foundation/files/photos.h"
#include "kvl/platform/paths.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/backup_sets.h"
#include "tests/comms/webden_leaders.h"
#include "tests/survival/tracer.h"

#include <QSettings>

#include <cstring>
#include <filesystem>
#include <limits>

#include <unistd.h>

namespace {

using namespace testing;

// What the site holds that this program did not write: an older copy put back, another pack's site, files that its
// commit does not name, a commit that cannot grow. Each is told before anything is taken, and the leader's own newer
// pack stays unless he chooses the site's.
class WebdenSiteChanges : public WebdenSteps {
protected:
    // Ann's site holds Tom as its second upload, kept in "older" as a host keeps a copy, then Tom and Ned as its third.
    void AnnUploadsNedAfterTheCopyThatIsPutBack()
    {
        Serve();
        AddScout("Smith", "Tom");
        Initialize();
        leader.Start([] { CloseWebdenDatabase(); });
        CopyFolder("site/pack57", "older");
        OpensForUpdate();
        AddScout("Jones", "Ned");
        leader.Start([] { CloseWebdenDatabase(); });
    }

    // A backup of the pack as it is here, as a program that keeps no commit would upload it.
    void WriteUncommittedBackup(const QString& folder)
    {
        std::filesystem::remove_all(Path(folder).toStdString());
        ASSERT_TRUE(QDir().mkpath(Path(folder)) && WriteBackupSets({DataBackup, ArchiveBackup}, Path(folder)));
    }
};

// Ann uploaded Tom and Ned as the site's third upload, and Bob downloaded it at his own computer. Then the site is put
// back to the second upload (Tom alone), lock record and all. Each is told before anything is restored, with what the
// site and his computer hold. Ann keeps Ned, and her exit puts him back on the site, which her computer then knows as
// its own; Bob takes the site's copy, and his exit is made on it, writing over Ann's, which he gave up: her computer,
// which holds Ned, keeps her pack in a backup and takes Bob's, so that the pack is one line again.
TEST_F(WebdenSiteChanges, ASitePutBackToAnOlderCopyIsToldBeforeAnythingIsRestored)
{
    AnnUploadsNedAfterTheCopyThatIsPutBack();
    ASSERT_EQ(SiteNumber(), 3);
    const QByteArray anns = ComputerMemory();
    NewComputer();
    ASSERT_EQ(BobReads(), 2);
    const QByteArray bobs = ComputerMemory();

    const struct {
        const char* name;
        const char* email;
        QByteArray memory;
        const char* known;
        bool takesSite;
        int scouts;
        const char* annIsAsked;
    } leaders[] = {
        {"Ann Akela", "ann@pack.test", anns, "On this computer: upload number 3, which you uploaded on ", false, 2, {}},
        // Bob gave up Ann's upload for the older copy: his upload names hers as written over, so she takes it with
        // her pack kept in a backup, never asked again.
        {"Bob Baloo", "bob@pack.test", bobs, "On this computer: upload number 3 by Ann Akela on ", true, 1,
         "was told of your upload and chose to write over it"},
    };
    for (const auto& [name, email, memory, known, takesSite, scouts, annIsAsked] : leaders) {
        SCOPED_TRACE(name);
        CopyFolder("older", "site/pack57");
        SitAt(memory);
        BecomeLeader(name, email);
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Expect("Older Webden Database");
        EXPECT_TRUE(leader.Shows("On the Webden site: upload number 2 by Ann Akela on "));
        EXPECT_TRUE(leader.Shows(known));
        EXPECT_TRUE(leader.Shows("your exit uploads your pack as upload number 4"));
        leader.Answer("Would you like to replace the pack on this computer with the site's older copy?",
                      takesSite ? "Yes" : "No");
        // The pack that he gives up is kept first, where a restore finds it.
        if (takesSite)
            leader.Answer("The pack that was on this computer is kept in a backup in");
        ASSERT_TRUE(opened && WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, scouts);

        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_EQ(SiteNumber(), 4);
        SitAt(anns);
        EXPECT_EQ(BobReads(annIsAsked, {}, "OK"), scouts);
    }
}

// Ann keeps her pack over the site's older copy, and her opening is killed after any command that changes the site:
// the site still holds the older copy, and her pack Ned. Once the administrator has freed what the killed take left,
// her next opening asks again, and her exit puts Ned back above the number that she knows.
TEST_F(WebdenSiteChanges, KeepingThePackOverAnOlderCopyKilledAfterAnyCommandLosesNothing)
{
    AnnUploadsNedAfterTheCopyThatIsPutBack();
    CopyFolder("older", "site/pack57");
    for (const char* folder : {"site", "home"})
        CopyFolder(folder, QString("saved/") + folder);
    const QByteArray olderData = SiteFile("LN4Data.bak");
    constexpr char Keep[] = "Would you like to replace the pack on this computer with the site's older copy?";
    QFile::remove(Path("ftp-commands.log"));
    Serve({"--log-commands"});
    leader.Start([] { OpenWebdenDatabase(false); }).Answer(Keep, "No");
    std::vector<std::pair<QString, int>> commands;
    QMap<QString, int> seen;
    for (const QString& command : QString(FileContent("ftp-commands.log")).split('\n', Qt::SkipEmptyParts))
        commands.emplace_back(command, ++seen[command]);
    ASSERT_THAT(commands, Not(IsEmpty()));
    for (const auto& [command, nth] : commands) {
        SCOPED_TRACE(Format("killed after %s (%d)", command, nth).toStdString());
        server.reset();
        for (const char* folder : {"site", "home"})
            CopyFolder(QString("saved/") + folder, folder);
        BecomeLeader("Ann Akela", "ann@pack.test");
        Reread();
        Serve({"--kill-after", command, "--kill-pid-file", Path("open.pid"), "--nth", QString::number(nth)});
        const std::optional<TracedRun> opening = RunTraced(
            Path("site"),
            [&] {
                PutFile("open.pid", QByteArray::number(::getpid()));
                leader.WillAnswer(Keep, "No");
            },
            [] { return OpenWebdenDatabase(false) ? 0 : 1; });
        if (!opening)
            GTEST_SKIP() << "this system forbids tracing";
        ASSERT_FALSE(opening->exitCode) << "killed";
        Reread();
        EXPECT_EQ(ScoutIndex.count, 2);
        Serve();
        EXPECT_EQ(SiteFile("LN4Data.bak"), olderData);
        ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));

        BecomeLeader("Ann Akela", "ann@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(Keep, "No");
        ASSERT_TRUE(opened && WebdenDownloaded);
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_EQ(SiteNumber(), 4);
        EXPECT_EQ(BobReads(), 2);
    }
}

// A commit whose number cannot grow is a damaged one; a missing commit is an older build's site, or an older copy.
// Where Ann's computer holds an upload, either is asked about, and her pack stays. Either way Ann's exit writes a good
// commit above the number that she knows, and frees the site.
TEST_F(WebdenSiteChanges, AnExitAfterACommitAtItsLimitOrNoneNumbersAboveWhatTheLeaderKnows)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    ASSERT_EQ(SiteNumber(), 2);
    const struct {
        const char* commit;
        const char* toldAtOpening;
        const char* toldAtExit;
    } rows[] = {
        // A commit whose check is damaged is weighed by the identity that it still names: Ann's own upload.
        {"at its limit", "The commit record of the Webden database on the FTP site (in status.kvl) is damaged",
         "was damaged: this upload has written a good one in its place, as upload number 3."},
        {"one below its limit", nullptr,
         "was damaged: this upload has written a good one in its place, as upload number 4."},
        // A missing one by the note of the site's data file, which names Ann's own upload too.
        {"missing", nullptr, nullptr},
    };
    qint64 known = 2;
    for (const auto& [kind, toldAtOpening, toldAtExit] : rows) {
        SCOPED_TRACE(kind);
        std::optional<WebdenCommit> commit = WebdenCommit::Of(SiteStatus());
        ASSERT_TRUE(commit);
        commit->number = std::numeric_limits<qint64>::max() - (QByteArray(kind).startsWith("one") ? 1 : 0);
        PutSiteCommit(QByteArray(kind) == "missing" ? QByteArray() : commit->Text());
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        if (toldAtOpening)
            leader.Answer(toldAtOpening);
        ASSERT_TRUE(opened && WebdenDownloaded);
        leader.Start([this] { exited = CloseWebdenDatabase(); });
        if (toldAtExit)
            leader.Answer(toldAtExit);
        EXPECT_TRUE(exited);
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_EQ(SiteStatus().locked, 0);
        EXPECT_EQ(SiteNumber(), ++known);
    }
}

// Ann's pack 57 is on its site; pack 58 has its own, with the standard encryption password. Ann mistypes the Web Data
// Path and opens pack 58's site: she is told, nothing is taken, and her exit uploads nothing. Once her administrator
// says that it is the pack's site now (as after setting it up again), it is taken, and opened from then on.
TEST_F(WebdenSiteChanges, AnotherPacksSiteIsToldAndTakenOnlyOnTheLeadersWord)
{
    Serve();
    const std::filesystem::path data = FileDir[DataSet::Active].toStdString(), blank = Path("blank").toStdString();
    std::filesystem::copy(data, blank, std::filesystem::copy_options::recursive);
    // Each pack's first scout has a photo, which the other pack's photos would replace.
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    const auto withPhoto = [this](const QByteArray& word) {
        PutFile("home/Data/Photo/Scout000.jpg", Picture(word));
        return NewScout{.fill = [] { ScoutData.photoKind = JpgPhoto; }};
    };
    AddScout("Olsen", "Olaf", withPhoto("Olaf"));
    AddScout("Olsen", "Otto");
    QDir().mkpath(Path("site/pack58"));
    OpenFilledIn().Fill("Web Data Path:", "\\pack58\\").Fill("Your Name:", "Olga Owl");
    PressInitialize().Answer("Webden database successfully initialized");
    leader.Start([] { CloseWebdenDatabase(); });

    NewComputer();
    std::filesystem::remove_all(data);
    std::filesystem::copy(blank, data, std::filesystem::copy_options::recursive);
    Reread();
    AddScout("Smith", "Tom", withPhoto("Tom"));
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    const FileSnapshot pack = SnapshotOf(FileDir[DataSet::Active]), other = SnapshotOf(Path("site/pack58"));

    Preferences.webden.path = "/pack58";
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); }).Expect("Another Pack's Webden Database");
    EXPECT_TRUE(leader.Shows("On the Webden site: upload number 2 by Olga Owl on "));
    EXPECT_TRUE(leader.Shows("On this computer: upload number 2, which you uploaded on "));
    leader.Answer("Is this now your pack's Webden site?", "No");
    leader.Answer("Nothing has been downloaded, and your pack on this computer is as it was.");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    leader.Start([this] { exited = CloseWebdenDatabase(); });
    EXPECT_TRUE(exited);
    EXPECT_THAT(Differences(pack, SnapshotOf(FileDir[DataSet::Active])), IsEmpty());
    EXPECT_THAT(Differences(other, SnapshotOf(Path("site/pack58"))), IsEmpty());

    leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer("Is this now your pack's Webden site?", "Yes");
    leader.Answer("The pack that was on this computer is kept in a backup in");
    ASSERT_TRUE(opened && WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), Picture("Olaf"));
    // Tom's photo, which Olaf's replaced, is in the backup with his record.
    const QStringList kept = QDir(ProgramFolder() + "/Webden Backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    const std::optional<BackupNote> photos = BackupNote::OfFile(
        DataPhotoBackup, ProgramFolder() + "/Webden Backups/" + kept.first() + "/" + DataPhotoBackup.FileName());
    ASSERT_TRUE(photos);
    EXPECT_EQ(photos->sizes.value("Photo\\Scout000.jpg"), Picture("Tom").size());
    leader.Start([] { CloseWebdenDatabase(); });
    EXPECT_EQ(BobReads(), 2);
}

// Ann's site holds Tom and Ned, with an archive, as its commit names them. A program that keeps no commit then
// uploads her pack with Sam, so that the commit's files are gone. Beside them lies a stale staged set, the older
// upload of Tom alone, or the new data under the archive's staged name too; or the host puts back the archive of the
// older upload. Every reader, and the leader who takes the lock, gets the site's own data as it stands, hears once
// why, and keeps his archived members; no staged copy is put in place.
TEST_F(WebdenSiteChanges, FilesThatTheCommitDoesNotNameAreTakenAsTheyStand)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    WriteUncommittedBackup("older");
    leader.Start([] { CloseWebdenDatabase(); });
    OpensForUpdate();
    AddScout("Jones", "Ned");
    leader.Start([] { CloseWebdenDatabase(); });
    AddScout("Brown", "Sam");
    WriteUncommittedBackup("uncommitted");
    const QByteArray data = FileContent("uncommitted/LN4Data.bak"), archive = FileContent("uncommitted/LN4Archive.bak");
    const QByteArray olderArchive = FileContent("older/LN4Archive.bak");
    const FileSnapshot archived = SnapshotOf(Path("home/Data/Archive 1"));
    const struct {
        const char* beside;
        QByteArray archive, stagedData, stagedArchive;
        const char* alsoTold;
    } rows[] = {
        {"a stale staged set", archive, FileContent("older/LN4Data.bak"), olderArchive, nullptr},
        {"the data under the archive's staged name", archive, data, data, nullptr},
        {"the older upload's archive",
         olderArchive,
         {},
         {},
         "LN4Archive.bak on the Webden site belongs to another upload than its data"},
    };
    constexpr char Told[] = "has been changed by a program that keeps no record of its uploads";
    for (const auto& [beside, namedArchive, stagedData, stagedArchive, alsoTold] : rows) {
        SCOPED_TRACE(beside);
        PutFile("site/pack57/LN4Data.bak", data);
        PutFile("site/pack57/LN4Archive.bak", namedArchive);
        if (!stagedData.isEmpty()) {
            PutFile("site/pack57/LN4Data.bak.new", stagedData);
            PutFile("site/pack57/LN4Archive.bak.new", stagedArchive);
        }
        const auto archivesKept = [&] {
            EXPECT_THAT(Differences(archived, SnapshotOf(Path("home/Data/Archive 1"))), IsEmpty());
        };
        // One box tells both.
        EXPECT_EQ(BobReads(alsoTold ? alsoTold : Told, archivesKept), 3);

        BecomeLeader("Cy Chil", "cy@pack.test");
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(Told);
        ASSERT_TRUE(opened && WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, 3);
        archivesKept();
        EXPECT_EQ(SiteFile("LN4Data.bak"), data);
        EXPECT_EQ(SiteFile("LN4Archive.bak"), namedArchive);
        EXPECT_THAT(SiteLeftovers(), IsEmpty());
        UnlockWebdenDatabase();
    }
}

// After the administrator's release, Cy's older build uploads the site's data file and leaves the commit as it was.
// Ann's exit tells his upload, and her Cancel keeps it.
TEST_F(WebdenSiteChanges, AnUploadWithoutACommitAfterAReleaseIsToldAtTheExit)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    AddScout("Cole", "Cy");
    WriteUncommittedBackup("cys");
    OpensForUpdate();
    ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
    PutFile("site/pack57/LN4Data.bak", FileContent("cys/LN4Data.bak"));

    BecomeLeader("Ann Akela", "ann@pack.test", true);
    leader.Start([this] { exited = CloseWebdenDatabase(); }).Expect("Webden Database Locked");
    EXPECT_TRUE(leader.Shows("Another leader has uploaded the Webden database since you downloaded it."));
    leader.Press("Cancel").Answer("Would you like to lock it for yourself until you upload your entries?", "No");
    leader.Answer("Data entries you have made have been saved to your local hard drive");
    EXPECT_TRUE(exited);
    EXPECT_EQ(SiteFile("LN4Data.bak"), FileContent("cys/LN4Data.bak"));
}

// Ann's entry that her exit did not upload: where she chooses to overwrite her files with the site's, which holds
// her last upload, the entry is named and kept in a backup first.
TEST_F(WebdenSiteChanges, AChosenOverwriteOfEntriesNotUploadedKeepsThemInABackup)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    OpensForUpdate();
    AddScout("Jones", "Ned");
    Preferences.webden.notUploaded = 1;
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("Would you like to continue using the current files located on your computer?", "No")
        .Answer("Are you sure you wish to download these files and overwrite your current database?", "Yes")
        .Expect("Webden Database");
    EXPECT_TRUE(leader.Shows("The pack that was on this computer is kept in a backup in"));
    leader.Answer("On this computer only: Jones, Ned (scout).");
    ASSERT_TRUE(opened && WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
    const QStringList kept = QDir(ProgramFolder() + "/Webden Backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QFile::exists(ProgramFolder() + "/Webden Backups/" + kept.first() + "/LN4Data.bak"));
    UnlockWebdenDatabase();
}

// A leader who answers No to going on with his files and Yes to overwriting them has chosen the site's copy: it
// replaces his pack without another question, even where it was uploaded apart from his, once his pack is kept in a
// backup. A lock record that the server will not let be read then leaves his pack as it is, whatever the site holds.
TEST_F(WebdenSiteChanges, AChosenOverwriteTakesTheSiteAndAnUnreadRecordTakesNothing)
{
    AnnUploadsNedAfterTheCopyThatIsPutBack();
    const QByteArray anns = ComputerMemory();
    // The host puts the older copy back, and Bob, new to the site, uploads Sam on it, apart from Ann's Ned.
    CopyFolder("older", "site/pack57");
    NewComputer();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    OpensForUpdate();
    Reread();
    ASSERT_EQ(ScoutIndex.count, 1);
    AddScout("Brown", "Sam");
    leader.Start([] { CloseWebdenDatabase(); });
    ASSERT_EQ(Preferences.webden.notUploaded, 0);

    SitAt(anns);
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("Would you like to continue using the current files located on your computer?", "No")
        .Answer("Are you sure you wish to download these files and overwrite your current database?", "Yes")
        .Answer("The pack that was on this computer is kept in a backup in");
    ASSERT_TRUE(opened && WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2) << "Tom and Bob's Sam";
    UnlockWebdenDatabase();

    CopyFolder("older", "site/pack57");
    ASSERT_TRUE(QFile::setPermissions(Path("site/pack57/") + WebdenStatusFile, QFile::Permissions()));
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("The Webden site refused to let status.kvl be read")
        .Answer("could not be read, so it is not known whether another leader is using the database", "Yes")
        .Answer("so it is not known which upload the site holds. Nothing has been downloaded");
    EXPECT_TRUE(opened && !WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2) << "the site's older copy has not replaced the pack";
}

} // namespace
