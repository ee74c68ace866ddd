/*
 * Runs the windows for courses, awards, course definitions and grade promotion as a leader would
 * use them. Each test seeds records or in-memory lists, works through captions and message boxes
 * in the order they must appear, and then compares the records read back afterwards. The chained
 * calls are therefore both the input and a check on the sequence of windows.
 */
#include "lanternova/members/awards_training.h"
#include "tests/support/pack.h"

namespace {

using AwardsAndTraining = Pack;

TEST_F(AwardsAndTraining, ACourseTwiceAndOneThatIsNoLongerDefined)
{
    // No course is defined for this code. The window must still list the entry with its code in
    // parentheses, and saving must not drop it.
    const int ann = AddAdult("Smith", "Ann", [](ADULT_DATA& adult) { adult.AddTraining("OLD", "19250304"); });
    const QString course = UserList.TrainingName("Y01", CourseText::CodeAndName);
    leader.Open<CAwardsTraining>(CreditKind::AdultTraining).Expect("Adult Training - Smith");
    EXPECT_TRUE(leader.Shows("Unknown/Discontinued   (OLD)"));
    leader.Tick("Sort by code").DoubleClick(course).Type("1/5/2024").Press("OK");
    leader.Press("<< Add").Answer("Duplicate - Add anyway?", "Yes").Type("1/5/2026").Press("OK").Press("OK");

    const ADULT_DATA stored = StoredAdult(ann);
    // The three are OLD, Y01 of 2024 and Y01 of 2026; the second Y01 is kept because the duplicate
    // question was answered Yes.
    EXPECT_EQ(stored.TrainingCount(), 3);
    EXPECT_TRUE(stored.HasTraining("OLD", "19250304") && stored.HasTraining("Y01", "20240105"));
}

TEST_F(AwardsAndTraining, AScoutsAwardsUpToTheLimit)
{
    UserList.scoutAwards.back() = "Arrow of Light";
    const int tom = AddScout("Smith", "Tom", {.fill = [] {
                                 // Two places stay free. Arrow of Light and Best Cake take them,
                                 // after which both ways of adding must be disabled.
                                 for (int i = 0; i < SpecialAwardList::Capacity - 2; ++i)
                                     Advancement.AddSpecialAward("Patch", "20200101", false);
                             }});
    leader.Open<CAwardsTraining>(CreditKind::ScoutAwards);
    leader.Choose("Awards Available",
                  leader.Entries("Awards Available").filter("Arrow of Light", Qt::CaseInsensitive)[0]);
    leader.Press("<< Add").Type("C").Press("OK");
    leader.Press("Other").Type("Best Cake").Press("OK").Type("2/3/2026").Press("OK").Press("Presented");
    EXPECT_FALSE(leader.Enabled("<< Add") || leader.Enabled("Other"));
    leader.DoubleClick("Best Cake").Type("2/4/2026").Press("OK").Press("Cancel").Answer("Save changes?", "Yes");

    const SpecialAwardList stored = Stored<ADVANCEMENT>(tom).specialAwards;
    // A C typed in place of a date is stored as the word Complete. The two new awards stand ahead
    // of the Patch entries, which were added as not presented, hence the 0 in third place.
    EXPECT_EQ(stored.date[0], "Complete");
    EXPECT_EQ(stored.date[1], "20260204");
    EXPECT_THAT(std::vector(stored.presented.begin(), stored.presented.begin() + 3), testing::ElementsAre(1, 1, 0));
}

TEST_F(AwardsAndTraining, CoursesKeepUniqueCodes)
{
    UserList.trainingValidity[0] = 99;
    ASSERT_TRUE(UserList.Write());
    Launch().Menu("Adults", "Adult Members", "Define Training...");
    // The code is refused as a duplicate although it is typed in lower case. The uneven blanks in
    // the name are reduced to single ones by the time it is stored.
    leader.Fill("Course:", "A  Knot   Class").Fill("Code:", "c40").Press("Add").Answer("Duplicate Course Code.");
    leader.Fill("Code:", "kn1").Choose("Expires in", "2 Yrs").Press("OK");
    leader.Press("Edit").Fill("Code:", "C41").Press("OK").Answer("Duplicate Course Code.");
    EXPECT_EQ(leader.Value("Code:"), "C41");
    leader.Fill("Code:", "KN2").Press("OK").Press("OK");

    const USER_LIST stored = Stored<USER_LIST>();
    EXPECT_EQ(stored.TrainingText(0, CourseText::NameAndCode), "A Knot Class   (KN2)");
    // Index 0 held 99 before the launch; the 2 is the new course's own choice of 2 Yrs.
    EXPECT_EQ(stored.trainingValidity[0], 2);
}

TEST_F(AwardsAndTraining, ATripFromTheEditorKeepsBothSetsOfEntries)
{
    const int ann = AddAdult("Smith", "Ann");
    const int bob = AddAdult("Young", "Bob");
    Launch().Menu("Adults", "Adult Members", "Adult Management...").DoubleClick(AdultIndex.FormatName(ann));
    // The last name is still unsaved when the training window opens, so the trip must neither lose
    // it nor lose the course added there.
    leader.Fill("Last:", "Smythe").Press("Training").Press("<< Add").Type("1/5/2026").Press("OK");
    leader.Press("Next").Answer("Save changes?", "Yes").Expect("Young").Press("Cancel").Press("OK");
    EXPECT_EQ(StoredAdult(ann).name.last, "Smythe");
    EXPECT_EQ(StoredAdult(ann).TrainingCount(), 1);
    EXPECT_EQ(StoredAdult(bob).name.last, "Young");
}

using GradePromotion = Pack;

TEST_F(GradePromotion, ADenLeaderPromotesHisOwnScouts)
{
    DefineDen(0, DenLevel::Wolf);
    // K becomes 1 and 5 becomes 6, while 12 and an empty grade stay as they are. Jones is in no
    // den, so his 3 must stay too.
    for (const char* grade : {"K", "5", "12", ""})
        AddScout("Smith", grade, {.den = 0, .fill = [=] { ScoutData.grade = grade; }});
    AddScout("Jones", "Al", {.fill = [] { ScoutData.grade = "3"; }});
    BecomeDenUser(0);
    Launch();
    ScoutFilter.active = true;
    leader.Menu("Scouts", "Promote To Next Grade...").Press("Promote").Answer("Grade promotion complete");
    leader.Key(Qt::Key_Return);
    // Record numbers follow the order in which the scouts were added, so the counter pairs each
    // grade with its scout.
    for (int scout = 0; const char* grade : {"1", "6", "12", "", "3"})
        EXPECT_EQ(StoredScout(scout++).grade, grade);
    EXPECT_FALSE(ScoutFilter.active);
}

} // namespace
