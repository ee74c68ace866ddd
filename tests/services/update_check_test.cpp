#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "kvl/services/check_update.h"
#include "tests/services/test_servers.h"
#include "tests/support/pack.h"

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

    QByteArray Connections() const { return FileContent("web/connections.log"); }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
};

TEST_F(SilentUpdates, NeitherTheWindowNorTheExitWaitsForTheLook)
{
    // The look begins a while after the window is ready, and its connection stays open until the look ends: at the
    // exit, or ten seconds after it began, which was before the site took its connection.
    Launch().Expect("Lanternova").WaitUntil([this] { return Connections() == "accepted\n"; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(leader.Menu("Help", "About...").Shows("Version:  1."));
    EXPECT_EQ(Connections(), "accepted\n") << "the window answered only once the look was over";
    leader.Close();
    Exit();
    // The exit ends the look at once, long before the look would have given up, however busy the machine.
    leader.WaitUntil([this] { return Connections() == "accepted\nclosed\n"; });
    EXPECT_LT(clock.elapsed(), CCheckUpdate::LongestLookMs / 2);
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
