#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "tests/comms/webden_leaders.h"
#include "tests/support/copies.h"
#include "tests/survival/tracer.h"

#include <QLabel>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr char Site[] = "site/pack57/";

// The site's lock over each server that the tests run: the tests' own and vsftpd, which takes any password for its
// anonymous login.
class WebdenLock : public WebdenSteps {
protected:
    void ServeKind(const QString& kind, const QStringList& more = {})
    {
        server = std::make_unique<TestServer>(kind, keys, Path("site"), more);
        WebdenSettings& settings = Preferences.webden;
        settings.server = "127.0.0.1";
        settings.userId = kind == "vsftpd" ? "anonymous" : "leader";
        settings.password.Set("secret");
        settings.port = server->Port();
        settings.passive = 1;
        settings.path = "/pack57";
    }

    // An empty site on a server of this kind, which these faults set up; false, with a failure, where the machine
    // lacks the server.
    bool ServeEmptySite(const QString& kind, const QStringList& faults)
    {
        if (const QString missing = MissingServer(kind); !missing.isEmpty()) {
            ADD_FAILURE() << missing.toStdString();
            return false;
        }
        QDir(Path(Site)).removeRecursively();
        QDir().mkpath(Path(Site));
        ServeKind(kind, faults);
        return true;
    }

    bool LogonClient(CWebden& client)
    {
        const WebdenSettings& settings = Preferences.webden;
        return bool(client.Logon(settings.server, settings.userId, settings.password.Plain(), settings.port, true,
                                 settings.path));
    }

    // A site where the record alone holds the lock, which Cy took and freed, on a new server with these faults.
    void ServeFreedByCy(const QStringList& faults)
    {
        QDir(Path(Site)).removeRecursively();
        QDir().mkpath(Path(Site));
        QFile::remove(Path("ftp-every-command.log"));
        ServeKind("ftp", QStringList{"--refuse-mkd", "--log-every-command"} + faults);
        WebdenSite cy(nullptr, "Downloading Database");
        EXPECT_TRUE(cy.Logon() && cy.LockFiles("Cy Chil", "cy@pack.test", "") &&
                    cy.UnlockFiles("Cy Chil", "cy@pack.test", ""));
    }
    // Bob's lock, written over the site's record as it stands.
    QByteArray BobsLock() const
    {
        QByteArray bobs = FileContent(Record());
        EXPECT_EQ(bobs.size(), 2500);
        bobs.replace(0, 91, QByteArray(91, '\0'));
        bobs.replace(0, 10, "\1Bob Baloo");
        bobs.replace(41, 13, "bob@pack.test");
        return bobs;
    }
    QStringList CommandsHeard() const
    {
        return QString(FileContent("ftp-every-command.log")).split('\n', Qt::SkipEmptyParts);
    }

    // The leader's take of the lock, with No to every "Try again?" and OK to every other box: whether he took it, and
    // the words of each box that he was shown.
    std::pair<bool, QStringList> TakeAnsweringNo(WebdenSite& site, const QString& name, const QString& email)
    {
        bool took = false;
        leader.Start([&] {
            took = site.LockFiles(name, email, "");
            site.Tell();
        });
        QStringList told;
        for (int boxes = 0; leader.Front() && boxes < 12; ++boxes) {
            for (const QLabel* label : leader.Front()->findChildren<QLabel*>())
                told << label->text();
            leader.Answer("", leader.Shows("Try again?") ? "No" : "OK");
        }
        EXPECT_FALSE(leader.Front()) << told.join('\n').toStdString();
        return {took, told};
    }

    bool FolderStands() const { return QFileInfo(Path(Site) + WebdenLockFolder).isDir(); }
    QString Record() const { return Path(Site) + WebdenStatusFile; }

    // While it lives, Bob takes the whole lock once, as the server holds a command of another leader's take, and then
    // lets that command go.
    static std::unique_ptr<QTimer> TakesWhileHeld(WebdenSite& bob, const QString& flag, bool& took)
    {
        auto watch = std::make_unique<QTimer>();
        QObject::connect(watch.get(), &QTimer::timeout, [&bob, flag, &took] {
            if (QFile::exists(flag + ".held") && QFile::exists(flag)) {
                took = bob.LockFiles("Bob Baloo", "bob@pack.test", "555-0102");
                QFile::remove(flag);
            }
        });
        watch->start(20);
        return watch;
    }
};

const QStringList Servers{"ftp", "vsftpd"};

// Told to the administrator, once, where the server removes no folders.
const QString FreedLockAsideNote =
    "The FTP server of your Webden site does not let Lanternova remove the folder that locks the database (the FTP "
    "command RMD). So each time the lock is freed, the folder is renamed aside instead, to status.kvl.lock.freed-1";

// Taking the lock is one command that the server refuses to every leader after the first while the lock's folder
// stands. A leader whose take stopped after that command, before his record, leaves the site locked for the others,
// in words that say so, until the administrator frees it.
TEST_F(WebdenLock, OnlyOneLeaderTakesTheLockOnEachServer)
{
    for (const QString& kind : Servers) {
        SCOPED_TRACE(kind.toStdString());
        QDir(Path(Site)).removeRecursively();
        QDir().mkpath(Path(Site));
        ServeKind(kind);
        {
            CWebden ann(nullptr, "Downloading Database"), bob(nullptr, "Downloading Database");
            ASSERT_TRUE(LogonClient(ann) && LogonClient(bob));
            EXPECT_EQ(ann.TakeLock(), CWebden::Take::Taken);
            EXPECT_EQ(bob.TakeLock(), CWebden::Take::Standing);
            EXPECT_TRUE(FolderStands());
        }

        // Ann was stopped there. Bob reads the site free, but the lock is not his to take.
        WebdenSite bob(nullptr, "Downloading Database");
        ASSERT_TRUE(bob.Logon());
        EXPECT_FALSE(bob.LockFiles("Bob Baloo", "bob@pack.test", "555-0102"));
        // He is told to wait for the other leader's opening before he asks the administrator.
        leader.WillAnswer("Wait until that leader's program has opened the database, then open it again: the lock "
                          "record will name who holds it. Only if it is still taken as locked while nobody is opening "
                          "it");
        bob.Tell();
        EXPECT_FALSE(QFile::exists(Record()));
        EXPECT_TRUE(bob.Locked("Bob Baloo", "bob@pack.test", "", false, true));
        leader.WillAnswer("Another leader is locking the Webden database at this moment");
        bob.Tell();
        // Nor may an exit save over it.
        EXPECT_TRUE(bob.Locked("Bob Baloo", "bob@pack.test", "", true, false));
        leader.WillAnswer(WebdenBeingLocked);
        bob.Tell();
        EXPECT_FALSE(QFile::exists(Record()));

        // The administrator's unlock frees it; then Bob takes the lock, and Ann's next take finds it his.
        EXPECT_TRUE(bob.UnlockFiles({}, {}, {}, true));
        EXPECT_FALSE(FolderStands());
        EXPECT_TRUE(bob.LockFiles("Bob Baloo", "bob@pack.test", "555-0102"));
        EXPECT_TRUE(FolderStands());
        EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Bob Baloo"));
        WebdenSite ann(nullptr, "Downloading Database");
        ASSERT_TRUE(ann.Logon());
        leader.WillAnswer("Locked By:  Bob Baloo");
        EXPECT_FALSE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
        EXPECT_TRUE(FolderStands()) << "the folder is Bob's";

        // His unlock takes the folder away first, then names him as the last holder.
        EXPECT_TRUE(bob.UnlockFiles("Bob Baloo", "bob@pack.test", "555-0102"));
        EXPECT_FALSE(FolderStands());
        EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\0Bob Baloo", 10));
        EXPECT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
    }
}

// A lock that an older build took, or whose unlock stopped after the folder went, is the record's alone: it holds for
// the others, and its holder takes the folder again.
TEST_F(WebdenLock, ARecordWithoutItsFolderStillHoldsItsLock)
{
    ServeKind("ftp");
    WebdenSite ann(nullptr, "Downloading Database"), bob(nullptr, "Downloading Database");
    ASSERT_TRUE(ann.Logon() && bob.Logon());
    ASSERT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
    ASSERT_TRUE(QDir().rmdir(Path(Site) + WebdenLockFolder));
    leader.WillAnswer("Locked By:  Ann Akela");
    EXPECT_FALSE(bob.LockFiles("Bob Baloo", "bob@pack.test", "555-0102"));
    EXPECT_FALSE(FolderStands()) << "a leader who yields leaves no folder behind";
    EXPECT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
    EXPECT_TRUE(FolderStands());
}

// A record cut short, or empty, is told as damaged with who can free it: a leader's own unlock leaves it, and the
// administrator's writes a good record over it, after which the site is free to take.
TEST_F(WebdenLock, ADamagedRecordIsToldAndTheAdministratorWritesAGoodOne)
{
    ServeKind("ftp");
    for (const qsizetype size : {0, 100}) {
        SCOPED_TRACE(size);
        QByteArray cut(size, '\0');
        if (size > 0)
            cut.replace(0, 10, QByteArray("\1Ann Akela"));
        PutFile(QString(Site) + WebdenStatusFile, cut);
        WebdenSite bob(nullptr, "Downloading Database");
        ASSERT_TRUE(bob.Logon());
        const QString damaged = QString(WebdenDamagedRecord) + "\n\n" + WebdenWhoFrees;
        EXPECT_TRUE(bob.Locked("Bob Baloo", "bob@pack.test", "", false, true));
        leader.WillAnswer(damaged);
        bob.Tell();
        EXPECT_FALSE(bob.UnlockFiles("Bob Baloo", "bob@pack.test", ""));
        leader.WillAnswer(damaged);
        bob.Tell();
        EXPECT_EQ(FileContent(Record()), cut);

        Preferences.webden.inUse = 1;
        Preferences.webden.contactName = "Bob Baloo";
        leader.Open<CWebdenSettings>().Press("Unlock Database").Answer("Do you wish to proceed?", "Yes");
        leader.Answer("The Webden database has been unlocked.");
        const QByteArray good = FileContent(Record());
        EXPECT_EQ(good.size(), 2500);
        EXPECT_EQ(good.at(0), '\0');
        WebdenSite next(nullptr, "Downloading Database");
        ASSERT_TRUE(next.Logon());
        EXPECT_TRUE(next.LockFiles("Bob Baloo", "bob@pack.test", ""));
        EXPECT_TRUE(next.UnlockFiles("Bob Baloo", "bob@pack.test", ""));
    }
}

// Bob has saved over Ann's lock and freed the site. At her exit Ann is told that nobody holds it, with Bob as its last
// holder, and Cancel leaves words that match the record that the site then holds: free, or hers if she keeps it.
TEST_F(WebdenLock, CancelAfterAnotherLeadersSaveSaysWhatTheSiteHolds)
{
    Serve();
    Initialize();
    WEBDEN_STATUS freed;
    std::memcpy(static_cast<void*>(&freed), SiteFile(WebdenStatusFile).constData(), sizeof(freed));
    freed.locked = 0;
    freed.name = "Bob Baloo";
    freed.email = "bob@pack.test";
    freed.loginDate = "";
    freed.loginTime = "";
    // Bob's save wrote a commit of its own.
    std::optional<WebdenCommit> bobs = WebdenCommit::Of(freed);
    ASSERT_TRUE(bobs);
    ++bobs->number;
    std::ranges::fill(freed.commit, '\0');
    std::ranges::copy(bobs->Text(), freed.commit);
    PutFile(QString(Site) + WebdenStatusFile, QByteArray(reinterpret_cast<const char*>(&freed), sizeof(freed)));
    ASSERT_TRUE(QDir().rmdir(Path(Site) + WebdenLockFolder));
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    const auto cancel = [this]() -> Leader& {
        leader.Start([this] { exited = CloseWebdenDatabase(); }).Expect("Webden Database Locked");
        for (const char* says :
             {"Another person has unlocked the Webden database since you downloaded it.", "Last Held By:  Bob Baloo",
              "Another leader has uploaded the Webden database since you downloaded it.",
              "Cancel keeps your changes on this computer only, and the site stays unlocked"})
            EXPECT_TRUE(leader.Shows(says)) << says;
        EXPECT_FALSE(leader.Shows("Locked By:"));
        EXPECT_FALSE(leader.Shows("Login:"));
        return leader.Press("Cancel");
    };
    cancel().Answer("Would you like to lock it for yourself until you upload your entries?", "No");
    leader.Answer("The web database is not locked for you in the meantime: other leaders may download it and change "
                  "it before you upload your entries.");
    EXPECT_TRUE(exited);
    EXPECT_EQ(SiteFile(WebdenStatusFile).mid(0, 10), QByteArray("\0Bob Baloo", 10));
    EXPECT_FALSE(FolderStands());
    EXPECT_EQ(Preferences.webden.notUploaded, 1);

    cancel().Answer("Would you like to lock it for yourself until you upload your entries?", "Yes");
    leader.Answer("In the meantime, your web database will remain locked.");
    EXPECT_EQ(SiteFile(WebdenStatusFile).mid(0, 10), QByteArray("\1Ann Akela"));
    EXPECT_TRUE(FolderStands());
}

// A server that answers success to the making of a folder that stands keeps no two leaders apart. Ann and Bob find
// the site free and take the lock at once: Bob's whole take comes while Ann's record is on its way. Ann finds his
// record there before hers takes its place, is told whose the lock is, and yields, leaving the folder to him; so does
// Cy, who comes after.
TEST_F(WebdenLock, TwoLeadersAtOnceWhereTheFolderGuardsNothingLeaveOneHolder)
{
    const QString flag = Path("hold");
    PutFile("hold", {});
    ServeKind("ftp", {"--mkd-exists-ok", "--hold", WebdenStagedLock("Ann Akela", "ann@pack.test"), "--hold-once",
                      "--hold-flag", flag});
    WebdenSite ann(nullptr, "Downloading Database"), bob(nullptr, "Downloading Database");
    ASSERT_TRUE(ann.Logon() && bob.Logon());
    EXPECT_FALSE(ann.Locked("Ann Akela", "ann@pack.test", "", false, true));
    EXPECT_FALSE(bob.Locked("Bob Baloo", "bob@pack.test", "", false, true));
    bool bobTook = false;
    const std::unique_ptr<QTimer> bobTakes = TakesWhileHeld(bob, flag, bobTook);
    leader.WillAnswer("Locked By:  Bob Baloo");
    EXPECT_FALSE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
    EXPECT_TRUE(bobTook);
    EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Bob Baloo"));
    EXPECT_TRUE(FolderStands());
    EXPECT_THAT(QDir(Path(Site)).entryList({"status.kvl.*"}, QDir::Files), testing::IsEmpty());

    WebdenSite cy(nullptr, "Downloading Database");
    ASSERT_TRUE(cy.Logon());
    leader.WillAnswer("Locked By:  Bob Baloo");
    EXPECT_FALSE(cy.LockFiles("Cy Chil", "cy@pack.test", ""));
    EXPECT_TRUE(FolderStands()) << "the folder stands for Bob's lock";
    EXPECT_TRUE(bob.UnlockFiles("Bob Baloo", "bob@pack.test", "555-0102"));
    EXPECT_FALSE(FolderStands());
    EXPECT_TRUE(cy.LockFiles("Cy Chil", "cy@pack.test", ""));
}

// A server whose administrator forbids making folders (MKD denied on vsftpd, <Limit MKD> on ProFTPD): the lock stands
// on its record alone. Ann's Initialize says so, as what it did, and the leaders then open and exit in turn, each
// holding the lock while the others read, and each upload lands.
TEST_F(WebdenLock, WhereNoFolderMayBeMadeTheRecordAloneHoldsTheLock)
{
    AddScout("Smith", "Tom");
    for (const QString& kind : Servers + QStringList{"proftpd"}) {
        SCOPED_TRACE(kind.toStdString());
        if (!ServeEmptySite(kind, {"--refuse-mkd"}))
            continue;
        Reread();
        const int scouts = ScoutIndex.count;
        EXPECT_TRUE(StoreSetting("Webden/RecordOnlyLock", {}));
        OpenFilledIn(kind == "vsftpd" ? "anonymous" : "leader");
        PressInitialize().Answer("does not keep leaders apart by the folder that locks the database");
        leader.Answer("Webden database successfully initialized");
        EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Ann Akela"));
        AnnExitsAndFreesTheSite();

        BecomeLeader("Bob Baloo", "bob@pack.test");
        OpensForUpdate();
        EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Bob Baloo"));
        AddScout("Jones", kind);
        bool closed = false;
        leader.Start([&] { closed = CloseWebdenDatabase(); });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_EQ(FileContent(Record()).at(0), '\0');

        BecomeLeader("Ann Akela", "ann@pack.test");
        OpensForUpdate();
        Reread();
        EXPECT_EQ(ScoutIndex.count, scouts + 1) << "Bob's upload landed";
        BecomeLeader("Cy Chil", "cy@pack.test");
        ExpectReadOnlyOpening(scouts + 1);
        AnnExitsAndFreesTheSite();
        EXPECT_FALSE(FolderStands());
    }
}

// A server whose administrator forbids removing folders (RMD denied on vsftpd, <Limit RMD> on ProFTPD): each freeing
// of the lock renames its folder over the one that the freeing before left aside, so that evening after evening one
// folder stands aside, and Ann, the administrator, is told once what the host would have to allow. Folders that an
// earlier build left aside, one for each evening, are gathered into that one by her exit, and by her Unlock. On a
// server that also renames nothing over a folder that stands, each is gathered inside that one instead.
TEST_F(WebdenLock, WhereNoFolderMayBeRemovedOneFreedLockStandsAside)
{
    AddScout("Smith", "Tom");
    const QString freed = QString(WebdenLockFolder) + WebdenFreedLock;
    const auto aside = [&] { return QDir(Path(Site)).entryList({freed + '*'}, QDir::Dirs); };
    const auto earlierBuildLeft = [&](const QStringList& numbers) {
        for (const QString& number : numbers)
            ASSERT_TRUE(QDir().mkpath(Path(Site) + freed + number));
    };
    const std::pair<QString, QStringList> sites[] = {{"ftp", {"--refuse-rmd"}},
                                                     {"vsftpd", {"--refuse-rmd"}},
                                                     {"proftpd", {"--refuse-rmd"}},
                                                     {"ftp", {"--refuse-rmd", "--refuse-rename-over"}}};
    for (const auto& [kind, faults] : sites) {
        SCOPED_TRACE((kind + ' ' + faults.join(' ')).toStdString());
        if (!ServeEmptySite(kind, faults))
            continue;
        EXPECT_TRUE(StoreSetting("Webden/FreedLockAside", {}));
        OpenFilledIn(kind == "vsftpd" ? "anonymous" : "leader");
        PressInitialize().Answer("Webden database successfully initialized");
        for (int evening = 1; evening <= 4; ++evening) {
            SCOPED_TRACE(evening);
            if (evening == 4)
                earlierBuildLeft({"2", "7", "12"});
            AnnExitsAndFreesTheSite(evening == 1 ? FreedLockAsideNote : QString());
            EXPECT_FALSE(FolderStands());
            EXPECT_EQ(aside(), QStringList{freed + "1"});
            OpensForUpdate();
        }
        AnnExitsAndFreesTheSite();
        earlierBuildLeft({"3", "4"});
        leader.Open<CWebdenSettings>().Press("Unlock Database").Answer("Do you wish to proceed?", "Yes");
        leader.Answer("The Webden database has been unlocked.");
        EXPECT_EQ(aside(), QStringList{freed + "1"});
        EXPECT_EQ(BobReads(), 1);
        // Once the host lets folders be removed, her Unlock clears the one aside, with all that was gathered into it.
        ServeKind(kind);
        leader.Open<CWebdenSettings>().Press("Unlock Database").Answer("Do you wish to proceed?", "Yes");
        leader.Answer("The Webden database has been unlocked.");
        EXPECT_THAT(aside(), testing::IsEmpty());
    }
}

// Where the record alone holds the lock, Ann's exit is killed as her unlock's record takes its place, before this
// computer knows that her entries are uploaded. She goes on with her own files at her next start, and the site is
// locked for her again, so that Bob, who comes next, reads.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockAnExitCutAfterItsUnlockIsTakenAgain)
{
    AddScout("Smith", "Tom");
    Serve({"--refuse-mkd"});
    OpenFilledIn();
    PressInitialize().Answer("does not keep leaders apart by the folder that locks the database");
    leader.Answer("Webden database successfully initialized");
    Serve({"--refuse-mkd", "--kill-after", "RNTO status.kvl", "--nth", "2", "--kill-pid-file", Path("exit.pid")});
    const std::optional<TracedRun> exit = RunTraced(
        Path("site"), [&] { PutFile("exit.pid", QByteArray::number(::getpid())); },
        [] { return CloseWebdenDatabase() ? 0 : 1; });
    if (!exit)
        GTEST_SKIP() << "this system forbids tracing";
    ASSERT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\0Ann Akela", 10));

    Serve({"--refuse-mkd"});
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("You did not upload your database the last time you exited the program", "Yes");
    EXPECT_TRUE(opened && WebdenDownloaded);
    EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Ann Akela"));
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectReadOnlyOpening(1);
}

// Where the record alone holds the lock, Ann's take was stopped between its renames: the record that it moved waits
// under her name, beside her copy, and the others are told that the lock is being taken. Her next take puts the
// record back and takes the lock, and leaves nothing of hers beside it.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockATakeStoppedBetweenItsRenamesIsTakenAgainByItsLeader)
{
    ServeFreedByCy({});
    const QString copy = WebdenStagedLock("Ann Akela", "ann@pack.test");
    const QString site = Path(Site);
    ASSERT_TRUE(QFile::copy(Record(), site + copy));
    ASSERT_TRUE(QFile::rename(Record(), site + QString(copy).replace(".new-", ".old-")));

    WebdenSite bob(nullptr, "Downloading Database");
    ASSERT_TRUE(bob.Logon());
    const auto [bobTook, bobTold] = TakeAnsweringNo(bob, "Bob Baloo", "bob@pack.test");
    EXPECT_FALSE(bobTook);
    EXPECT_THAT(bobTold.join('\n').toStdString(), testing::HasSubstr("is locking the Webden database at this moment"));

    WebdenSite ann(nullptr, "Downloading Database");
    ASSERT_TRUE(ann.Logon());
    const auto [annTook, annTold] = TakeAnsweringNo(ann, "Ann Akela", "ann@pack.test");
    EXPECT_TRUE(annTook) << annTold.join('\n').toStdString();
    EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Ann Akela"));
    EXPECT_THAT(QDir(site).entryList({"status.kvl.*"}, QDir::Files), testing::IsEmpty());
}

// Where the record alone holds the lock, Bob's whole take comes while Ann's record waits to take its place: her
// rename finds her copy gone, and she is told that the lock is Bob's, never asked to rename again.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockARenameTakenByAnotherIsHisLock)
{
    ServeKind("ftp", {"--refuse-mkd", "--hold", "status.kvl.old", "--hold-once", "--hold-flag", Path("hold")});
    WebdenSite ann(nullptr, "Downloading Database"), bob(nullptr, "Downloading Database");
    ASSERT_TRUE(ann.Logon() && bob.Logon());
    ASSERT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "") && ann.UnlockFiles("Ann Akela", "ann@pack.test", ""));
    const QString flag = Path("hold");
    PutFile("hold", {});
    bool bobTook = false;
    const std::unique_ptr<QTimer> bobTakes = TakesWhileHeld(bob, flag, bobTook);
    leader.WillAnswer("Locked By:  Bob Baloo");
    EXPECT_FALSE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
    EXPECT_FALSE(ann.LeftPartOfLock());
    EXPECT_TRUE(bobTook);
    EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Bob Baloo"));
    EXPECT_THAT(QDir(Path(Site)).entryList({"status.kvl.*"}, QDir::Files), testing::IsEmpty());
}

// Where the record alone holds the lock, Bob's whole take comes while the server holds one command of Ann's take, each
// in turn, and both answer No to every "Try again?". One of them holds the lock, as the record names him, and the other
// is told that it is his; nobody hears of a failed upload, a refused read or a damaged record, which the race alone
// made, and the race never leaves the site held by nobody, nor a copy of the record beside it.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockARaceAtAnyCommandLeavesOneHolder)
{
    const QString flag = Path("hold");
    // Ann and Bob logged on to a site that Cy freed.
    const auto site = [&](const QStringList& faults) {
        ServeFreedByCy(faults);
        auto ann = std::make_unique<WebdenSite>(nullptr, "Downloading Database");
        auto bob = std::make_unique<WebdenSite>(nullptr, "Downloading Database");
        EXPECT_TRUE(ann->Logon() && bob->Logon());
        return std::pair(std::move(ann), std::move(bob));
    };
    // Ann's take alone, as the server hears it: each command that reads or changes the site, and how often the server
    // has heard it by then.
    std::vector<std::pair<QString, int>> points;
    {
        auto [ann, bob] = site({});
        const qsizetype before = CommandsHeard().size();
        ASSERT_TRUE(ann->LockFiles("Ann Akela", "ann@pack.test", ""));
        const QStringList heard = CommandsHeard();
        for (qsizetype at = before; at < heard.size(); ++at)
            if (heard[at].contains(' ') || heard[at] == "NLST")
                points.emplace_back(heard[at], int(heard.mid(0, at + 1).count(heard[at])));
    }
    ASSERT_GT(points.size(), 8u);
    for (const auto& [command, nth] : points) {
        SCOPED_TRACE(Format("Bob takes the lock before %s (%d)", command, nth).toStdString());
        PutFile("hold", {});
        auto [ann, bob] =
            site({"--hold-command", command, "--hold-nth", QString::number(nth), "--hold-once", "--hold-flag", flag});
        bool annTook = false, bobTook = false, bobTried = false;
        QTimer bobTakes;
        QObject::connect(&bobTakes, &QTimer::timeout, [&, bob = bob.get()] {
            if (QFile::exists(flag + ".held") && QFile::exists(flag) && !bobTried) {
                bobTried = true;
                bobTook = bob->LockFiles("Bob Baloo", "bob@pack.test", "");
                bob->Tell();
                QFile::remove(flag);
            }
        });
        bobTakes.start(20);
        QStringList told;
        std::tie(annTook, told) = TakeAnsweringNo(*ann, "Ann Akela", "ann@pack.test");
        ASSERT_FALSE(leader.Front());
        EXPECT_TRUE(bobTried) << "the server held the command";
        const QByteArray holder = FileContent(Record()).mid(0, 10);
        const bool annHolds = holder == QByteArray("\1Ann Akela"), bobHolds = holder == QByteArray("\1Bob Baloo");
        EXPECT_TRUE(annHolds != bobHolds) << "the record names " << holder.mid(1).toStdString();
        EXPECT_EQ(annTook, annHolds);
        EXPECT_EQ(bobTook, bobHolds);
        // Bob, who came while Ann's record stood aside for hers, may only be told that she is taking the lock.
        const QString all = told.join('\n');
        EXPECT_TRUE(all.contains(QString("Locked By:  ") + (annHolds ? "Ann Akela" : "Bob Baloo")) ||
                    (annHolds && all.contains(WebdenBeingLocked)))
            << all.toStdString();
        for (const char* unsaid :
             {"Unable to", "refused to let", "damaged", "Passive Mode", "could not be read back", "changed each time"})
            EXPECT_FALSE(all.contains(unsaid)) << all.toStdString();
        EXPECT_THAT(QDir(Path(Site)).entryList({"status.kvl.*"}, QDir::Files), testing::IsEmpty());
    }
}

// Where the record alone holds the lock, two and then three leaders, each at a computer of his own, take it in the same
// instant on ProFTPD and on vsftpd, round after round, and answer No to every "Try again?". One of them holds it, as
// the record names him, and each of the others is told that it is his: nobody hears of a failed upload, a refused
// read or a damaged record, and no race leaves the site held by nobody, nor a copy of the record beside it.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockLeadersWhoTakeItAtOnceOnRealServersLeaveOneHolder)
{
    const std::pair<QString, QString> leaders[] = {
        {"Ann Akela", "ann@pack.test"}, {"Bob Baloo", "bob@pack.test"}, {"Dan Dinsmore", "dan@pack.test"}};
    // Where takers' copies meet, some of every three rounds go wrong on each server.
    constexpr int Rounds = 3;
    for (const QString& kind : {QString("proftpd"), QString("vsftpd")}) {
        SCOPED_TRACE(kind.toStdString());
        if (!ServeEmptySite(kind, {"--refuse-mkd"}))
            continue;
        {
            WebdenSite cy(nullptr, "Downloading Database");
            ASSERT_TRUE(cy.Logon() && cy.LockFiles("Cy Chil", "cy@pack.test", "") &&
                        cy.UnlockFiles("Cy Chil", "cy@pack.test", ""));
        }
        const QByteArray freed = FileContent(Record());
        for (const int takers : {2, 3})
            for (int round = 1; round <= Rounds; ++round) {
                for (const QString& left : QDir(Path(Site)).entryList({"status.kvl*"}, QDir::Files))
                    QFile::remove(Path(Site) + left);
                // Readable by all, as the server wrote it.
                QFile::setPermissions(PutFile(QString(Site) + WebdenStatusFile, freed),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
                const std::vector<CopyRun> runs = RunTogether(takers, [&](int copy, const auto& together) {
                    // A program folder of his own, with the settings that trust the servers' certificate.
                    const QString home = Path(Format("home-%d", copy));
                    QDir().mkpath(home);
                    QFile::copy(ProgramFolder() + "/settings.ini", home + "/settings.ini");
                    qputenv("LANTERNOVA_HOME", QFile::encodeName(home));
                    WebdenSite site(nullptr, "Downloading Database");
                    if (!site.Logon())
                        return 2;
                    together();
                    const auto [took, told] = TakeAnsweringNo(site, leaders[copy].first, leaders[copy].second);
                    std::printf("%d\n%s", took ? 1 : 0, qPrintable(told.join('\n')));
                    return 0;
                });
                const QByteArray record = FileContent(Record());
                const QString holder = record.size() == 2500 && record.at(0) == 1
                                           ? QString::fromLatin1(record.mid(1, 40).constData())
                                           : QString("nobody");
                QStringList seen;
                for (int copy = 0; copy < takers; ++copy)
                    seen << Format("%s (%s): %s", leaders[copy].first,
                                   runs[copy].exitCode ? QString::number(*runs[copy].exitCode) : "killed",
                                   runs[copy].output);
                SCOPED_TRACE(
                    Format("%d takers, round %d, the record names %s:\n%s", takers, round, holder, seen.join('\n'))
                        .toStdString());
                int took = 0;
                for (int copy = 0; copy < takers; ++copy) {
                    const CopyRun& run = runs[copy];
                    const bool mine = run.output.startsWith('1');
                    took += mine ? 1 : 0;
                    EXPECT_EQ(run.exitCode, 0);
                    EXPECT_EQ(mine, holder == leaders[copy].first);
                    // A loser who looked while the winner's record stood aside is told that it is being locked.
                    if (!mine) {
                        EXPECT_TRUE(
                            run.output.contains("Locked By:  " + holder) ||
                            run.output.contains("Another leader is locking the Webden database at this moment"));
                    }
                    for (const char* unsaid : {"Unable to", "refused to let", "damaged", "Passive Mode",
                                               "could not be read back", "changed each time"})
                        EXPECT_FALSE(run.output.contains(unsaid));
                }
                EXPECT_EQ(took, 1);
                EXPECT_THAT(QDir(Path(Site)).entryList({"status.kvl.*"}, QDir::Files), testing::IsEmpty());
            }
    }
}

// Where the record alone holds the lock, Bob's write of his lock is under way as Ann takes it: it has renamed the
// record aside and not yet put his copy in its place, so that the record that her listing named is gone when she reads
// it; or the server has put in place a copy that it is still writing (ProFTPD writes an upload where it lands, and a
// rename takes it as it is), which she reads cut short. She looks again, and is told that the lock is Bob's: not that
// the site refused to let the record be read, nor that it is damaged, which would have the administrator free it. Or
// his upload failed where hers had taken the place of his copy, and its clean-up took her copy as she came to rename
// it: the record is still free, and she writes her lock again, never asked whether to try the rename again. Or his
// copy is staged while she confirms hers, or is still being written as hers takes the record's name: each copy has
// a name of its own, so that she is neither told that her upload failed nor puts his cut copy in place, and his copy
// stays as he wrote it.
TEST_F(WebdenLock, WhereTheRecordAloneHoldsTheLockAnotherLeadersWriteUnderWayIsReadAgain)
{
    ServeFreedByCy({});
    const QStringList prelude = CommandsHeard();
    const QByteArray bobs = BobsLock();
    const QString record = QString(Site) + WebdenStatusFile;
    // What Bob's write has done by each time that Ann comes to the command, and where his lock, or hers, is then.
    const struct {
        const char* what;
        QString command;
        std::vector<std::function<void()>> byHold;
        QString left;
        bool annHolds;
        // Bob's copy, which Ann's take leaves as he wrote it.
        std::pair<QString, QByteArray> his = {};
    } cases[] = {
        {"renamed aside",
         "SIZE status.kvl",
         {[&] {
             PutFile(record + ".new", bobs);
             QFile::rename(Record(), Record() + ".old");
         }},
         Record() + ".new",
         false},
        {"still written",
         "SIZE status.kvl",
         {[&] { PutFile(record, bobs.left(1000)); }, [&] { PutFile(record, bobs); }},
         Record(),
         false},
        {"his copy staged as she confirms hers",
         "RETR status.kvl.new*",
         {[&] { PutFile(record + ".new", bobs); }},
         Record(),
         true,
         {record + ".new", bobs}},
        {"his copy still written as hers takes its place",
         "RNFR status.kvl",
         {[&] { PutFile(record + ".new", bobs.left(1000)); }},
         Record(),
         true,
         {record + ".new", bobs.left(1000)}},
        {"her copy taken",
         "RNFR status.kvl.new*",
         {[&] {
             for (const QString& copy : QDir(Path(Site)).entryList({"status.kvl.new*"}, QDir::Files))
                 QFile::remove(Path(Site) + copy);
         }},
         Record(),
         true},
    };
    for (const auto& [what, command, byHold, left, annHolds, his] : cases) {
        SCOPED_TRACE(what);
        // As the server matches it: the whole command, or its start before a '*'.
        const auto before = std::ranges::count_if(prelude, [&](const QString& heard) {
            return heard == command || (command.endsWith('*') && heard.startsWith(command.chopped(1)));
        });
        QStringList flags, nths;
        for (std::size_t hold = 0; hold < byHold.size(); ++hold) {
            flags << (hold ? Format("hold-%d", int(hold) + 1) : QString("hold"));
            PutFile(flags.back(), {});
            nths << QString::number(before + 1 + int(hold));
        }
        ServeFreedByCy({"--hold-command", command, "--hold-nth", nths.join(','), "--hold-flag", Path(flags.front())});
        QTimer bobWrites;
        QObject::connect(&bobWrites, &QTimer::timeout, [&] {
            for (qsizetype hold = 0; hold < flags.size(); ++hold)
                if (QFile::exists(Path(flags[hold] + ".held")) && QFile::exists(Path(flags[hold]))) {
                    byHold[hold]();
                    QFile::remove(Path(flags[hold]));
                }
        });
        bobWrites.start(20);
        WebdenSite ann(nullptr, "Downloading Database");
        ASSERT_TRUE(ann.Logon());
        if (!annHolds)
            leader.WillAnswer("Locked By:  Bob Baloo");
        EXPECT_EQ(ann.LockFiles("Ann Akela", "ann@pack.test", ""), annHolds);
        for (const QString& flag : flags)
            EXPECT_FALSE(QFile::exists(Path(flag))) << "the server held each command";
        ann.Tell();
        if (annHolds) {
            EXPECT_EQ(FileContent(left).mid(0, 10), QByteArray("\1Ann Akela"));
        } else {
            EXPECT_EQ(FileContent(left), bobs);
        }
        if (!his.first.isEmpty()) {
            EXPECT_EQ(FileContent(his.first), his.second);
        }
    }
}

} // namespace

namespace {

// A lock folder that the site will not let go as it stands: a host's note inside it, or a server that removes no
// folder. The holder's exit frees it, and so do the administrator's Unlock and Delete Webden Database, after which
// the pack is initialized again.
TEST_F(WebdenLock, ALockFolderThatCannotBeRemovedIsFreedAndTheSiteInitializedAgain)
{
    const struct {
        const char* site;
        QStringList faults;
        bool note;
    } sites[] = {
        {"a host's note in the folder", {}, true},
        {"a server that refuses RMD", {"--refuse-rmd"}, false},
        {"both", {"--refuse-rmd"}, true},
    };
    AddScout("Smith", "Tom");
    const QString note = QString(Site) + WebdenLockFolder + "/.ftpquota";
    bool toldAside = false;
    for (const auto& [site, faults, withNote] : sites) {
        SCOPED_TRACE(site);
        QDir(Path(Site)).removeRecursively();
        QDir().mkpath(Path(Site));
        Serve(faults);
        Initialize();
        const auto hostWrites = [&] {
            ASSERT_TRUE(FolderStands());
            if (withNote)
                PutFile(note, "0 0");
        };
        // Bob's opening takes the lock, and Ann, the administrator, is at her own computer.
        const auto bobHoldsIt = [&] {
            BecomeLeader("Bob Baloo", "bob@pack.test");
            OpensForUpdate();
            hostWrites();
            BecomeLeader("Ann Akela", "ann@pack.test");
        };
        hostWrites();
        AnnExitsAndFreesTheSite(faults.contains("--refuse-rmd") && !toldAside ? FreedLockAsideNote : QString());
        toldAside = toldAside || faults.contains("--refuse-rmd");
        EXPECT_FALSE(FolderStands());
        EXPECT_EQ(SiteFile(WebdenStatusFile).at(0), '\0');

        bobHoldsIt();
        leader.Open<CWebdenSettings>().Press("Unlock Database").Answer("Do you wish to proceed?", "Yes");
        leader.Answer("The Webden database has been unlocked.");
        EXPECT_FALSE(FolderStands());
        EXPECT_EQ(SiteFile(WebdenStatusFile).at(0), '\0');

        // Bob takes it again; Delete Webden Database clears the site, lock and all, and Initialize works after it.
        bobHoldsIt();
        leader.Open<CWebdenSettings>().Press("Delete Webden Database");
        leader.Answer("Are you sure you wish to erase these files?", "Yes").Answer("Files successfully removed.");
        EXPECT_THAT(QDir(Path(Site)).entryList(QDir::Files), testing::IsEmpty());
        EXPECT_FALSE(FolderStands());
        PressInitialize().Answer("Webden database successfully initialized");
        EXPECT_TRUE(FolderStands());
        EXPECT_EQ(SiteFile(WebdenStatusFile).mid(0, 10), QByteArray("\1Ann Akela"));
        AnnExitsAndFreesTheSite();
        EXPECT_EQ(BobReads(), 1);
    }
}

// Ann, who holds the lock, deletes the Webden database: she is told that her lock went with it, and her exit leaves
// the site empty.
TEST_F(WebdenLock, ADeleteByTheLeaderWhoHoldsTheLockEndsHisLock)
{
    AddScout("Smith", "Tom");
    Serve();
    Initialize();
    ASSERT_TRUE(WebdenDownloaded);
    leader.Open<CWebdenSettings>().Press("Delete Webden Database");
    leader.Answer("Are you sure you wish to erase these files?", "Yes")
        .Answer("Files successfully removed.\n\nThe Webden database was locked for you: that lock has gone with it, "
                "and your exit will not upload your pack.");
    leader.Dismiss();
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    leader.Start([] { CloseWebdenDatabase(); });
    EXPECT_THAT(QDir(Path(Site)).entryList(QDir::Files), testing::IsEmpty());
    EXPECT_FALSE(FolderStands());
}

// A site that will neither remove nor rename the lock folder: each step says what the site refused and what follows,
// and Delete Webden Database removes nothing of the pack.
TEST_F(WebdenLock, ALockFolderThatTheSiteKeepsIsToldInTheSitesWords)
{
    AddScout("Smith", "Tom");
    Serve({"--refuse-rmd", "--refuse-rename", WebdenLockFolder});
    Initialize();
    const QString refused = "The FTP site refused to remove the lock folder status.kvl.lock (the server answered \"550 "
                            "Removing folders is not allowed.\") and to rename it (the server answered \"550 Rename "
                            "not allowed.\").";
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    leader.Start([] { CloseWebdenDatabase(); });
    leader.Answer(
        "Data entries you have made have been uploaded to the FTP site, but the site could not be unlocked. " +
        refused +
        "\n\nThe Webden database stays locked in your name, and other leaders can open it only in "
        "read-only mode, until the site's host removes that folder, or lets it be removed or renamed, and "
        "the database administrator then frees the database with the Unlock Database button of the "
        "Lanternova Webden settings.");
    EXPECT_FALSE(leader.Shows("the next time you exit"));

    leader.Open<CWebdenSettings>().Press("Unlock Database").Answer("Do you wish to proceed?", "Yes");
    leader.Answer("Unable to unlock the Webden database. " + refused +
                  "\n\nThe database stays locked until the site's host removes the folder status.kvl.lock from the "
                  "Webden folder, or lets it be removed or renamed; then press Unlock Database again.");
    const FileSnapshot before = SnapshotOf(Path(Site));
    leader.Press("Delete Webden Database").Answer("Are you sure you wish to erase these files?", "Yes");
    leader.Answer("Nothing has been removed from the Webden FTP site. " + refused);
    EXPECT_THAT(Differences(before, SnapshotOf(Path(Site))), testing::IsEmpty());
    EXPECT_EQ(SiteFile(WebdenStatusFile).mid(0, 10), QByteArray("\1Ann Akela"));
}

} // namespace

namespace {

// On each server, a host's note in the lock folder: the holder's unlock frees it, and so does the administrator's.
TEST_F(WebdenLock, ALockFolderHoldingANoteIsFreedOnEachServer)
{
    for (const QString& kind : Servers) {
        SCOPED_TRACE(kind.toStdString());
        QDir(Path(Site)).removeRecursively();
        QDir().mkpath(Path(Site));
        ServeKind(kind);
        const auto note = [&] { PutFile(QString(Site) + WebdenLockFolder + "/.ftpquota", "0 0"); };
        WebdenSite ann(nullptr, "Downloading Database");
        ASSERT_TRUE(ann.Logon());
        ASSERT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
        note();
        EXPECT_TRUE(ann.UnlockFiles("Ann Akela", "ann@pack.test", "555-0101"));
        EXPECT_FALSE(FolderStands());
        ASSERT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
        note();
        EXPECT_TRUE(ann.UnlockFiles({}, {}, {}, true));
        EXPECT_FALSE(FolderStands());
        EXPECT_TRUE(ann.LockFiles("Ann Akela", "ann@pack.test", "555-0101"));
        EXPECT_EQ(FileContent(Record()).mid(0, 10), QByteArray("\1Ann Akela"));
    }
}

} // namespace
