#include "lanternova/shell/guards.h"
#include "tests/support/pack.h"

using UnitCommands = Pack;

TEST_F(UnitCommands, ARenewedCharterEndsTheNoticeAtStart)
{
    UnitInfo.charterExpiration = "20251231";
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Answer("Charter Expiration Date", "Yes").Expect("Pack General Information");
    leader.Type("12/31/27").Press("OK").Answer("Missing Data", "No");

    Restart().Menu("Unit", "General Information...");
    EXPECT_EQ(UnitInfo.charterExpiration, "20271231");
}

TEST_F(UnitCommands, TheSchedulersFolderIsAskedForUntilItHoldsTheOutbox)
{
    PutFile("kite/index.mailer", "");
    bool found = false;
    leader.Start([&] { found = LocateLetterkite(); });
    leader.Answer("Unable to locate Letterkite").Fill("Path:", Path("home")).Press("OK");
    leader.Answer("Unable to locate Letterkite").Fill("Path:", Path("kite")).Press("OK");
    EXPECT_TRUE(found);
    EXPECT_EQ(Preferences.mail.outboxFolder, Path("kite"));
}
