/*
 * Exercises the charter notice at start and the commands that find, show and recreate the outbox
 * of scheduled email. The outbox tests build a folder with CEmailIndex before launching, then
 * compare its files or its listed messages afterwards. Their point is that a message already
 * scheduled survives everything except an explicit Yes to new files.
 */
#include "kvl/platform/paths.h"
#include "kvl/services/outbox.h"
#include "lanternova/shell/guards.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

#include <QTest>
#include <QWindow>

using UnitCommands = Pack;

TEST_F(UnitCommands, ARenewedCharterEndsTheNoticeAtStart)
{
    UnitInfo.charterExpiration = "20251231";
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Answer("Charter Expiration Date", "Yes").Expect("Pack General Information");
    // Type goes to whatever has the focus, so the page must open with the cursor already in the
    // expiration date. The two-digit year 27 is stored as 2027.
    leader.Type("12/31/27").Press("OK").Answer("Missing Data", "No");

    Restart().Menu("Unit", "General Information...");
    EXPECT_EQ(UnitInfo.charterExpiration, "20271231");
}

TEST_F(UnitCommands, TheSchedulersFolderIsAskedForUntilItHoldsTheOutbox)
{
    // An empty index file is enough for the folder to be accepted; the search looks for the file,
    // not for messages in it.
    PutFile("kite/index.mailer", "");
    bool found = false;
    // LocateLetterkite does not return until its questions are answered, so it is started through
    // the leader, and found is set once the last answer is in.
    leader.Start([&] { found = LocateLetterkite(); });
    leader.Answer("Unable to locate Letterkite").Fill("Path:", Path("home")).Press("OK");
    leader.Answer("Unable to locate Letterkite").Fill("Path:", Path("kite")).Press("OK");
    EXPECT_TRUE(found);
    EXPECT_EQ(Preferences.mail.outboxFolder, Path("kite"));
}

TEST_F(UnitCommands, ShiftOnScheduleEmailOffersNewOutboxFiles)
{
    const QString outbox = Path("home/Letterkite");
    MakePrivateFolder(outbox);
    CEmailIndex index;
    ASSERT_TRUE(index.Create(outbox));
    index.Add("20261015", "7:30 PM", "Pack meeting");
    ASSERT_TRUE(index.Write(outbox));
    RepairEmailDataFile(outbox);
    // These bytes must be unchanged after the question about new files is answered No.
    const QByteArray stored = FileContent("home/Letterkite/index.mailer");
    Launch().Expect("Lanternova");

    // The key press goes to a window of its own: Qt then reports Shift as held, while no window of
    // the program receives the key.
    QWindow keyboard;
    QTest::keyPress(&keyboard, Qt::Key_Shift, Qt::ShiftModifier);
    leader.Menu("File", "Schedule Email Messages...").Answer("Create New Email Files?", "No");
    // Released before the schedule is used, so that later steps do not run with Shift held.
    QTest::keyRelease(&keyboard, Qt::Key_Shift);
    leader.Expect("Email Schedule Management");
    const QStringList listed = leader.Entries("Scheduled messages");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].startsWith("10/15/26\t7:30 PM")) << listed[0].toStdString();
    EXPECT_EQ(Preferences.mail.outboxFolder, outbox);
    leader.Press("Close");
    EXPECT_EQ(FileContent("home/Letterkite/index.mailer"), stored);

    QTest::keyPress(&keyboard, Qt::Key_Shift, Qt::ShiftModifier);
    leader.Menu("File", "Schedule Email Messages...").Answer("Create New Email Files?", "Yes");
    QTest::keyRelease(&keyboard, Qt::Key_Shift);
    leader.Expect("Email Schedule Management");
    EXPECT_TRUE(leader.Entries("Scheduled messages").isEmpty());
    EXPECT_FALSE(leader.Enabled("Edit") || leader.Enabled("Delete"));
    leader.Press("Close");
    // New files come with room for 100 messages set aside, although none is scheduled.
    EXPECT_EQ(QFileInfo(outbox + "/data.mailer").size(), 100 * EmailDataSize);
}

TEST_F(UnitCommands, TheStartClearsWhatAKilledOutboxWriteLeft)
{
    const QString outbox = Path("home/Letterkite");
    const QStringList leftovers{"home/Letterkite/data.mailer.~new", "home/Letterkite/index.mailer.~new"};
    // A creation killed at its first file, before there was any outbox: nothing but the new file is there.
    PutFile(leftovers[0], QByteArray(EmailDataSize, '\0'));
    Launch().Expect("Lanternova");
    // The leftover has to go even though there is no index beside it to mark the folder as an
    // outbox.
    EXPECT_FALSE(QFile::exists(Path(leftovers[0])));
    EndProcess();

    // One killed as it wrote the index of an outbox that holds a message.
    CEmailIndex index;
    ASSERT_TRUE(index.Create(outbox));
    index.Add("20261015", "7:30 PM", "Pack meeting");
    ASSERT_TRUE(index.Write(outbox));
    RepairEmailDataFile(outbox);
    // Taken before the leftovers are put in, so equality after the launch shows both that they are
    // gone and that the outbox itself was not touched.
    const FileSnapshot whole = SnapshotOf(outbox);
    for (const QString& left : leftovers)
        PutFile(left, "part of a file");
    Launch().Expect("Lanternova");
    EXPECT_EQ(SnapshotOf(outbox), whole);
    leader.Menu("File", "Schedule Email Messages...").Expect("Email Schedule Management");
    const QStringList listed = leader.Entries("Scheduled messages");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].startsWith("10/15/26\t7:30 PM")) << listed[0].toStdString();
    leader.Press("Close");
}
