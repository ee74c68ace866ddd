#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/data/dialogs/restore_database.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/upward_calls.h"
#include "tests/comms/webden_leaders.h"

#include <QScopeGuard>

#include <filesystem>
#include <limits>

namespace {

using namespace testing;

constexpr char Replace[] = "Would you like to replace the pack on this computer with the site's";

// Leaders at computers of their own: each has his pack's folder and what his computer remembers of the site.
class WebdenLineage : public WebdenSteps {
protected:
    struct Computer {
        const char* name;
        const char* email;
        QString folder;
        QByteArray memory;
    };

    // The leader sits down at his computer; the one who sat here takes his with him.
    void SitDownAt(Computer& computer)
    {
        if (here)
            Keep(*here);
        const std::filesystem::path data = FileDir[DataSet::Active].toStdString();
        if (QDir(Path(computer.folder)).exists()) {
            std::filesystem::remove_all(data);
            std::filesystem::copy(Path(computer.folder).toStdString(), data, std::filesystem::copy_options::recursive);
            SitAt(computer.memory);
        } else {
            NewComputer();
        }
        Reread();
        BecomeLeader(computer.name, computer.email);
        here = &computer;
    }
    void Keep(Computer& computer)
    {
        std::filesystem::remove_all(Path(computer.folder).toStdString());
        std::filesystem::copy(FileDir[DataSet::Active].toStdString(), Path(computer.folder).toStdString(),
                              std::filesystem::copy_options::recursive);
        computer.memory = ComputerMemory();
    }
    // As the server opened it at its start: a host's server may run as a user of its own.
    void OpenToTheServer()
    {
        using std::filesystem::perms;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("site").toStdString()))
            std::filesystem::permissions(entry.path(), entry.is_directory() ? perms::all : perms(0666));
    }
    int Scouts()
    {
        Reread();
        return ScoutIndex.count;
    }

    // Bob's next opening after Ann's restore was uploaded over his Sam: he is told, with Sam named, and his pack is
    // kept in a backup before hers, with Tom alone, replaces it.
    void BobKeepsSamAndTakesAnnsRestore()
    {
        SitDownAt(bob);
        QDir(ProgramFolder() + "/Webden Backups").removeRecursively();
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        leader.Expect("Webden Database");
        EXPECT_TRUE(leader.Shows("On this computer only: Scout, Sam (scout)."));
        leader.Answer("was told of your upload and chose to write over it");
        ASSERT_TRUE(opened && WebdenDownloaded);
        EXPECT_EQ(Scouts(), 1);
        EXPECT_EQ(QDir(ProgramFolder() + "/Webden Backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        UnlockWebdenDatabase();
    }

    // Ann restores the backup of her pack with Tom alone, in "tom", with Webden told as the shell connects it.
    void RestoresTom()
    {
        Upward.packRestored = WebdenPackRestored;
        const auto unwire = qScopeGuard([] { Upward.packRestored = nullptr; });
        leader.Open<CRestoreDatabase>()
            .Fill("Folder to Restore Files From:", Path("tom"))
            .Press("OK")
            .Answer("Restore files from backup made on", "Yes")
            .Answer("Files successfully restored");
    }

    // An evening for update with no question: the leader opens, adds his scout if he has one, and exits.
    void Evening(Computer& computer, const QString& scout = {})
    {
        SitDownAt(computer);
        OpensForUpdate();
        Reread();
        if (!scout.isEmpty())
            AddScout("Scout", scout);
        leader.Start([] { CloseWebdenDatabase(); });
        ASSERT_EQ(Preferences.webden.notUploaded, 0);
    }

    // Ann initializes the site with Tom on the server of that kind and exits; Bob joins at his own computer.
    void BobJoinsAnnsSite(const QString& kind = "ftp")
    {
        server = std::make_unique<TestServer>(kind, keys, Path("site"));
        Preferences.webden.port = server->Port();
        AddScout("Smith", "Tom");
        // vsftpd takes any password for its anonymous login.
        OpenFilledIn(kind == "vsftpd" ? "anonymous" : "leader");
        PressInitialize().Answer("Webden database successfully initialized");
        here = &ann;
        leader.Start([] { CloseWebdenDatabase(); });
        Evening(bob);
    }

    // Then the host keeps a copy of the site. In the next evening Ann uploads Ned, then Bob, who has read her upload,
    // uploads Sam.
    void TwoLeadersUploadAfterTheHostsCopy(const QString& kind)
    {
        BobJoinsAnnsSite(kind);
        CopyFolder("site/pack57", "kept");
        Evening(ann, "Ned");
        Evening(bob, "Sam");
        Keep(bob);
    }

    // Then the host puts his copy back, in the ways of the record, and each leader opens after the other.
    void PutBackBetweenEvenings(const QString& server, bool everyRecord)
    {
        TwoLeadersUploadAfterTheHostsCopy(server);
        if (HasFatalFailure())
            return;
        for (const char* folder : {"site", "ann-computer", "bob-computer"})
            CopyFolder(folder, QString("evening/") + folder);
        const QByteArray annMemory = ann.memory, bobMemory = bob.memory;

        enum class Record { Readable, Garbled, NoCommit, Absent, Cut };
        const struct {
            const char* record;
            Record kind;
            const char* title;
        } records[] = {
            // Where the record names no upload, the note of the site's data file does.
            {"readable", Record::Readable, "Older Webden Database"},
            {"garbled", Record::Garbled, "Older Webden Database"},
            {"without a commit", Record::NoCommit, "Older Webden Database"},
            {"absent", Record::Absent, "Older Webden Database"},
            {"cut short", Record::Cut, "Older Webden Database"},
        };
        for (const auto& [record, kind, title] : records)
            for (const bool annFirst : {true, false}) {
                if (kind != Record::Readable && !everyRecord)
                    continue;
                SCOPED_TRACE(Format("%s, %s first", record, annFirst ? "Ann" : "Bob").toStdString());
                here = nullptr;
                for (const char* folder : {"site", "ann-computer", "bob-computer"})
                    CopyFolder(QString("evening/") + folder, folder);
                ann.memory = annMemory;
                bob.memory = bobMemory;
                CopyFolder("kept", "site/pack57");
                OpenToTheServer();
                const QString status = Path("site/pack57/") + WebdenStatusFile;
                if (kind == Record::Garbled) {
                    QByteArray text(SiteStatus().commit);
                    text[text.indexOf("Backup ") + 9] ^= 1;
                    PutSiteCommit(text);
                } else if (kind == Record::NoCommit) {
                    PutSiteCommit({});
                } else if (kind == Record::Absent) {
                    QFile::remove(status);
                } else if (kind == Record::Cut) {
                    QFile::resize(status, 1000);
                }
                Computer& first = annFirst ? ann : bob;
                Computer& second = annFirst ? bob : ann;
                const bool cut = kind == Record::Cut;

                // The first to open is told, and keeps his pack by the default; his exit uploads it.
                SitDownAt(first);
                const int firstScouts = Scouts();
                bool opened = false;
                leader.Start([&] { opened = OpenWebdenDatabase(false); });
                if (cut) {
                    leader.Answer(WebdenDamagedRecord);
                    leader.Answer("could not be read, so it is not known whether another leader is using the database",
                                  "Yes");
                }
                leader.Expect(title);
                EXPECT_TRUE(leader.Shows("On the Webden site: "));
                EXPECT_TRUE(leader.Shows("On this computer: upload number "));
                // What each side holds that the other lacks, by name, from the site's copy fetched beside the pack.
                EXPECT_TRUE(leader.Shows(annFirst ? "On this computer only: Scout, Ned (scout)."
                                                  : "On this computer only: Scout, Ned (scout); Scout, Sam (scout)."));
                EXPECT_FALSE(leader.Shows("On the Webden site only:"));
                leader.Answer(Replace, "No");
                ASSERT_TRUE(opened);
                EXPECT_EQ(Scouts(), firstScouts);
                if (!cut) {
                    ASSERT_TRUE(WebdenDownloaded);
                    leader.Start([] { CloseWebdenDatabase(); });
                    if (kind == Record::Garbled)
                        leader.Answer("was damaged: this upload has written a good one in its place");
                    EXPECT_EQ(Preferences.webden.notUploaded, 0);
                }

                // The second: Ann takes Bob's upload, which was made on hers, without a word; Bob is asked before
                // Ann's, which was not made on his, replaces his Sam.
                SitDownAt(second);
                const int secondScouts = Scouts();
                leader.Start([&] { opened = OpenWebdenDatabase(false); });
                if (cut) {
                    leader.Answer(WebdenDamagedRecord);
                    leader.Answer("could not be read, so it is not known whether another leader is using the database",
                                  "Yes");
                    leader.Expect(title).Answer(Replace, "No");
                    EXPECT_EQ(Scouts(), secondScouts);
                } else if (annFirst) {
                    leader.Expect("Webden Database Uploaded Apart");
                    EXPECT_TRUE(leader.Shows("On the Webden site: upload number "));
                    EXPECT_TRUE(leader.Shows("On this computer: upload number "));
                    EXPECT_TRUE(leader.Shows("On this computer only: Scout, Sam (scout)."));
                    leader.Answer(Replace, "No");
                    EXPECT_EQ(Scouts(), 3) << "Bob keeps Sam";
                } else {
                    EXPECT_EQ(Scouts(), 3) << "Ann takes Bob's upload, which holds her Ned";
                }
                ASSERT_TRUE(opened);
                if (cut || !annFirst) {
                    if (!cut)
                        UnlockWebdenDatabase();
                    Keep(second);
                    continue;
                }
                // Bob's exit writes over Ann's upload, which he was told of: her next opening takes his, with her
                // pack kept in a backup first, and the pack is one line again.
                leader.Start([] { CloseWebdenDatabase(); });
                EXPECT_EQ(Preferences.webden.notUploaded, 0);
                SitDownAt(ann);
                leader.Start([&] { opened = OpenWebdenDatabase(false); })
                    .Answer("was told of your upload and chose to write over it");
                ASSERT_TRUE(opened && WebdenDownloaded);
                EXPECT_EQ(Scouts(), 3) << "Ann takes Bob's Sam";
                leader.Start([] { CloseWebdenDatabase(); });
                SitDownAt(bob);
                OpensForUpdate();
                EXPECT_EQ(Scouts(), 3);
                UnlockWebdenDatabase();
                Keep(bob);
            }
    }

    // The round on vsftpd, then on ProFTPD, each from the empty pack.
    void OnHostServers(const std::function<void(const QString&)>& round)
    {
        for (const QString& kind : {QString("vsftpd"), QString("proftpd")}) {
            SCOPED_TRACE(kind.toStdString());
            if (const QString missing = MissingServer(kind); !missing.isEmpty()) {
                ADD_FAILURE() << missing.toStdString();
                continue;
            }
            FreshRound();
            round(kind);
        }
    }

    // Each server's round starts from the empty pack, at computers that know no site.
    void FreshRound()
    {
        for (const char* folder : {"site", "kept", "evening", "ann-computer", "bob-computer"})
            QDir(Path(folder)).removeRecursively();
        QDir(ProgramFolder() + "/Webden Backups").removeRecursively();
        QDir().mkpath(Path("site/pack57"));
        const std::filesystem::path data = FileDir[DataSet::Active].toStdString();
        if (!QDir(Path("blank")).exists())
            std::filesystem::copy(data, Path("blank").toStdString(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(data);
        std::filesystem::copy(Path("blank").toStdString(), data, std::filesystem::copy_options::recursive);
        ann.memory.clear();
        bob.memory.clear();
        here = nullptr;
        NewComputer();
        Reread();
    }

    // The save-over of the test below, then ten evenings of both leaders, on a server of that kind.
    void SaveOverThenEvenings(const QString& kind)
    {
        BobJoinsAnnsSite(kind);
        SitDownAt(ann);
        OpensForUpdate();
        Reread();
        AddScout("Jones", "Ned");
        SitDownAt(bob);
        ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
        OpensForUpdate();
        Reread();
        AddScout("Brown", "Sam");

        SitDownAt(ann);
        BecomeLeader(ann.name, ann.email, true);
        leader.Start([this] { exited = CloseWebdenDatabase(); })
            .Answer("Another person has locked the Webden database since you downloaded it.", "Save");
        ASSERT_TRUE(exited);
        SitDownAt(bob);
        BecomeLeader(bob.name, bob.email, true);
        leader.Start([this] { exited = CloseWebdenDatabase(); })
            .Answer("Another leader has uploaded the Webden database since you downloaded it.", "Save");
        ASSERT_TRUE(exited);
        EXPECT_EQ(Preferences.webden.notUploaded, 0);

        SitDownAt(ann);
        bool opened = false;
        // Told that Bob chose to write over her upload, with her Ned named, whom the backup keeps.
        leader.Start([&] { opened = OpenWebdenDatabase(false); })
            .Answer("On the Webden site only: Brown, Sam (scout).\nOn this computer only: Jones, Ned (scout).");
        ASSERT_TRUE(opened && WebdenDownloaded);
        EXPECT_EQ(Scouts(), 2) << "Tom and Bob's Sam";
        const QStringList kept = QDir(ProgramFolder() + "/Webden Backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(QFile::exists(ProgramFolder() + "/Webden Backups/" + kept.first() + "/LN4Data.bak"));
        leader.Start([] { CloseWebdenDatabase(); });

        for (int evening = 0; evening < 10; ++evening) {
            Evening(evening % 2 ? ann : bob, QString("Cub%1").arg(QChar('A' + evening)));
            if (HasFatalFailure())
                return;
            EXPECT_EQ(Scouts(), 3 + evening);
        }
        SitDownAt(ann);
        OpensForUpdate();
        EXPECT_EQ(Scouts(), 12);
        UnlockWebdenDatabase();
    }

    Computer ann{"Ann Akela", "ann@pack.test", "ann-computer", {}};
    Computer bob{"Bob Baloo", "bob@pack.test", "bob-computer", {}};
    Computer cy{"Cy Chil", "cy@pack.test", "cy-computer", {}};
    Computer* here = nullptr;
};

// The host puts back his copy of the site, its lock record readable, its commit garbled or gone, the record cut short
// or removed. Whichever leader opens first, no leader's computer loses his scout without a box that names both sides
// and his Yes: the first is told, keeps his pack and uploads it; the second takes it where it was made on his own, and
// is asked with both sides named where it was not.
TEST_F(WebdenLineage, ASitePutBackBetweenTwoLeadersEveningsLosesNoEntryWithoutAWord)
{
    PutBackBetweenEvenings("ftp", true);
}

// The same on the servers that hosts run.
TEST_F(WebdenLineage, OnVsftpdAndProftpdAPutBackBetweenTwoLeadersEveningsLosesNoEntry)
{
    OnHostServers([&](const QString& kind) { PutBackBetweenEvenings(kind, false); });
}

// The host keeps a copy of the site, and later another; Ann uploads Ned between them and Bob Sam after. The host puts
// back his later copy: Bob, who uploaded last, is told and keeps his pack, and both leaders work on it. Then the host
// puts back his earlier copy, and Ann, who did not upload last, opens first: she keeps hers, Bob keeps his over hers
// with both sides named, and her next opening takes his, which was told of hers, with her pack kept in a backup. Every
// computer, and a new one, ends with every scout of both.
TEST_F(WebdenLineage, ASitePutBackTwiceEndsInOnePackWithNothingLost)
{
    std::filesystem::copy(FileDir[DataSet::Active].toStdString(), Path("blank").toStdString(),
                          std::filesystem::copy_options::recursive);
    BobJoinsAnnsSite();
    CopyFolder("site/pack57", "earlier");
    Evening(ann, "Ned");
    CopyFolder("site/pack57", "later");
    Evening(bob, "Sam");
    const auto putBack = [this](const char* copy) {
        CopyFolder(copy, "site/pack57");
        OpenToTheServer();
    };
    // Opens with the box of that title, which names what this computer alone holds, and keeps his pack.
    const auto keepsHisPack = [this](Computer& computer, const char* title, const char* only) {
        SitDownAt(computer);
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        leader.Expect(title);
        EXPECT_TRUE(leader.Shows(QString("On this computer only: ") + only)) << title;
        EXPECT_FALSE(leader.Shows("On the Webden site only:")) << title;
        leader.Answer(Replace, "No");
        ASSERT_TRUE(opened && WebdenDownloaded);
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
    };

    putBack("later");
    keepsHisPack(bob, "Older Webden Database", "Scout, Sam (scout).");
    Evening(ann, "Cal");
    EXPECT_EQ(Scouts(), 4) << "Ann took Bob's Sam without a word";
    Evening(bob, "Bo");
    EXPECT_EQ(Scouts(), 5);

    putBack("earlier");
    keepsHisPack(ann, "Older Webden Database", "Scout, Cal (scout); Scout, Ned (scout); Scout, Sam (scout).");
    keepsHisPack(bob, "Webden Database Uploaded Apart", "Scout, Bo (scout).");
    SitDownAt(ann);
    QDir(ProgramFolder() + "/Webden Backups").removeRecursively();
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("was told of your upload and chose to write over it");
    ASSERT_TRUE(opened && WebdenDownloaded);
    EXPECT_EQ(Scouts(), 5) << "Ann took Bob's Bo";
    EXPECT_EQ(QDir(ProgramFolder() + "/Webden Backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    leader.Start([] { CloseWebdenDatabase(); });
    for (Computer* computer : {&bob, &ann, &cy}) {
        SCOPED_TRACE(computer->name);
        SitDownAt(*computer);
        if (computer == &cy) {
            std::filesystem::remove_all(FileDir[DataSet::Active].toStdString());
            std::filesystem::copy(Path("blank").toStdString(), FileDir[DataSet::Active].toStdString(),
                                  std::filesystem::copy_options::recursive);
            Reread();
        }
        OpensForUpdate();
        EXPECT_EQ(Scouts(), 5);
        leader.Start([] { CloseWebdenDatabase(); });
    }
}

// Ann restores a backup of her pack with Tom alone over Bob's upload with Sam, which she had taken: her exit writes
// over that upload. Bob's next opening keeps his pack, with Sam, in a backup and names him before it takes Ann's.
TEST_F(WebdenLineage, APackRestoredOverAnUploadIsUploadedOverIt)
{
    BobJoinsAnnsSite();
    SitDownAt(ann);
    ASSERT_TRUE(QDir().mkpath(Path("tom")) && WriteBackupSets(DatabaseBackupSets(false), Path("tom")));
    Evening(bob, "Sam");
    SitDownAt(ann);
    OpensForUpdate();
    EXPECT_EQ(Scouts(), 2);
    RestoresTom();
    EXPECT_EQ(Scouts(), 1);
    leader.Start([] { CloseWebdenDatabase(); });
    EXPECT_EQ(Preferences.webden.notUploaded, 0);

    BobKeepsSamAndTakesAnnsRestore();
}

// The same restore in a run that uploads nothing, Webden passed by at the start: Ann's next start asks whether she goes
// on with her files, as after any exit that did not upload, and her Yes keeps the restored pack, which her exit then
// uploads over Bob's.
TEST_F(WebdenLineage, APackRestoredInARunThatUploadsNothingIsAskedAboutAtTheNextStart)
{
    BobJoinsAnnsSite();
    SitDownAt(ann);
    ASSERT_TRUE(QDir().mkpath(Path("tom")) && WriteBackupSets(DatabaseBackupSets(false), Path("tom")));
    Evening(bob, "Sam");
    SitDownAt(ann);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(true); }).Answer("Bypass Webden Startup?", "Yes");
    ASSERT_TRUE(opened && !WebdenDownloaded);
    RestoresTom();
    leader.Start([] { CloseWebdenDatabase(); });

    leader.Start([&] { opened = OpenWebdenDatabase(true); })
        .Answer("Would you like to continue using the current files located on your computer?", "Yes");
    ASSERT_TRUE(opened && WebdenDownloaded);
    EXPECT_EQ(Scouts(), 1);
    // Bob's upload came after what she read last.
    leader.Start([] { CloseWebdenDatabase(); })
        .Answer("Another leader has uploaded the Webden database since you downloaded it.", "Save");
    EXPECT_EQ(Preferences.webden.notUploaded, 0);

    BobKeepsSamAndTakesAnnsRestore();
}

// Bob last read the pack's first upload; Ann then uploaded Ned. The commit is damaged: a bad check, a cut text, a
// number at or past its limit, or its pack and identity garbled. Bob takes the site's upload, which its readable
// lineage or its data file's note shows made on his, and his exit writes over it; or Cy, at a new computer, takes the
// site as it stands and uploads it, in the pack that the data file's note names. Ann then takes the upload, made on
// hers, without a word: never another pack's.
TEST_F(WebdenLineage, ADamagedCommitWrittenOverKeepsThePackAndNamesTheWritersLineage)
{
    BobJoinsAnnsSite();
    Evening(ann, "Ned");
    SitDownAt(ann);
    for (const char* folder : {"site", "ann-computer", "bob-computer"})
        CopyFolder(folder, QString("saved/") + folder);
    const QByteArray annMemory = ComputerMemory(), bobMemory = bob.memory;
    const QByteArray text(SiteStatus().commit);
    const auto numbered = [&](const char* number) {
        QByteArray changed = text;
        const qsizetype at = changed.indexOf("Number ") + 7;
        changed.replace(at, changed.indexOf('\n', at) - at, number);
        return changed;
    };
    QByteArray badCheck = text;
    badCheck[badCheck.indexOf("Check ") + 6] ^= 1;
    const std::pair<const char*, QByteArray> damaged[] = {
        {"a bad check", badCheck},
        {"a cut text", text.left(text.indexOf("\nCheck ") - 10)},
        {"9223372036854775806", numbered("9223372036854775806")},
        {"9223372036854775807", numbered("9223372036854775807")},
        {"0", numbered("0")},
        {"-1", numbered("-1")},
        {"a garbled pack and identity", QByteArray(text).replace("\nPack ", "\nPa?k ").replace("\nId ", "\nI? ")},
    };
    for (const auto& [how, commit] : damaged)
        for (const bool newComputer : {false, true}) {
            SCOPED_TRACE(Format("%s, %s", how, newComputer ? "Cy at a new computer" : "Bob").toStdString());
            here = nullptr;
            for (const char* folder : {"site", "ann-computer", "bob-computer"})
                CopyFolder(QString("saved/") + folder, folder);
            QDir(Path("cy-computer")).removeRecursively();
            ann.memory = annMemory;
            bob.memory = bobMemory;
            PutSiteCommit(commit);

            Computer& writer = newComputer ? cy : bob;
            SitDownAt(writer);
            if (newComputer) {
                // A computer that has never opened the site takes it as it stands, and says why.
                std::filesystem::remove_all(FileDir[DataSet::Active].toStdString());
                std::filesystem::copy(Path("bob-computer").toStdString(), FileDir[DataSet::Active].toStdString(),
                                      std::filesystem::copy_options::recursive);
                Reread();
            }
            bool opened = false;
            leader.Start([&] { opened = OpenWebdenDatabase(false); });
            leader.Answer("The commit record of the Webden database on the FTP site (in status.kvl) is damaged");
            ASSERT_TRUE(opened && WebdenDownloaded);
            EXPECT_EQ(Scouts(), 2);
            AddScout("Brown", "Bo");
            leader.Start([] { CloseWebdenDatabase(); });
            leader.Answer("was damaged: this upload has written a good one in its place");
            EXPECT_EQ(Preferences.webden.notUploaded, 0);

            SitDownAt(ann);
            leader.Start([&] { opened = OpenWebdenDatabase(false); });
            ASSERT_TRUE(opened && WebdenDownloaded) << "never another pack's";
            EXPECT_EQ(Scouts(), 3);
            UnlockWebdenDatabase();
        }
}

// The save-over: Ann opens and adds Ned; Bob opens read-only, frees the lock, opens for update and adds Sam; Ann saves
// over Bob's lock, then Bob over Ann's upload. Both were told, and Bob's upload stands: Ann's next opening takes it
// without a question, after her pack is kept in a backup that a restore brings back, and ten evenings of both then
// go without a box, each holding every scout of the other.
TEST_F(WebdenLineage, ASaveOverOfAnotherLeadersUploadKeepsThePackOneLine)
{
    SaveOverThenEvenings("ftp");
}

// The same on the servers that hosts run.
TEST_F(WebdenLineage, OnVsftpdAndProftpdASaveOverKeepsThePackOneLine)
{
    OnHostServers([&](const QString& kind) { SaveOverThenEvenings(kind); });
}

// Ann is away while Bob uploads seventeen times, each made on the one before: her next opening takes the site, which
// was made on her upload, without a word.
TEST_F(WebdenLineage, ALeaderAwayForSeventeenUploadsTakesTheSiteMadeOnHers)
{
    BobJoinsAnnsSite();
    for (int evening = 0; evening < 17; ++evening) {
        Evening(bob, evening == 0 ? QString("Sam") : QString());
        if (HasFatalFailure())
            return;
    }
    SitDownAt(ann);
    OpensForUpdate();
    EXPECT_EQ(Scouts(), 2) << "Tom and Bob's Sam";
    UnlockWebdenDatabase();
}

} // namespace
