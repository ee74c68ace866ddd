/*
 * Drives the activity reports through their dialogs the way a leader would and compares the
 * printed lines, pages and saved files with exact text. A test stores activities with the
 * fixture's helpers, opens a report by its menu command, sets the options on the leader object and
 * prints. Most of the numbers expected below come from one small season of five camps and a hike,
 * so a change to that season moves totals in many tests. Records pass through global buffers such
 * as Attend and ScoutData, which have to be filled before they are changed and written back. The
 * finished report stays in the global Report, where page count, kind and layout are checked.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/reports/page_layout.h"
#include "lanternova/data/records/user_list.h"
#include "tests/reports/sample_pack.h"

#include <QDir>

namespace {

using namespace testing;

class ActivityReports : public SamplePack {
protected:
    Leader& Open(const QString& command) { return OpenReport("Activities", command); }
    // Ctrl+A follows a choice in the type list and extends it to all types. The leader is returned
    // so that further steps can be chained.
    Leader& ChooseAllTypes() { return leader.Choose("Camping").Key(Qt::Key_A, Qt::ControlModifier); }

    // Amounts are kept in tenths here: marker 15 prints as 1.5 and 125 adds 12.5 to a total.
    void Mark(int activity, int scout, int marker)
    {
        // Attend is one shared buffer, so the activity's record is read first; writing without
        // that would store whatever record was there before over this one.
        ASSERT_TRUE(Attend.Read(activity));
        Attend.scouts[scout] = marker;
        ASSERT_TRUE(Attend.Write(activity));
    }

    // One a day from New Year's Day.
    void AddMeetings(int count, const NewActivity& details = {})
    {
        // The second argument of AddTime counts days, so 66 meetings run from 01/01/26 to 03/07/26
        // and the 63rd falls on 03/04/26.
        for (int day = 0; day < count; ++day)
            AddActivity("Meeting", CDate8("20260101").AddTime(0, day).GetDate(), details);
    }

    // Joe is at three of five camps and excused from one; Sam is at one, and at a hike of his den.
    void AddSeason()
    {
        // Returns the index of the new activity, so Mark can wrap the call and change the
        // attendance of the camp just stored. The amount 20 prints as 2 nights.
        const auto camp = [&](const char* date, std::vector<int> scouts) {
            return AddActivity("Camping", date,
                               {.start = "10:00 AM",
                                .end = "11:30 AM",
                                .location = "Lake Fairfax",
                                .remarks = "Bring boots",
                                .amount = 20,
                                .scouts = scouts,
                                .adults = {pat}});
        };
        camp("20260110", {joe, sam});
        // Half a camp, so to speak: 1.5 nights instead of the 2 of the activity. Joe's nights come
        // to 2 + 1.5 + 2 = 5.5.
        Mark(camp("20260210", {}), joe, 15);
        camp("20260310", {joe});
        // An excused camp leaves the divisor as well as the count: Joe's ratio is 3 of 4, or 75%,
        // not 3 of 5.
        Mark(camp("20260410", {}), joe, ATTEND::NotCounted);
        // Al belongs to no den, so he is missing wherever a report groups by den and shows up once
        // the grouping is off.
        camp("20260510", {al});
        // Stored last though its date lies between the third and fourth camps, so the reports have
        // to sort by date. Den 0 is printed as Den 1.
        AddActivity("Hiking", "20260315", {.den = 0, .location = "Old Rag", .amount = 55, .scouts = {sam}});
    }

    // No text of the report reaches into the next one or off the paper.
    static void ExpectTextsApart()
    {
        // The lines are laid out again with the report's own fonts, so the check measures real
        // text widths rather than cell counts.
        const ReportFonts fonts;
        for (const int page : AllPages()) {
            for (const PlacedLine& line : LayOut(ShownLines(page), fonts)) {
                // Starts below zero so that a first text at the very left edge, position 0, still
                // passes the strict comparison.
                double right = -1;
                for (const PlacedCell& cell : line.cells) {
                    // Rules and other cells without text may touch their neighbours, and the
                    // measured width of turned text does not run along the line.
                    if (!cell.layout.IsText() || cell.layout.kind == CellKind::Turned)
                        continue;
                    ASSERT_GT(cell.textLeft, right) << cell.text.toStdString();
                    right = cell.textLeft + cell.textWidth;
                }
                // A text may run into the right margin but must end before the edge of the paper.
                // An ASSERT leaves only this helper; the calling test goes on.
                ASSERT_LT(right, GetPageWidth() + Report.Margins().right);
            }
        }
    }
};

TEST_F(ActivityReports, ListChecksItsEntriesAndSharesItsPeriod)
{
    AddSeason();
    // The dialog stays open after each refused entry, so the same run can meet the missing type
    // first, then the reversed dates, and then succeed.
    Open("Activity List...").Press("OK").Answer("No Type selected.");
    ChooseAllTypes().Fill("Starting Date:", "3/15/26").Fill("Ending Date:", "3/10/26").Press("OK");
    // Both ends of the period count: the hike is on its first day, 3/15, and the camp on its last,
    // 4/10.
    leader.Answer("Ending date earlier").Fill("Ending Date:", "4/10/26");
    // The pack's camp stands under the pack's heading, and the den's hike under the den's.
    const QString totals = "Totals: | Camping | Hiking | Meeting | Outing | Serv Proj";
    EXPECT_THAT(Print(),
                ElementsAre("03/15/26 - 04/10/26      ( 1 Activity; Includes pack activities only)",
                            "Pack 123 Activity List", "Pack", "Date | Type | Amount | Location | Remarks",
                            Begins("04/10/26 | Camping | 2"), totals, "1 | 0 | 0 | 0 | 0",
                            "03/15/26 - 04/10/26      ( 1 Activity; Includes den activities only)",
                            "Pack 123 Activity List", "Den 1-Wolf Foxes", "Date | Type | Amount | Location | Remarks",
                            "03/15/26 | Hiking | 5.5 | Old Rag", totals, "0 | 1 | 0 | 0 | 0"));
    leader.Tick("Pack activities", false);
    // Contains("Pack") compares whole lines, so the title "Pack 123 Activity List" does not trip
    // it; only the heading that separates pack from den activities is meant.
    EXPECT_THAT(Print(),
                AllOf(Contains("Den 1-Wolf Foxes"), Not(Contains("Pack")), Not(Contains(HasText("| Camping | 2")))));

    // With no starting date the heading takes the date of the earliest camp listed, 01/10/26.
    leader.Tick("Pack activities").Tick("Den activities", false).Fill("Starting Date:", "");
    EXPECT_THAT(Print(), AllOf(Contains(AllOf(Begins("01/10/26 - 04/10/26"), Ends("pack activities only)"))),
                               Not(Contains("Pack")), Not(Contains(HasText("| Hiking | 5.5")))));
    leader.Press("Cancel");
    Open("Unit Calendar");
    // The calendar opens with the period left by the list: an empty start, which is why the joined
    // text begins with the dash, and the end 04/10/26.
    EXPECT_EQ(leader.Value("Start Date:") + '-' + leader.Value("End Date:"), "-04/10/26");
}

TEST_F(ActivityReports, MatrixHasATableForEachDenAndOneForTheAdults)
{
    AddSeason();
    Open("Attendance Matrix...");
    ChooseAllTypes().Tick("Include total attendance").Choose("Type name style", "Four Characters");
    EXPECT_TRUE(leader.Ticked("Group by den") && !leader.Enabled("Group by den"));
    Print();
    // Columns run by date and empty cells leave no text, so Joe's row shows four marks for six
    // columns. The totals per column are 2, 1, 1, 1, 0, 0: the excused camp counts nobody, and
    // Al's camp counts nobody of this den. The adults' page has five activities, as Pat was at the
    // camps but not at the hike.
    EXPECT_THAT(ReportPages(),
                ElementsAre(AllOf(HasText("Camp-03/10 | Hiki-03/15"),
                                  HasText("Smith, Joe | X | 1.5 | X | *\n(H) (703) 555-0100"),
                                  Ends("Total Attendance: | 2 | 1 | 1 | 1 | 0 | 0"), Not(HasText("Brown"))),
                            AllOf(HasText("Total Activities: 5"), HasText("Lee, Pat | X | X | X | X | X"))));

    leader.Tick("Include adults", false).Choose("Scout selection", "Unassigned");
    EXPECT_THAT(Print(), Contains("Brown, Al | X"));
}

// The window paints the first page of a long matrix before the rest is built, and then counts every page, each row
// once and in its place.
TEST_F(ActivityReports, ALongMatrixIsShownWholeAndCounted)
{
    const std::vector<int> crowd = AddCrowd(70);
    AddMeetings(3, {.scouts = crowd});
    Open("Attendance Matrix...").Choose("Meeting").Tick("Den activities", false).Tick("Group by den", false);
    leader.Tick("Include adults", false).Press("OK");
    const int pages = int(Report.pages.size());
    // Guards the test itself: with two pages or fewer, little would be left to build after the
    // first page is shown.
    ASSERT_GT(pages, 2);
    EXPECT_TRUE(leader.Title().endsWith(Format("(Page 1 of %d)", pages))) << leader.Title().toStdString();
    EXPECT_TRUE(leader.Shows(Format("of %d", pages)));
    leader.Press("Last Page");
    EXPECT_TRUE(leader.Title().endsWith(Format("(Page %d of %d)", pages, pages))) << leader.Title().toStdString();

    QStringList rows;
    for (const QString& line : ReportLines()) {
        if (line.startsWith("Wolfeschlegelste"))
            rows << line.section(',', 0, 0);
    }
    // The three-digit numbers make alphabetical order equal to numeric order, so comparing the
    // lists finds a row that is lost, doubled or misplaced.
    QStringList everyone;
    for (int n = 0; n < std::ssize(crowd); ++n)
        everyone << Format("Wolfeschlegelste%03d", n);
    EXPECT_EQ(rows, everyone);
    EXPECT_THAT(ReportPages().last(), HasText(Format("(Page %d)", pages)));
    leader.Press("Close").Press("Cancel");
}

TEST_F(ActivityReports, MatrixOfTheAdultsNeedsNoDen)
{
    AddMeetings(1, {.adults = {pat}});
    // The den is removed only after the meeting is stored, which leaves the adults' table as the
    // one thing to print.
    DefineDen(0, DenLevel::None);
    Open("Attendance Matrix...").Choose("Meeting");
    EXPECT_THAT(Print(), IsSupersetOf<QString>({"Pack 123 Attendance Matrix", "Lee, Pat | X"}));
}

TEST_F(ActivityReports, MatricesKeepToTheirLimitsAndToThePage)
{
    const std::vector<int> crowd = AddCrowd(8);
    AddMeetings(66, {.scouts = crowd});
    Mark(0, crowd[0], 125);
    Open("Attendance Matrix...").Choose("Meeting").Tick("Den activities", false).Tick("Group by den", false);
    // "No" goes back to the dialog without a report, so OK has to be pressed again to be asked a
    // second time; "Yes" prints a shortened matrix.
    leader.Tick("Include email address").Press("OK").Answer("maximum number of columns", "No").Press("OK");
    leader.Answer("maximum number of columns", "Yes").Press("Close");
    // Of 66 meetings the last column is 03/06, the 65th day; the meeting of 03/07 is cut.
    EXPECT_THAT(ReportLines(), Contains(AllOf(HasText("M-01/01"), Ends("M-03/06"))));
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    ExpectTextsApart();
    leader.Press("Cancel");

    Open("Activities By Type...").Choose("Meeting").Press("OK").Answer("for Den 1 exceeds matrix limit of 63.");
    // 31 + 28 + 4 days give exactly 63 meetings, the most this matrix takes.
    leader.Tick("Den activities", false).Tick("Group by den", false).Fill("End Date:", "3/4/26");
    leader.Press("OK").Answer("may have been compressed").Press("Close");
    // The first scout has 62 marks of 1 and one of 12.5: 63 attended, 74.5 in total.
    EXPECT_THAT(ReportLines(), Contains(Ends("X | X | 63 | 74.5")));
    ExpectTextsApart();
}

TEST_F(ActivityReports, ByTypeListsAndTotalsEachMember)
{
    AddSeason();
    Open("Activities By Type...").Press("Marker amount");
    Print();
    // Each row ends with the count and then the sum of its amounts: Joe 3 and 5.5, Sam 1 and 2,
    // Pat 5 and 10.
    EXPECT_THAT(ReportPages(), ElementsAre(AllOf(HasText("Pack 123 - Camping\nDen 1-Wolf Foxes\nDate | Type | Nights"),
                                                 Ends("Smith, Joe | 2 | 1.5 | 2 | 3 | 5.5\nSmith, Sam | 2 | 1 | 2\n"
                                                      "Total Attendance: | 2 | 1 | 1 | 0 | 0")),
                                           HasText("Lee, Pat | 2 | 2 | 2 | 2 | 2 | 5 | 10")));

    leader.Tick("Den activities", false).Tick("Group by den", false).Press("Horizontal (saving to file)");
    EXPECT_THAT(Print(), AllOf(Contains(Begins("Brown, Al")), Contains(Begins("01/10/26 | Camping")).Times(1)));
    leader.Tick("Include scout attendance matrix", false).Tick("Include adult attendance matrix", false);
    // The choice between vertical and horizontal concerns the matrices, so without either of them
    // it is disabled and cleared.
    EXPECT_FALSE(leader.Enabled("Vertical (printing)") || leader.Ticked("Horizontal (saving to file)"));
}

TEST_F(ActivityReports, IndividualActivityStartsAtTheLatest)
{
    AddSeason();
    AddActivity("Outing", "20261001");
    Open("Individual Activity...");
    EXPECT_THAT(Print("Select"), IsSupersetOf<QString>({"Activity Date: | 05/10/26", "Nights: | 2", "1 Scout Attended",
                                                        "X | Brown, Al", "1 Adult Attended"}));
    leader.Choose("Display Pack/Den:", "Den 1-Wolf Foxes");
    // The pack/den filter moves the selection to the den's only activity, the hike. The wildcards
    // stand for lines this test leaves open.
    EXPECT_THAT(Print("Select").mid(2), ElementsAre("Den 1-Wolf Foxes", "Activity Type: | Hiking", _, _, "Miles: | 5.5",
                                                    _, _, "1 Scout Attended", "Marker | Name", "X | Smith, Sam"));
    // Den 1 is still chosen and the only outing is the pack's, so the list is empty and there is
    // nothing to select.
    leader.Choose("Display Types:", "Outing").Press("Select").Answer("No Activity selected.");
}

TEST_F(ActivityReports, ParticipationGivesEachMemberHisOwnPagesAndFile)
{
    AddSeason();
    // Al's join date leaves him only the camps of 04/10 and 05/10, so his one camp is 1 of 2, or
    // 50%. The stored record is copied into the shared buffer first, so that the write changes
    // nothing but the date.
    ScoutData = StoredScout(al);
    ScoutData.joinedUnit = "20260401";
    ASSERT_TRUE(ScoutData.Write(al));
    Open("Individual Participation...").Choose("Camping").Press("Select All");
    leader.Tick("Include attendance ratios").Tick("Include attendance percentages").Press("OK");
    EXPECT_THAT(ReportPages(),
                ElementsAre(HasText("\n1 / 2\nCamping\n# / Percent\n1 / 50%"),
                            Ends("# / Nights\n3 / 5.5\nCamping\nAttend / Total\n3 / 4\nCamping\n# / Percent\n3 / 75%"),
                            Ends("1 / 20%")));
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    // A folder is picked rather than a file, since the report is split into one file for each
    // member; it has to exist beforehand.
    leader.Press("Save As").Menu("Text...").Press("OK").PickFile(Path("out"));
    EXPECT_THAT(QDir(Path("out")).entryList(QDir::Files),
                ElementsAre("IPART_Brown_Al.txt", "IPART_Smith_Joe.txt", "IPART_Smith_Sam.txt"));

    leader.Press("Close").Press("Adult(s)");
    EXPECT_THAT(Print(), IsSupersetOf<QString>({"Adult Individual Participation Report", "5 / 100%"}));
}

TEST_F(ActivityReports, SummaryAndTotalsByType)
{
    AddSeason();
    // The 50 is the percentage below which a result gets an asterisk, as 20% and 48% do further
    // down.
    UserList.SetActivityType("Camping", "Nights", 0, 50);
    ASSERT_TRUE(UserList.Write());
    Open("Participation Summary...").Choose("Camping");
    const struct {
        const char* button;
        // Picks among buttons with the same caption, counted from 0; the 1 for "Amount Totals"
        // reaches the adults' button.
        int nth;
        QStringList lines;
    } displays[] = {
        {"Unit totals", 0, {"Smith, Joe | 3 / 5.5", "Smith, Sam | 1 / 2", "Unit Totals: | 5 / 10"}},
        {"Member totals", 0, {"Scout Totals: | 7.5"}},
        {"Attendance Percentages", 0, {"Smith, Sam | 1 / 20% *", "Unit Summary: | 5 / 48% *"}},
        {"Attendance Ratios", 0, {"Den 1-Wolf Foxes | Attend/Total", "Smith, Joe | 3 / 4"}},
        {"Amount Totals", 1, {"Adult | # / Nights", "Lee, Pat | 5 / 10"}},
    };
    for (const auto& [button, nth, lines] : displays) {
        leader.Press(button, nth);
        EXPECT_THAT(Print(), IsSupersetOf(lines)) << button;
    }
    leader.Press("Cancel");

    Open("Unit Activity Totals");
    ChooseAllTypes();
    EXPECT_THAT(Print().mid(3),
                ElementsAre(Begins("Den 1-Wolf Foxes | Nights | Miles"), "Smith, Joe | 5.5", "Smith, Sam | 2 | 5.5"));
    leader.Tick("Den activities", false).Tick("Group by den", false);
    // Without grouping Al appears, and without den activities Sam loses the 5.5 miles of the hike.
    EXPECT_THAT(Print().mid(4), ElementsAre("Brown, Al | 2", "Smith, Joe | 5.5", "Smith, Sam | 2"));
}

TEST_F(ActivityReports, SummaryOfEveryTypeKeepsItsColumnsApart)
{
    const std::vector<int> crowd = AddCrowd(8);
    // Nineteen types with an amount of 99.5 each make many wide columns, the hardest case for
    // keeping texts apart.
    for (int type = 0; type < 19; ++type) {
        UserList.SetActivityType(Format("Workday%02d", type), "Minutes", 0, 0);
        AddActivity(Format("Workday%02d", type), "20260101", {.amount = 995, .scouts = crowd});
    }
    ASSERT_TRUE(UserList.Write());
    Open("Participation Summary...");
    ChooseAllTypes();
    Print();
    ExpectTextsApart();
    // Forcing portrait leaves less width for the same number of types.
    leader.Tick("Always use Portrait mode").Press("Attendance Percentages");
    Print();
    ExpectTextsApart();
}

TEST_F(ActivityReports, CalendarShowsACampOnEachOfItsDays)
{
    AddActivity("Camping", "20260330",
                {.start = "10:00 AM", .end = "11:30 AM", .location = "Lake Fairfax", .amount = 30});
    AddActivity("Meeting", "20260302", {.onCalendar = false});
    Open("Unit Calendar").Fill("Theme (optional):", "Space");
    Print();
    // The same camp must stand on both pages: 3 nights from 03/30 cover 03/30, 03/31, 04/01 and
    // 04/02, two days in each month. The (1) ties the day to its line under Remarks.
    const auto month = [](const QString& name, const QString& week) {
        return AllOf(HasText("Pack 123 Calendar - " + name + " 2026 (Space)\n(Includes Den 1-Wolf Foxes)"),
                     HasText(week + "\nCamping (1) | Camping (1)\n"), Not(HasText("Meeting")),
                     Ends("Remarks\n(1) | 03/30/26 | 10:00a-11:30a | Camping (3.0 Nights) | Lake Fairfax"));
    };
    EXPECT_THAT(ReportPages(),
                ElementsAre(month("March", "\n29 | 30 | 31"), month("April", "Saturday\n1 | 2 | 3 | 4")));

    // The calendar prints whole months: with the end at 3/5 the camp of 03/30 is still drawn on
    // the March page.
    leader.Fill("End Date:", "3/5/26");
    Print();
    EXPECT_THAT(ReportPages(), ElementsAre(month("March", "31")));
    leader.Press("List").Tick("Den activities", false);
    // The list, unlike the calendar page, keeps to the exact period, so the camp is gone, and it
    // does show the meeting kept off the calendar.
    EXPECT_THAT(Print().mid(1), ElementsAre("Pack 123 Calendar", "Space", _, "March", "03/02/26 | Meeting"));
}

TEST_F(ActivityReports, CalendarOfManyLongCampsDropsNone)
{
    for (int camp = 0; camp < 70; ++camp)
        AddActivity("Camping", CDate8("20260101").AddTime(0, camp).GetDate(), {.amount = 90});
    Open("Unit Calendar");
    // Nine nights cover ten days, so 70 camps give 700 entries. The pattern wants digits only
    // between the brackets, so "Camping (9.0 Nights)" in the remarks is not counted.
    EXPECT_EQ(Print().join('\n').count(QRegularExpression("Camping \\(\\d+\\)")), 700);
}

} // namespace
