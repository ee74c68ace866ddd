#include "kvl/services/webden.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/data/records/db_access.h"
#include "tests/comms/webden_leaders.h"
#include "tests/support/small_disk.h"
#include "tests/survival/tracer.h"

#include <QAbstractButton>

#include <cstring>
#include <span>

#include <unistd.h>

namespace {

// The lock of an opening for update is taken once the pack is downloaded, before it is restored, with the status
// window and its Cancel on the screen.
class WebdenOpeningLock : public WebdenSteps {
protected:
    // Ann puts Tom on the site and exits; Bob comes to open it.
    void AnnLeavesTheSiteToBob()
    {
        Serve();
        AddScout("Smith", "Tom");
        Initialize();
        leader.Start([] { CloseWebdenDatabase(); });
        ASSERT_EQ(Preferences.webden.notUploaded, 0);
        BecomeLeader("Bob Baloo", "bob@pack.test");
    }

    // Whether the site's record names him as its holder now; false while it steps aside for another.
    bool SiteLockedBy(const QString& name) const
    {
        return SiteFile(WebdenStatusFile).size() == qsizetype(sizeof(WEBDEN_STATUS)) && SiteRecord().locked &&
               SiteRecord().name == name;
    }

    WEBDEN_STATUS SiteRecord() const
    {
        WEBDEN_STATUS status{};
        const QByteArray record = SiteFile(WebdenStatusFile);
        EXPECT_EQ(record.size(), qsizetype(sizeof status));
        std::memcpy(static_cast<void*>(&status), record.constData(),
                    std::min(sizeof status, std::size_t(record.size())));
        return status;
    }
};

// The commands of an opening and of an exit, each held by the server as the test's server names it.
struct HeldCommand {
    QStringList hold;
    QByteArray named; // as the server notes it
};

HeldCommand Held(const QString& command)
{
    return {{"--hold-command", command}, command.toLatin1()};
}

HeldCommand HeldUpload(const QString& name)
{
    return {{"--hold", name}, name.toLatin1()};
}

// The listing, the lock record's read, the data file's stamp and its download, then the lock's folder, its record's
// upload and its rename.
const HeldCommand OpeningCommands[] = {
    Held("NLST pack57"),          Held("RETR status.kvl"),      Held("MDTM LN4Data.bak"),    Held("RETR LN4Data.bak"),
    HeldUpload(WebdenLockFolder), HeldUpload("status.kvl.new"), HeldUpload(WebdenStatusFile)};

// The listing, the lock record's read and the data file's stamp, the data's and the commit's uploads, their renames,
// and the lock folder's removal as the lock is freed.
const HeldCommand ExitCommands[] = {Held("NLST pack57"),          Held("RETR status.kvl"),
                                    Held("MDTM LN4Data.bak"),     HeldUpload("LN4Data.bak.new"),
                                    HeldUpload("status.kvl.new"), Held("RNTO LN4Data.bak"),
                                    Held("RNTO status.kvl"),      Held(QString("RMD ") + WebdenLockFolder)};

// The windows that come up while it lives, each as it is in the instant it is shown: "[title] texts | buttons".
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ShownWindows)

    QStringList shown;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::Show || !window || !window->isWindow())
            return false;
        QStringList texts, buttons;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window))
                buttons << button->text();
        shown << QString("[%1] %2 | %3").arg(window->windowTitle(), texts.join(' '), buttons.join(' '));
        return false;
    }
};

// When the server fails as the lock is taken, Bob is asked whether to try again; after No he reads the pack, and the
// site is nobody's.
TEST_F(WebdenOpeningLock, AQuestionOfTheLockIsAskedAndNoLeavesThePackToRead)
{
    AnnLeavesTheSiteToBob();
    Serve({"--cut", "status.kvl.new", "--cut-after", "100"});
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("Unable to upload: status.kvl\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("The database has been opened in read-only mode"));
    leader.Answer("The database has been opened in read-only mode");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_FALSE(SiteRecord().locked);
}

// A pack that this leader may only read gives back the lock that was taken before it was restored: nobody is locked
// out by it.
TEST_F(WebdenOpeningLock, APackThatTheLeaderMayOnlyReadGivesTheLockBack)
{
    BecomeUser({.readOnly = true});
    const StoredPassword reader = Preferences.accessPassword;
    BecomeAdministrator();
    AnnLeavesTheSiteToBob();
    Preferences.accessPassword = reader;
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    EXPECT_FALSE(SiteRecord().locked);
    EXPECT_FALSE(QFileInfo::exists(Path("site/pack57/status.kvl.lock")));
    BecomeLeader("Cy Chil", "cy@pack.test");
    BecomeAdministrator();
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened && WebdenDownloaded) << "the site is free for the next leader";
}

// A server that never answers the upload of the lock record: the status window is on the screen all the while, and
// its Cancel ends the lock's work. Bob reads the pack, and the site is left as a program stopped there would leave
// it: Cy is told that it is being locked, and the administrator's unlock frees it for him.
TEST_F(WebdenOpeningLock, CancelEndsALockWhoseUploadTheServerNeverAnswers)
{
    AnnLeavesTheSiteToBob();
    const QString flag = Path("hold");
    PutFile("hold", {});
    Serve({"--hold", "status.kvl.new", "--hold-flag", flag});
    int pressed = 0;
    std::unique_ptr<QTimer> watch = CancelWhenShown(
        "Locking Webden database", [&] { return QFile::exists(flag + ".held"); }, pressed);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("You cancelled the opening of the Webden database as it was being locked for you, so you are in "
                "read-only mode.\n\nThe lock may have been left partly taken");
    watch.reset();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
    QFile::remove(flag);

    Serve();
    BecomeLeader("Cy Chil", "cy@pack.test");
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("Another leader is locking the Webden database at this moment")
        .Answer("Would you like to open the database in read-only mode?", "No");
    EXPECT_FALSE(opened);
    ASSERT_TRUE(ReleaseWebdenLock(nullptr, "Unlock Database"));
    OpensForUpdate();
    EXPECT_EQ(SiteRecord().name, "Cy Chil");
}

// Bob cancels his opening while the server holds each step of the lock: the folder's making, the record's upload and
// its rename, each of which the server makes once it lets go. Cy, who opens next, finds the database locked, as the
// box told Bob; Bob's own next opening knows what his cancelled take left as his, and opens for update. A read-only
// exit of his frees it too, so that Cy may then open for update.
TEST_F(WebdenOpeningLock, ALockCancelledAtEachStepIsHisAtHisNextOpening)
{
    AnnLeavesTheSiteToBob();
    const QString flag = Path("hold"), site = Path("site/pack57/");
    const struct {
        const char* held;
        std::function<bool()> made; // what the server did once it let the command go
        const char* cyIsTold;
        bool bobExits;
        bool recordOnly = false; // a server that makes no folders
    } steps[] = {
        {WebdenLockFolder, [&] { return QFileInfo(site + WebdenLockFolder).isDir(); }, "is locking the Webden", false},
        {"status.kvl.new", [&] { return QFile::exists(site + "status.kvl.new"); }, "is locking the Webden", false},
        {WebdenStatusFile, [&] { return SiteLockedBy("Bob Baloo"); }, "Locked By:  Bob Baloo", false},
        {WebdenStatusFile, [&] { return SiteLockedBy("Bob Baloo"); }, nullptr, true},
        {WebdenStatusFile, [&] { return SiteLockedBy("Bob Baloo"); }, nullptr, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.held + std::string(step.bobExits ? ", then a read-only exit" : "") +
                     (step.recordOnly ? ", the record alone" : ""));
        const QStringList server = step.recordOnly ? QStringList{"--refuse-mkd"} : QStringList{};
        BecomeLeader("Bob Baloo", "bob@pack.test");
        PutFile("hold", {});
        // Only the first: the rename that puts the site's record back, as Cancel stops it, is not held.
        Serve(server + QStringList{"--hold", step.held, "--hold-flag", flag, "--hold-once"});
        int pressed = 0;
        std::unique_ptr<QTimer> watch = CancelWhenShown(
            "Locking Webden database", [&] { return QFile::exists(flag + ".held"); }, pressed);
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(WebdenCancelledLock);
        watch.reset();
        ASSERT_EQ(pressed, 1);
        ASSERT_TRUE(opened && !WebdenDownloaded);
        EXPECT_TRUE(QFile::exists(flag + ".held")) << "the opening ended only once the server let its command go";
        QFile::remove(flag);
        leader.WaitUntil(step.made);
        ASSERT_TRUE(step.made());

        Serve(server);
        if (step.bobExits) {
            leader.Start([] { CloseWebdenDatabase(); });
            EXPECT_FALSE(SiteRecord().locked);
            EXPECT_FALSE(QFileInfo::exists(site + WebdenLockFolder));
            BecomeLeader("Cy Chil", "cy@pack.test");
            OpensForUpdate();
            EXPECT_EQ(SiteRecord().name, "Cy Chil");
            leader.Start([] { CloseWebdenDatabase(); });
            continue;
        }
        BecomeLeader("Cy Chil", "cy@pack.test");
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(step.cyIsTold);
        leader.Answer("Would you like to open the database in read-only mode?", "No");
        EXPECT_FALSE(opened);

        BecomeLeader("Bob Baloo", "bob@pack.test");
        OpensForUpdate();
        EXPECT_TRUE(SiteRecord().locked);
        EXPECT_EQ(SiteRecord().name, "Bob Baloo");
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_FALSE(SiteRecord().locked);
        EXPECT_THAT(SiteLeftovers(), testing::IsEmpty());
    }
}

// Bob cancels his opening while the server holds each of its commands before the lock: the listing, the lock
// record's read, the data file's stamp and its download. The opening ends while the server still holds the command,
// as the box says: nothing was downloaded, his pack is as it was, and he may go on with it read-only. The site is
// nobody's, and his next opening takes it for update.
TEST_F(WebdenOpeningLock, AnOpeningCancelledAtEachCommandBeforeTheLockEndsWhileTheServerHoldsIt)
{
    AnnLeavesTheSiteToBob();
    AddScout("Jones", "Ned"); // only on this computer, until a download replaces it
    const QString flag = Path("hold");
    for (const HeldCommand& held : std::span(OpeningCommands, 4)) {
        SCOPED_TRACE(held.named.toStdString());
        BecomeLeader("Bob Baloo", "bob@pack.test");
        PutFile("hold", {});
        Serve(held.hold + QStringList{"--hold-flag", flag});
        const FileSnapshot site = SnapshotOf(Path("site")), here = SnapshotOf(FileDir[DataSet::Active]);
        int pressed = 0;
        std::unique_ptr<QTimer> watch = CancelWhenShown(
            {}, [&] { return QFile::exists(flag + ".held"); }, pressed);
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(WebdenCancelledDownload);
        leader.Answer("Do you wish to start Lanternova using the data from your local hard drive?", "Yes");
        watch.reset();
        EXPECT_EQ(pressed, 1);
        EXPECT_TRUE(QFile::exists(flag + ".held")) << "the opening ended only once the server let its command go";
        QFile::remove(flag);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(WebdenDownloaded);
        EXPECT_EQ(Differences(here, SnapshotOf(FileDir[DataSet::Active])), QStringList());
        EXPECT_EQ(Differences(site, SnapshotOf(Path("site"))), QStringList());
        Reread();
        EXPECT_EQ(ScoutIndex.count, 2);
    }
    Serve();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    OpensForUpdate();
    EXPECT_EQ(SiteRecord().name, "Bob Baloo");
}

// The status window comes up only for a step that waits for the server, and then whole. On a desktop a window that
// comes and goes within a quick step is an empty frame: an opening none of whose commands waits past the quiet start
// shows no window at all, and one whose server holds the lock's record shows the step's title, text and Cancel.
TEST_F(WebdenOpeningLock, TheStatusWindowComesUpWholeOnlyForAStepThatWaits)
{
    AnnLeavesTheSiteToBob();
    const QString flag = Path("hold");
    const QString lock = "[Downloading Database] Locking Webden database | Cancel";
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "prompt");
        // Without a hold no command may count as slow, however loaded the machine: its quiet start is a minute.
        Transfer::QuietStartMs = held ? 300 : 60'000;
        BecomeLeader("Bob Baloo", "bob@pack.test");
        PutFile("hold", {});
        Serve(held ? QStringList{"--hold", "status.kvl.new", "--hold-flag", flag, "--hold-once"} : QStringList{});
        const ShownWindows windows;
        // The held command goes on once its window has been shown, or after a hundred ticks without it.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (QFile::exists(flag + ".held") && (windows.shown.contains(lock) || ++ticks == 100))
                QFile::remove(flag);
        });
        tick.start(20);
        OpensForUpdate();
        tick.stop();
        if (held) {
            EXPECT_TRUE(windows.shown.contains(lock)) << windows.shown.join('\n').toStdString();
            // A slow machine may find another step slow too: its window is whole as well.
            for (const QString& one : windows.shown)
                EXPECT_THAT(one.toStdString(), testing::MatchesRegex(R"(\[Downloading Database\] [^|]+ \| Cancel)"));
        } else {
            EXPECT_THAT(windows.shown, testing::IsEmpty());
        }
        leader.Start([] { CloseWebdenDatabase(); });
    }
}

// While the server holds each command of an opening and of an exit, the window thread's timer goes on ticking: the
// window paints and hears its keys. The test lets the command go after ten ticks, and the opening then ends for
// update, the exit with the pack uploaded and the lock freed.
TEST_F(WebdenOpeningLock, TheWindowKeepsPaintingWhileTheServerHoldsEachCommandOfTheOpeningAndTheExit)
{
    AnnLeavesTheSiteToBob();
    const QString flag = Path("hold");
    const auto ticksWhileHeld = [&](const HeldCommand& held, const std::function<void()>& step) {
        SCOPED_TRACE(held.named.toStdString());
        PutFile("hold", {});
        QFile::remove(Path("hold.holds"));
        Serve(held.hold + QStringList{"--hold-flag", flag, "--hold-once"});
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (QFile::exists(flag + ".held") && ++ticks == 10)
                QFile::remove(flag);
        });
        tick.start(50);
        step();
        tick.stop();
        EXPECT_GE(ticks, 10) << "the server let the command go on its own, so the window did not tick meanwhile";
        EXPECT_EQ(FileContent("hold.holds"), held.named + '\n');
    };
    for (const HeldCommand& held : OpeningCommands) {
        BecomeLeader("Bob Baloo", "bob@pack.test");
        ticksWhileHeld(held, [&] { OpensForUpdate(); });
        Serve();
        leader.Start([] { CloseWebdenDatabase(); });
    }
    for (const HeldCommand& held : ExitCommands) {
        BecomeLeader("Bob Baloo", "bob@pack.test");
        Serve();
        OpensForUpdate();
        AddScout("Jones", QString::fromLatin1(held.named));
        ticksWhileHeld(held, [&] { leader.Start([] { CloseWebdenDatabase(); }); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_FALSE(SiteRecord().locked);
    }
}

// Bob cancels his exit while the server holds each of its commands, and the exit ends while the server still holds
// it, as the box says. Until the lock is being freed, his entries stay on this computer for his next start and the
// site stays locked in his name, so that his next exit puts them up, whatever the server made of the held command.
// As the lock is being freed his upload is on the site, and what was left of the lock is his to free at his next
// opening. Cy then opens for update and finds every entry of Bob's.
TEST_F(WebdenOpeningLock, AnExitCancelledAtEachCommandEndsWhileTheServerHoldsIt)
{
    AnnLeavesTheSiteToBob();
    const QString flag = Path("hold");
    int scouts = 1;
    for (const HeldCommand& held : ExitCommands) {
        SCOPED_TRACE(held.named.toStdString());
        const bool unlocking = held.named.startsWith("RMD");
        BecomeLeader("Bob Baloo", "bob@pack.test");
        Serve();
        OpensForUpdate();
        AddScout("Jones", QString::fromLatin1(held.named));
        ++scouts;
        PutFile("hold", {});
        Serve(held.hold + QStringList{"--hold-flag", flag, "--hold-once"});
        int pressed = 0;
        std::unique_ptr<QTimer> watch = CancelWhenShown(
            {}, [&] { return QFile::exists(flag + ".held"); }, pressed);
        leader.Start([] { CloseWebdenDatabase(); }).Answer(unlocking ? WebdenCancelledUnlock : WebdenCancelledUpload);
        watch.reset();
        EXPECT_EQ(pressed, 1);
        EXPECT_TRUE(QFile::exists(flag + ".held")) << "the exit ended only once the server let its command go";
        QFile::remove(flag);
        leader.WaitUntil([&] { return !QFile::exists(flag + ".held"); });
        EXPECT_EQ(Preferences.webden.notUploaded, unlocking ? 0 : 1);

        Serve();
        if (unlocking) {
            OpensForUpdate();
        } else {
            EXPECT_TRUE(SiteLockedBy("Bob Baloo"));
            BecomeLeader("Bob Baloo", "bob@pack.test", true);
        }
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        BecomeLeader("Cy Chil", "cy@pack.test");
        OpensForUpdate();
        Reread();
        EXPECT_EQ(ScoutIndex.count, scouts);
        BecomeLeader("Cy Chil", "cy@pack.test", true);
        leader.Start([] { CloseWebdenDatabase(); });
        EXPECT_FALSE(SiteRecord().locked);
        EXPECT_THAT(SiteLeftovers(), testing::IsEmpty());
    }
}

// Bob's program is killed as the server makes his lock's folder: at his next opening the folder is known as his.
TEST_F(WebdenOpeningLock, ALockThatAKilledOpeningLeftIsHisAtHisNextOpening)
{
    AnnLeavesTheSiteToBob();
    Serve({"--kill-after", QString("MKD ") + WebdenLockFolder, "--kill-pid-file", Path("open.pid")});
    const std::optional<TracedRun> opening = RunTraced(
        Path("site"), [&] { PutFile("open.pid", QByteArray::number(::getpid())); },
        [] { return OpenWebdenDatabase(false) ? 0 : 1; });
    if (!opening)
        GTEST_SKIP() << "this system forbids tracing";
    ASSERT_TRUE(QFileInfo(Path("site/pack57/") + WebdenLockFolder).isDir());
    Serve();
    BecomeLeader("Bob Baloo", "bob@pack.test");
    OpensForUpdate();
    EXPECT_EQ(SiteRecord().name, "Bob Baloo");
}

// The first opening of a leader, when he activates Webden in its settings, offers the same Cancel: pressed while the
// pack trickles down, nothing comes and Webden stays off; pressed while the lock's upload waits, he reads the pack,
// and Webden stays on.
TEST_F(WebdenOpeningLock, TheActivationsOpeningCanBeCancelledAtTheLockAndAtTheDownload)
{
    AnnLeavesTheSiteToBob();
    AddScout("Jones", "Ned"); // only on this computer, until a download replaces it
    const QString flag = Path("hold");
    const struct {
        QStringList faults;
        QString status;
        QString told;
        int inUse;
        int scouts;
    } cases[] = {
        {{"--trickle", "LN4Data.bak"}, "Downloading File: LN4Data.bak", WebdenCancelledDownload, 0, 2},
        {{"--hold", "status.kvl.new", "--hold-flag", flag}, "Locking Webden database", WebdenCancelledLock, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        PutFile("hold", {});
        Serve(c.faults);
        Preferences.webden.inUse = 0;
        int pressed = 0;
        std::unique_ptr<QTimer> watch = CancelWhenShown(
            c.status, [&] { return !c.faults.contains("--hold") || QFile::exists(flag + ".held"); }, pressed);
        leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden").Press("OK");
        leader.Answer("Lanternova will now download the Webden database from your FTP site.").Answer(c.told);
        watch.reset();
        QFile::remove(flag);
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(Preferences.webden.inUse, c.inUse);
        EXPECT_FALSE(WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, c.scouts);
        // After a cancelled download the settings stay open, as after any opening that failed.
        EXPECT_EQ(leader.Title() == "Lanternova Webden", c.inUse == 0);
        if (c.inUse == 0)
            leader.Dismiss();
    }
}

// The disk of the Webden work folder fills as the lock is taken, with room left for the record's download but not for
// the copy of it that is written for its upload: Bob is told so, with the read-only mode that follows, and the site is
// nobody's.
SMALL_DISK_TEST_F(WebdenOpeningLock, ALockRecordThatCannotBeWrittenHereIsTold)
{
    AnnLeavesTheSiteToBob();
    ASSERT_TRUE(QDir().mkpath(CWebden::TempFolder()));
    const SmallDisk disk(CWebden::TempFolder());
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Refusal();
    const QString flag = Path("hold");
    PutFile("hold", {});
    Serve({"--hold", "status.kvl.lock", "--hold-flag", flag});
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!QFile::exists(flag + ".held"))
            return;
        QFile::remove(CWebden::TempFolder() + "/status.kvl");
        disk.Fill(4096);
        QFile::remove(flag);
    });
    watch.start(20);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    watch.stop();
    EXPECT_TRUE(leader.Shows("The database has been opened in read-only mode"));
    leader.Answer("Unable to write the lock record on this computer (" + CWebden::TempFolder() + "/status.kvl)");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_FALSE(SiteRecord().locked);
    EXPECT_FALSE(QFileInfo::exists(Path("site/pack57/status.kvl.lock")));
}

} // namespace
