#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/lists.h"
#include "lanternova/data/records/advancement.h"
#include "tests/support/scratch.h"

namespace {

QStringList Column(const Record2006& record, std::size_t offset, std::size_t width, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << record.Text(offset + width * i, width);
    return texts;
}

TEST(Lists2006, SpecialAwardsGoByNameThenTheLaterDate)
{
    for (const File2006 file : {File2006::Advancement, File2006::AdultData}) {
        Record2006 record(file);
        const std::size_t values =
            file == File2006::Advancement ? offsetof(ADVANCEMENT_2006, specialAwardValues) : 3888;
        EXPECT_TRUE(AddSpecialAward2006(record, "Zebra", "20050101", 1));
        EXPECT_TRUE(AddSpecialAward2006(record, "apple", "20040101", 2));
        EXPECT_TRUE(AddSpecialAward2006(record, "Apple", "20060101", 3));
        EXPECT_EQ(Column(record, values + 400, 30, 4), (QStringList{"Apple", "apple", "Zebra", ""}));
        EXPECT_EQ(Column(record, values + 3400, 9, 3), (QStringList{"20060101", "20040101", "20050101"}));
        EXPECT_EQ(record.Int(values), 3);
        for (int award = 3; award < 100; ++award)
            ASSERT_TRUE(AddSpecialAward2006(record, QString("Award %1").arg(award, 3), "20060101", 0));
        const Record2006 full = record;
        EXPECT_FALSE(AddSpecialAward2006(record, "Aardvark", "20060101", 0));
        EXPECT_TRUE(std::ranges::equal(record.Bytes(), full.Bytes()));
    }
}

TEST(Lists2006, TrainingGoesByCourseNameAndAFullListRefusesMore)
{
    Record2006 lists(File2006::UserList), adult(File2006::AdultData);
    EXPECT_EQ(TrainingKey2006(lists, "c20"), "Cub Scout Ldr Basic Trng   (c20)");
    EXPECT_EQ(TrainingKey2006(lists, "ZZ9"), "Unknown/Discontinued   (ZZ9)");
    EXPECT_EQ(TrainingKey2006(lists, ""), "");
    ASSERT_TRUE(AddTraining2006(adult, lists, "Y01", "20050101")); // Youth Protection Training
    ASSERT_TRUE(AddTraining2006(adult, lists, "A01", "20040101")); // New Leader Essentials
    ASSERT_TRUE(AddTraining2006(adult, lists, "ZZ9", "20030101")); // Unknown
    ASSERT_TRUE(AddTraining2006(adult, lists, "Y01", "20060101"));
    EXPECT_EQ(Column(adult, 1988, 10, 5), (QStringList{"A01", "ZZ9", "Y01", "Y01", ""}));
    EXPECT_EQ(Column(adult, 2988, 9, 4), (QStringList{"20040101", "20030101", "20060101", "20050101"}));
    for (int course = 4; course < 100; ++course)
        ASSERT_TRUE(AddTraining2006(adult, lists, "A90", "20060101"));
    EXPECT_FALSE(AddTraining2006(adult, lists, "A01", "20070101"));
}

TEST(Lists2006, AFullHistoryGivesUpItsOldestEntryForANewerOne)
{
    Record2006 adult(File2006::AdultData);
    for (int year = 2001; year <= 2015; ++year)
        AddLeadershipHistory2006(adult, QString("Post %1").arg(year), QString("%10101").arg(year), {}, false);
    EXPECT_EQ(adult.Text(1268, 30), "Post 2015");
    AddLeadershipHistory2006(adult, "Post 2000", "20000101", {}, false);
    EXPECT_EQ(Column(adult, 1268, 30, 15).last(), "Post 2001");
    AddLeadershipHistory2006(adult, "Post 2016", "20160101", "20161231", false);
    const QStringList titles = Column(adult, 1268, 30, 15);
    EXPECT_EQ(titles.first(), "Post 2016");
    EXPECT_EQ(titles.last(), "Post 2002");
    EXPECT_EQ(adult.Text(1853, 9), "20161231");
}

TEST(Lists2006, ANewUserListHoldsWhatEdition2006Delivered)
{
    const Record2006 lists(File2006::UserList);
    EXPECT_EQ(lists.Text(22900, 20), "");
    EXPECT_EQ(lists.Text(22900 + 20 * 5, 20), "Cubmaster");
    EXPECT_EQ(lists.Text(24900 + 3 * 5, 3), "CM");
    EXPECT_EQ(lists.Text(22900 + 20 * 20, 20), "");
    EXPECT_EQ(lists.Text(25200 + 3 * 40, 3), "20");
    EXPECT_EQ(lists.Text(22900 + 20 * 41, 20), "");
    EXPECT_EQ(lists.Text(24900 + 3 * 99, 3), "MC");
    EXPECT_EQ(lists.Text(18700 + 10 * 244, 10), "ACPR");
    EXPECT_EQ(lists.Text(18700 + 10 * 245, 10), "");
    EXPECT_EQ(lists.Text(29188, 30), "Popcorn");
    EXPECT_EQ(lists.Int(29188 + 1372 + 4 * 4), 2150);
    EXPECT_EQ(lists.Text(28500 + 10 * 2, 10), "Serv Proj");
    EXPECT_EQ(lists.Int(28932 + 4 * 4), 0x808000);
}

// The converter copies the subjects as edition 2006 ordered them and lets the record move them to their places now.
TEST(Lists2006, EverySubjectOfEdition2006LandsUnderItsOwnName)
{
    const auto names = [](const auto& list) { return QStringList(list.begin(), list.end()); };
    for (const auto& [kind, subjects] :
         {std::pair{SubjectKind::Academic, names(Academics2006)}, std::pair{SubjectKind::Sports, names(Sports2006)}}) {
        ADVANCEMENT advancement;
        advancement.version = 0;
        for (int subject = 0; subject < subjects.size(); ++subject) {
            advancement.Subjects(kind, false).dates[2 * subject] = QString("2006%1").arg(subject, 4, 10, QChar('0'));
            advancement.Subjects(kind, false).dates[2 * subject + 1] =
                QString("2007%1").arg(subject, 4, 10, QChar('0'));
        }
        advancement.Upgrade();
        for (int subject = 0; subject < subjects.size(); ++subject) {
            const QString name = QString(subjects[subject]).remove('#');
            int award = 0;
            while (award < AwardSlots && QString(AdvancementDefs.SubjectAward(kind, award).subject).remove('#') != name)
                ++award;
            SCOPED_TRACE(name.toStdString());
            ASSERT_LT(award, AwardSlots);
            EXPECT_EQ(advancement.Subjects(kind, false).dates[award],
                      QString("2006%1").arg(subject, 4, 10, QChar('0')));
            EXPECT_EQ(advancement.Subjects(kind, false).dates[award + 1],
                      QString("2007%1").arg(subject, 4, 10, QChar('0')));
        }
    }
}

// The badges are copied slot by slot.
TEST(Lists2006, TheActivityBadgesKeepTheirSlots)
{
    for (int badge = 0; badge < ActivityBadgeCount; ++badge)
        EXPECT_EQ(AdvancementDefs.activityBadges[badge].name, ActivityBadges2006[badge]);
}

} // namespace
