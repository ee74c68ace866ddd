#include "kvl/services/webden.h"
#include "lanternova/data/records/db_access.h"
#include "tests/comms/webden_leaders.h"

#include <cstring>

namespace {

// The lock of an opening for update is taken while the downloaded pack is restored, on a thread of its own that shows
// nothing.
class RestoreLock : public WebdenSteps {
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

// When the server fails as the lock is taken, the question whether to try again is asked where Bob can answer it,
// once his pack is restored; after No he reads the pack, and the site is nobody's.
TEST_F(RestoreLock, AQuestionOfTheLockIsAskedOnceThePackIsRestored)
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

// A pack that this leader may only read gives back the lock that was taken while it was restored: nobody is locked
// out by it.
TEST_F(RestoreLock, APackThatTheLeaderMayOnlyReadGivesTheLockBack)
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

} // namespace
