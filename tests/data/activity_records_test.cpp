/*
 * Exercises the activity list that the pack and the dens share in memory while their records lie
 * in separate files. Activity is one global list, so a Read or ReadOwn replaces what was loaded,
 * and the tests read again before they check an order or write. The later tests cover lending that
 * list to other work, and the figures derived from an activity or from attendance.
 */
#include "lanternova/data/store/borrowed_activities.h"
#include "tests/support/empty_pack.h"

namespace {

using testing::ElementsAre;

class ActivityRecords : public EmptyPack {};

TEST_F(ActivityRecords, PackAndDenMergeByDateTimeAndTypeButAreWrittenApart)
{
    // The 1:00 PM hike is added before the 9:00 AM one, so the order expected later cannot come
    // from the order of adding.
    const int late = AddActivity("Hike", "20260905", {.start = "1:00 PM"});
    const int early = AddActivity("Hike", "20260905", {.start = "9:00 AM"});
    const int undated = AddActivity("Hike", "");
    const QByteArray packFile = FileContent("home/Data/Activity.ln4");
    // The lower-case type shares its date and time with the late hike. It has to come first, which
    // a comparison by character code would get wrong, since 'H' is less than 'c'.
    const int craft = AddActivity("craft", "20260905", {.den = 3, .start = "1:00 PM", .location = "Garage"});
    const int untimed = AddActivity("Meeting", "20260905", {.den = 3});
    EXPECT_EQ(craft, FirstDenActivity);
    // Den numbers count from 0 and file names from 01, so den 3 is stored in DenActiv04.
    const QByteArray denFile = FileContent("home/Data/DenActiv04.ln4");

    ASSERT_TRUE(Activity.Read(true, 3));
    // Within a day the record without a time comes first, and a record without a date comes after
    // the dated ones.
    EXPECT_THAT(Activity.Records(), ElementsAre(untimed, early, craft, late, undated));
    EXPECT_EQ(Activity.location[craft], "Garage");
    // A merged list must not be written, as it would put den records into the pack's file. Write
    // refuses, and both files keep their bytes.
    EXPECT_FALSE(Activity.Write());
    ASSERT_TRUE(Activity.Read(false, UnassignedDen));
    EXPECT_FALSE(Activity.Write());
    EXPECT_EQ(FileContent("home/Data/Activity.ln4"), packFile);
    EXPECT_EQ(FileContent("home/Data/DenActiv04.ln4"), denFile);

    ASSERT_TRUE(Activity.ReadOwn(3));
    // Delete takes the position in the list, which Find supplies, and returns the record number.
    // That number is then free, and the next activity added to the den receives it.
    EXPECT_EQ(Activity.Delete(Activity.Find(craft)), craft);
    EXPECT_EQ(Activity.location[craft], "");
    ASSERT_TRUE(Activity.Write());
    EXPECT_EQ(AddActivity("Game", "20261001", {.den = 3}), craft);
    EXPECT_THAT(Activity.Records(), ElementsAre(untimed, craft));
}

TEST_F(ActivityRecords, AFullListRefusesTheNextActivity)
{
    // The pack holds 500 activities and a den 100, so the merged read below has to hold 600.
    for (const auto& [den, capacity] : {std::pair{WholePack, 500}, {0, 100}}) {
        ASSERT_TRUE(Activity.ReadOwn(den));
        for (int n = 0; n < capacity; ++n)
            ASSERT_NE(Activity.Add("20260905", "", "Hike"), 0);
        leader.WillAnswer("The maximum number of activities has already been reached.");
        EXPECT_EQ(Activity.Add("20260905", "", "Hike"), 0);
        ASSERT_TRUE(Activity.Write());
    }
    ASSERT_TRUE(Activity.Read(true, 0));
    EXPECT_EQ(Activity.count, 600);
    // Positions count from 1, so element 0 of the order is left out of the check.
    EXPECT_TRUE(IsCompleteOrder(std::span(Activity.order).subspan(1)));
}

TEST_F(ActivityRecords, ADenFileWithAPackNumberIsDamage)
{
    DenActiv.count = 1;
    // Den records are numbered from FirstDenActivity, so 7 is a pack number and the den file is
    // reported as damaged.
    DenActiv.order[1] = 7;
    ASSERT_TRUE(DenActiv.Write(0));
    leader.WillAnswer("DenActiv01.ln4").WillAnswerFatalError();
    EXPECT_FALSE(Activity.Read(true, 0));
}

// Work that reads other lists gives the window beneath its own list back as it ends: as it was lent, or, after work
// that may have changed the file, read again as the work returns. Work of changes that an exception ends puts the
// list back as it was lent, without a word, and marks the database damaged: that list is never written over a file
// that may have changed.
TEST_F(ActivityRecords, ABorrowedListComesBackAsTheWorkEnds)
{
    const int hike = AddActivity("Hike", "20260905");
    ASSERT_TRUE(Activity.Read());
    // The work loads den 3 into the shared list and then adds to the pack's file. The list handed
    // back contains the new meeting, so it was read again and is not the copy that was lent.
    const int meeting = WithBorrowedActivities([this] {
        AddActivity("Craft", "20260910", {.den = 3});
        return AddActivity("Meeting", "20261001");
    });
    EXPECT_TRUE(LoadedPackActivities);
    EXPECT_EQ(LoadedActivityDen, WholePack);
    EXPECT_THAT(Activity.Records(), ElementsAre(hike, meeting));
    {
        // The inner scope ends the loan, so the destructor has to replace den 3's list with the
        // pack's.
        const BorrowedActivities borrowed;
        ASSERT_TRUE(Activity.ReadOwn(3));
    }
    EXPECT_THAT(Activity.Records(), ElementsAre(hike, meeting));
    EXPECT_FALSE(DataFilesDamaged);

    EXPECT_THROW(WithBorrowedActivities([this] {
                     AddActivity("Game", "20261101");
                     throw std::runtime_error("stopped");
                 }),
                 std::runtime_error);
    EXPECT_EQ(LoadedActivityDen, WholePack);
    // The game had been added before the exception, yet it is missing here: this is the list as it
    // was lent.
    EXPECT_THAT(Activity.Records(), ElementsAre(hike, meeting));
    EXPECT_TRUE(DataFilesDamaged);
}

TEST_F(ActivityRecords, TimesAndDays)
{
    UserList.SetActivityType("Overnight", "Nights", 0, 0);
    // An amount of 20 in a type measured in Nights gives 3 days, as two nights touch three days.
    // The hike's type is unknown, so its 50 does not lengthen it beyond 1 day.
    const int camp = AddActivity("Overnight", "20260905", {.start = "9:30 AM", .end = "8:30 PM", .amount = 20});
    const int hike = AddActivity("Unheard of", "20260906", {.start = "9:30 AM", .amount = 50});
    EXPECT_EQ(Activity.TimeRange(camp), "9:30a-8:30p");
    EXPECT_EQ(Activity.TimeRange(hike), "9:30 AM");
    EXPECT_EQ(Activity.DayCount(camp), 3);
    EXPECT_EQ(Activity.DayCount(hike), 1);
}

TEST_F(ActivityRecords, AScoutWhoIsNotCountedStillLowersThePercentage)
{
    // With no scouts there is nothing to divide by, and the result is 0.
    EXPECT_EQ(Attend.ScoutAttendancePercent(), 0);
    Attend.scouts[AddScout("Adams", "Dan", {.den = 1})] = 15;
    Attend.scouts[AddScout("Brown", "Ed", {.den = 1})] = ATTEND::NotCounted;
    Attend.scouts[AddScout("Clark", "Flo")] = -'X';
    // Adams and Clark count as attending and Brown does not: 2 of 3 is 67 percent. In den 1 it is
    // 1 of 2, hence 50.
    EXPECT_EQ(Attend.ScoutAttendancePercent(), 67);
    EXPECT_EQ(Attend.ScoutAttendancePercent(1), 50);

    int attended = 0;
    int expected = 0;
    // The loop runs one past the three scouts added, and the totals show that number 3 contributes
    // nothing.
    for (int scout = 0; scout < 4; ++scout)
        Attend.ScoutAttended(scout, &attended, &expected);
    EXPECT_EQ(std::pair(attended, expected), std::pair(2, 3));
}

} // namespace
