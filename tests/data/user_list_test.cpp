/*
 * Checks the shared UserList record and the two fund records, both through what their methods
 * return and through the bytes or values that come back from disk. The tests change global records
 * in memory, so a Create, Write or Read stands between a change and the check that it was stored,
 * dropped or kept apart.
 */
#include "lanternova/data/records/fund_data.h"
#include "tests/support/scratch.h"

namespace {

using UserLists = Scratch;

TEST_F(UserLists, ANewFileHoldsTheBuiltInLists)
{
    // Create must put the built-in names back first: slot 5 is read from the file below as
    // Cubmaster, not as this name.
    UserList.positionNames[5] = "Akela";
    ASSERT_TRUE(USER_LIST::Create());
    const QByteArray file = FileContent("home/Data/UserList.ln4");
    // Offsets are the start of a table plus slot times entry width, so slot 5 of the 20-byte names
    // lies at 22900 + 100 = 23000.
    const std::pair<int, const char*> texts[] = {
        {700 + 52 * 30, "Windsurfing"}, {18700 + 252 * 10, "ACPR"},
        {22900 + 5 * 20, "Cubmaster"},  {22900 + 40 * 20, "Web Transition Chr"},
        {25200 + 40 * 3, "20"},         {24900 + 20 * 3, ""},
        {24900 + 41 * 3, "PS"},         {24900 + 49 * 3, "MC"},
        {28740 + 2 * 8, "Hours"},       {29284 + 30 + 8 * 21, "2.5lb Popping Corn"}};
    for (const auto& [offset, text] : texts)
        EXPECT_STREQ(file.constData() + offset, text);

    // One past the last valid slot, which the round trip must turn into NoRecord.
    UserList.fundraiserInProgress = MaxFundraisers;
    ASSERT_TRUE(UserList.Write() && UserList.Read());
    EXPECT_EQ(UserList.fundraiserInProgress, NoRecord);
}

TEST_F(UserLists, ActivityTypes)
{
    EXPECT_EQ(UserList.ActivityTypeUnit("camping"), "Amount");
    EXPECT_EQ(UserList.SetActivityType(" camping ", "Days", 1, 50), 0);
    EXPECT_EQ(UserList.ActivityTypeUnit("camping"), "Days");
    EXPECT_EQ(UserList.SetActivityType("  ", "", 0, 0), NoRecord);
    UserList.RenameActivityType("HIKING", "Walks");
    EXPECT_EQ(UserList.DeleteActivityType("Walks"), 1);
    EXPECT_EQ(UserList.SetActivityType("Derby", "Races", 0, 0), 1);
    // Slots 0 to 4 are taken, slot 1 by Derby again, so the adds fill 5 onwards. The last pass is
    // one too many and must give NoRecord.
    for (int slot = 5; slot <= MaxActivityTypes; ++slot)
        EXPECT_EQ(UserList.SetActivityType(QString::number(slot), "", 0, 0), slot < MaxActivityTypes ? slot : NoRecord);
}

TEST_F(UserLists, LeadershipPositions)
{
    leader.WillAnswer("already in the list");
    EXPECT_EQ(UserList.AddLeadershipPosition("cubmaster", true), 5);
    for (int position = 50; position < 100; ++position)
        ASSERT_EQ(UserList.AddLeadershipPosition(QString::number(position), true), position);
    // Queued in the order in which the next two calls raise their messages.
    leader.WillAnswer("list is full").WillAnswer("Cannot delete system");
    EXPECT_EQ(UserList.AddLeadershipPosition("Cook", true), 0);
    EXPECT_FALSE(UserList.DeleteLeadershipPosition(21));
    EXPECT_TRUE(UserList.DeleteLeadershipPosition(50));
    EXPECT_EQ(UserList.AddLeadershipPosition("Cook", true), 50);
    EXPECT_EQ(UserList.PositionCode(50), "MC");
}

TEST_F(UserLists, TrainingCourses)
{
    EXPECT_EQ(UserList.TrainingName("y01", CourseText::NameAndCode), "Youth Protection Training   (y01)");
    EXPECT_EQ(UserList.TrainingName("ZZ"), "Unknown/Discontinued   (ZZ)");
    // Some names have brackets of their own.
    for (int course = 0; course < MaxCourses; ++course) {
        // A bracket inside a name must not be taken for the one around the code.
        for (const CourseText form : {CourseText::NameAndCode, CourseText::CodeAndName})
            EXPECT_EQ(UserList.trainingCodes[course],
                      USER_LIST::TrainingCodeFromText(UserList.TrainingText(course, form)));
    }
    EXPECT_FALSE(UserList.HasExpiringTraining());
    EXPECT_EQ(UserList.TrainingExpiryDate("Y01"), "");
    UserList.trainingValidity[UserList.FindTraining("y01")] = 2;
    EXPECT_TRUE(UserList.HasExpiringTraining());
    EXPECT_EQ(UserList.TrainingExpiryDate("Y01"), "20240912");
}

TEST_F(UserLists, AnAdultsSalesNeverOverwriteAScouts)
{
    ASSERT_TRUE(ScoutFund.Create() && AdultFund.Create());
    ScoutFund.ordered[0][0] = 3;
    ASSERT_TRUE(ScoutFund.Write(2) && AdultFund.Write(300));

    ASSERT_TRUE(AdultFund.Read(2)); // a gap, all zeros
    // Zeros read as the Scout kind, so Write must set Adult itself and still go to the adults' own
    // record 2.
    EXPECT_EQ(AdultFund.kind, FundKind::Scout);
    AdultFund.ordered[0][0] = 9;
    ASSERT_TRUE(AdultFund.Write(2) && AdultFund.Read(2) && ScoutFund.Read(2));
    EXPECT_EQ(std::pair(ScoutFund.ordered[0][0], AdultFund.ordered[0][0]), std::pair(3, 9));
    EXPECT_EQ(AdultFund.kind, FundKind::Adult);
}

} // namespace
