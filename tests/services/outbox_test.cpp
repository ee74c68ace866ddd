/*
 * Checks the store of scheduled mail in two ways: by calling CEmailIndex directly, and by driving
 * the program's own windows and then reading what they left on disk. The tests work in
 * home/Letterkite, where index.mailer holds the order of the messages and data.mailer has room for
 * MaxScheduledMessages records of EmailDataSize bytes. A message has two numbers that are easily
 * confused: its slot, counted from 0, and its place in the order, counted from 1.
 */
#include "kvl/foundation/files/data_file.h"
#include "kvl/platform/paths.h"
#include "kvl/services/outbox.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/data/records/preferences.h"
#include "tests/support/pack.h"

#include <QApplication>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QTest>

namespace {

using testing::ElementsAre;

class Outbox : public Pack {
protected:
    QString Folder() const { return Path("home/Letterkite"); }

    // Only the first count entries of order are in use; the rest of the array says nothing about
    // the schedule.
    std::vector<int> Order(const CEmailIndex& index) const
    {
        return {index.order.begin(), index.order.begin() + index.count};
    }
};

TEST_F(Outbox, MessagesKeepTheirOrderAndTheLowestFreeNumber)
{
    MakePrivateFolder(Folder());
    CEmailIndex index;
    ASSERT_TRUE(index.Create(Folder()));
    // Add returns the place that the message took, and each of these three goes before those
    // already there: 9:00 AM before 7:30 PM, then October 1 before October 15. They were given the
    // slots 0, 1 and 2 in turn, so the order reads 2, 1, 0.
    EXPECT_EQ(index.Add("20261015", "7:30 PM", "Pack meeting"), 1);
    EXPECT_EQ(index.Add("20261015", "9:00 AM", "Hike"), 1);
    EXPECT_EQ(index.Add("20261001", "1200", "Popcorn"), 1);
    EXPECT_THAT(Order(index), ElementsAre(2, 1, 0));
    // Place 2 of the order 2, 1, 0 is slot 1, the hike, which is then the lowest free slot. The
    // next message takes it (CurRec is 1) and comes last, at place 3; its attachment folder is
    // numbered one above the slot, attach002.
    index.Remove(2, false);
    EXPECT_THAT(Order(index), ElementsAre(2, 0));
    EXPECT_TRUE(index.subjects[1].IsEmpty());
    EXPECT_EQ(index.Add("20261231", "", "Year end"), 3);
    EXPECT_EQ(index.CurRec(), 1);
    EXPECT_EQ(index.AttachFolder(Folder()), Folder() + "/attach002");
    ASSERT_TRUE(index.Write(Folder()));
    EXPECT_EQ(QFileInfo(Folder() + "/index.mailer").size(), 22660);
    EXPECT_EQ(QFileInfo(Folder() + "/index.mailer").permissions() & 0x00FF, 0); // nothing for group or others

    while (index.count < MaxScheduledMessages)
        index.Add("20270101", "", "More");
    leader.WillAnswer("The maximum number of scheduled messages has already been reached.");
    EXPECT_EQ(index.Add("20270101", "", "One too many"), 0);
}

TEST_F(Outbox, AShortDataFileIsMadeWholeAtTheStart)
{
    MakePrivateFolder(Folder());
    CEmailIndex index;
    ASSERT_TRUE(index.Create(Folder()));
    index.count = 4;
    // A good slot, one too high, a repeat and one below 0: only the first 4 may be left when the
    // index is read back.
    index.order = {4, 250, 4, -3};
    ASSERT_TRUE(index.Write(Folder()));
    QByteArray head(1000, 0);
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(head.data()), head.size() / 4);
    PutFile("home/Letterkite/data.mailer", head);

    Launch().Expect("Lanternova");
    Exit();
    const QString data = Folder() + "/data.mailer";
    EXPECT_EQ(QFileInfo(data).size(), qint64(EmailDataSize) * MaxScheduledMessages);
    EXPECT_EQ(FileContent(data).left(1000), head);
    EXPECT_EQ(QFileInfo(data).permissions() & 0x00FF, 0);
    ASSERT_TRUE(index.Read(Folder()));
    EXPECT_THAT(Order(index), ElementsAre(4));
}

TEST_F(Outbox, ANewOutboxIsWholeBeforeTheFirstMessageGoesIn)
{
    const QString report = PutFile("out/Roster.txt", "Den 1\r\nTom Smith\r\n");
    Launch();
    Preferences.mail.smtpServer = "127.0.0.1";
    Preferences.mail.senderAddress = "akela@pack.test";
    // Shift held, as the leader does to be offered a new outbox.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto frame =
        std::ranges::find_if(windows, [](QWidget* window) { return qobject_cast<QMainWindow*>(window); });
    ASSERT_NE(frame, windows.end());
    // No release follows, so Shift still counts as held when the menu command runs.
    QTest::keyPress((*frame)->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    leader.Menu("File", "Schedule Email Messages...").Answer("Create New Email Files?", "Yes");
    leader.Expect("Email Schedule Management");
    EXPECT_FALSE(DataFilesDamaged);
    for (const auto& [name, size] : {std::pair("index.mailer", qint64(sizeof(EMAIL_INDEX))),
                                     {"data.mailer", qint64(EmailDataSize) * MaxScheduledMessages}}) {
        const QFileInfo file(Folder() + '/' + name);
        EXPECT_EQ(file.size(), size) << name;
        EXPECT_EQ(file.permissions() & 0x00FF, 0) << name;
    }

    leader.Press("Add New").Fill("Other email address:", "cubmaster@pack.test").Press("To >>");
    leader.Press("Attachment(s)...").Press("Add").PickFile(report).Press("OK");
    leader.Fill("Send message on:", "11/02/26").Fill("Time:", "7:00 PM").Fill("Subject:", "Den roster").Press("OK");
    leader.Expect("Email Schedule Management").Press("Close");
    EXPECT_FALSE(DataFilesDamaged);

    CEmailIndex index;
    CEmailData data;
    ASSERT_TRUE(index.Read(Folder()) && index.count == 1 && data.Read(index.order[0], Folder()));
    const auto message = std::make_unique<SCHEDULED_MESSAGE>();
    message->ReadFrom(data);
    EXPECT_EQ(message->subject.Text(), "Den roster");
    EXPECT_EQ(message->addresses[0].Text(), "cubmaster@pack.test");
    // The message names the copy in its own folder, attach001 for slot 0, and not the file that
    // the leader picked.
    EXPECT_EQ(message->attachments[0].Text(), Folder() + "/attach001/Roster.txt");
    EXPECT_EQ(FileContent("home/Letterkite/attach001/Roster.txt"), "Den 1\r\nTom Smith\r\n");
}

} // namespace
