#pragma once

#include "kvl/platform/paths.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_settings.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/records/preferences.h"
#include "tests/services/test_servers.h"
#include "tests/support/empty_pack.h"
#include "tests/support/file_snapshot.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstring>
#include <filesystem>

// Leaders who share a pack through a Webden site on a test server, at the program folder of this test.
class WebdenSteps : public EmptyPack {
protected:
    WebdenSteps() : keys(TrustedTestAuthority(Path("keys"))) { QDir().mkpath(Path("site/pack57")); }

    void Serve(const QStringList& faults = {})
    {
        server = std::make_unique<TestServer>("ftp", keys, Path("site"), faults);
        Preferences.webden.port = server->Port();
    }

    // Leader A opens the settings and enters the site.
    Leader& OpenFilledIn(const QString& user = "leader")
    {
        leader.Open<CWebdenSettings>().Tick("Activate Lanternova Webden");
        leader.Fill("Server:", "ftp://127.0.0.1").Fill("Port:", QString::number(server->Port()));
        leader.Fill("User ID:", user).Fill("Password:", "secret").Fill("Web Data Path:", "\\pack57\\");
        return leader.Fill("Your Name:", "Ann Akela").Fill("Your Email:", "ann@pack.test");
    }

    Leader& PressInitialize()
    {
        leader.Press("Initialize Database").Answer("Continue anyway?", "Yes");
        return leader.Answer("Do you wish to continue?", "Yes");
    }

    // Leader A puts the pack on the empty site through the settings dialog.
    void Initialize()
    {
        OpenFilledIn();
        PressInitialize().Answer("Webden database successfully initialized");
    }

    // Another leader has a program folder of his own: the same settings, but his own contact and state.
    void BecomeLeader(const QString& name, const QString& email, bool notUploaded = false)
    {
        Preferences.webden.contactName = name;
        Preferences.webden.contactEmail = email;
        Preferences.webden.notUploaded = notUploaded;
        WebdenDownloaded = notUploaded;
    }

    QByteArray SiteFile(const QString& name) const { return FileContent("site/pack57/" + name); }
    // What an upload left beside the site's files.
    QStringList SiteLeftovers() const { return QDir(Path("site/pack57")).entryList({"*.new", "*.old"}, QDir::Files); }

    // A leader who opens the site while Ann holds its lock reads it, and gets this many scouts.
    void ExpectReadOnlyOpening(int scouts)
    {
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer("Locked By:  Ann Akela");
        leader.Answer("Would you like to open the database in read-only mode?", "Yes");
        EXPECT_TRUE(opened);
        EXPECT_FALSE(WebdenDownloaded);
        Reread();
        EXPECT_EQ(ScoutIndex.count, scouts);
    }

    // Bob opens the site read-only, and gets a whole backup: its number of scouts, and a look at what he got. He may be
    // told or asked something on the way, which he answers with the button.
    int BobReads(const QString& told = {}, const std::function<void()>& look = {}, const QString& button = "OK")
    {
        const std::filesystem::path data = FileDir[DataSet::Active].toStdString(), ann = Path("ann").toStdString();
        std::filesystem::remove_all(ann);
        std::filesystem::copy(data, ann, std::filesystem::copy_options::recursive);
        BecomeLeader("Bob Baloo", "bob@pack.test");
        Preferences.webden.promptReadOnly = 1;
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); })
            .Answer("Would you like to open the database in read-only mode?", "Yes");
        if (!told.isEmpty())
            leader.Answer(told, button);
        EXPECT_TRUE(opened && !WebdenDownloaded);
        Reread();
        const int scouts = opened ? ScoutIndex.count : -1;
        if (look)
            look();
        std::filesystem::remove_all(data);
        std::filesystem::copy(ann, data, std::filesystem::copy_options::recursive);
        Reread();
        Preferences.webden.promptReadOnly = 0;
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        return scouts;
    }

    WEBDEN_STATUS SiteStatus() const
    {
        WEBDEN_STATUS status;
        const QByteArray record = SiteFile(WebdenStatusFile);
        if (record.size() == qsizetype(sizeof status))
            std::memcpy(static_cast<void*>(&status), record.constData(), sizeof status);
        return status;
    }
    qint64 SiteNumber() const
    {
        const std::optional<WebdenCommit> commit = WebdenCommit::Of(SiteStatus());
        return commit ? commit->number : 0;
    }
    // The site's record with this commit text in it, the rest as it was.
    void PutSiteCommit(const QByteArray& text)
    {
        WEBDEN_STATUS status = SiteStatus();
        std::memset(status.commit, 0, sizeof status.commit);
        std::memcpy(status.commit, text.constData(), std::min(text.size(), qsizetype(sizeof status.commit)));
        PutFile(QString("site/pack57/") + WebdenStatusFile,
                QByteArray(reinterpret_cast<const char*>(&status), sizeof status));
    }

    // A copy of a folder of the test in place of another, as a host's restore of the site's folder puts it back.
    void CopyFolder(const QString& from, const QString& to)
    {
        std::filesystem::remove_all(Path(to).toStdString());
        std::filesystem::create_directories(std::filesystem::path(Path(to).toStdString()).parent_path());
        std::filesystem::copy(Path(from).toStdString(), Path(to).toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    // A computer that has never opened the site.
    static void NewComputer() { QSettings(MemoryFile(), QSettings::IniFormat).remove("Webden"); }

    static QString MemoryFile() { return ProgramFolder() + "/settings.ini"; }
    // What this computer keeps of the site, to sit at another computer of the same leader and come back.
    static QByteArray ComputerMemory()
    {
        QFile file(MemoryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void SitAt(const QByteArray& memory)
    {
        QFile file(MemoryFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(memory) == memory.size());
    }

    // The leader opens the site and takes its lock.
    void OpensForUpdate()
    {
        bool opened = false;
        leader.Start([&] { opened = OpenWebdenDatabase(false); });
        ASSERT_TRUE(opened && WebdenDownloaded);
    }

    // Ann, who holds the lock, exits: her upload is in place and her lock freed, with nothing of hers beside the site's
    // files. She is told what the message begins with, when it is given.
    void AnnExitsAndFreesTheSite(const QString& told = {})
    {
        BecomeLeader("Ann Akela", "ann@pack.test", true);
        bool closed = false;
        leader.Start([&] { closed = CloseWebdenDatabase(); });
        if (!told.isEmpty())
            leader.Answer(told);
        EXPECT_TRUE(closed);
        EXPECT_EQ(Preferences.webden.notUploaded, 0);
        EXPECT_TRUE(SiteLeftovers().isEmpty()) << SiteLeftovers().join(", ").toStdString();
    }

    // The opening's download, refused with these two messages, leaves the pack as it was.
    void ExpectDownloadRefused(const QString& first, const QString& second)
    {
        const FileSnapshot before = SnapshotOf(FileDir[DataSet::Active]);
        bool opened = true;
        leader.Start([&] { opened = OpenWebdenDatabase(false); }).Answer(first).Answer(second);
        EXPECT_FALSE(opened);
        EXPECT_FALSE(WebdenDownloaded);
        EXPECT_EQ(Differences(before, SnapshotOf(FileDir[DataSet::Active])), QStringList());
    }

    // Ann exits, the upload of the file fails and she does not try again; exited tells whether the exit ended.
    Leader& ExitWithoutRetrying(const QString& file)
    {
        exited = false;
        return leader.Start([this] { exited = CloseWebdenDatabase(); })
            .Answer("Unable to upload: " + file + "\n\nTry again?", "No");
    }

    // While it lives, the leader presses the Cancel of a status window on the screen that shows the text (any text,
    // when it is empty), whenever the condition holds too; pressed counts the presses.
    std::unique_ptr<QTimer> CancelWhenShown(const QString& text, std::function<bool()> condition, int& pressed)
    {
        auto watch = std::make_unique<QTimer>();
        // Pressed once: the watch ends there, so that a busy machine's late look at the window cannot press it again.
        QObject::connect(watch.get(), &QTimer::timeout, [timer = watch.get(), text, condition, &pressed] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* status = window->findChild<QLabel*>("", Qt::FindDirectChildrenOnly);
                    window->isVisible() && status && (text.isEmpty() || status->text() == text) && condition())
                    if (auto* cancel = window->findChild<QPushButton*>();
                        cancel && cancel->isVisibleTo(window) && pressed == 0) {
                        ++pressed;
                        timer->stop();
                        cancel->click();
                    }
        });
        watch->start(20);
        return watch;
    }

    TestAuthority keys;
    std::unique_ptr<TestServer> server;
    bool exited = false;
};
