/*
 * Checks how activities are scheduled, deleted in bulk, renamed by type and shown on the calendar.
 * ScheduleDates is tried by itself with a table of cases. The other tests go through the windows
 * and then compare the stored lists, so that what is shown and what is kept are both covered, for
 * the pack and for a den.
 */
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/activity_dates.h"
#include "tests/support/pack.h"

#include <QColorDialog>

using testing::ElementsAre;

namespace {

constexpr int Foxes = 2;

class ActivityPlanning : public Pack {
protected:
    ActivityPlanning() { DefineDen(Foxes, DenLevel::Wolf, "Foxes"); }

    // "type date", as the file holds them.
    static QStringList StoredList(int den = WholePack)
    {
        const auto list = Stored<ACTIVITY>(den == WholePack, den);
        QStringList lines;
        for (const int number : list.Records())
            lines << list.type[number].Text() + ' ' + list.date[number].Text();
        return lines;
    }

    // A day's tip is read from its accessible description, so no mouse has to hover over it.
    QString Tip(const QString& day) const { return leader.Find(day)->accessibleDescription(); }
    QColor Outline(const QString& day) const
    {
        // Takes the pixel in the middle of the day's top edge, one row down, where the outline is
        // drawn.
        const QImage picture = leader.Find(day)->grab().toImage();
        return picture.pixelColor(picture.width() / 2, 1);
    }
};

TEST(ActivitySchedule, EachFrequencyGivesItsDates)
{
    // The frequencies other than weekly and biweekly follow the weekday's place in the month.
    // 01/02 is a first Friday, so 01/16, 02/06 and 02/20 follow. 01/29 is a fifth Thursday, which
    // is neither second nor fourth, so it gives no date. The series up to 9999-12-31 must end
    // although the following week would need a five-digit year.
    const struct {
        Frequency frequency;
        const char *from, *to, *dates;
    } cases[] = {
        {Frequency::Weekly, "20260105", "20260119", "01/05 01/12 01/19"},
        {Frequency::BiWeekly, "20260105", "20260131", "01/05 01/19"},
        {Frequency::FirstAndThirdWeek, "20260102", "20260220", "01/02 01/16 02/06 02/20"},
        {Frequency::SecondAndFourthWeek, "20260101", "20260212", "01/08 01/22 02/12"},
        {Frequency::SecondAndFourthWeek, "20260129", "20260129", ""},
        {Frequency::Monthly, "20260122", "20260430", "01/22 02/26 03/26 04/23"}, // the fourth Thursday
        {Frequency::Monthly, "20261029", "20270131", "10/29 11/26 12/31 01/28"}, // the last
        {Frequency::Weekly, "99991224", "99991231", "12/24 12/31"},
    };
    for (const auto& series : cases) {
        QStringList dates;
        for (const CDate8& date : ScheduleDates(series.from, series.to, series.frequency))
            dates << date.Display(DateFormat::MonthDay);
        EXPECT_EQ(dates.join(' '), series.dates) << series.from;
    }
}

TEST_F(ActivityPlanning, MonthlyMeetingsAreGeneratedAndDeletedAgain)
{
    AddActivity("Hiking", "20260301");
    Launch().Menu("Activities", "Generate Schedule...").Choose("Activity Type:", "Meeting");
    EXPECT_FALSE(leader.Enabled("Save"));
    // One date alone is not enough to generate from.
    leader.Fill("From:", "1/13/2026").Press("Generate >>").Answer("Both 'Starting' and 'Ending' dates");
    leader.Fill("To:", "6/30/2026").Press("Monthly").Press("Generate >>");
    // 01/13 is the second Tuesday of January, and the series keeps to second Tuesdays: 04/14
    // follows 03/10 after five weeks, not four.
    EXPECT_THAT(leader.Entries("Dates"),
                ElementsAre("01/13/26", "02/10/26", "03/10/26", "04/14/26", "05/12/26", "06/09/26"));
    leader.Press("Save").Press("Close");

    leader.Menu("Activities", "Delete Activities...").Answer("remove outdated activities");
    leader.Press("Delete").Answer("No Types selected.").Choose("Meeting");
    // With both date fields empty the question speaks of all dates. The count is the six meetings
    // generated above, and the hike is of another type.
    leader.Press("Delete").Answer("for all dates?", "Yes").Answer("6 activities deleted.");
    EXPECT_THAT(StoredList(), ElementsAre("Hiking 20260301"));
}

TEST_F(ActivityPlanning, DeletingKeepsToThePeriodAndClearsTheAttendance)
{
    const int scout = AddScout("Adams", "Al");
    std::vector<int> numbers;
    // The numbers are kept because an activity's attendance is looked up by its number, also after
    // the activity is gone.
    for (const char* date : {"20260101", "20260102", "20260103", "20260104", "20260105"})
        numbers.push_back(AddActivity("Meeting", date, {.scouts = {scout}}));
    Launch().Menu("Activities", "Delete Activities...").Answer("remove outdated activities").Choose("Meeting");
    leader.Fill("Start Date:", "1/3/26").Fill("End Date:", "1/1/26").Press("Delete").Answer("Ending date earlier");
    // Start and end on the same day make a period of one day, as both ends are included.
    leader.Fill("End Date:", "1/3/26").Press("Delete").Answer("Are you sure", "Yes").Answer("1 activities deleted.");
    // The same period again finds nothing, because its one meeting is already deleted.
    leader.Press("Delete").Answer("Are you sure", "Yes").Answer("No activities qualify.");
    // An empty start leaves the period open at the front, and an empty end, further down, at the
    // back. The wording of the question changes to match.
    leader.Fill("Start Date:", "").Fill("End Date:", "1/1/26").Press("Delete");
    leader.Answer("on or before 01/01/26?", "Yes").Answer("1 activities deleted.");
    leader.Fill("Start Date:", "1/5/26").Fill("End Date:", "").Press("Delete");
    leader.Answer("on or after 01/05/26?", "Yes").Answer("1 activities deleted.");
    EXPECT_THAT(StoredList(), ElementsAre("Meeting 20260102", "Meeting 20260104"));
    // The deleted meeting of 01/03 no longer has the scout's mark, while that of 01/04 keeps it.
    EXPECT_FALSE(Stored<ATTEND>(numbers[2]).ScoutAttended(scout));
    EXPECT_TRUE(Stored<ATTEND>(numbers[3]).ScoutAttended(scout));
}

TEST_F(ActivityPlanning, ADensSeriesLeavesThePacksListOnShowAndARefusedOneIsNotLost)
{
    AddActivity("Hiking", "20260301");
    Launch().Menu("Activities", "Activity Management...").Press("Generate Schedule...");
    // Two years of weekly dates are 105, more than the 100 a den may have.
    leader.Choose("Pack/Den:", DenDisplayName(Foxes)).Fill("From:", "1/1/2090").Fill("To:", "1/1/2092");
    leader.Press("Generate >>").Press("Close").Answer("Save changes?", "Yes").Answer("will exceed the maximum");
    // The refused save leaves the window open with its entries, so a shorter period can be tried.
    leader.Expect("Generate Schedule").Fill("To:", "1/15/2090").Press("Generate >>");
    leader.Choose("01/08/90").Press("<< Remove").Press("Close").Answer("Save changes?", "Yes");

    // The pack's list is still the one on show, and the edit must go there and not into the den's
    // list that the series was saved to.
    leader.Expect("(1 activity listed)").Press("Edit/Review").Fill("Activity Date:", "3/2/26").Press("OK");
    EXPECT_THAT(StoredList(), ElementsAre("Hiking 20260302"));
    EXPECT_THAT(StoredList(Foxes), ElementsAre("Camping 20900101", "Camping 20900115"));
}

TEST_F(ActivityPlanning, TwoTypesSwapTheirNamesWithoutMerging)
{
    // The same pair of activities in two lists, since a renaming must reach both.
    for (const int den : {WholePack, Foxes}) {
        AddActivity("Meeting", "20260101", {.den = den});
        AddActivity("Outing", "20260102", {.den = den});
    }
    const auto meetingColor = UserList.activityTypeColors[3];
    // The comparison ignores case, so "outing" collides with the Outing of type 5, and the focus
    // goes to that field.
    Launch().Menu("Activities", "Define Types...").Fill("Type 4", "outing");
    leader.Press("OK").Answer("Duplicate activity type.");
    EXPECT_EQ(leader.Focused(), "Type 5");
    leader.Fill("Type 4", "Outing").Fill("Type 5", "Meeting").Press("OK");
    // Done one after the other, the first renaming would turn both activities into Outing and the
    // second would turn both into Meeting. They have to be applied together.
    leader.Answer("(Meeting -> Outing)", "Yes").Answer("(Outing -> Meeting)", "Yes");
    for (const int den : {WholePack, Foxes})
        EXPECT_THAT(StoredList(den), ElementsAre("Outing 20260101", "Meeting 20260102"));
    const auto lists = Stored<USER_LIST>();
    EXPECT_EQ(lists.activityTypeNames[3], "Outing");
    // The color belongs to the place in the list and does not move with the name.
    EXPECT_EQ(lists.activityTypeColors[3], meetingColor);
}

TEST_F(ActivityPlanning, TypesAreAddedAndRemovedWhileTheirActivitiesStay)
{
    AddActivity("Meeting", "20260101");
    AddActivity("Outing", "20260102");
    Launch().Menu("Activities", "Define Types...");
    // Type 1 cannot be edited. Type 7 has to wait until type 6 is filled in, and type 6 has no
    // color button before it has a name.
    EXPECT_FALSE(leader.Enabled("Type 1") || leader.Enabled("Type 7") || leader.Has("Color 6"));
    // The name goes to the field that has the focus, which is the first empty one, type 6.
    leader.Type("Derby").Fill("Minimum Percent 6", "101").Press("Color 6");
    leader.Start([this] { static_cast<QColorDialog*>(leader.Front())->setCurrentColor(QColor(0x11, 0x22, 0x33)); });
    // The first OK closes the color window, and the second meets the check of the percentage.
    leader.Press("OK").Press("OK").Answer("between 0 and 100").Fill("Minimum Percent 6", "75");
    // Type 4 is emptied and type 5 gets another name. Declining the question keeps the activities
    // under their old type names, although the types themselves change.
    leader.Fill("Type 4", "").Fill("Type 5", "Trip").Press("OK").Answer("(Outing -> Trip)", "No");

    EXPECT_THAT(StoredList(), ElementsAre("Meeting 20260101", "Outing 20260102"));
    const auto lists = Stored<USER_LIST>();
    // The emptied place is closed up: Trip moves to index 3 and Derby to index 4.
    EXPECT_THAT(std::span(lists.activityTypeNames).subspan(3, 3), ElementsAre("Trip", "Derby", ""));
    EXPECT_EQ(lists.activityTypeUnits[4], "Amount");
    // The stored color has red in its lowest byte, so red 0x11, green 0x22 and blue 0x33 become
    // 0x332211.
    EXPECT_EQ(lists.activityTypeColors[4], 0x332211);
    EXPECT_EQ(lists.activityTypeMinimumPercents[4], 75);
}

TEST_F(ActivityPlanning, ANameTypedAnewKeepsItsTypesLabelColorAndPercent)
{
    // Values other than the usual ones, so that a reset to defaults would be noticed.
    UserList.activityTypeUnits[3] = "Laps";
    UserList.activityTypeMinimumPercents[3] = 60;
    ASSERT_TRUE(UserList.Write());
    const auto color = UserList.activityTypeColors[3];
    Launch().Menu("Activities", "Define Types...").Fill("Type 4", "");
    // Without a name there is nothing for the label and percentage to belong to, so they are
    // disabled, but their values must not be lost.
    EXPECT_FALSE(leader.Enabled("Amount Label 4") || leader.Enabled("Minimum Percent 4"));
    // Emptying the name and typing another counts as a renaming, not as a removal and a new type.
    leader.Fill("Type 4", "Rally").Press("OK").Answer("(Meeting -> Rally)", "Yes");

    const auto lists = Stored<USER_LIST>();
    EXPECT_EQ(lists.activityTypeNames[3], "Rally");
    EXPECT_EQ(lists.activityTypeUnits[3], "Laps");
    EXPECT_EQ(lists.activityTypeColors[3], color);
    EXPECT_EQ(lists.activityTypeMinimumPercents[3], 60);
}

TEST_F(ActivityPlanning, ARenameThatCannotBeFinishedIsTakenBack)
{
    AddActivity("Meeting", "20260101");
    Launch().Menu("Activities", "Define Types...").Fill("Type 4", "Rally");
    const FullDisk full((sizeof(ACTIVITY) + sizeof(USER_LIST)) / 2); // room for the activities, not for the types
    // The activities are written under the new name first, and only then does saving the types
    // fail. Both must end up with the old name again.
    leader.Press("OK").Answer("Rename Activities", "Yes").Answer("Unable to Write").AnswerFatalError();
    leader.Expect("Define Activity Types");
    EXPECT_EQ(UserList.activityTypeNames[3], "Meeting");
    DataFilesDamaged = false;
    EXPECT_THAT(StoredList(), ElementsAre("Meeting 20260101"));
}

TEST_F(ActivityPlanning, TheCalendarMarksEveryDayOfAnActivity)
{
    // Amounts are in tenths, so 10 is one night, which carries this campout into August, and 20 is
    // two nights, which makes the next one last from October 9 to 11.
    AddActivity("Camping", "20260731", {.amount = 10});
    AddActivity("Camping", "20261009", {.start = "6:00 PM", .end = "9:00 AM", .location = "Lone Pine", .amount = 20});
    // A type that is not defined must still show on its day.
    AddActivity("Retired", "20260915");
    for (int i = 0; i < 17; ++i)
        AddActivity(i ? "Outing" : "Hiking", "20260920");
    Launch().Menu("Activities", "Activity Calendar...");
    // The days just before and after the campout are included to catch a span that is one day too
    // long.
    for (const int day : {8, 9, 10, 11, 12})
        EXPECT_EQ(Outline(QString("October %1, 2026").arg(day)) == Qt::red, day >= 9 && day <= 11) << day;
    EXPECT_EQ(Tip("October 9, 2026"), "Camping  (Lone Pine,  6:00p-9:00a)");
    // The times belong to the first day; the days after it say that the activity goes on.
    EXPECT_EQ(Tip("October 11, 2026"), "Camping  (Lone Pine,  continued)");
    EXPECT_EQ(Tip("August 1, 2026"), "Camping  (continued)");
    EXPECT_EQ(Tip("September 15, 2026"), "Retired");
    EXPECT_TRUE(Tip("September 20, 2026").startsWith("Multiple Activities:\n\nHiking\nOuting\n"));
    // A day with several activities gets a black outline instead of the color of one type.
    EXPECT_EQ(Outline("September 20, 2026"), Qt::black);

    leader.Choose("Display:", "Hiking");
    // The two tips are joined so that one check covers both: the hike is left alone on its day,
    // and the campout's day is empty.
    EXPECT_EQ(Tip("September 20, 2026") + Tip("October 9, 2026"), "Hiking");
    leader.Press("October 2026").Type("3/15/27").Press("OK").Press("<< Prev");
    // Going back one step from March 2027 leaves December, January and February on show.
    EXPECT_TRUE(leader.Has("December 1, 2026") && leader.Has("February 28, 2027") && !leader.Has("March 2027"));
}

TEST_F(ActivityPlanning, AClickOnADayAddsAnActivityOrOpensItsList)
{
    AddActivity("Hiking", "20260901");
    Launch().Menu("Activities", "Activity Calendar...").Choose("Pack/Den:", "Unassigned");
    // With the unassigned members chosen, a click on a day opens nothing and the calendar stays in
    // front.
    leader.Press("September 5, 2026").Expect("Calendar").Choose("Pack/Den:", DenDisplayName(Foxes));
    leader.Press("September 5, 2026").Answer("Create new activity on 09/05/26", "Yes").Press("OK").Press("OK");
    EXPECT_EQ(Tip("September 5, 2026"), "Camping");

    // The down arrow moves a week on, from September 5 to 12, where there is no activity and a new
    // one is offered. Back on the 5th, Enter opens the list instead.
    leader.Key(Qt::Key_Down).Key(Qt::Key_Return).Answer("on 09/12/26", "No").Key(Qt::Key_Up).Key(Qt::Key_Return);
    // The list opened from a day is held to the den chosen on the calendar.
    EXPECT_FALSE(leader.Enabled("Display Pack/Den:"));
    leader.Press("Delete...").Answer("Delete Camping on 09/05/26?", "Yes").Press("Close");
    // The calendar must take up the deletion made in the list as soon as that closes.
    EXPECT_EQ(Tip("September 5, 2026"), "");
    EXPECT_THAT(StoredList(), ElementsAre("Hiking 20260901"));
}

} // namespace
