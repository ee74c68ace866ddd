#include "kvl/platform/paths.h"
#include "kvl/services/outbox.h"
#include "tests/support/pack.h"

#include <QRandomGenerator>

namespace {

using testing::ElementsAre;

class Outbox : public Pack {
protected:
    QString Folder() const { return Path("home/Letterkite"); }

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
    EXPECT_EQ(index.Add("20261015", "7:30 PM", "Pack meeting"), 1);
    EXPECT_EQ(index.Add("20261015", "9:00 AM", "Hike"), 1);
    EXPECT_EQ(index.Add("20261001", "1200", "Popcorn"), 1);
    EXPECT_THAT(Order(index), ElementsAre(2, 1, 0));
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

} // namespace
