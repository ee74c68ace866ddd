#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "tests/services/test_servers.h"
#include "tests/support/pack.h"

#include <QTest>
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
        StoreSetting("Addresses/Updates", address);
        StoreSetting("Keys/TrustedCertificates", keys.authority);
    }

    static void NextDay() { SetNow(Now().addDays(1)); }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
    QString address;
};

TEST_F(Updates, ANewerVersionIsOfferedOnceADayUntilDeclined)
{
    Launch().Answer("Lanternova 9.0 is available.\n\nWould you like to install it now?", "No").Expect("Lanternova");
    Exit();
    Launch().Expect("Lanternova"); // checked today already
    Exit();
    NextDay();
    Launch().Expect("Lanternova"); // declined
    Exit();

    NextDay();
    PutFile("web/version.txt", "9.1\n");
    PutFile("web/UpdateLocation.txt", "https://updates.example.test/lanternova-9.1\n");
    Launch().Answer("Lanternova 9.1 is available.", "Yes").Answer("Would you like to backup your files now?", "No");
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
    StoreSetting("Keys/TrustedCertificates", "");
    Launch().Expect("Lanternova");
    Exit();
    StoreSetting("Keys/TrustedCertificates", keys.authority);
    Launch().Expect("Lanternova"); // tried once today
    Exit();
    NextDay();
    Launch().Answer("Lanternova 9.0 is available.", "No");
}

} // namespace
