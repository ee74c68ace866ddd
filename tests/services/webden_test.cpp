#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "kvl/services/webden.h"
#include "lanternova/data/store/packed_files.h"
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
        return bool(webden.Logon("127.0.0.1", "leader", "secret", server.Port(), true, "/pack57"));
    }

    // In the client's work folder, which is "Webden" in the program folder.
    static QString Local(const QString& name) { return "home/Webden/" + name; }

    // An upload of a new backup and its renaming, which fails: the failed step's outcome.
    Transfer::Outcome FailUpload(CWebden& webden);
    // The same against a server with the faults given, over the site's earlier backup, which stays as it was. The
    // server stays up for what the test does next.
    std::unique_ptr<TestServer> FailFaultyUpload(CWebden& webden, const QStringList& faults,
                                                 Transfer::Outcome* outcome = nullptr);

    TestAuthority keys;
};

// The upload's copy takes the file's name.
Transfer::Outcome Rename(CWebden& webden, const QString& name)
{
    QStringList names{name};
    return webden.Switch(names);
}

QByteArray Backup()
{
    QByteArray content(200'000, 0);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    return content;
}

Transfer::Outcome Webden::FailUpload(CWebden& webden)
{
    PutFile(Local("LN4Data.bak"), Backup());
    Transfer::Outcome outcome = webden.Upload("LN4Data.bak");
    if (outcome)
        outcome = Rename(webden, "LN4Data.bak");
    EXPECT_FALSE(outcome);
    return outcome;
}

std::unique_ptr<TestServer> Webden::FailFaultyUpload(CWebden& webden, const QStringList& faults,
                                                     Transfer::Outcome* outcome)
{
    PutFile(QString(Site) + "LN4Data.bak", "the earlier backup");
    auto server = Serve(faults);
    if (!Logon(webden, *server)) {
        ADD_FAILURE() << "No logon";
        return server;
    }
    const Transfer::Outcome failed = FailUpload(webden);
    if (outcome)
        *outcome = failed;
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
        // The outcome itself is checked by FailUpload.
        static_cast<void>(FailUpload(webden));
        EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")));
    }
    // The outcome came after a silent second try.
    EXPECT_EQ(FileContent("ftp-incomplete.log"), "LN4Data.bak.new\nLN4Data.bak.new\n");
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), "the earlier backup");
    EXPECT_FALSE(QFile::exists(CWebden::TempFolder()));
}

TEST_F(Webden, ARefusedRenamePutsTheEarlierFileBack)
{
    CWebden webden(nullptr, "Uploading Webden Database");
    const auto server = FailFaultyUpload(webden, {"--refuse-rename", "LN4Data.bak.new"});
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.old")));

    // Without the fault the new file takes the name, and nothing is left beside it.
    const auto sound = Serve();
    ASSERT_TRUE(Logon(webden, *sound));
    PutFile(Local("LN4Data.bak"), Backup());
    EXPECT_TRUE(webden.Upload("LN4Data.bak") && Rename(webden, "LN4Data.bak"));
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), Backup());
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.old")));
    EXPECT_TRUE(webden.Download("LN4Data.bak"));
    EXPECT_EQ(FileContent(Local("LN4Data.bak")), Backup());
}

TEST_F(Webden, AnUploadThatTheServerKeptShortIsNotTakenForTheFile)
{
    CWebden webden(nullptr, "Uploading Webden Database");
    const auto server = FailFaultyUpload(webden, {"--shorten", "LN4Data.bak.new"});
    EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")));
}

// Whatever the server says of the size of a short copy, the copy is found out and the site's file stays as it was.
TEST_F(Webden, AShortCopyIsFoundOutWhetherTheSizeIsGivenHiddenOrALie)
{
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}, QStringList{"--lie-size"}}) {
        CWebden webden(nullptr, "Uploading Webden Database");
        Transfer::Outcome outcome;
        const auto server = FailFaultyUpload(webden, QStringList{"--shorten", "LN4Data.bak.new"} + sizes, &outcome);
        EXPECT_EQ(outcome.fault, Transfer::Fault::Incomplete) << sizes.join(' ').toStdString();
        EXPECT_THAT(outcome.message.toStdString(), HasSubstr("of the 200000 bytes of pack57/LN4Data.bak.new"));
        EXPECT_FALSE(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")));
    }
}

// A busy server reads the rest of an upload only once the client has ended its side, and says something on the data
// connection then, as a server's late TLS session tickets do: the client's end waits for the server's, and the upload
// lands whole.
TEST_F(Webden, AnUploadThatABusyServerReadsLateLandsWhole)
{
    const auto server = Serve({"--late-words", "LN4Data.bak.new", "--cut-after", "16384"});
    CWebden webden(nullptr, "Uploading Webden Database");
    ASSERT_TRUE(Logon(webden, *server));
    PutFile(Local("LN4Data.bak"), Backup());
    const Transfer::Outcome outcome = webden.Upload("LN4Data.bak");
    EXPECT_EQ(outcome.fault, Transfer::Fault::None) << outcome.message.toStdString();
    EXPECT_TRUE(outcome && Rename(webden, "LN4Data.bak"));
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), Backup());
}

// A read-back that the server cuts proves nothing of the copy: it is read again over a new connection, and a copy
// that cannot be read back at all is told as not checked, never as short.
TEST_F(Webden, AReadBackThatTheServerCutsIsToldAsNotChecked)
{
    for (const char* cuts : {"1", "0"}) { // the first read only, or every read
        const bool checked = QByteArray(cuts) == "1";
        PutFile(QString(Site) + "LN4Data.bak", "the earlier backup");
        const auto server = Serve({"--cut-read", "LN4Data.bak.new", "--cut-after", "1000", "--cut-reads", cuts});
        CWebden webden(nullptr, "Uploading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        PutFile(Local("LN4Data.bak"), Backup());
        const Transfer::Outcome outcome = webden.Upload("LN4Data.bak");
        EXPECT_EQ(outcome.fault, checked ? Transfer::Fault::None : Transfer::Fault::Unchecked) << cuts;
        if (!checked) {
            EXPECT_THAT(
                outcome.message.toStdString(),
                HasSubstr("The copy of pack57/LN4Data.bak.new on the server could not be read back to check it"));
        }
        EXPECT_EQ(QFile::exists(Path(QString(Site) + "LN4Data.bak.new")), checked) << cuts;
        EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), "the earlier backup");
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
        EXPECT_FALSE(webden.Upload("LN4DataPhoto.bak", {}, Transfer::Confirm::Size)) << sizes.join(' ').toStdString();
        EXPECT_EQ(FileContent(QString(Site) + "LN4DataPhoto.bak"), "the earlier photos");
    }
    for (const QStringList& sizes : {QStringList(), QStringList{"--hide-size"}}) {
        const auto server = Serve(sizes);
        CWebden webden(nullptr, "Uploading Webden Database");
        ASSERT_TRUE(Logon(webden, *server));
        PutFile(Local("LN4DataPhoto.bak"), Backup());
        EXPECT_TRUE(webden.Upload("LN4DataPhoto.bak", {}, Transfer::Confirm::Size) &&
                    Rename(webden, "LN4DataPhoto.bak"))
            << sizes.join(' ').toStdString();
        EXPECT_EQ(FileContent(QString(Site) + "LN4DataPhoto.bak"), Backup());
    }
}

// No password goes to a site that offers no TLS, until the leader says that it has none.
TEST_F(Webden, APlainSiteGetsThePasswordOnlyWhenTheLeaderAllowsIt)
{
    const auto plain = Serve({"--plain"});
    CWebden webden(nullptr, "Webden Settings");
    EXPECT_EQ(webden.Logon("127.0.0.1", "leader", "secret", plain->Port(), true, "/pack57").fault,
              Transfer::Fault::NotSecure);
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));

    const auto login = [&](const TestServer& server) {
        return bool(webden.Logon("127.0.0.1", "leader", "secret", server.Port(), true, "/pack57", false, true));
    };
    ASSERT_TRUE(login(*plain));
    EXPECT_FALSE(webden.Secured());
    EXPECT_EQ(FileContent("ftp-logins.log"), "plain secret\n");
    PutFile(Local("LN4Data.bak"), Backup());
    EXPECT_TRUE(webden.Upload("LN4Data.bak") && Rename(webden, "LN4Data.bak"));
    EXPECT_EQ(FileContent(QString(Site) + "LN4Data.bak"), Backup());

    // Allowed, a site that offers TLS still gets it.
    const auto secure = Serve();
    ASSERT_TRUE(login(*secure));
    EXPECT_TRUE(webden.Secured());
    ASSERT_TRUE(Logon(webden, *secure));
    EXPECT_TRUE(webden.Secured());
    EXPECT_EQ(FileContent("ftp-logins.log"), "plain secret\nTLS secret\nTLS secret\n");
}

// Nor to one that offers AUTH TLS and then answers 454 or closes: that is a secure connection that failed, whether
// the login may go in the clear or not.
TEST_F(Webden, ASiteThatOffersTlsAndThenRefusesItNeverSeesThePassword)
{
    for (const bool plainAllowed : {true, false})
        for (const char* refusal : {"454", "close"}) {
            const auto server = Serve({"--refuse-tls", refusal});
            CWebden webden(nullptr, "Webden Settings");
            EXPECT_EQ(
                webden.Logon("127.0.0.1", "leader", "secret", server->Port(), true, "/pack57", false, plainAllowed)
                    .fault,
                Transfer::Fault::Handshake)
                << refusal << plainAllowed;
            EXPECT_FALSE(QFile::exists(Path("ftp-logins.log"))) << refusal;
        }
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
        EXPECT_EQ(webden.Download("LN4DataPhoto.bak").fault, Transfer::Fault::TooLarge)
            << faults.join(' ').toStdString();
        EXPECT_THAT(QDir(CWebden::TempFolder()).entryList(QDir::Files), testing::ElementsAre("LN4Data.bak"));
        // The connection serves the next call.
        EXPECT_EQ(webden.FindFile("LN4Data.bak"), CWebden::Presence::Present);
    }
}

// The steps of an evening on the site, each a listing and a small download, take the network's time: none of them
// sleeps while the library has nothing to wait for, or waits on one connection while its answer lies on the other.
// The transfer counts each wait that ran to its end while a socket had news; the steps' speed is the bench's.
TEST_F(Webden, NoStepSleepsWhileItsAnswerHasCome)
{
    PutFile(QString(Site) + WebdenStatusFile, QByteArray(sizeof(WEBDEN_STATUS), 0));
    for (const auto& [kind, user] : {std::pair{"ftp", "leader"}, std::pair{"vsftpd", "anonymous"}}) {
        const TestServer server(kind, keys, Path("site"));
        CWebden webden(nullptr, "Downloading Webden Database");
        ASSERT_TRUE(webden.Logon("127.0.0.1", user, "secret", server.Port(), true, "/pack57")) << kind;
        for (int step = 0; step < 15; ++step)
            ASSERT_TRUE(webden.List() && webden.Download(WebdenStatusFile)) << kind;
        EXPECT_GT(webden.Counted().waits, 30) << kind;
        EXPECT_EQ(webden.Counted().overslept, 0) << kind;
    }
}

// While the library itself waits for a download's last reply, which comes late, the window is still painted.
TEST_F(Webden, ALateLastReplyKeepsTheWindowPainted)
{
    PutFile(QString(Site) + "LN4Data.bak", Backup());
    const auto server = Serve({"--late-final", "LN4Data.bak", "--late-ms", "1500"});
    Transfer transfer;
    transfer.SetKeepPainted([] {});
    const ServerLogin login{
        .host = "127.0.0.1", .port = server->Port(), .user = "leader", .password = "secret", .tlsRequired = true};
    ASSERT_TRUE(transfer.FtpGet(login, "pack57/LN4Data.bak", Path("got.bak"), 1 << 20));
    EXPECT_EQ(FileContent("got.bak"), Backup());
    EXPECT_GE(transfer.Counted().paintsInStep, 1);
    EXPECT_EQ(transfer.Counted().overslept, 0);
}

// A transfer that waits on a server which says nothing keeps the window painted and leaves the processor alone: it
// paints, and between two paints it waits no more than twice (the first 300 ms paint nothing).
TEST_F(Webden, AWaitForASilentServerPaintsAndRests)
{
    const TestServer silent("https", keys, Path("web"), {"--never-answer"});
    Transfer transfer;
    int paints = 0;
    transfer.SetKeepPainted([&] { ++paints; });
    QByteArray body;
    EXPECT_EQ(transfer.HttpsGet(Format("https://127.0.0.1:%d/", silent.Port()), body, 1000, 1500).fault,
              Transfer::Fault::CannotConnect);
    EXPECT_EQ(transfer.Counted().paints, paints);
    EXPECT_GE(paints, 1);
    EXPECT_LE(transfer.Counted().waits, 2 * paints + 12);
    EXPECT_EQ(transfer.Counted().overslept, 0);
}

} // namespace

// Where the copies of a set's files may be, whenever an upload of the set or its clean-up was stopped: the names say
// where to look, and only names spelt as ours are ours.
TEST(WebdenSetOnSite, TheCopiesOfAFileAreThoseSpeltAsOurs)
{
    const QStringList set{"D", "A", "P"};
    const struct {
        QStringList listed;
        bool unsettled;
        QStringList copies; // of D, A and P, the upload's first, "-" for none
    } cases[] = {
        {{"D", "A", "status.kvl"}, false, {"D", "A", "-"}},
        {{"d", "A", "a.NEW", "P.NEW", "status.kvl.new"}, false, {"D", "A", "-"}},
        {{"D", "A", "A.new"}, true, {"D", "A.new A", "-"}},
        {{"D.old", "D.new", "A", "A.new", "P.new"}, true, {"D.new D.old", "A.new A", "P.new"}},
        {{"D", "A.old", "P", "P.old"}, true, {"D", "A.old", "P P.old"}},
    };
    for (const auto& [listed, unsettled, copies] : cases) {
        const WebdenSetOnSite onSite(listed, set);
        EXPECT_EQ(onSite.Unsettled(), unsettled) << listed.join(' ').toStdString();
        QStringList found;
        for (const QString& name : set) {
            const QStringList own = onSite.Copies(name, true);
            found << (own.isEmpty() ? "-" : own.join(' '));
            // The file under its name comes first for a set that is not the upload's.
            if (onSite.Has(name)) {
                EXPECT_EQ(onSite.Copies(name, false).front(), name);
            }
        }
        EXPECT_EQ(found, copies) << listed.join(' ').toStdString();
    }
}
