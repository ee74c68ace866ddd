/*
 * Checks how the edition 2006 lists are kept: where a new award, training course or leadership
 * post is inserted, and what happens once the list is full. These lists are parallel arrays, in
 * which the values at one index belong together, so the tests compare several arrays after the
 * same calls. The remaining tests compare fixed contents: the lists in a new user list record, and
 * the names of subjects and badges against the definitions in use now.
 */
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/lists.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "lanternova/data/records/advancement.h"
#include "tests/support/scratch.h"

namespace {

// The first count texts of a list.
template <std::size_t N, std::size_t Count>
QStringList Column(const std::array<FixedText<N>, Count>& list, std::size_t count = Count)
{
    // The count must not exceed the length of the list. Asking for one text more than was added
    // shows by its "" that the list ends there.
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i)
        texts << list[i].Text();
    return texts;
}

TEST(Lists2006, SpecialAwardsGoByNameThenTheLaterDate)
{
    // Scouts and adults keep their awards in different layouts, but one function serves both and
    // must give the same order.
    for (const File2006 file : {File2006::Advancement, File2006::AdultData}) {
        Record2006 record(file);
        EXPECT_TRUE(AddSpecialAward2006(record, "Zebra", "20050101", 1));
        EXPECT_TRUE(AddSpecialAward2006(record, "apple", "20040101", 2));
        EXPECT_TRUE(AddSpecialAward2006(record, "Apple", "20060101", 3));
        const auto check = [](const auto& values, const auto& names, const auto& dates) {
            // Case does not count, or "Zebra" would come before "apple". The two apples tie on the
            // name, so the later date, 2006, goes first.
            EXPECT_EQ(Column(names, 4), (QStringList{"Apple", "apple", "Zebra", ""}));
            EXPECT_EQ(Column(dates, 3), (QStringList{"20060101", "20040101", "20050101"}));
            // Apple was added last with the value 3; finding it in entry 0 shows that the values
            // move along with names and dates.
            EXPECT_EQ(values[0], 3);
        };
        if (file == File2006::Advancement) {
            const auto& advancement = record.As<ADVANCEMENT_2006>();
            check(advancement.specialAwardValues, advancement.specialAwardNames, advancement.specialAwardDates);
        } else {
            const auto& adult = record.As<ADULT_DATA_2006>();
            check(adult.awardsPresented, adult.awards, adult.awardDates);
        }
        // The numbers 3 to 99 add 97 awards to the three above, which fills the list at 100.
        for (int award = 3; award < 100; ++award)
            ASSERT_TRUE(AddSpecialAward2006(record, QString("Award %1").arg(award, 3), "20060101", 0));
        const Record2006 full = record;
        EXPECT_FALSE(AddSpecialAward2006(record, "Aardvark", "20060101", 0));
        // "Aardvark" would sort to the front, so entries moved before the list was found full
        // would show up in this comparison.
        EXPECT_TRUE(std::ranges::equal(record.Bytes(), full.Bytes()));
    }
}

TEST(Lists2006, TrainingGoesByCourseNameAndAFullListRefusesMore)
{
    Record2006 lists(File2006::UserList), adult(File2006::AdultData);
    // The key is the course name followed by the code in brackets. An unknown code still gets a
    // key, and an empty one gives an empty key.
    EXPECT_EQ(TrainingKey2006(lists, "c20"), "Cub Scout Ldr Basic Trng   (c20)");
    EXPECT_EQ(TrainingKey2006(lists, "ZZ9"), "Unknown/Discontinued   (ZZ9)");
    EXPECT_EQ(TrainingKey2006(lists, ""), "");
    ASSERT_TRUE(AddTraining2006(adult, lists, "Y01", "20050101")); // Youth Protection Training
    ASSERT_TRUE(AddTraining2006(adult, lists, "A01", "20040101")); // New Leader Essentials
    ASSERT_TRUE(AddTraining2006(adult, lists, "ZZ9", "20030101")); // Unknown
    ASSERT_TRUE(AddTraining2006(adult, lists, "Y01", "20060101"));
    const auto& training = adult.As<ADULT_DATA_2006>();
    // Sorted by key, not by code: "New Leader", "Unknown", "Youth". That puts ZZ9 before Y01, and
    // of the two Y01 entries the later date goes first.
    EXPECT_EQ(Column(training.trainingCodes, 5), (QStringList{"A01", "ZZ9", "Y01", "Y01", ""}));
    EXPECT_EQ(Column(training.trainingDates, 4), (QStringList{"20040101", "20030101", "20060101", "20050101"}));
    // Adds 96 more to the four above, 100 in all. The same course on the same date is accepted
    // again and again, so repeats are not merged.
    for (int course = 4; course < 100; ++course)
        ASSERT_TRUE(AddTraining2006(adult, lists, "A90", "20060101"));
    // The date is later than all the others, yet the entry is refused: a full training list gives
    // up nothing, unlike the leadership history.
    EXPECT_FALSE(AddTraining2006(adult, lists, "A01", "20070101"));
}

TEST(Lists2006, AFullHistoryGivesUpItsOldestEntryForANewerOne)
{
    Record2006 adult(File2006::AdultData);
    const auto& history = adult.As<ADULT_DATA_2006>();
    // Fifteen posts fill the history exactly. They are added oldest first, so each new one has to
    // go in front of the rest.
    for (int year = 2001; year <= 2015; ++year)
        AddLeadershipHistory2006(adult, QString("Post %1").arg(year), QString("%10101").arg(year), {}, false);
    EXPECT_EQ(history.historyTitles[0], "Post 2015");
    AddLeadershipHistory2006(adult, "Post 2000", "20000101", {}, false);
    // Post 2000 is older than everything in the full history, so it is dropped and 2001 stays
    // last.
    EXPECT_EQ(Column(history.historyTitles).last(), "Post 2001");
    AddLeadershipHistory2006(adult, "Post 2016", "20160101", "20161231", false);
    const QStringList titles = Column(history.historyTitles);
    EXPECT_EQ(titles.first(), "Post 2016");
    // Post 2016 went in at the front and pushed out 2001.
    EXPECT_EQ(titles.last(), "Post 2002");
    EXPECT_EQ(history.historyTo[0], "20161231");
}

TEST(Lists2006, ANewUserListHoldsWhatEdition2006Delivered)
{
    const Record2006 record(File2006::UserList);
    const auto& lists = record.As<USER_LIST_2006>();
    // The entries checked include empty ones between and after filled ones, such as position 20
    // and training code 245, so a list that closed its gaps or ran on would fail.
    EXPECT_EQ(lists.positionNames[0], "");
    EXPECT_EQ(lists.positionNames[5], "Cubmaster");
    EXPECT_EQ(lists.positionCodes[5], "CM");
    EXPECT_EQ(lists.positionNames[20], "");
    EXPECT_EQ(lists.committeeCodes[40], "20");
    EXPECT_EQ(lists.positionNames[41], "");
    EXPECT_EQ(lists.positionCodes[99], "MC");
    EXPECT_EQ(lists.trainingCodes[244], "ACPR");
    EXPECT_EQ(lists.trainingCodes[245], "");
    EXPECT_EQ(lists.fundraisers[0].name, "Popcorn");
    EXPECT_EQ(lists.fundraisers[0].wholesalePrices[4], 2150);
    EXPECT_EQ(lists.activityTypeNames[2], "Serv Proj");
    EXPECT_EQ(lists.activityTypeColors[4], 0x808000);
}

// The converter copies the subjects as edition 2006 ordered them and lets the record move them to their places now.
TEST(Lists2006, EverySubjectOfEdition2006LandsUnderItsOwnName)
{
    // Both lists are turned into a QStringList, as the pairs in the loop below must have one type.
    const auto names = [](const auto& list) { return QStringList(list.begin(), list.end()); };
    for (const auto& [kind, subjects] :
         {std::pair{SubjectKind::Academic, names(Academics2006)}, std::pair{SubjectKind::Sports, names(Sports2006)}}) {
        ADVANCEMENT advancement;
        // Version 0 marks the record as still in the old order, so that Upgrade moves the
        // subjects.
        advancement.version = 0;
        for (int subject = 0; subject < subjects.size(); ++subject) {
            // Each subject has two neighbouring awards, and its number is written into both dates
            // as a tag. Subject 3 puts "20060003" in slot 6 and "20070003" in slot 7, so a date
            // found later tells where it came from.
            advancement.Subjects(kind, false).dates[2 * subject] = QString("2006%1").arg(subject, 4, 10, QChar('0'));
            advancement.Subjects(kind, false).dates[2 * subject + 1] =
                QString("2007%1").arg(subject, 4, 10, QChar('0'));
        }
        advancement.Upgrade();
        for (int subject = 0; subject < subjects.size(); ++subject) {
            const QString name = QString(subjects[subject]).remove('#');
            int award = 0;
            // Finds the first slot of the subject by name, with "#" ignored on both sides. Its
            // second award is expected in the slot right after.
            while (award < AwardSlots && QString(AdvancementDefs.SubjectAward(kind, award).subject).remove('#') != name)
                ++award;
            SCOPED_TRACE(name.toStdString());
            // Without a match award equals AwardSlots, and the lines below would read past the
            // dates; the ASSERT ends the test first.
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
    // The same index must mean the same badge in both lists, or a copied badge would turn up under
    // another name.
    for (int badge = 0; badge < ActivityBadgeCount; ++badge)
        EXPECT_EQ(AdvancementDefs.activityBadges[badge].name, ActivityBadges2006[badge]);
}

} // namespace
