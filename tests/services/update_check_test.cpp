#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "kvl/services/check_update.h"
#include "tests/services/test_servers.h"
#include "tests/support/pack.h"
#include "tests/support/start_time.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QWindow>

namespace {

using testing::Contains;

// The maker's site on loopback, whose "version.txt" names 9.0, under a test authority that the program trusts.
class Updates : public Pack {
protected:
    Updates() : keys(MakeTestAuthority(Path("keys")))
    {
        PutFile("web/version.txt", "9.0\r\nWhat is new: faster reports.\r\n");
        server = std::make_unique<TestServer>("https", keys, Path("web"));
        address = Format("https://127.0.0.1:%d/", server->Port());
        EXPECT_TRUE(StoreSetting("Addresses/Updates", address));
        EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    }

    static void NextDay() { SetNow(Now().addDays(1)); }
    // The look runs beside the window, which is ready before the question comes.
    Leader& Offered()
    {
        return leader.Expect("Lanternova").WaitUntil([this] { return leader.Shows("is available"); });
    }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
    QString address;
};

TEST_F(Updates, ANewerVersionIsOfferedOnceADayUntilDeclined)
{
    Launch();
    Offered().Answer("Lanternova 9.0 is available.\n\nWould you like to install it now?", "No").Expect("Lanternova");
    Exit();
    Launch().Expect("Lanternova"); // checked today already
    Exit();
    NextDay();
    Launch().Expect("Lanternova"); // declined
    Exit();

    NextDay();
    PutFile("web/version.txt", "9.1\n");
    PutFile("web/UpdateLocation.txt", "https://updates.example.test/lanternova-9.1\n");
    Launch();
    Offered().Answer("Lanternova 9.1 is available.", "Yes").Answer("Would you like to backup your files now?", "No");
    EXPECT_FALSE(Running());
    EXPECT_THAT(Opened(), Contains(QUrl("https://updates.example.test/lanternova-9.1")));
}

TEST_F(Updates, CtrlAtTheStartCanTurnTheCheckOff)
{
    QWindow window;
    QTest::keyPress(&window, Qt::Key_Control, Qt::ControlModifier);
    Launch().Answer("Do you wish to disable auto-checking for newer program version?", "Yes").Expect("Lanternova");
    QTest::keyRelease(&window, Qt::Key_Control);
    Exit();
    NextDay();
    Launch().Expect("Lanternova");
    EXPECT_EQ(Preferences.checkForUpdates, 0);
}

TEST_F(Updates, AnUntrustedCertificateLetsTheProgramStartQuietly)
{
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", ""));
    Launch().Expect("Lanternova");
    Exit();
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    Launch().Expect("Lanternova"); // tried once today
    Exit();
    NextDay();
    Launch();
    Offered().Answer("Lanternova 9.0 is available.", "No");
}

TEST_F(Updates, TheOfferWaitsForTheWindowThatTheLeaderIsWorkingIn)
{
    Preferences.showTips = 1;
    ASSERT_TRUE(Preferences.Write());
    Launch().Expect("Tip of the Day");
    const QDeadlineTimer answered(1500);
    leader.WaitUntil([&] { return answered.hasExpired(); }).Expect("Tip of the Day").Press("Close");
    Offered().Answer("Lanternova 9.0 is available.", "No");
}

// An X server of the test's own, on which programs start as they do for the bench.
class XServer {
public:
    XServer()
    {
        process.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        while (!process.canReadLine() && process.waitForReadyRead(10'000)) {
        }
        display = ":" + process.readLine().trimmed();
        EXPECT_NE(display, ":") << "Xvfb did not start";
    }
    ~XServer()
    {
        process.kill();
        process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(XServer)

    QString display;

private:
    QProcess process;
};

// A site that takes the connection and never says a word.
class SilentUpdates : public Pack {
protected:
    SilentUpdates() : keys(MakeTestAuthority(Path("keys")))
    {
        AddScout("Smith", "Tom"); // a pack that is not empty, which is offered no conversion
        server = std::make_unique<TestServer>("https", keys, Path("web"), QStringList{"--never-answer"});
        EXPECT_TRUE(StoreSetting("Addresses/Updates", Format("https://127.0.0.1:%d/", server->Port())));
        EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    }

    // A built program, from its start until it rests, as the bench measures it.
    double StartSeconds(const QString& program, int looks = 0) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", x.display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        const double seconds = SecondsUntilIdle(process, clock);
        EXPECT_FALSE(process.waitForFinished(0)) << program.toStdString() << " did not stay open";
        // The look begins a while after the start, and is waited for here so that each start is seen to look.
        for (QElapsedTimer waited; looks && FileContent("web/connections.log").count('\n') < looks;) {
            if (!waited.isValid())
                waited.start();
            if (waited.elapsed() > 10'000)
                break;
            QThread::msleep(50);
        }
        process.kill();
        process.waitForFinished();
        return seconds;
    }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
    XServer x;
};

TEST_F(SilentUpdates, TheStartIsReadyWithinItsTarget)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "the thread sanitizer's own thread wakes every program too often for it to be seen at rest";
#endif
    // The bench's target for the start is twice a bare main window's. A machine too busy for the program to meet it
    // even without a look allows twice the program's own start without one. Each figure is the best of four starts,
    // taken in turns, which a busy machine disturbs the least.
    const QString address = Setting("Addresses/Updates");
    double bare = 1e9, quiet = 1e9, silent = 1e9;
    for (int round = 0; round < 4; ++round) {
        bare = std::min(bare, StartSeconds("bare-window"));
        EXPECT_TRUE(StoreSetting("Addresses/Updates", ""));
        quiet = std::min(quiet, StartSeconds("lanternova"));
        EXPECT_TRUE(StoreSetting("Addresses/Updates", address));
        silent = std::min(silent, StartSeconds("lanternova", round + 1));
    }
    EXPECT_LT(silent, std::max(2 * bare, 2 * quiet)) << "bare window " << bare << " s, without a look " << quiet;
    EXPECT_EQ(FileContent("web/connections.log"), QByteArray("accepted\n").repeated(4)); // each start looked

    // In one process: neither the window nor the exit waits for the look, which would take the whole of its limit
    // with a site that never answers.
    QElapsedTimer clock;
    clock.start();
    Launch().Expect("Lanternova");
    Exit();
    EXPECT_LT(clock.elapsed(), CCheckUpdate::LongestLookMs);
}

TEST_F(SilentUpdates, TheLookGivesUpAfterTenSeconds)
{
    CCheckUpdate update(nullptr, {}, {});
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(update.StartCheck([] { ADD_FAILURE() << "a silent site offered a version"; }));
    // A busy machine only makes the end later: it comes after the limit, and well before twice the limit.
    while (update.Looking() && clock.elapsed() < 2 * CCheckUpdate::LongestLookMs)
        QThread::msleep(50);
    EXPECT_GE(clock.elapsed(), CCheckUpdate::LongestLookMs - 100);
    EXPECT_FALSE(update.Looking());
    QCoreApplication::processEvents();
}

} // namespace
