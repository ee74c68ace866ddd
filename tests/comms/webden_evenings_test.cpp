#include "kvl/foundation/text/format.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"
#include "tests/services/test_servers.h"
#include "tests/support/empty_pack.h"

namespace {

// Evening after evening on vsftpd set up as administrators set it up for TLS: every data connection must resume the
// TLS session of its control connection, or the server refuses it.
class WebdenEvenings : public EmptyPack {
protected:
    WebdenEvenings() : keys(TrustedTestAuthority(Path("keys"))) { QDir().mkpath(Path("site/pack57")); }

    void Serve(const QStringList& options = {})
    {
        server = std::make_unique<TestServer>("vsftpd", keys, Path("site"), options);
    }

    // Ann puts the pack on the site through the settings dialog and leaves.
    void Initialize()
    {
        leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden");
        leader.Fill("Server:", "ftp://127.0.0.1").Fill("Port:", QString::number(server->Port()));
        leader.Fill("User ID:", "anonymous").Fill("Password:", "secret").Fill("Web Data Path:", "\\pack57\\");
        leader.Fill("Your Name:", "Ann Akela").Fill("Your Email:", "ann@pack.test");
        leader.Press("Initialize Database").Answer("Continue anyway?", "Yes");
        leader.Answer("Do you wish to continue?", "Yes").Answer("Webden database successfully initialized");
        bool closed = false;
        leader.Start([&] { closed = CloseWebdenDatabase(); });
        ASSERT_TRUE(closed);
    }

    // She opens the pack from the site, adds a scout and exits, which uploads it: any box fails the test. Each data
    // connection resumes the session that the last one brought, so the opening and the exit log on once each.
    void Evening(int evening)
    {
        const qsizetype logons = Logons();
        bool opened = false, closed = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        ASSERT_TRUE(opened && WebdenDownloaded) << "evening " << evening;
        Reread();
        ASSERT_EQ(ScoutIndex.count, evening - 1) << "evening " << evening;
        AddScout("Scout", Format("Number%d", evening));
        leader.Start([&] { closed = CloseWebdenDatabase(); });
        ASSERT_TRUE(closed) << "evening " << evening;
        ASSERT_EQ(Preferences.webden.notUploaded, 0) << "evening " << evening;
        EXPECT_LE(Logons() - logons, 2) << "evening " << evening;
    }

    qsizetype Logons() const { return FileContent("vsftpd/vsftpd.log").count("OK LOGIN"); }

    // The server's refusals of a data connection that did not resume the session.
    int Refusals() const { return FileContent("vsftpd/vsftpd.log").count("522 SSL connection failed"); }

    // The version of TLS that the server agrees to, as a client that offers every version is told.
    QString Protocol() const
    {
        QProcess client;
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start("openssl", {"s_client", "-connect", Format("127.0.0.1:%d", server->Port()), "-starttls", "ftp",
                                 "-brief", "-CAfile", keys.authority});
        client.closeWriteChannel();
        client.waitForFinished();
        const QString said = QString::fromUtf8(client.readAll());
        return said.section("Protocol version: ", 1).section('\n', 0, 0).trimmed();
    }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
};

TEST_F(WebdenEvenings, FiftyEveningsOverTls13AreNeverRefused)
{
    Serve();
    ASSERT_EQ(Protocol(), "TLSv1.3");
    Initialize();
    for (int evening = 1; evening <= 50 && !HasFatalFailure(); ++evening)
        Evening(evening);
    EXPECT_EQ(Refusals(), 0);
}

TEST_F(WebdenEvenings, EveningsOverTls12AreNeverRefused)
{
    Serve({"--tls-max", "1.2"});
    ASSERT_EQ(Protocol(), "TLSv1.2");
    Initialize();
    for (int evening = 1; evening <= 10 && !HasFatalFailure(); ++evening)
        Evening(evening);
    EXPECT_EQ(Refusals(), 0);
}

} // namespace
