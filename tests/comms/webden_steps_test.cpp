#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/photos.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/members/member_management.h"
#include "tests/comms/webden_leaders.h"
#include "tests/support/report_pages.h"
#include "tests/support/window_survey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

using namespace testing;

TEST_F(WebdenSteps, TheSecondLeaderReadsWhileTheFirstHoldsTheLockAndGetsItAfterHisUpload)
{
    Serve();
    Initialize();
    EXPECT_EQ(Preferences.webden.server.Text(), "127.0.0.1");
    EXPECT_EQ(Preferences.webden.path.Text(), "/pack57");
    EXPECT_TRUE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 1);
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());

    // Bob activates the service on his computer.
    BecomeLeader("Bob Baloo", "bob@pack.test");
    Preferences.webden.inUse = 0;
    leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden").Press("OK");
    leader.Answer("Lanternova will now download the Webden database from your FTP site.")
        .Answer("Locked By:  Ann Akela");
    leader.Answer("Would you like to open the database in read-only mode?", "Yes");
    EXPECT_EQ(Preferences.webden.inUse, 1);
    EXPECT_FALSE(WebdenDownloaded);
    bool opened = false;
    EXPECT_EQ(Preferences.webden.notUploaded, 0);
    Reread(); // as the opening goes on to do
    leader.Open<CScoutManagement>().Press("Add New");
    leader.Answer("Members cannot be added/deleted while in 'read-only' mode.").Dismiss();
    EXPECT_EQ(ScoutIndex.count, 0);

    // Ann adds a scout and leaves.
    BecomeLeader("Ann Akela", "ann@pack.test", true);
    AddScout("Smith", "Tom");
    bool closed = false;
    leader.Start([&] { closed = CloseWebdenDatabase(); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Preferences.webden.notUploaded, 0);

    BecomeLeader("Bob Baloo", "bob@pack.test");
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Bob Baloo"));
}

TEST_F(WebdenSteps, ASiteFileLargerThanABackupLeavesThePackAsItWas)
{
    Serve({"--hide-size"});
    Initialize();
    AddScout("Smith", "Tom");
    leader.Start([] { CloseWebdenDatabase(); });
    // Someone else's file takes the backup's place on the site.
    const QScopedValueRollback lowered(CWebden::LargestDownload, qint64(1 << 20));
    PutFile("site/pack57/LN4Data.bak", QByteArray((1 << 20) + 1, 'x'));
    BecomeLeader("Bob Baloo", "bob@pack.test");
    ExpectDownloadRefused("The file LN4Data.bak on the Webden site is larger than a pack's backup can be",
                          "Unable to download: LN4Data.bak.");
    EXPECT_FALSE(QFile::exists(CWebden::TempFolder()));
}

// A photo stored cut short, by an earlier version, is left out of the opening, which brings everything else; the
// photo here stays as it was.
TEST_F(WebdenSteps, ACutPhotoOnTheSiteIsLeftOutAndThePackOpens)
{
    Serve();
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    const QByteArray sound = Picture("Tom");
    const QString photo = PutFile("home/Data/Photo/Scout000.jpg", sound);
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    const std::optional<BackupNote> note = BackupNote::Of(Path("site/pack57/LN4DataPhoto.bak"));
    ASSERT_TRUE(note);
    BecomeLeader("Bob Baloo", "bob@pack.test");
    for (const auto& [name, cut] : PhotosNotWhole()) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(cut.size())).toStdString());
        // The site's photo file as an upload of the cut photo made it before photos were checked.
        EraseFolder(Path("forge"));
        PutFile(QString("forge/Photo/") + name, cut);
        BackupNote forged = *note;
        forged.sizes = {{QString("Photo\\") + name, cut.size()}};
        ArchiveWriter writer(Path("site/pack57/LN4DataPhoto.bak"), GetZipHeader("Lanternova"));
        ASSERT_TRUE(writer.CompressFileToZIP(Path("forge"), QString("Photo/") + name) &&
                    writer.AddEntry(BackupNoteEntry, forged.Text()) && writer.Finish());
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        leader.Answer(QString("These photos of the backup are damaged (they are not whole pictures), and were left "
                              "out:\n\n\tPhoto\\") +
                      name);
        EXPECT_TRUE(opened && WebdenDownloaded);
        // The photo of that name here stays; the others go, as the site's photos replace them.
        if (QString(name) == "Scout000.jpg")
            EXPECT_EQ(FileContent(photo), sound);
        else
            EXPECT_THAT(ListFiles(Path("home/Data/Photo")), IsEmpty());
        PutFile("home/Data/Photo/Scout000.jpg", sound);
        UnlockWebdenDatabase();
    }
}

// A site that keeps half of the photo file and gives the size that it was sent: the next leader opens the records,
// keeps his own photos, and is told that the site's were not brought over.
TEST_F(WebdenSteps, APhotoFileThatTheSiteKeptShortCostsOnlyThePhotos)
{
    Serve({"--shorten", "LN4DataPhoto.bak.new", "--lie-size"});
    Preferences.webden.uploadPhotos = Preferences.webden.downloadPhotos = PhotoTransfer::Always;
    AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = JpgPhoto; }});
    const QString photo = PutFile("home/Data/Photo/Scout000.jpg", Picture("Ann's photo of Tom", {400, 300}));
    Initialize();
    leader.Start([] { CloseWebdenDatabase(); });
    const QByteArray sites = FileContent("home/Data/ScoutIndex.ln4");

    BecomeLeader("Bob Baloo", "bob@pack.test");
    AddScout("Jones", "Ben");
    PutFile("home/Data/Photo/Scout000.jpg", Picture("Bob's photo of Tom"));
    const QByteArray own = FileContent(photo);
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    leader.Answer("The photos were not brought over: this photo file of the backup is damaged and cannot be read.");
    EXPECT_TRUE(opened && WebdenDownloaded);
    EXPECT_EQ(FileContent("home/Data/ScoutIndex.ln4"), sites);
    EXPECT_EQ(FileContent(photo), own);
}

TEST_F(WebdenSteps, TheLogNamesWhoTookTheLockAndSwitchingOffReleasesIt)
{
    Serve();
    Initialize();
    leader.Open<CWebdenSettings>().Press("View Log File").Expect("Webden Log");
    EXPECT_TRUE(leader.Shows("User Name") && leader.Shows("Ann Akela"));
    EXPECT_TRUE(leader.Shows("Connection: secure (TLS)"));
    leader.Answer("Ann Akela");

    leader.Press("Print FTP Settings...").Answer("You should keep this list in a safe place.");
    leader.Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(),
                ElementsAre(_, "Webden FTP Settings", Format("Server: | 127.0.0.1 | Port: | %d", server->Port()),
                            "User ID: | leader | Password: | ******", "Web Data Path: | /pack57", "Passive Mode: | Yes",
                            "Secure Login: | Required (TLS)"));

    leader.Tick("Activate Lanternova Webden", false).Press("OK");
    EXPECT_EQ(Preferences.webden.inUse, 0);
    EXPECT_FALSE(WebdenDownloaded);
    EXPECT_EQ(Preferences.webden.notUploaded, 1) << "the edits are still to be uploaded";

    // The next leader finds the database unlocked.
    BecomeLeader("Bob Baloo", "bob@pack.test");
    Preferences.webden.inUse = 1;
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); });
    EXPECT_TRUE(opened && WebdenDownloaded);
    EXPECT_TRUE(SiteFile("status.kvl").contains("Bob Baloo"));
}

TEST_F(WebdenSteps, APlainSiteIsRefusedUntilTheLeaderSaysItHasNoSecureConnection)
{
    Serve({"--plain"});
    OpenFilledIn();
    PressInitialize().Answer("The Webden site 127.0.0.1 does not offer a secure connection, so your user ID and "
                             "password have not been sent.");
    EXPECT_FALSE(QFile::exists(Path("ftp-logins.log")));
    EXPECT_EQ(QDir(Path("site/pack57")).entryList(QDir::Files), QStringList());

    leader.Tick(WebdenPlainCaption);
    PressInitialize().Answer("Webden database successfully initialized");
    EXPECT_EQ(Preferences.webden.plainLogin, 1);
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());
    // Stored with the other Webden settings, in a word that older records leave 0.
    EXPECT_EQ(FileContent("home/Preferences.kvl").mid(2640, 4), QByteArray("\1\0\0\0", 4));

    leader.Open<CWebdenSettings>().Press("View Log File").Expect("Webden Log");
    EXPECT_TRUE(leader.Shows("Connection: not secure - the password was sent unprotected"));
    leader.Answer("Ann Akela");
    leader.Press("Print FTP Settings...").Answer("You should keep this list in a safe place.");
    leader.Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(), Contains("Secure Login: | Not required: the password may be sent unprotected"));
    leader.Press("Cancel");
}

TEST_F(WebdenSteps, DeletingTheSiteDatabaseClearsTheWayForANewOne)
{
    Serve();
    PutFile("site/pack57/LN06Data.bak", "2006");
    OpenFilledIn();
    PressInitialize().Answer("A copy of the old Lanternova 2006 database is still on the Webden FTP site.");
    const QStringList leftovers{"LN4Data.bak.new", "LN4ArchivePhoto.bak.old", "LN06Data.bak.old", "status.kvl",
                                "status.kvl.old",  "LNWebData.bak",           "OldData.tmp",      "PackTransfer.xfr"};
    for (const QString& name : leftovers)
        PutFile("site/pack57/" + name, "x");
    PutFile("site/pack57/Minutes.txt", "not the database's");
    // A lock taken and never freed, as a leader whose program was stopped left it.
    QDir().mkpath(Path("site/pack57/") + WebdenLockFolder);

    leader.Press("Delete Webden Database").Answer("Are you sure you wish to erase these files?", "No");
    EXPECT_TRUE(QFile::exists(Path("site/pack57/LN06Data.bak")));
    leader.Press("Delete Webden Database").Answer("Are you sure you wish to erase these files?", "Yes");
    leader.Answer("Files successfully removed.");
    EXPECT_EQ(QDir(Path("site/pack57")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Minutes.txt"});

    PressInitialize().Answer("Webden database successfully initialized");
    EXPECT_FALSE(SiteFile("LN4Data.bak").isEmpty());
}

TEST_F(WebdenSteps, TheConvertersSettingsAreImportedWholeLineByLineAndTheFileGoes)
{
    const QString longPath = "/" + QString(300, 'p');
    const QString file =
        PutFile("home/webden_settings.txt",
                ("  ftp.pack.test\r\nleader\r\nsecret\r\n2121\r\n" + longPath + "\r\n1\r\n").toLatin1());
    ASSERT_EQ(QFileInfo(file).absolutePath(), QFileInfo(FileDir[DataSet::Program] + "/x").absolutePath());
    EXPECT_TRUE(OpenWebdenDatabase(false));
    EXPECT_FALSE(QFile::exists(file));
    const WebdenSettings& settings = Preferences.webden;
    EXPECT_EQ(settings.inUse, 0);
    EXPECT_EQ(settings.server.Text(), "ftp.pack.test");
    EXPECT_EQ(settings.password.Plain(), "secret");
    EXPECT_EQ(settings.port, 2121);
    EXPECT_EQ(settings.path.Text(), longPath.left(259));
    EXPECT_EQ(settings.passive, 1);
}

// A password in the converter's file longer than any that is kept is not taken, nor cut, nor left as the one before,
// which may be another site's: the leader is told, and every other setting of the file is taken. One of the limit's
// length is taken whole, without a word.
TEST_F(WebdenSteps, AConvertersPasswordLongerThanTheLimitIsToldAndTheOtherSettingsAreTaken)
{
    for (const int length : {128, 129, 300}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(Preferences.webden.password.Set("the-old-site"));
        const QString password = QString("k").repeated(length);
        PutFile("home/webden_settings.txt",
                ("ftp.pack.test\r\nleader\r\n" + password + "\r\n2121\r\n/pack57\r\n0\r\n").toLatin1());
        bool opened = false;
        if (length > HostPasswordLimit)
            leader.Start([&] { opened = OpenWebdenDatabase(false); })
                .Answer(QString("(webden_settings.txt) hold an FTP password of %1 characters. A password can be at "
                                "most 128 characters long, so it has not been taken; the other settings have been.")
                            .arg(length));
        else
            opened = OpenWebdenDatabase(false);
        EXPECT_TRUE(opened);
        const WebdenSettings& settings = Preferences.webden;
        EXPECT_EQ(settings.password.Plain(), length > HostPasswordLimit ? QString() : password);
        EXPECT_EQ(settings.server.Text(), "ftp.pack.test");
        EXPECT_EQ(settings.userId.Text(), "leader");
        EXPECT_EQ(settings.port, 2121);
        EXPECT_EQ(settings.path.Text(), "/pack57");
        EXPECT_EQ(settings.passive, 0);
        EXPECT_FALSE(QFile::exists(Path("home/webden_settings.txt")));
    }
}

} // namespace

namespace {

// Site files that cannot be read, for a leader who takes the read-only mode offered: he is told what could not be
// read, never that another leader holds the database, and the program goes on as the question said.
TEST_F(WebdenSteps, ASiteThatCannotBeReadIsToldAsSuchAndReadOnlyGoesOn)
{
    Serve();
    AddScout("Smith", "Tom");
    Initialize();
    AnnExitsAndFreesTheSite();
    AddScout("Jones", "Ned");
    BecomeLeader("Bob Baloo", "bob@pack.test");
    Serve({"--cut-read", "status.kvl"});
    bool opened = false;
    leader.Start([&] { opened = OpenWebdenDatabase(false); })
        .Answer("Unable to download: status.kvl\n\nTry again?", "No")
        .Answer("Depending on your particular machine/firewall settings");
    EXPECT_FALSE(leader.Shows("currently locked"));
    leader.Answer("The lock record of the Webden database (status.kvl) could not be read, so it is not known whether "
                  "another leader is using the database.\n\nWould you like to open the database in read-only mode?",
                  "Yes");
    // Nothing of the site is known, so the site's copy does not replace the upload that this computer holds.
    leader.Answer("could not be read, so it is not known which upload the site holds. Nothing has been downloaded, and "
                  "your pack on this computer is as it was.");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(WebdenDownloaded);
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
}

} // namespace

namespace {

// A password longer than the site's field is refused as it is typed or pasted, with the limit, never cut short.
TEST_F(WebdenSteps, APasswordLongerThanTheFieldIsRefusedWithItsLimit)
{
    const QString limit = "A password can be at most 128 characters long: a longer one is not taken.";
    const QString tooLong = QString("correct-horse-battery-staple-").repeated(5);
    QWidget* window = leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden").Front();
    const QStringList places = ControlPlaces(window);
    // Shown as asterisks, one a character.
    EXPECT_EQ(leader.Fill("Password:", tooLong).Value("Password:").size(), 128);
    EXPECT_THAT(ShownNotes(), testing::ElementsAre(limit));
    // At the window's foot, where its room was kept: no control moves, and none is covered.
    EXPECT_EQ(ControlPlaces(window), places);
    EXPECT_THAT(CoveredByNotes(), testing::IsEmpty());
    QGuiApplication::clipboard()->setText(tooLong);
    EXPECT_EQ(leader.Fill("Password:", "").Key(Qt::Key_V, Qt::ControlModifier).Value("Password:"), "");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre(limit));
    QGuiApplication::clipboard()->setText("horse-battery");
    EXPECT_EQ(leader.Key(Qt::Key_V, Qt::ControlModifier).Value("Password:").size(), 13);
}

// A password that a host issues logs on whole however it came: typed, pasted, or in the converter's file, in its code
// page or in UTF-8, with letters that the record's field cannot hold. The tests' server takes no other.
TEST_F(WebdenSteps, AHostsPasswordLogsOnWholeTypedPastedAndFromTheConvertersFile)
{
    const QString issued = "Kx9!q.Zr_7wP#m2$Lb^v4Tn@e8Yh%3";
    ASSERT_EQ(issued.size(), 30);
    Serve({"--password", issued});
    OpenFilledIn().Fill("Password:", issued);
    PressInitialize().Answer("Webden database successfully initialized");
    EXPECT_EQ(Preferences.webden.password.Plain(), issued);

    QGuiApplication::clipboard()->setText(issued);
    leader.Open<CWebdenSettings>().Fill("Password:", "").Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(leader.Value("Password:").size(), 30);
    leader.Press("View Log File").Answer("Connection: secure (TLS)");
    leader.Press("Cancel").Answer("Save changes?", "No");
    // No login was tried with another.
    const QByteArrayList logins = FileContent("ftp-logins.log").trimmed().split('\n');
    EXPECT_THAT(logins, AllOf(SizeIs(Gt(1)), Each(QByteArray("TLS " + issued.toLatin1()))));

    const struct {
        QString password;
        QByteArray line;
    } files[] = {{issued, issued.toLatin1()}, {"pässwörd€", "p\xe4ssw\xf6rd\x80"}, {"Łukasz-пароль", "Łukasz-пароль"}};
    for (const auto& [password, line] : files) {
        SCOPED_TRACE(password.toStdString());
        Serve({"--password", password});
        PutFile("home/webden_settings.txt", "127.0.0.1\r\nleader\r\n" + line + "\r\n" +
                                                QByteArray::number(server->Port()) + "\r\n/pack57\r\n1\r\n");
        Preferences.webden.inUse = 0;
        ASSERT_TRUE(OpenWebdenDatabase(false));
        EXPECT_EQ(Preferences.webden.password.Plain(), password);
        Preferences.webden.inUse = 1;
        leader.Open<CWebdenSettings>().Press("View Log File").Answer("Connection: secure (TLS)").Press("Cancel");
        // Typed, with whatever letters it has.
        leader.Open<CWebdenSettings>().Fill("Password:", password).Press("View Log File");
        leader.Answer("Connection: secure (TLS)").Press("Cancel").Answer("Save changes?", "No");
    }
}

// A site data file that the server will not let be read (of mode 000 on the host) is told in the server's words,
// without the advice to reinitialize, which would lose everyone's data, or the Passive Mode's; the leader may go on
// read-only with the files of this computer, and nothing changes on the site or here. On the tests' server, vsftpd and
// ProFTPD, which refuses the file only after the command that opens its data connection.
TEST_F(WebdenSteps, ADataFileThatTheServerWillNotLetBeReadOffersThisComputersFilesReadOnly)
{
    AddScout("Smith", "Tom");
    int added = 0;
    for (const QString kind : {"ftp", "vsftpd", "proftpd"}) {
        SCOPED_TRACE(kind.toStdString());
        if (const QString missing = MissingServer(kind); !missing.isEmpty()) {
            ADD_FAILURE() << missing.toStdString();
            continue;
        }
        QDir(Path("site/pack57")).removeRecursively();
        QDir().mkpath(Path("site/pack57"));
        server = std::make_unique<TestServer>(kind, keys, Path("site"));
        Preferences.webden.port = server->Port();
        OpenFilledIn(kind == "vsftpd" ? "anonymous" : "leader");
        PressInitialize().Answer("Webden database successfully initialized");
        AnnExitsAndFreesTheSite();
        AddScout("Jones", kind);
        ++added;
        BecomeLeader("Bob Baloo", "bob@pack.test");
        ASSERT_TRUE(QFile::setPermissions(Path("site/pack57/LN4Data.bak"), {}));
        const FileSnapshot site = SnapshotOf(Path("site")), here = SnapshotOf(FileDir[DataSet::Active]);
        for (const bool goOn : {false, true}) {
            bool opened = !goOn;
            leader.Start([&] { opened = OpenWebdenDatabase(false); });
            EXPECT_TRUE(leader.Shows("The file is on the site, but the site's host does not let the User ID of your "
                                     "Webden settings read it."));
            EXPECT_FALSE(leader.Shows("reinitialize") || leader.Shows("Passive Mode"));
            leader.Answer("The Webden site refused to let LN4Data.bak be read: the server answered \"550 ");
            leader.Answer("load the most recent database from your hard drive, in read-only mode?",
                          goOn ? "Yes" : "No");
            leader.Answer(goOn ? "You are working on the files of this computer, in read-only mode"
                               : "Please contact your database administrator.");
            EXPECT_EQ(opened, goOn);
            EXPECT_FALSE(WebdenDownloaded);
            EXPECT_EQ(Differences(site, SnapshotOf(Path("site"))), QStringList());
            EXPECT_EQ(Differences(here, SnapshotOf(FileDir[DataSet::Active])), QStringList());
        }
        Reread();
        EXPECT_EQ(ScoutIndex.count, 1 + added);
    }
}

} // namespace
