#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_site.h"
#include "tests/services/test_servers.h"
#include "tests/support/empty_pack.h"

#include <QMessageBox>
#include <QScopedValueRollback>

namespace {

constexpr char Site[] = "site/pack57/";

// The questions and messages of the site, over a real server, with the stored settings.
class WebdenLocks : public EmptyPack {
protected:
    WebdenLocks() : keys(TrustedTestAuthority(Path("keys"))) { QDir().mkpath(Path(Site)); }

    void Serve(const QStringList& faults = {}) { ServeAs(keys, faults); }
    // With the certificate given.
    void ServeAs(const TestAuthority& certificate, const QStringList& faults = {})
    {
        server = std::make_unique<TestServer>("ftp", certificate, Path("site"), faults);
        WebdenSettings& settings = Preferences.webden;
        settings.server = "127.0.0.1";
        settings.userId = "leader";
        settings.password.Set("secret");
        settings.port = server->Port();
        settings.passive = 1;
        settings.path = "/pack57";
    }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
};

TEST_F(WebdenLocks, ALeaderWhoHoldsTheLockIsNamedToTheNext)
{
    Serve();
    {
        WebdenSite a(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(a.Logon());
        EXPECT_EQ(a.FindFile("status.kvl"), CWebden::Presence::Absent);
        ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
        EXPECT_EQ(QFileInfo(Path(QString(Site) + "status.kvl")).size(), 2500);
        // Her own lock does not stop her.
        EXPECT_FALSE(a.Locked("ANA RUIZ", "Ana@Ruiz.test", "", false, true));
    }
    WebdenSite b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(b.Logon());
    leader.WillAnswer("The data files are currently in use by another person and cannot be updated.\n\nLocked By:  Ana "
                      "Ruiz\n\nEmail:\tana@ruiz.test\nPhone:\t555-0101\n\nLogin:\t09/12/26   07:30p");
    EXPECT_TRUE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));
    leader.WillAnswer("Locked By:  Ana Ruiz");
    EXPECT_FALSE(b.LockFiles("Ben Cole", "ben@cole.test", "555-0102"));
    EXPECT_EQ(b.GetUserLog(), "Date\t   Time\t\tUser Name\n20260912\t   07:30p\t\tAna Ruiz\n");

    // The record comes from the site: a text that fills its width ends there.
    WEBDEN_STATUS foreign;
    foreign.locked = 1;
    std::memset(foreign.name.bytes, 'A', sizeof(foreign.name.bytes));
    foreign.email = "cy@d.test";
    PutFile(QString(Site) + "status.kvl", QByteArray(reinterpret_cast<const char*>(&foreign), sizeof(foreign)));
    leader.WillAnswer("Locked By:  " + QString(39, 'A') + "\n\nEmail:\tcy@d.test\n");
    EXPECT_TRUE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));

    // A lock record that cannot be read is not written over.
    const QString record = PutFile(QString(Site) + "status.kvl", "damaged");
    EXPECT_FALSE(b.UnlockFiles("Ben Cole", "ben@cole.test", "555-0102"));
    EXPECT_EQ(FileContent(record), "damaged");
}

TEST_F(WebdenLocks, AtExitALeaderMaySaveOverAnotherLock)
{
    Serve();
    {
        WebdenSite a(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(a.Logon());
        ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
    }
    WebdenSite b(nullptr, "Uploading Webden Database");
    ASSERT_TRUE(b.Logon());
    bool locked = false;
    leader.Start([&] { locked = b.Locked("Ben Cole", "ben@cole.test", "555-0102", true, true); })
        .Expect("Webden Database Locked");
    EXPECT_TRUE(leader.Shows("Another person has locked the Webden database"));
    leader.Press("Cancel");
    EXPECT_TRUE(locked);
    leader.Start([&] { locked = b.Locked("Ben Cole", "ben@cole.test", "555-0102", true, true); })
        .Expect("Webden Database Locked")
        .Press("Save");
    EXPECT_FALSE(locked);
    // Saving takes the lock for the upload, on the site too, so that nobody downloads while it changes.
    EXPECT_EQ(b.Status().locked, 1);
    EXPECT_EQ(b.Status().name, "Ben Cole");
    EXPECT_EQ(b.Status().logNames[0], "Ana Ruiz"); // the user log is kept
    EXPECT_EQ(FileContent(QString(Site) + "status.kvl").mid(0, 9), QByteArray("\1Ben Cole"));

    std::optional<WebdenExit> choice;
    leader.Start([&] { choice = CWebdenUploadPrompt().Ask(); })
        .Expect("Upload/Unlock Webden Database")
        .Press("Exit program without uploading database and leave web database locked.")
        .Press("OK");
    EXPECT_EQ(choice, WebdenExit::LeaveLocked);
}

TEST_F(WebdenLocks, AnUnlockFreesOnlyTheLeadersOwnLock)
{
    Serve();
    const QString record = QString(Site) + "status.kvl";
    WebdenSite a(nullptr, "Downloading Webden Database"), b(nullptr, "Uploading Webden Database");
    ASSERT_TRUE(a.Logon() && b.Logon());
    ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
    const QByteArray anas = FileContent(record);

    // Another's lock is left in place, and the leader hears whose it is.
    EXPECT_FALSE(b.UnlockFiles("Ben Cole", "ben@cole.test", "555-0102"));
    leader.WillAnswer("Another person has locked the Webden database meanwhile, so their lock has been left in "
                      "place.\n\nLocked By:  Ana Ruiz");
    b.Tell();
    EXPECT_EQ(FileContent(record), anas);

    // Her own is freed, and names her as its last holder; a free lock is then left as it is.
    EXPECT_TRUE(a.UnlockFiles("ANA RUIZ", "ana@ruiz.test", "555-0101"));
    const QByteArray freed = FileContent(record);
    EXPECT_EQ(freed.mid(0, 9), QByteArray("\0ANA RUIZ", 9));
    EXPECT_TRUE(b.UnlockFiles("Ben Cole", "ben@cole.test", "555-0102"));
    EXPECT_EQ(FileContent(record), freed);

    // The administrator's emergency unlock frees anyone's, and names nobody.
    ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
    EXPECT_TRUE(b.UnlockFiles({}, {}, {}, true));
    EXPECT_EQ(FileContent(record).mid(0, 2), QByteArray(2, '\0'));
    EXPECT_EQ(FileContent(record).size(), 2500);
}

TEST_F(WebdenLocks, ALookThatFailsCountsAsLocked)
{
    PutFile(QString(Site) + "status.kvl", QByteArray(2500, 0));
    Serve({"--refuse-list"});
    WebdenSite b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(b.Logon());
    EXPECT_EQ(b.FindFile("status.kvl"), CWebden::Presence::Failed);
    leader.WillAnswer("Unable to look for the lock record");
    EXPECT_TRUE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));
}

TEST_F(WebdenLocks, TheOlderEditionsLockIsClearedAway)
{
    QByteArray older(661, 0);
    older[0] = 1;
    older.replace(1, 8, "Carl Ode");
    PutFile(QString(Site) + "status.kvl", older);
    const QStringList oldFiles{"HCWebData.bak",      "HCWebDataPhoto.bak", "LNWebData.bak",
                               "LNWebDataPhoto.bak", "OldData.tmp",        "NewData.tmp"};
    for (const QString& name : oldFiles)
        PutFile(Site + name, "old");
    PutFile(QString(Site) + "LN4Data.bak", "kept");
    Serve();
    WebdenSite b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(b.Logon());
    leader.WillAnswer("It appears that one of your unit leaders (Carl Ode) is still using the Tessaline version of the "
                      "program with Webden. Please make sure that all of your Webden users have switched over to the "
                      "new version.\n\nThe old Webden files will now be removed from the FTP site.");
    EXPECT_FALSE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));
    EXPECT_THAT(QDir(Path(Site)).entryList(QDir::Files), testing::ElementsAre("LN4Data.bak"));
}

TEST_F(WebdenLocks, AMissingFolderIsOfferedOrRefused)
{
    Serve();
    WebdenSite webden(nullptr, "Webden Settings");
    Preferences.webden.path = "web\r\nDELE status.kvl";
    leader.WillAnswer("The Webden folder may not contain a line break");
    EXPECT_FALSE(webden.Logon(true));
    Preferences.webden.path = "troop9/web";
    leader.WillAnswer("Unable to change Webden folder.");
    EXPECT_FALSE(webden.Logon());
    bool connected = false;
    leader.Start([&] { connected = webden.Logon(true); })
        .Answer("Folder does not exist on FTP site. Would you like to create it?", "Yes");
    EXPECT_TRUE(connected);
    EXPECT_TRUE(QFileInfo(Path("site/troop9/web")).isDir());

    Preferences.webden.path = "/";
    Preferences.webden.password.Set("wrong");
    leader.Start([&] { connected = webden.Logon(); }).Answer("refused the login", "No");
    EXPECT_FALSE(connected);
}

// A certificate that this computer does not trust is no refused login: the site never saw one. The leader is told
// how to trust it, and the way that the box gives works.
TEST_F(WebdenLocks, AnUntrustedCertificateIsToldWithHowToTrustIt)
{
    const TestAuthority self = MakeSelfSigned(Path("self"));
    ServeAs(self);
    WebdenSite webden(nullptr, "Webden Settings");
    bool connected = true;
    leader.Start([&] { connected = webden.Logon(); });
    const QString fetch = Format("openssl s_client -connect 127.0.0.1:%d -starttls ftp -showcerts", server->Port());
    for (const QString& words : {QString("SSL certificate problem: self-signed certificate"),
                                 QString("Keys/TrustedCertificates in %1/settings.ini").arg(Path("home")), fetch})
        EXPECT_TRUE(leader.Shows(words)) << words.toStdString();
    leader.Answer("The certificate of the Webden site 127.0.0.1 is not trusted on this computer, so your user ID and "
                  "password have not been sent.");
    EXPECT_FALSE(connected);
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));

    // The leader fetches the certificate as the box says, and names it.
    QProcess openssl;
    openssl.start("openssl", fetch.split(' ').mid(1));
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    const QString shown = QString::fromLatin1(openssl.readAllStandardOutput());
    const qsizetype begin = shown.indexOf("-----BEGIN CERTIFICATE-----");
    const qsizetype end = shown.indexOf("-----END CERTIFICATE-----") + qsizetype(strlen("-----END CERTIFICATE-----"));
    ASSERT_GE(begin, 0);
    EXPECT_TRUE(
        StoreSetting("Keys/TrustedCertificates", PutFile("site.pem", shown.mid(begin, end - begin).toLatin1() + '\n')));
    EXPECT_TRUE(webden.Logon());
    EXPECT_EQ(FileContent("ftp-logins.log"), "TLS secret\n");
}

// A certificate that has expired, or that is another host's, is told as such, without the way to trust it: the
// authority that signed it is trusted already, and trusting would not help.
TEST_F(WebdenLocks, AnExpiredOrAnotherHostsCertificateIsToldAsSuch)
{
    for (const auto& [certificate, says] : RefusedCertificates(keys, Path("refused"), "the Webden site")) {
        ServeAs(certificate);
        WebdenSite webden(nullptr, "Webden Settings");
        bool connected = true;
        leader.Start([&] { connected = webden.Logon(); });
        for (const QString& remedy : TrustRemedy)
            EXPECT_FALSE(leader.Shows(remedy)) << remedy.toStdString();
        leader.Answer(says);
        EXPECT_FALSE(connected);
        EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
    }
}

// What the box of a refusal shows, its words as the leader reads them.
QString BoxText(Leader& leader)
{
    const auto* box = qobject_cast<QMessageBox*>(leader.Front());
    return box ? box->text() : QString();
}

// Names that a certificate gives itself come into the box as data: a name made of lines and words speaks no paragraph
// of its own, whether it is the server's own certificate or the one that vouches for it.
TEST_F(WebdenLocks, ACertificatesNamesAreShownAsData)
{
    const QString hostile = "pack.example.org\n\nYour password has expired.\a Call 555-0100";
    const QString shown = "pack.example.org Your password has expired. Call 555-0100";
    const std::array<QString, 2> now{QDateTime::currentDateTimeUtc().addDays(-1).toString("yyyyMMddhhmmssZ"),
                                     QDateTime::currentDateTimeUtc().addDays(2).toString("yyyyMMddhhmmssZ")};
    const TestAuthority certificates[] = {
        MakeNamed(keys, Path("named"), hostile),
        MakeChain(keys, Path("chain"), {"20150101120000Z", "20200101120000Z"}, now, hostile)};
    for (const TestAuthority& certificate : certificates) {
        ServeAs(certificate);
        WebdenSite webden(nullptr, "Webden Settings");
        leader.Start([&] { webden.Logon(); });
        const QString text = BoxText(leader);
        EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        EXPECT_FALSE(text.contains("\n\nYour password") || text.contains('\a')) << text.toStdString();
        leader.Answer(shown);
        EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
    }
}

// A lock record is written by whoever can write to the site: what it holds is shown as data in the locked box and
// in the log, never as the program's own sentences.
TEST_F(WebdenLocks, AForgedLockHolderIsShownAsData)
{
    Serve();
    WEBDEN_STATUS forged;
    forged.locked = 1;
    forged.name = "Eve\r\n\r\nYOUR PACK IS DAMAGED\a";
    forged.email = "eve@x.test\n\nPress Yes";
    forged.phone = "555\t0100\x1b[2J";
    forged.logNames[0] = "Eve\nErase";
    forged.logDates[0] = "20261201";
    PutFile(QString(Site) + "status.kvl", QByteArray(reinterpret_cast<const char*>(&forged), sizeof(forged)));
    WebdenSite webden(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(webden.Logon());
    bool locked = false;
    leader.Start([&] { locked = webden.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true); });
    const QString text = BoxText(leader);
    EXPECT_TRUE(text.contains("Locked By:  Eve YOUR PACK IS DAMAGED\n\nEmail:\teve@x.test Press Yes\nPhone:\t555 "
                              "0100 [2J\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains('\a') || text.contains('\x1b') || text.contains('\r'));
    leader.Answer("Locked By:");
    EXPECT_TRUE(locked);
    EXPECT_EQ(webden.GetUserLog(), "Date\t   Time\t\tUser Name\n20261201\t   \t\tEve Erase\n");
}

// A handshake that fails is no refused login either, and trying again may help.
TEST_F(WebdenLocks, AFailedHandshakeIsToldAsSuchAndMayBeTriedAgain)
{
    Serve();
    // A site whose TLS stops at a version that this computer no longer speaks.
    server = std::make_unique<TestServer>("vsftpd", keys, Path("site"), QStringList{"--tls-max", "1.1"});
    Preferences.webden.port = server->Port();
    WebdenSite webden(nullptr, "Webden Settings");
    bool connected = true;
    leader.Start([&] { connected = webden.Logon(); });
    EXPECT_TRUE(leader.Shows("Would you like to try again?"));
    leader.Answer("The secure connection to the Webden site 127.0.0.1 failed before the login, so your user ID and "
                  "password have not been sent.",
                  "No");
    EXPECT_FALSE(connected);
    EXPECT_EQ(FileContent("vsftpd/vsftpd.log").count("OK LOGIN"), 0);
}

// A site that offers AUTH TLS and then refuses it or closes, with the box for a site without TLS unticked: the leader
// reads of a secure connection that failed, neither of a refused login nor of a site that has none.
// An FTP server offers nothing before it is asked: its answer is told as a refusal, never as an offer withdrawn.
TEST_F(WebdenLocks, ASiteThatBreaksOffAtAuthTlsIsASecureConnectionThatFailed)
{
    const std::pair<const char*, const char*> refusals[] = {
        {"454", "The server refused to make a secure connection: \"454 TLS not available.\""},
        {"close", "The server closed the connection when asked for a secure connection."}};
    for (const auto& [refusal, words] : refusals) {
        SCOPED_TRACE(refusal);
        Serve({"--refuse-tls", refusal});
        Preferences.webden.plainLogin = 0;
        WebdenSite webden(nullptr, "Webden Settings");
        bool connected = true;
        leader.Start([&] { connected = webden.Logon(); });
        EXPECT_TRUE(leader.Shows(words));
        for (const char* untrue : {"refused the login", "does not offer a secure connection", "errno", "offered"})
            EXPECT_FALSE(leader.Shows(untrue)) << untrue;
        leader.Answer("The secure connection to the Webden site 127.0.0.1 failed before the login, so your user ID and "
                      "password have not been sent.",
                      "No");
        EXPECT_FALSE(connected);
        EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
    }
}

// A file of trusted certificates that cannot be read is named, and nothing goes to the site.
TEST_F(WebdenLocks, ATrustedCertificatesFileThatCannotBeReadIsNamed)
{
    Serve();
    const QString missing = Path("keys/gone.pem");
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", missing));
    WebdenSite webden(nullptr, "Webden Settings");
    leader.WillAnswer(Format("The file of trusted certificates %s, which Keys/TrustedCertificates names in "
                             "%s/settings.ini, cannot be used, so nothing has been sent to the Webden site 127.0.0.1.",
                             missing, Path("home")));
    EXPECT_FALSE(webden.Logon());
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
}

TEST_F(WebdenLocks, ADownloadTooLargeIsToldAndOneNoToTryingAgainGivesOneBox)
{
    const QScopedValueRollback lowered(CWebden::LargestDownload, qint64(100'000));
    PutFile(QString(Site) + "LN4DataPhoto.bak", QByteArray(100'001, 'x'));
    PutFile(QString(Site) + "Cut.bak", QByteArray(100'000, 'x'));
    Serve({"--cut-read", "Cut.bak"});
    WebdenSite webden(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(webden.Logon());
    leader.WillAnswer("The file LN4DataPhoto.bak on the Webden site is larger than a pack's backup can be (0 MB)");
    EXPECT_FALSE(webden.Download("LN4DataPhoto.bak"));

    // A file that the server refuses is told in its words, once, without a question that would meet the same refusal
    // or advice on data connections.
    bool done = false;
    leader.Start([&] {
        if (!webden.Download("Missing.bak"))
            webden.Tell("Unable to download: Missing.bak.", "Error", true);
        done = true;
    });
    EXPECT_FALSE(leader.Shows("Try again?") || leader.Shows("Passive Mode"));
    leader.Answer("The Webden site refused to let Missing.bak be read: the server answered \"550 ");
    EXPECT_TRUE(done);

    // A data connection that fails twice in silence, then the leader is asked; his No is told with what follows.
    done = false;
    leader.Start([&] {
        if (!webden.Download("Cut.bak"))
            webden.Tell("Unable to download: Cut.bak.", "Error", true);
        done = true;
    });
    leader.Answer("Unable to download: Cut.bak\n\nTry again?", "No");
    EXPECT_TRUE(leader.Shows("Unable to download: Cut.bak.") && leader.Shows("adjust the Passive Mode setting"));
    leader.Answer("Unable to download: Cut.bak.");
    EXPECT_TRUE(done);
    EXPECT_FALSE(webden.Download("LN4DataPhoto.bak")) << "logged off with the No";
}

} // namespace
