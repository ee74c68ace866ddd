#include "kvl/foundation/archive/encryption.h"
#include "kvl/platform/settings.h"
#include "kvl/services/webden.h"
#include "tests/services/test_servers.h"
#include "tests/support/scratch.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>

namespace {

using testing::HasSubstr;

constexpr char Site[] = "site/pack57/";

class Webden : public Scratch {
protected:
    Webden() : keys(TrustedTestAuthority(Path("keys"))) { QDir().mkpath(Path(Site)); }

    std::unique_ptr<TestServer> Serve(const QStringList& faults = {})
    {
        return std::make_unique<TestServer>("ftp", keys, Path("site"), faults);
    }

    bool Logon(CWebden& webden, const TestServer& server)
    {
        return webden.Logon("127.0.0.1", "leader", "secret", server.Port(), true, "/pack57", false);
    }

    // In the client's work folder, which is "Webden" in the program folder.
    static QString Local(const QString& name) { return "home/Webden/" + name; }

    // An upload of a new backup that fails twice, the second time with the question, which is declined.
    void DeclineUpload(CWebden& webden, const QString& question);
    // The same against a server with the faults given, over the site's earlier backup, which stays as it was. The
    // server stays up for what the test does next.
    std::unique_ptr<TestServer> DeclineFaultyUpload(CWebden& webden, const QStringList& faults,
                                                    const QString& question);

    TestAuthority keys;
};

QByteArray Backup()
{
    QByteArray content(200'000, 0);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    return content;
}

void Webden::DeclineUpload(CWebden& webden, const QString& question)
{
    PutFile(Local("LN4Data.bak"), Backup());
    bool uploaded = true;
    leader.Start([&] { uploaded = webden.Upload("LN4Data.bak"); })
        .Answer(question, "No")
        .Answer("adjust the Passive Mode setting");
    EXPECT_FALSE(uploaded);
}

std::unique_ptr<TestServer> Webden::DeclineFaultyUpload(CWebden& webden, const QStringList& faults,
                                                        const QString& question)
{
    PutFile(QString(Site) + "LN4Data.bak", "the earlier backup");
    auto server = Serve(faults);
    if (!Logon(webden, *server)) {
        ADD_FAILURE() << "No logon";
        return server;
    }
    DeclineUpload(webden, question);
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), "the earlier backup");
    return server;
}

TEST_F(Webden, AnUploadCutShortLeavesTheSitesFileAsItWas)
{
    PutFile(QString(Site) + "LN4Data.bak", "the earlier backup");
    const auto server = Serve({"--cut", "LN4Data.bak.new", "--cut-after", "100000"});
    {
        CWebden webden(nullptr, "Uploading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        EXPECT_EQ(QFileInfo(CWebden::TempFolder()).permissions() & 0x00FF, 0); // nothing for group or others
        DeclineUpload(webden, "Unable to upload: LN4Data.bak\n\nTry again?");
        EXPECT_FALSE(webden.Connected());
    }
    // The question came after a silent second try.
    EXPECT_EQ(FileContent("ftp-incomplete.log"), "LN4Data.bak.new\nLN4Data.bak.new\n");
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), "the earlier backup");
    EXPECT_FALSE(QFile::exists(CWebden::TempFolder()));
}

TEST_F(Webden, ARefusedRenamePutsTheEarlierFileBack)
{
    CWebden webden(nullptr, "Uploading Webden Database");
    const auto server = DeclineFaultyUpload(webden, {"--refuse-rename", "LN4Data.bak.new"},
                                            "Unable to rename: LN4Data.bak\n\nTry again?");
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.old")));

    // Without the fault the new file takes the name, and nothing is left beside it.
    const auto sound = Serve();
    ASSERT_TRUE(Logon(webden, *sound));
    PutFile(Local("LN4Data.bak"), Backup());
    EXPECT_TRUE(webden.Upload("LN4Data.bak"));
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), Backup());
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.old")));
    EXPECT_TRUE(webden.Download("LN4Data.bak"));
    EXPECT_EQ(FileContent(Local("LN4Data.bak")), Backup());
}

TEST_F(Webden, AnUploadThatTheServerKeptShortIsNotTakenForTheFile)
{
    CWebden webden(nullptr, "Uploading Webden Database");
    const auto server =
        DeclineFaultyUpload(webden, {"--shorten", "LN4Data.bak.new"}, "Unable to upload: LN4Data.bak\n\nTry again?");
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")));
}

// Whatever the server says of the size of a short copy, the copy is found out and the site's file stays as it was.
TEST_F(Webden, AShortCopyIsFoundOutWhetherTheSizeIsGivenHiddenOrALie)
{
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}, QStringList{"--lie-size"}}) {
        CWebden webden(nullptr, "Uploading Webden Database");
        const auto server = DeclineFaultyUpload(webden, QStringList{"--shorten", "LN4Data.bak.new"} + sizes,
                                                "Unable to upload: LN4Data.bak\n\nTry again?");
        EXPECT_EQ(webden.Problem().fault, Transfer::Fault::Incomplete) << sizes.join(' ').toStdString();
        EXPECT_THAT(webden.Problem().message.toStdString(), HasSubstr("of the 200000 bytes of pack57/LN4Data.bak.new"));
        EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")));
    }
}

// A photo archive is taken whole on the size that the server gives, and read back when it gives none.
TEST_F(Webden, APhotoArchiveIsCheckedByItsSizeOrReadBack)
{
    PutFile(QString(Site) + "LN4DataPhoto.bak", "the earlier photos");
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}}) {
        const auto server = Serve(QStringList{"--shorten", "LN4DataPhoto.bak.new"} + sizes);
        CWebden webden(nullptr, "Uploading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        PutFile(Local("LN4DataPhoto.bak"), Backup());
        bool uploaded = true;
        leader.Start([&] { uploaded = webden.Upload("LN4DataPhoto.bak", {}, Transfer::Confirm::Size); })
            .Answer("Unable to upload: LN4DataPhoto.bak", "No")
            .Answer("adjust the Passive Mode setting");
        EXPECT_FALSE(uploaded) << sizes.join(' ').toStdString();
        EXPECT_EQ(FileContent(QString(Site) + "LN4DataPhoto.bak"), "the earlier photos");
    }
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}}) {
        const auto server = Serve(sizes);
        CWebden webden(nullptr, "Uploading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        PutFile(Local("LN4DataPhoto.bak"), Backup());
        EXPECT_TRUE(webden.Upload("LN4DataPhoto.bak", {}, Transfer::Confirm::Size)) << sizes.join(' ').toStdString();
        EXPECT_EQ(FileContent(QString(Site) + "LN4DataPhoto.bak"), Backup());
    }
}

// No password goes to a site that offers no TLS, until the leader says that it has none.
TEST_F(Webden, APlainSiteGetsThePasswordOnlyWhenTheLeaderAllowsIt)
{
    const auto plain = Serve({"--plain"});
    CWebden webden(nullptr, "Webden Settings");
    EXPECT_FALSE(Logon(webden, *plain)); // with no question of trying again
    EXPECT_EQ(webden.Problem().fault, Transfer::Fault::NotSecure);
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));

    const auto login = [&](const TestServer& server) {
        return webden.Logon("127.0.0.1", "leader", "secret", server.Port(), true, "/pack57", false, true);
    };
    ASSERT_TRUE(login(*plain));
    EXPECT_FALSE(webden.Secured());
    EXPECT_EQ(FileContent("ftp-logins.log"), "plain secret\n");
    PutFile(Local("LN4Data.bak"), Backup());
    EXPECT_TRUE(webden.Upload("LN4Data.bak"));
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), Backup());

    // Allowed, a site that offers TLS still gets it.
    const auto secure = Serve();
    ASSERT_TRUE(login(*secure));
    EXPECT_TRUE(webden.Secured());
    ASSERT_TRUE(Logon(webden, *secure));
    EXPECT_TRUE(webden.Secured());
    EXPECT_EQ(FileContent("ftp-logins.log"), "plain secret\nTLS secret\nTLS secret\n");
}

TEST_F(Webden, ALeaderWhoHoldsTheLockIsNamedToTheNext)
{
    const auto server = Serve();
    {
        CWebden a(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(Logon(a, *server));
        EXPECT_EQ(a.FindFile("status.kvl"), CWebden::Presence::Absent);
        ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
        EXPECT_EQ(QFileInfo(Path(QString(Site) + "status.kvl")).size(), 2500);
        // Her own lock does not stop her.
        EXPECT_FALSE(a.Locked("ANA RUIZ", "Ana@Ruiz.test", "", false, true));
    }
    CWebden b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(Logon(b, *server));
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

TEST_F(Webden, AtExitALeaderMaySaveOverAnotherLock)
{
    const auto server = Serve();
    {
        CWebden a(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(Logon(a, *server));
        ASSERT_TRUE(a.LockFiles("Ana Ruiz", "ana@ruiz.test", "555-0101"));
    }
    CWebden b(nullptr, "Uploading Webden Database");
    ASSERT_TRUE(Logon(b, *server));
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
    EXPECT_EQ(b.Status().locked, 0);
    EXPECT_EQ(b.Status().name, "Ben Cole");
    EXPECT_EQ(b.Status().logNames[0], "Ana Ruiz"); // the user log is kept

    std::optional<WebdenExit> choice;
    leader.Start([&] { choice = CWebdenUploadPrompt().Ask(); })
        .Expect("Upload/Unlock Webden Database")
        .Press("Exit program without uploading database and leave web database locked.")
        .Press("OK");
    EXPECT_EQ(choice, WebdenExit::LeaveLocked);
}

TEST_F(Webden, ALookThatFailsCountsAsLocked)
{
    PutFile(QString(Site) + "status.kvl", QByteArray(2500, 0));
    const auto server = Serve({"--refuse-list"});
    CWebden b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(Logon(b, *server));
    EXPECT_EQ(b.FindFile("status.kvl"), CWebden::Presence::Failed);
    leader.WillAnswer("Unable to look for the lock record");
    EXPECT_TRUE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));
}

TEST_F(Webden, TheOlderEditionsLockIsClearedAway)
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
    const auto server = Serve();
    CWebden b(nullptr, "Downloading Webden Database");
    ASSERT_TRUE(Logon(b, *server));
    leader.WillAnswer("It appears that one of your unit leaders (Carl Ode) is still using the Tessaline version of the "
                      "program with Webden. Please make sure that all of your Webden users have switched over to the "
                      "new version.\n\nThe old Webden files will now be removed from the FTP site.");
    EXPECT_FALSE(b.Locked("Ben Cole", "ben@cole.test", "555-0102", false, true));
    EXPECT_THAT(QDir(Path(Site)).entryList(QDir::Files), testing::ElementsAre("LN4Data.bak"));
}

TEST_F(Webden, AMissingFolderIsOfferedOrRefused)
{
    const auto server = Serve();
    CWebden webden(nullptr, "Webden Settings");
    leader.WillAnswer("The Webden folder may not contain a line break");
    EXPECT_FALSE(webden.Logon("127.0.0.1", "leader", "secret", server->Port(), true, "web\r\nDELE status.kvl", true));
    leader.WillAnswer("Unable to change Webden folder.");
    EXPECT_FALSE(webden.Logon("127.0.0.1", "leader", "secret", server->Port(), true, "troop9/web", false));
    bool connected = false;
    leader
        .Start([&] {
            connected = webden.Logon("127.0.0.1", "leader", "secret", server->Port(), true, "troop9/web", true);
        })
        .Answer("Folder does not exist on FTP site. Would you like to create it?", "Yes");
    EXPECT_TRUE(connected);
    EXPECT_TRUE(QFileInfo(Path("site/troop9/web")).isDir());

    leader.Start([&] { connected = webden.Logon("127.0.0.1", "leader", "wrong", server->Port(), true, "/", false); })
        .Answer("refused the login", "No");
    EXPECT_FALSE(connected);
}

TEST_F(Webden, ADownloadStopsAtTheLargestFileThatABackupCanBe)
{
    // By default the most that the restore itself would take.
    EXPECT_EQ(CWebden::LargestDownload, LargestBackupFile);
    const QString sparse = Path("sparse.bak");
    QFile huge(sparse);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(LargestBackupFile + 1));
    huge.close();
    leader.WillAnswer("Unable to allocate memory for decryption.");
    EXPECT_EQ(DecryptData(sparse, "pw"), DecryptResult::Failed);

    const QScopedValueRollback lowered(CWebden::LargestDownload, qint64(100'000));
    PutFile(QString(Site) + "LN4Data.bak", Backup().left(100'000));
    PutFile(QString(Site) + "LN4DataPhoto.bak", Backup().left(100'001));
    // A server that says the size is refused before the transfer, one that hides it by the count.
    for (const QStringList& faults : {QStringList(), QStringList{"--hide-size"}}) {
        const auto server = Serve(faults);
        CWebden webden(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        EXPECT_TRUE(webden.Download("LN4Data.bak"));
        leader.WillAnswer("The file LN4DataPhoto.bak on the Webden site is larger than a pack's backup can be");
        EXPECT_FALSE(webden.Download("LN4DataPhoto.bak")) << faults.join(' ').toStdString();
        EXPECT_THAT(QDir(CWebden::TempFolder()).entryList(QDir::Files), testing::ElementsAre("LN4Data.bak"));
        // The connection serves the next call.
        EXPECT_EQ(webden.FindFile("LN4Data.bak"), CWebden::Presence::Present);
    }
}

} // namespace
