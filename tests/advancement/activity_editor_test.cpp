/*
 * Drives the activity list and its editor through the windows as a leader would, then reads the
 * stored ACTIVITY and ATTEND records back to see what was kept. The fixture defines two dens with
 * two scouts each and one adult, and the tests add the activities they need. They cover roll
 * calls, groups, attendance records shared by dens, stepping, renaming, limits, failed saves, tour
 * permits and the filling of the list.
 */
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/list_box.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/rules/activity_summary.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/upward_calls.h"
#include "tests/support/pack.h"

using testing::ElementsAre;

namespace {

// A letter mark is stored as its negative character code, here -88, which keeps it apart from
// amounts: those are positive and in tenths, so 1.5 is stored as 15.
constexpr int X = -'X';
constexpr int Foxes = 0;
constexpr int Owls = 1;

class PackActivities : public Pack {
protected:
    // The order matters: the tests read the first four scout marks as Al, Bo, Cy and Di.
    PackActivities()
    {
        DefineDen(Foxes, DenLevel::Wolf, "Foxes");
        DefineDen(Owls, DenLevel::Bear, "Owls");
        al = AddScout("Adams", "Al", {.den = Foxes});
        bo = AddScout("Baker", "Bo", {.den = Foxes});
        cy = AddScout("Clark", "Cy", {.den = Owls});
        di = AddScout("Dunn", "Di", {.den = Owls});
        eve = AddAdult("Evans", "Eve", [](ADULT_DATA& adult) { adult.sex = Sex::Female; });
    }

    Leader& Manage() { return Launch().Menu("Activities", "Activity Management..."); }
    QStringList Listed() const { return leader.Entries("Activities"); }
    // Reads the stored list, so that a test does not mistake what is in memory for what was saved.
    static ACTIVITY StoredList(int den = WholePack) { return Stored<ACTIVITY>(den == WholePack, den); }

    int al, bo, cy, di, eve;
};

TEST_F(PackActivities, ACampoutIsEnteredWithItsRollCallAndAHikeCombinedWithIt)
{
    Manage().Expect("(0 activities listed)");
    EXPECT_FALSE(leader.Enabled("Edit/Review"));
    // OK without a date is refused, and the form stays open for the rest of the entry.
    leader.Press("Add New").Fill("Location:", "Lone Pine").Press("OK").Answer("Date required");
    leader.Fill("Activity Date:", "10/9/26").Fill("Start Time:", "6").Fill("Nights:", "2");
    leader.Press("Credit Member(s)").Answer("No Members selected.");
    // Al is here, Bo is not, and Cy is marked by mistake.
    leader.Key(Qt::Key_Return).Key(Qt::Key_Down).Key(Qt::Key_Return).Key(Qt::Key_Up).Key(Qt::Key_Space);
    // The marker field decides what a double click puts beside a member, here an amount in place
    // of the X.
    leader.Fill("Attendance marker:", "1.5").DoubleClick("Dunn, Di");
    leader.Fill("Attendance marker:", "*").Choose("Baker, Bo").Press("Credit Member(s)");
    EXPECT_THAT(leader.Entries("Members:"),
                ElementsAre("Adams,   Al\tX", "Baker,   Bo\t*", "Clark,   Cy", "Dunn,   Di\t1.5"));
    // Al's X and Di's 1.5 count. Bo's star does not, and Cy's mark was taken off again. Two of
    // four scouts give the 50 percent checked below.
    EXPECT_TRUE(leader.Shows("Scout Attendance: 2"));
    leader.Choose("Display:", "All Adults").Fill("Attendance marker:", "u").DoubleClick("Evans, Eve");
    EXPECT_TRUE(leader.Shows("Adult Attendance: 1"));

    // Combined keeps the campout and goes on with a second activity that takes over its date and
    // roll call. The new form shows no location, yet the hike is listed with the campout's.
    leader.Press("Combined").Choose("Activity Type:", "Hiking").Fill("Miles:", "2.5").Press("OK");
    EXPECT_EQ(leader.Value("Location:"), "");
    leader.Press("OK").Expect("(2 activities listed)");
    EXPECT_THAT(Listed(), ElementsAre("Camping\t10/09/26\t2\tLone Pine", "Hiking\t10/09/26\t2.5\tLone Pine"));

    const ACTIVITY list = StoredList();
    // Both activities must hold the same marks. The lower-case u is stored as a capital, and the
    // start time typed as 6 becomes 6:00 PM.
    for (const int number : list.Records()) {
        const auto marks = Stored<ATTEND>(number);
        EXPECT_THAT(std::span(marks.scouts).first(4), ElementsAre(X, ATTEND::NotCounted, 0, 15));
        EXPECT_EQ(marks.adults[eve], -'U');
        EXPECT_EQ(list.attendancePercent[number], 50);
        EXPECT_EQ(list.startTime[number], "6:00 PM");
    }
}

TEST_F(PackActivities, AGroupIsCreditedAndThatAloneIsAChange)
{
    GROUP_DATA group;
    // Two scouts from different dens and an adult, so that the group cuts across the dens.
    group.scouts[bo] = group.scouts[cy] = group.adults[eve] = 1;
    ASSERT_TRUE(group.Write("Den 5"));
    const int meeting = AddActivity("Meeting", "20260901");
    Manage().Press("Edit/Review").Press("Credit Member Group").Choose("Den 5").Press("OK");
    EXPECT_THAT(leader.Entries("Members:"), ElementsAre("Baker,   Bo\tX", "Clark,   Cy\tX"));
    // No field was typed into, so the question shows that crediting the group counts as a change
    // by itself. There is no second activity to step to, hence the end of file.
    leader.Press("Next").Answer("Save changes?", "Yes").Answer("End of file");
    // All four scouts are listed again, where the credited group had shown its two.
    EXPECT_EQ(leader.Entries("Members:").size(), 4);
    const auto marks = Stored<ATTEND>(meeting);
    EXPECT_THAT(std::span(marks.scouts).first(4), ElementsAre(0, X, X, 0));
    EXPECT_EQ(marks.adults[eve], X);
}

TEST_F(PackActivities, DensThatShareAnAttendanceRecordLeaveEachOtherAlone)
{
    const int shared = AddActivity("Meeting", "20260901", {.den = Foxes});
    // The test needs both dens' meetings to have the same attendance number; otherwise it would
    // prove nothing about sharing.
    ASSERT_EQ(AddActivity("Meeting", "20260902", {.den = Owls, .scouts = {cy}}), shared);
    GROUP_DATA group;
    // Of these three, Al alone belongs to the Foxes. Crediting the group in their meeting must
    // leave Di and Eve unmarked.
    group.scouts[al] = group.scouts[di] = group.adults[eve] = 1;
    ASSERT_TRUE(group.Write("Helpers"));

    Manage().Choose("Display Pack/Den:", DenDisplayName(Foxes)).Press("Edit/Review");
    leader.Press("Credit Member Group").Choose("Helpers").Press("OK");
    EXPECT_THAT(leader.Entries("Members:"), ElementsAre("Adams,   Al\tX", "Baker,   Bo"));
    leader.Press("OK");
    auto marks = Stored<ATTEND>(shared);
    // Al's mark is new, and Cy's is the one the Owls' meeting already had in the same record.
    EXPECT_THAT(std::span(marks.scouts).first(4), ElementsAre(X, 0, X, 0));
    EXPECT_EQ(marks.adults[eve], 0);

    // Deleting the Foxes' meeting clears Al's mark but must not wipe the record, which still holds
    // Cy's for the Owls.
    leader.Press("Edit/Review").Press("Delete").Answer("Delete Meeting on 09/01/26?", "Yes");
    leader.Expect("(0 activities listed)");
    marks = Stored<ATTEND>(shared);
    EXPECT_THAT(std::span(marks.scouts).first(4), ElementsAre(0, 0, X, 0));

    leader.Press("Add New").Fill("Activity Date:", "9/8/26").Press("OK").Press("Cancel").Expect("(1 activity listed)");
    // Cy's mark in the shared record must not count towards the Foxes' percentage.
    EXPECT_EQ(StoredList(Foxes).attendancePercent[shared], 0);
}

TEST_F(PackActivities, SteppingKeepsToTheTypeAndAMovedActivityKeepsItsAttendance)
{
    const int first = AddActivity("Meeting", "20260901", {.scouts = {al}});
    AddActivity("Hiking", "20260905");
    AddActivity("Meeting", "20260908");
    // A type that is not among the defined ones and is also the beginning of "Meeting". The editor
    // must report that no type is selected rather than settle on the longer name.
    AddActivity("Meet", "20260930");
    Manage();
    EXPECT_EQ(leader.Value("Activities"), "Meeting\t09/08/26\t1");
    leader.DoubleClick("Meet").Press("OK").Answer("No Type selected.").Press("Cancel");

    leader.Choose("Display Type:", "Meeting").Press("Edit/Review").Expect("Edit/Review Activity  (Pack Meeting)");
    // Moved from 09/01 to 09/20, the activity now comes after the one of 09/08. Previous therefore
    // leads there, counted from the new place and not the old one.
    leader.Press("Previous").Fill("Activity Date:", "9/20/26").Press("Previous").Answer("Save changes?", "Yes");
    EXPECT_EQ(leader.Value("Activity Date:"), "09/08/26");
    // Retyping takes the activity out of the Meeting series, and Next goes on to the one moved to
    // 09/20, which still has Al's mark.
    leader.Choose("Activity Type:", "Outing").Press("Next").Answer("Save changes?", "Yes");
    EXPECT_EQ(leader.Entries("Members:").first(), "Adams,   Al\tX");
    // With the last Meeting retyped as well, nothing of the chosen type is left, so the editor
    // closes on an empty list.
    leader.Choose("Activity Type:", "Outing").Press("Next").Answer("Save changes?", "Yes").Answer("End of file");
    leader.Answer("There are no more activities of the selected type.").Expect("(0 activities listed)");

    const ACTIVITY list = StoredList();
    // The dates are now 09/05, 09/08, 09/20 and 09/30, which puts the moved activity third. One
    // scout of four makes 25 percent.
    EXPECT_EQ(list.Find(first), 3);
    EXPECT_EQ(list.attendancePercent[first], 25);
}

TEST_F(PackActivities, RenamingATypeFromInsideAnActivityLeavesItWhereItIs)
{
    AddActivity("Hiking", "20260801");
    AddActivity("Meeting", "20260901");
    AddActivity("Meeting", "20260902", {.den = Owls});
    // The location is typed before the types are renamed and is not yet saved, so it must outlast
    // the renaming.
    Manage().Press("Edit/Review").Fill("Location:", "Gym").Press("Define Types...").Fill("Type 4", "Pack Mtg");
    leader.Press("OK").Answer("(Meeting -> Pack Mtg)", "Yes");
    EXPECT_EQ(leader.Value("Activity Type:"), "Pack Mtg");
    // The Owls' list was not open during the renaming, yet its meeting has to carry the new name
    // too.
    leader.Press("OK").Choose("Display Pack/Den:", DenDisplayName(Owls));
    EXPECT_THAT(Listed(), ElementsAre("Pack Mtg\t09/02/26\t1"));
    leader.Choose("Display Pack/Den:", "Pack");
    EXPECT_THAT(Listed(), ElementsAre("Hiking\t08/01/26\t1", "Pack Mtg\t09/01/26\t1\tGym"));
}

TEST_F(PackActivities, ADenLeaderOnlyReviewsThePacksActivities)
{
    AddActivity("Meeting", "20260901", {.location = "Gym", .remarks = "Bring a flag"});
    // From here on the user has the rights of a den leader of the Owls, while the meeting belongs
    // to the pack.
    BecomeDenUser(Owls);
    Manage();
    EXPECT_THAT(leader.Entries("Display Pack/Den:"), ElementsAre("Pack", DenDisplayName(Owls)));
    EXPECT_TRUE(leader.Enabled("Add New"));
    leader.Choose("Display Pack/Den:", "Pack").Tick("Display remarks");
    EXPECT_THAT(Listed(), ElementsAre("Meeting\t09/01/26\t1\tGym / Bring a flag"));
    EXPECT_FALSE(leader.Enabled("Add New") || leader.Enabled("Delete..."));
    leader.Press("Edit/Review");
    for (const char* button : {"Locked", "Delete", "Combined", "Define Types..."})
        EXPECT_FALSE(leader.Enabled(button)) << button;
    // The fields can be typed into, but leaving with a change brings the refusal instead of a
    // save, and the stored location stays as it was.
    leader.Fill("Location:", "Park").Press("Cancel").Answer("Den leaders are not allowed").Press("Close");
    EXPECT_EQ(StoredList().location[0], "Gym");
    // Ticking the remarks is a preference and not a change to the pack's activities, so a den
    // leader may make it.
    EXPECT_TRUE(Preferences.showActivityRemarks);
}

TEST_F(PackActivities, ADensLastActivityClosesTheEditorAndCanStillBeChanged)
{
    ASSERT_TRUE(Activity.ReadOwn(Foxes));
    // Leaves room for one more, so that the activity entered through the form is the one that
    // reaches the limit.
    while (Activity.count < MaxDenActivities - 1)
        Activity.Add("20260901", {}, "Meeting");
    ASSERT_TRUE(Activity.Write());
    Manage().Choose("Display Pack/Den:", DenDisplayName(Foxes)).Press("Add New").Fill("Activity Date:", "9/8/26");
    // The hundredth activity is saved before the message comes. The editor then closes, since
    // there is no room for the next blank form.
    leader.Press("OK").Answer("maximum number of den activities").Expect("(100 activities listed)");
    leader.Press("Add New").Answer("maximum number of den activities");
    // A full list refuses new activities but still lets the existing ones be edited.
    leader.Press("Edit/Review").Fill("Location:", "Gym").Press("OK");
    EXPECT_EQ(leader.Value("Activities"), "Camping\t09/08/26\t\tGym");
}

TEST_F(PackActivities, AFailedSaveKeepsTheFormAndLeavesTheListAsItWas)
{
    Manage().Press("Add New").Fill("Activity Date:", "10/9/26");
    {
        // The disk is full within this block, and the steps after it run with room again.
        const FullDisk full;
        leader.Press("OK").Answer("Unable to Write").AnswerFatalError();
    }
    EXPECT_EQ(leader.Value("Activity Date:"), "10/09/26");
    // The form still counts as changed after the failed save, so Cancel asks. The list must not
    // show the activity that could not be written.
    leader.Press("Cancel").Answer("Save changes?", "No").Expect("(0 activities listed)");
}

TEST_F(PackActivities, TheTourPermitStartsFromTheForm)
{
    AddActivity("Camping", "20261030", {.scouts = {al}, .adults = {eve}});
    Launch();
    // The permit is prepared directly, without a window, so that its values can be read from
    // TourPermit.
    Upward.tourPermit = [](const ACTIVITY_SUMMARY& activity) { PrepareTourPermit(activity); };
    leader.Menu("Activities", "Activity Management...").Press("Edit/Review");
    leader.Fill("Attendance marker:", "*").DoubleClick("Baker, Bo");
    // Nights are added to the start of 10/30: 4 lead to 11/03 and make a long term camp, 3 lead to
    // 11/02 and a short term one. Miles add no days, so the hike returns on the day it starts.
    const struct {
        const char *type, *unit, *amount, *trip, *back;
    } cases[] = {{"Camping", "Nights:", "4", "Long Term Camp", "20261103"},
                 {"Camping", "Nights:", "3", "Short Term Camp", "20261102"},
                 {"Hiking", "Miles:", "12", "One Day", "20261030"}};
    for (const auto& tour : cases) {
        leader.Choose("Activity Type:", tour.type).Fill(tour.unit, tour.amount).Press("Tour Permit...");
        EXPECT_EQ(TourPermit.tripType, tour.trip);
        EXPECT_EQ(TourPermit.returnDate, tour.back);
    }
    const TourParty& party = TourPermit.party;
    // Bo's star keeps him out of the attendance, but he travels along: two scouts and one woman
    // make three.
    EXPECT_THAT((std::array{party.cubScouts, party.maleAdults, party.femaleAdults, party.total}),
                ElementsAre(2, 0, 1, 3));
}

} // namespace

TEST_F(PackActivities, TheListOpensOnTodayWithTheWeeksBeforeItAbove)
{
    // The dates are reckoned from the program's clock, so the test does not depend on the day it
    // runs.
    const QDate today = Now().date();
    for (int week = 40; week > 0; --week)
        AddActivity("Den Meeting", today.addDays(-7 * week).toString("yyyyMMdd"));
    AddActivity("Hiking", today.toString("yyyyMMdd"));
    for (int week = 1; week <= 10; ++week)
        AddActivity("Den Meeting", today.addDays(7 * week).toString("yyyyMMdd"));
    Manage().Expect("(51 activities listed)");
    auto* list = dynamic_cast<CListBox*>(leader.Find("Activities"));
    ASSERT_TRUE(list);
    // The 40 earlier weeks take rows 0 to 39, which puts today's hike at row 40 of 51.
    EXPECT_EQ(list->CurrentRow(), 40);
    EXPECT_TRUE(list->CurrentText().startsWith("Hiking\t"));
    // Fourteen rows of the weeks before stand above it.
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 40 - 14);
}

// The list writes each line as it shows or gives it, from the activities as they were when it was filled: what
// another window reads into the activities in the meantime changes none of them. A tab in a stored text starts a
// column.
TEST_F(PackActivities, TheLinesAreTheActivitiesAsTheyWereListed)
{
    // The meetings run from 01/08 to 07/30, all before the hike of 09/01, so the hike is row 30.
    for (int week = 1; week <= 30; ++week)
        AddActivity("Meeting", QDate(2026, 1, 1).addDays(7 * week).toString("yyyyMMdd"), {.location = "Gym"});
    AddActivity("Hiking", "20260901", {.location = "Lone\tPine", .amount = 25});
    Manage().Expect("(31 activities listed)");
    auto* list = dynamic_cast<CListBox*>(leader.Find("Activities"));
    ASSERT_TRUE(list);
    leader.Press("Display remarks");            // fills the list anew
    for (const int number : Activity.Records()) // as another window may read others into the same place
        Activity.location[number] = "Hall";
    // Still Gym, although the activities in memory now say Hall.
    EXPECT_EQ(list->TextAt(0), "Meeting\t01/08/26\t1\tGym");
    EXPECT_EQ(list->TextAt(30), "Hiking\t09/01/26\t2.5\tLone\tPine");
    // Type, date and amount make three columns, and the tab within the location splits it into two
    // more.
    EXPECT_EQ(list->columnCount(), 5);
}
