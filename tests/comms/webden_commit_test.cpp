#include "kvl/foundation/files/photos.h"
#include "kvl/platform/paths.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/backup_sets.h"
#include "tests/comms/webden_leaders.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <limits>

namespace {

using namespace testing;

// The site holds the backup that its commit names, whatever else lies beside it and whatever the server says of its
// files' times.
class WebdenCommits : public WebdenSteps {
protected:
    // The leader who holds the lock renames Tom, and exits.
    void UploadsAnEdit(const QString& name, const QString& email)
    {
        ASSERT_EQ(ScoutIndex.count, 1);
        BecomeLeader(name, email);
        OpensForUpdate();
        SCOUT_DATA tom = StoredScout(tomNumber);
        tom.name.first = "Tad";
        ASSERT_TRUE(tom.Write(tomNumber));
        leader.Start([] { CloseWebdenDatabase(); });
        ASSERT_EQ(Preferences.webden.notUploaded, 0);
    }

    // Of the site's data file a computer keeps only its stamp, the server's time and size of it, beside the commit: a
    // download of the size that the site's file has now is this computer's stamp with that size.
    static void DownloadedTheSizeOf(qint64 size)
    {
        QSettings memory(MemoryFile(), QSettings::IniFormat);
        const QStringList stamp = memory.value("Webden/SiteDataStamp").toString().split(' ');
        ASSERT_EQ(stamp.size(), 2);
        memory.setValue("Webden/SiteDataStamp", stamp[0] + ' ' + QString::number(size));
        memory.sync();
        ASSERT_EQ(memory.status(), QSettings::NoError);
    }

    int tomNumber = 0;
};

// Ann's site holds backup B (Tom and Ned). Beside it lie, whole and with the pack's encryption password, the older
// backup A (Tom alone) as a stopped upload left it, or another pack's staged set. Every reader gets B, and the leader
// who takes the lock keeps B in place and clears the rest away.
TEST_F(WebdenCommits, AnOlderOrAnotherPacksStagedSetNeverReplacesTheSitesBackup)
{
    Serve();
    AddScout("Smith", "Tom");
    ASSERT_TRUE(CreateArchive(1));
    Initialize();
    const QByteArray olderData = SiteFile("LN4Data.bak"), olderArchive = SiteFile("LN4Archive.bak");
    AddScout("Jones", "Ned");
    leader.Start([] { CloseWebdenDatabase(); });
    ASSERT_EQ(Preferences.webden.notUploaded, 0);
    const QByteArray data = SiteFile("LN4Data.bak"), archive = SiteFile("LN4Archive.bak");
    // The other pack: Olaf and Otto besides.
    AddScout("Olsen", "Olaf");
    AddScout("Olsen", "Otto");
    ASSERT_TRUE(QDir().mkpath(Path("other")) && WriteBackupSets({DataBackup, ArchiveBackup}, Path("other")));
    const struct {
        const char* whose;
        QByteArray data, archive;
    } staged[] = {
        {"an older backup", olderData, olderArchive},
        {"another pack", FileContent("other/LN4Data.bak"), FileContent("other/LN4Archive.bak")},
    };
    for (const auto& [whose, stagedData, stagedArchive] : staged) {
        SCOPED_TRACE(whose);
        PutFile("site/pack57/LN4Data.bak.new", stagedData);
        PutFile("site/pack57/LN4Archive.bak.new", stagedArchive);
        EXPECT_EQ(BobReads(), 2);

        BecomeLeader("Cy Chil", "cy@pack.test");
        OpensForUpdate();
        Reread();
        EXPECT_EQ(ScoutIndex.count, 2);
        EXPECT_EQ(SiteFile("LN4Data.bak"), data);
        EXPECT_EQ(SiteFile("LN4Archive.bak"), archive);
        EXPECT_THAT(SiteLeftovers(), IsEmpty());
        UnlockWebdenDatabase();
    }
}

// An upload since the download is the commit's change, on a server that gives no time and on one that gives the same
// time of every file, with the upload as large as the file downloaded: at Ann's other computer, and after the
// administrator's release, when Cy has uploaded. Ann's exit tells it, and her Cancel keeps the other upload.
TEST_F(WebdenCommits, AnUploadSinceTheDownloadIsToldWhateverTheServersClock)
{
    Serve();
    tomNumber = AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    for (const char* server : {"--no-mdtm", "--constant-mdtm"})
        for (const bool released : {false, true}) {
            SCOPED_TRACE(Format("%s, %s", server, released ? "released" : "two computers").toStdString());
            Serve({server});
            BecomeLeader("Ann Akela", "ann@pack.test");
            OpensForUpdate();
            const QByteArray anns = ComputerMemory();
            if (released) {
                ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
            }
            UploadsAnEdit(released ? "Cy Chil" : "Ann Akela", released ? "cy@pack.test" : "ann@pack.test");
            const QByteArray uploaded = SiteFile("LN4Data.bak");

            SitAt(anns);
            DownloadedTheSizeOf(uploaded.size());
            BecomeLeader("Ann Akela", "ann@pack.test", true);
            leader.Start([this] { exited = CloseWebdenDatabase(); })
                .Expect(released ? "Webden Database Locked" : "Webden Database Changed");
            EXPECT_TRUE(leader.Shows("Another leader has uploaded the Webden database since you downloaded it."));
            leader.Press("Cancel").Answer("Would you like to lock it for yourself until you upload your entries?",
                                          "No");
            leader.Answer("Data entries you have made have been saved to your local hard drive");
            EXPECT_TRUE(exited);
            EXPECT_EQ(SiteFile("LN4Data.bak"), uploaded);
            ReleaseWebdenLock(nullptr, "Unlock Database");
        }
}

// Photos left on the site by an earlier upload, when the last one brought none: the records come, and the reader hears
// that the photos did not.
TEST_F(WebdenCommits, PhotosOfAnEarlierUploadAreNamedAndLeftOut)
{
    Serve();
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    PutFile("home/Data/Photo/Scout000.jpg", Picture("Tom"));
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    Initialize();
    AddScout("Jones", "Ned");
    Preferences.webden.uploadPhotos = PhotoTransfer::Never;
    leader.Start([] { CloseWebdenDatabase(); });
    ASSERT_TRUE(QFile::exists(Path("site/pack57/LN4DataPhoto.bak")));
    EXPECT_EQ(BobReads("The photos on the Webden site (LN4DataPhoto.bak) were uploaded with an earlier backup"), 2);
}

// A folder that holds a hundred thousand other files holds the database too.
TEST_F(WebdenCommits, AFolderWithManyOtherFilesStillHoldsTheDatabase)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    for (int i = 0; i < 100'000; ++i)
        QFile(Path(QString("site/pack57/snapshot-%1.jpg").arg(i, 6, 10, QChar('0')))).open(QIODevice::WriteOnly);
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectReadOnlyOpening(1);
}

// A server that trickles the data file a byte a second: the status window's Cancel ends the opening, which says so and
// offers the files of this computer, read-only, as they were.
TEST_F(WebdenCommits, TheStatusWindowCancelsAnOpeningThatTrickles)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    AddScout("Jones", "Ned");
    const FileSnapshot pack = SnapshotOf(FileDir[DataSet::Active]);
    Serve({"--trickle", "LN4Data.bak"});
    BecomeLeader("Bob Baloo", "bob@pack.test");
    int pressed = 0;
    std::unique_ptr<QTimer> watch = CancelWhenShown(
        "Downloading File: LN4Data.bak", [] { return true; }, pressed);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("You cancelled the opening of the Webden database: nothing has been downloaded")
        .Answer("Do you wish to start Lanternova using the data from your local hard drive?", "Yes");
    watch.reset();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_THAT(Differences(pack, SnapshotOf(FileDir[DataSet::Active])), IsEmpty());
}

// A commit is taken only whole: a text cut short, changed after its check, or without a part is none, and the site is
// then read as one without a commit.
TEST(WebdenCommit, OnlyAWholeTextIsACommit)
{
    const WebdenCommit commit{.pack = "pack-1",
                              .number = 3,
                              .backup = "backup-1",
                              .files = {{"LN4Data.bak", 46984, QByteArray(64, 'a')}, {"LN4Archive.bak", 900, {}}}};
    WebdenCommit whole = commit;
    whole.files[1].digest = QByteArray(64, 'b');
    const QByteArray text = whole.Text();
    const std::optional<WebdenCommit> read = WebdenCommit::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Mark(), whole.Mark());
    ASSERT_TRUE(read->File("ln4archive.bak"));
    EXPECT_EQ(read->File("ln4archive.bak")->size, 900);
    const QByteArray damaged[] = {
        {},
        text.left(text.size() - 4),
        text.mid(1),
        QByteArray(text).replace("Number 3", "Number 4"),
        commit.Text(), // a file without its digest
        WebdenCommit{.pack = "pack-1", .number = 3, .backup = "backup-1"}.Text(),
        // a number that cannot grow
        WebdenCommit{
            .pack = "pack-1", .number = std::numeric_limits<qint64>::max(), .backup = "backup-1", .files = whole.files}
            .Text(),
    };
    for (const QByteArray& one : damaged)
        EXPECT_FALSE(WebdenCommit::Parse(one)) << one.toStdString();
    EXPECT_FALSE(WebdenCommit::Of(WEBDEN_STATUS{}));
}

// The commit names the salt of each file that the backup encrypts, so that its key is derived while the file comes
// down; a text without salts, as the first commits were written, is whole, and a salt that is no salt is passed over.
TEST_F(WebdenCommits, TheCommitNamesTheSaltOfEachEncryptedFile)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    WEBDEN_STATUS status;
    const QByteArray record = SiteFile(WebdenStatusFile);
    ASSERT_EQ(record.size(), qsizetype(sizeof status));
    std::memcpy(static_cast<void*>(&status), record.constData(), sizeof status);
    const std::optional<WebdenCommit> commit = WebdenCommit::Of(status);
    ASSERT_TRUE(commit);
    for (const char* name : {"LN4Data.bak", "LN4Archive.bak"}) {
        ASSERT_TRUE(commit->File(name)) << name;
        EXPECT_EQ(commit->File(name)->salt, SiteFile(name).first(16).toHex()) << name;
    }

    WebdenCommit older = *commit;
    for (WebdenCommitFile& file : older.files)
        file.salt.clear();
    const std::optional<WebdenCommit> read = WebdenCommit::Parse(older.Text());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->File("LN4Data.bak")->salt.isEmpty());
    older.files.front().salt = "not a salt";
    ASSERT_TRUE(WebdenCommit::Parse(older.Text()));
    EXPECT_TRUE(WebdenCommit::Parse(older.Text())->files.front().salt.isEmpty());
}

// An upload by an older build, which writes no commit, replaced the files that the commit names: every reader gets the
// site's files as they now are, and hears why.
TEST_F(WebdenCommits, AnUploadWithoutACommitIsReadAsTheSiteNowIs)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    AddScout("Jones", "Ned");
    ASSERT_TRUE(QDir().mkpath(Path("older")) && WriteBackupSets({DataBackup}, Path("older")));
    PutFile("site/pack57/LN4Data.bak", FileContent("older/LN4Data.bak"));
    EXPECT_EQ(BobReads("has been changed by a program that keeps no record of its uploads"), 2);
}

} // namespace
