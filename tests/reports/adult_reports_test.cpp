/*
 * Runs the adult reports from their dialogs, from rosters and training lists to worksheets and
 * mailing labels, and compares what is printed with exact lines. Tests start from the sample pack,
 * whose one adult is Pat Lee, the Cubmaster, and add further adults through a callback that fills
 * the record before it is stored. Changes to shared lists such as UserList and UnitInfo are
 * written as well as made in memory. Printed lines leave out empty cells, so where a column
 * matters the tests look into the cells of the global Report instead. Several tests print
 * repeatedly from one open dialog, so the options set earlier still hold for the later steps.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/engine.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;

class AdultReports : public SamplePack {
protected:
    // Adds to the training the adult already has; nothing is replaced. A second call, or the same
    // code given twice with other dates, therefore builds up a history from which the reports have
    // to pick.
    void Train(int adult, std::vector<std::pair<QString, QString>> courses)
    {
        ADULT_DATA stored = StoredAdult(adult);
        for (const auto& [code, date] : courses)
            stored.AddTraining(code, date);
        EXPECT_TRUE(stored.Write(adult));
    }
};

TEST_F(AdultReports, LeaderRosterLeavesOutWhoIsNotOnLeaderReportsYetCountsHisPosition)
{
    ADULT_DATA stored = StoredAdult(pat);
    // The leader flag is held both in the record and in the index, so both are changed and both
    // are written; otherwise the two would disagree.
    stored.leader = AdultIndex.leader[pat] = 0;
    ASSERT_TRUE(stored.Write(pat) && AdultIndex.Write());
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.positions.index[0] = Position::CommitteeChair;
        adult.positions.title[0] = "Committee Chair";
        adult.email[0] = "kim@example.org";
        adult.phones[0] = {PhoneType::None, "703", "555-0133"};
    });
    AddAdult("Diaz", "Ann", [](ADULT_DATA& adult) {
        adult.positions.index = {Position::DenLeader, Position::DenLeader, Position::PackTrainer};
        // Entries of den match those of index one by one: the two Den Leader positions belong to
        // dens 0 and 2, and the Pack Trainer has none. Each position gets its own line, so Ann is
        // printed three times.
        adult.positions.den = {0, 2, UnassignedDen, UnassignedDen};
        adult.positions.title = {"Den Leader", "Den Leader", "Pack Trainer"};
    });
    OpenReport("Adult Members", "Leader Roster...").Tick("Include list of vacant positions");
    const QStringList lines = Print();
    EXPECT_THAT(lines, Each(Not(HasText("Lee"))));
    // The phone has no type, so the printed line goes straight from the name to the number.
    EXPECT_THAT(lines.mid(1, 8), ElementsAre("Pack 123 Adult Leader Roster", "Unit Leaders",
                                             "Committee Chair | Park, Kim | (703) 555-0133 | kim@example.org",
                                             "Den Leaders", "Den Leader | Diaz, Ann", "Den Leader | Diaz, Ann",
                                             "Other Leaders", "Pack Trainer | Diaz, Ann"));
    const qsizetype dens = lines.indexOf("Vacant Den Positions");
    ASSERT_GT(dens, 0);
    const QStringList vacant = lines.mid(10, dens - 10).join(" | ").split(" | ");
    EXPECT_THAT(vacant, AllOf(Contains("Asst Cubmaster"), Contains("Committee Member"), Not(Contains("Cubmaster")),
                              Not(Contains("Committee Chair")), Not(Contains("Pack Trainer"))));
    // Den 1 lacks only an assistant and a chief, because Ann's den 0 is the den printed as 1.
    EXPECT_THAT(lines.mid(dens + 1), ElementsAre("Den 1 Asst Leader | Den 1 Chief"));
    for (const PageLine& line : Report.pages[0].lines) {
        if (!line.cells.empty() && line.cells[0].text == "Committee Chair") {
            // The empty cell for the phone's type is still there at index 2, which the joined text
            // cannot show.
            EXPECT_EQ(line.cells[3].text, "(703) 555-0133") << "a number without a type keeps its column";
        }
    }

    leader.Tick("Include address");
    // Asking for addresses ticks the home address by itself, so that there is one to print.
    EXPECT_TRUE(leader.Ticked("Home"));
    leader.Tick("Include email", false);
    EXPECT_THAT(Print(), Each(Not(HasText("@"))));
}

TEST_F(AdultReports, TrainingStatusMarksWhoNeedsYouthProtection)
{
    Train(pat, {{"WA01", "20250101"}, {"C40", "20250301"}});
    OpenReport("Adult Members", "Training Status Details...");
    // The & marks Pat because Y01 is not among his courses, yet he still counts as trained: the
    // mark does not lower the percentage.
    EXPECT_THAT(Print(), AllOf(Contains("Lee, Pat& | CM | T | 01/01/25 | 03/01/25 | N/A | N/A | N/A | N/A"),
                               Contains("Trained Percentage: | 100%"), Contains(Begins("** | -  Completion"))));
    EXPECT_EQ(Report.pages[0].note, "( & YPT not completed )");

    // Two positions of one council code give one line, and a committee chair who is a member too is one.
    UserList.trainingValidity[UserList.FindTraining("Y01")] = 2;
    Train(pat, {{"Y01", "20100101"}});
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.positions.index = {Position::CommitteeChair, Position::CommitteeMember, Position::ExecutiveOfficer};
        adult.positions.title = {"Committee Chair", "Committee Member", "Executive Officer"};
        adult.AddTraining("Y01", "20100101");
        // Kim has an expired entry and one from today; the latest decides, so she gets no mark.
        adult.AddTraining("Y01", CDate8::Today().GetDate());
    });
    // Written before Restart, so that the program started anew finds the validity in the stored
    // list.
    ASSERT_TRUE(UserList.Write());
    leader.Press("Cancel");
    Restart();
    OpenReport("Adult Members", "Training Status Details...").Tick("Include legend", false);
    // Kim lacks the courses for her position, which makes one trained adult of two, or 50%.
    EXPECT_THAT(Print().mid(4), ElementsAre(Begins("Lee, Pat# | CM | T"), Begins("Park, Kim | CC / MC | "),
                                            "Trained Percentage: | 50%", "Partial Trained Percentage: | 0%"));
    EXPECT_EQ(Report.pages[0].note, "( & YPT not completed  # YPT expired )");
}

} // namespace

namespace {

TEST_F(AdultReports, PersonalDataGivesEachAdultHisOwnPages)
{
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.name.nickname = "Kimmy";
        // Only Kim has this number. Pat has none, so the label is missing from his page
        // altogether, whereas other empty fields are printed as blanks to fill in.
        adult.ssn = "123-45-6789";
        adult.driversLicense = "D999";
        adult.email[0] = "kim@example.org";
        // A code that is not in the course list must still be printed with its date, as
        // Unknown/Discontinued, rather than dropped.
        adult.AddTraining("ZZ9", "20200101");
    });
    OpenReport("Adult Members", "Individual Personal Data...");
    leader.Press("Select All");
    const QStringList lines = Print();
    EXPECT_EQ(Report.key, "APD");
    ASSERT_EQ(Report.pages.size(), 2u);
    // The member's name kept with the page has three spaces after the comma and prefers the
    // nickname, unlike the printed "Kim Park  (Kimmy)".
    EXPECT_EQ(Report.pages[0].member.name, "Lee,   Pat");
    EXPECT_EQ(Report.pages[1].member.name, "Park,   Kimmy");
    EXPECT_THAT(lines, AllOf(Contains("Name: | Kim Park  (Kimmy) | BSA ID#:"), Contains("Name: | Pat Lee | BSA ID#:"),
                             Contains("__________: | (___) ________ | Drivers Lic: | D999 | ST:"), Contains("Other:"),
                             Contains("Remarks:"), Contains("Unknown/Discontinued   (ZZ9) | 01/01/20")));
    EXPECT_THAT(lines, Contains("Home Phone: | (703) 555-0111 | DOB: | __/__/__")) << "no SSN, no label for it";

    // The user changes while the dialog stays open, so the same selection is printed again, now
    // with asterisks in place of the locked fields.
    BecomeUser({.locked = {ProtectedField::SSN, ProtectedField::DriversLicense}});
    EXPECT_THAT(Print(), AllOf(Contains(HasText("SSN: | ***********")), Contains(HasText("Drivers Lic: | ****")),
                               Not(Contains(HasText("D999")))));
}

} // namespace

namespace {

TEST_F(AdultReports, HaveNeedTakesAnOtherCourseAsItsOwnCode)
{
    AddAdult("Park", "Kim");
    OpenReport("Adult Members", "Have/Need Awards/Training...");
    // The first "Training course" button lists those who have the course; the second, index 1,
    // lists those who need it.
    leader.Press("Training course").Fill("Other:", "XYZ");
    // Nobody has the code XYZ, so one direction finds no data and the other finds every adult.
    leader.Press("OK").Answer("No data qualifies for this report.");
    leader.Press("Training course", 1).Fill("Other:", "XYZ");
    EXPECT_THAT(Print(), ElementsAre(_, "Adults Needing Training Course", "XYZ",
                                     "Name | Phone Number | Leadership Posn(s) | Joined Unit",
                                     "Lee, Pat | (H) | (703) 555-0111 | Cubmaster", "Park, Kim"));
}

TEST_F(AdultReports, HaveNeedFindsAnAwardByItsName)
{
    UserList.adultAwards[0] = "Den Leader Award";
    ASSERT_TRUE(UserList.Write());
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        // The two entries differ in case and date. Kim is listed once, with the later date,
        // 01/01/23.
        adult.AddSpecialAward("den leader award", "20200101", false);
        adult.AddSpecialAward("Den Leader Award", "20230101", false);
    });
    OpenReport("Adult Members", "Have/Need Awards/Training...").Choose("Awards and courses", "Den Leader Award");
    EXPECT_THAT(Print(),
                ElementsAre(_, "Adults Having Award", "Den Leader Award",
                            "Name | Phone Number | Leadership Posn(s) | Joined Unit | Earned", "Park, Kim | 01/01/23"));
    // The opposite question must give the rest: Kim has the award, so only Pat remains.
    leader.Press("Special award", 1);
    EXPECT_THAT(Print(), ElementsAre(_, _, _, "Name | Phone Number | Leadership Posn(s) | Joined Unit",
                                     "Lee, Pat | (H) | (703) 555-0111 | Cubmaster"));
}

TEST_F(AdultReports, HaveNeedDatesTheLatestCompletionAndFindsWhoNeedsRetraining)
{
    UserList.trainingValidity[UserList.FindTraining("Y01")] = 2;
    ASSERT_TRUE(UserList.Write());
    // Two entries, both expired: the report shows the later one, 01/01/20, with the # of an
    // expired course.
    Train(pat, {{"Y01", "20100101"}, {"Y01", "20200101"}});
    // One year back is within the validity of 2, so Kim's course is current whenever the test
    // runs. A fixed date would expire some day.
    const QString recent = CDate8::Today().SubtractTime(1, 0).GetDate();
    AddAdult("Park", "Kim", [&](ADULT_DATA& adult) { adult.AddTraining("Y01", recent); });
    AddAdult("Diaz", "Ann");
    OpenReport("Adult Members", "Have/Need Awards/Training...").Press("Training course");
    EXPECT_TRUE(leader.Ticked("Credited after"));
    // Retraining and contacting make sense only for those who need a course, so both options are
    // disabled while the report lists those who have it.
    EXPECT_FALSE(leader.Enabled("Include adults who need retraining"));
    EXPECT_FALSE(leader.Enabled("Contact leaders needing training"));
    const QString course = UserList.TrainingText(UserList.FindTraining("Y01"), CourseText::NameAndCode);
    leader.Choose("Awards and courses", course);
    EXPECT_THAT(Print(), AllOf(Contains("Lee, Pat | (H) | (703) 555-0111 | Cubmaster | 01/01/20#"),
                               Contains("Park, Kim | " + DisplayDate(recent)), Not(Contains(HasText("Diaz")))));
    EXPECT_EQ(Report.countText, "( # Training Course Expired )");

    // "Credited on" has no date filled in, so OK is refused and the dialog stays open for the next
    // steps.
    leader.Press("Credited on").Press("OK").Answer("Date required");
    leader.Press("Training course", 1).Choose("Awards and courses", course).Tick("Include adults who need retraining");
    // The date is offered by the dialog itself and equals the expiry date worked out from the
    // course's validity.
    EXPECT_EQ(leader.Value("Training earlier than:"), DisplayDate(UserList.TrainingExpiryDate("Y01")));
    // Ann never took the course and Pat's has expired; Kim's is current, so she is left out. Only
    // Pat has a date under Completed.
    EXPECT_THAT(Print(), ElementsAre(_, "Adults Needing Training Course", HasText("(includes training before"),
                                     "Name | Phone Number | Leadership Posn(s) | Joined Unit | Completed", "Diaz, Ann",
                                     "Lee, Pat | (H) | (703) 555-0111 | Cubmaster | 01/01/20"));
}

TEST_F(AdultReports, HaveNeedHandsTheAdultsListedAsNeedingToEmailAndLabels)
{
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.AddTraining("C40", "20240101");
        adult.email[0] = "kim@example.org";
    });
    const int ann = AddAdult("Diaz", "Ann", [](ADULT_DATA& adult) {
        adult.email[0] = "ann@example.org";
        adult.homeAddress = {"5 Pine Ct", "", "Reston", "VA", "20191"};
    });
    AddAdult("Moss", "Cy", [](ADULT_DATA& adult) {
        adult.leader = 0; // needs the course too, but is no leader
        adult.email[0] = "cy@example.org";
    });
    const QString course = UserList.TrainingText(UserList.FindTraining("C40"), CourseText::NameAndCode);
    OpenReport("Adult Members", "Have/Need Awards/Training...").Press("Training course", 1);
    leader.Choose("Awards and courses", course);
    // Email and labels can be chosen only after the contact option is ticked, which then picks
    // Email by itself.
    EXPECT_FALSE(leader.Enabled("Email"));
    leader.Tick("Contact leaders needing training");
    EXPECT_TRUE(leader.Ticked("Email") && leader.Enabled("Mailing Labels"));

    // The report comes first; closing its window leads on to the email dialog.
    leader.Press("OK").Expect("(Page 1 of").Press("Close");
    leader.Expect("Send Email");
    // The recipients are fixed to the adults just listed. The field is disabled, so the leader
    // cannot widen the selection by accident.
    EXPECT_EQ(leader.Value("Recipients from:"), "   Adults w/ Filter");
    EXPECT_FALSE(leader.Enabled("Recipients from:"));
    EXPECT_EQ(leader.Value("Subject:"), "BSA Training - " + course);
    const QStringList needing{AdultIndex.FormatName(ann) + "\tann@example.org"};
    EXPECT_EQ(leader.Entries("Available"), needing) << "Pat has no address, Kim is trained, Cy is no leader";
    leader.Press("To >>");
    EXPECT_EQ(leader.Entries("To:"), needing);
    leader.Press("Cancel").Expect("Adult Leaders Having/Needing Awards/Training");
    // The adults to contact are passed on through the global AdultFilter. It has to be restored
    // afterwards, or the next report would cover only them.
    EXPECT_TRUE(AdultFilter.groups.isEmpty()) << "the leader's own selection is back";

    leader.Press("Mailing Labels").Press("OK").Expect("(Page 1 of").Press("Close");
    leader.Expect("Adult Mailing Labels/Envelopes");
    EXPECT_EQ(leader.Value("Include"), "Filtered Selection");
    EXPECT_FALSE(leader.Enabled("Include"));
    // Labels ask for the position of the first free label on the sheet before they print.
    leader.Press("OK").Fill("Starting Position:", "1");
    const QString labels = Print().join("\n");
    // Pat was missing from the email list for want of an email address, but he does get a label,
    // so the two ways of contact choose their people separately.
    EXPECT_TRUE(labels.contains("Ann Diaz") && labels.contains("Pat Lee")) << labels.toStdString();
    EXPECT_FALSE(labels.contains("Kim") || labels.contains("Cy")) << labels.toStdString();
    leader.Press("Cancel").Expect("Adult Leaders Having/Needing Awards/Training");
    EXPECT_TRUE(AdultFilter.groups.isEmpty());

    // Awards offer no contact step, so the option must be cleared as well as disabled; left
    // ticked, it would still act after the report.
    leader.Press("Special award", 1);
    EXPECT_FALSE(leader.Ticked("Contact leaders needing training") ||
                 leader.Enabled("Contact leaders needing training"));
}

} // namespace

namespace {

TEST_F(AdultReports, PhoneListPutsPhonesAddressAndPositionsSideBySide)
{
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.spouse = "Lou";
        adult.phones[0] = {PhoneType::None, "703", "555-0133"};
        adult.phones[1] = {PhoneType::Cellular, "703", "555-0134"};
        adult.homeAddress = {"1 Elm St", "Apt 2", "Reston", "VA", "20190"};
        adult.email = {"kim@example.org", "lou@example.org"};
        adult.positions.title = {"Treasurer", "Secretary"};
    });
    OpenReport("Adult Members", "Leader Phone List...");
    // Phones, address and positions are three columns filled from the top, each at its own pace.
    // Kim has two phones, three address lines and two positions, so her third row holds only the
    // town.
    EXPECT_THAT(Print(), ElementsAre(Ends("   ( 2 Adults )"), "Pack 123 Adult Phone List", "Lee, Pat",
                                     "(H) | (703) 555-0111 | Cubmaster", "Park, Kim   (Lou)",
                                     "(703) 555-0133 | 1 Elm St | Treasurer",
                                     "(C) | (703) 555-0134 | Apt 2 | Secretary", "Reston VA 20190"));
    leader.Tick("Include e-mail addresses");
    EXPECT_THAT(Print(), AllOf(Contains("kim@example.org"), Contains("lou@example.org")));
    for (const PageLine& line : Report.pages[0].lines) {
        // Here the number stands at index 2, after the name column and the cell for its type; in
        // the roster it is at index 3.
        if (line.cells.size() > 2 && line.cells[2].text == "(703) 555-0133") {
            EXPECT_EQ(line.cells[3].text, "1 Elm St") << "a number without a type keeps its column";
        }
    }
}

TEST_F(AdultReports, RemarksPrintOnlyTheFieldsThatHaveNames)
{
    // Labels count from 0, so text[1] names the second field. The first stays without a name, and
    // its content "hidden" must neither be offered nor printed.
    UnitInfo.adultLabels.text[1] = "Shirt Size";
    ASSERT_TRUE(UnitInfo.Write());
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) {
        adult.otherFields.text = {"hidden", "XL"};
        adult.remarks = "Can drive the trailer.";
    });
    OpenReport("Adult Members", "User Defined Fields/Remarks...");
    EXPECT_FALSE(leader.Enabled("Text Field #1"));
    leader.Tick("Shirt Size").Tick("Remarks").Fill("Report Title:", "Sizes");
    // The count takes in Pat too, though he has nothing in either field.
    EXPECT_THAT(Print(),
                AllOf(Contains("Sizes"), Contains("Shirt Size: | XL"), Contains("Remarks: | Can drive the trailer."),
                      Not(Contains(HasText("hidden"))), Contains(Ends("( 2 Adults )"))));
}

TEST_F(AdultReports, TrainingListGivesEachAdultHisCourses)
{
    // ZZ9 is unknown to the course list and is still printed with its date. Two courses share one
    // line, each as a date and a name.
    Train(pat, {{"C40", "20250301"}, {"ZZ9", "20200101"}});
    AddAdult("Park", "Kim");
    OpenReport("Adult Members", "Training List...");
    const QString cubmaster = UserList.TrainingName("C40", CourseText::NameAndCode);
    EXPECT_THAT(Print(),
                ElementsAre(_, "Pack 123 Adult Leader Training List", "Lee, Pat | (H) | (703) 555-0111",
                            "03/01/25 | " + cubmaster + " | 01/01/20 | Unknown/Discontinued   (ZZ9)", "Park, Kim"));
    // Pat has courses and stays; Kim has none and goes.
    leader.Tick("Include adults with no training", false);
    EXPECT_THAT(Print(), Not(Contains("Park, Kim")));
}

} // namespace

namespace {

TEST_F(AdultReports, TrainingMatrixMarksACourseFromTheLatestEntry)
{
    UserList.trainingValidity[UserList.FindTraining("Y01")] = 2;
    ASSERT_TRUE(UserList.Write());
    // Pat's Y01 was taken in 2010 and again today, and must show as a plain X; Kim has only the
    // old entry and gets the #. Her empty cell for C40 leaves no text, so her row ends after one
    // mark.
    Train(pat, {{"Y01", "20100101"}, {"Y01", CDate8::Today().GetDate()}, {"C40", "20250301"}});
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) { adult.AddTraining("Y01", "20100101"); });
    OpenReport("Adult Members", "Training Matrix");
    leader.Press("OK").Answer("No Training Course selected.");
    const QString youth = UserList.TrainingText(UserList.FindTraining("Y01"), CourseText::NameAndCode);
    const QString cubmaster = UserList.TrainingText(UserList.FindTraining("C40"), CourseText::NameAndCode);
    leader.Choose("Select course(s)", youth).Choose("Select course(s)", cubmaster);
    leader.Tick("Include home phone");
    const QStringList lines = Print();
    EXPECT_THAT(lines, AllOf(Contains("Lee, Pat | X | X"), Contains("(H) (703) 555-0111"), Contains("Park, Kim | #")));
    EXPECT_EQ(Report.countText, "( # Training Course Expired )");
    EXPECT_EQ(Report.kind, PageKind::Portrait);
    // The selection is kept in the preferences as one flag for each course, set to 1 when chosen.
    EXPECT_EQ(std::ranges::count(Preferences.reports.trainingMatrix.selected, 1), 2);

    const QStringList all = leader.Entries("Select course(s)");
    // The test needs 61 different courses, one more than the report accepts.
    ASSERT_GT(all.size(), 61);
    // Choosing an entry a second time takes it out of the selection. Both courses are cleared
    // first, so that the loop sets exactly the first 61; a course still chosen would be switched
    // off by it.
    leader.Choose("Select course(s)", youth).Choose("Select course(s)", cubmaster);
    for (const QString& course : all.mid(0, 61))
        leader.Choose("Select course(s)", course);
    leader.Press("OK").Answer("You may select a maximum of 60 training courses.");
    // Takes the first course out again, leaving 60, the largest number allowed. So many columns
    // turn the page to landscape, while two fitted on a portrait page.
    leader.Choose("Select course(s)", all[0]);
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape);
}

} // namespace

namespace {

TEST_F(AdultReports, WorksheetDesignsAreSavedLoadedAndDeleted)
{
    OpenReport("Adult Members", "General Purpose Worksheet...");
    leader.Fill("Report Title:", "Sign-up").Choose("Column #1:", "Home Phone").Choose("Column #2:", "Lead Pos");
    // Column 3 has a header but no field, which gives an empty column to write in. Column 4 takes
    // the rest of the line, so the columns after it are disabled.
    leader.Fill("Header #3:", "Paid").Choose("Column #4:", "(Use rest of line)");
    EXPECT_FALSE(leader.Enabled("Column #5:") || leader.Enabled("5 columns"));
    // The slash becomes a space and the extension is replaced, so "a/b.x" is stored as "a b.gpa".
    leader.Press("Save...").Fill("Enter Report Name", "a/b.x").Press("OK");
    // The design file has a fixed size whatever it holds; another size would mean that its format
    // has changed.
    EXPECT_EQ(FileContent("home/User Defined/a b.gpa").size(), 588);
    EXPECT_EQ(leader.Value("Select Worksheet:"), "a b");

    EXPECT_THAT(Print(), ElementsAre(Ends("( 1 Adult )"), "Sign-up", "Home Phone | Lead Pos | Paid | _________",
                                     "Lee, Pat | (703) 555-0111 | Cubmaster | _________", "(H) | (703) 555-0111"));
    // This local name hides the fixture's pat, which is an index; here it is the position of his
    // line.
    const auto pat = std::ranges::find_if(Report.pages[0].lines, [](const PageLine& line) {
        return !line.cells.empty() && line.cells[0].text == "Lee, Pat";
    });
    ASSERT_NE(pat, Report.pages[0].lines.end());
    const Cells& line = pat->cells;
    // Name, phone, position, the empty "Paid" cell and the ruled rest. The printed line shows only
    // four, as the empty one is left out.
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[4].layout, BottomRule(12 * 7).Bold()) << "the rest of the line is drawn for writing on";

    leader.Choose("Select Worksheet:", " New Worksheet");
    // The new worksheet clears the form, which proves that the values checked below come from the
    // file and not from what was typed before.
    EXPECT_EQ(leader.Value("Header #1:"), "");
    EXPECT_TRUE(leader.Enabled("Column #5:"));
    leader.Choose("Select Worksheet:", "a b");
    EXPECT_EQ(leader.Value("Report Title:"), "Sign-up");
    EXPECT_EQ(leader.Value("Column #2:"), "Lead Pos");
    EXPECT_EQ(leader.Value("Header #3:"), "Paid");
    EXPECT_FALSE(leader.Enabled("Column #5:"));

    // A folder already has the name the file would get, so the file cannot be created. The other
    // name, ".x", has nothing left once its extension is dropped.
    ASSERT_TRUE(QDir().mkpath(CustomFolder() + "/busy.gpa"));
    for (const char* name : {".x", "busy"}) {
        leader.Press("Save...").Fill("Enter Report Name", name).Press("OK");
        leader.Answer("Unable to create file. File name may be invalid.");
    }
    // A failed save must leave the design in the form, or the leader's work would be lost.
    EXPECT_EQ(leader.Value("Header #3:"), "Paid");
    leader.Choose("Select Worksheet:", "a b").Press("Delete").Answer("Delete a b?", "Yes");
    EXPECT_FALSE(QFile::exists(CustomFolder() + "/a b.gpa"));
    // After the deletion the selection falls back to the new worksheet, and for that one Delete
    // has nothing to remove.
    EXPECT_EQ(leader.Value("Select Worksheet:"), " New Worksheet");
    leader.Press("Delete").Answer("No worksheet selected.");

    // 100 bytes are fewer than the 588 of a whole design. The dialog is closed and opened again so
    // that its list takes in the new file.
    PutFile("home/User Defined/short.gpa", QByteArray(100, 'x'));
    leader.Press("Cancel");
    OpenReport("Adult Members", "General Purpose Worksheet...").Choose("Select Worksheet:", "short");
    leader.Answer("Unable to read the worksheet short.");
}

} // namespace

namespace {

// Adults with every text as long as it can be, for looking at the pages: LANTERNOVA_SHOTS=/tmp/shots.
TEST_F(AdultReports, LongTextsStayInTheirColumns)
{
    for (int n = 0; n < 3; ++n) {
        AddAdult(Format("Wolfeschlegelste%03d", n), "Maximilian-Mark", [](ADULT_DATA& adult) {
            adult.spouse = "Wilhelmina-Mary";
            // Every phone slot is filled, each with an extension, so that the phone column is as
            // tall and wide as it can get.
            adult.phones.fill({PhoneType::Work, "703", "555-0199", "123456"});
            adult.email = {"maximilian.wolfeschlegelstein@mail.example.org",
                           "the.wolfeschlegelstein.family@example.org"};
            adult.homeAddress = {"12345 West Meadowbrook Parkwa", "Apartment 1234", "Mount Washington WW", "VA",
                                 "20190-1234"};
            adult.positions.index = {Position::CommitteeChair, Position::Cubmaster, Position::PackTrainer,
                                     Position::CommitteeMember};
            adult.positions.title = {"Committee Chair", "Cubmaster", "Pack Trainer", "Committee Member"};
            // C40 and WA01 are given but not Y01, so the report on who needs Y01 lists all three
            // adults.
            adult.AddTraining("C40", "20250301");
            adult.AddTraining("WA01", "20240301");
        });
    }
    const std::vector<std::pair<const char*, std::vector<const char*>>> reports{
        {"Leader Roster...", {"Include address", "Include all phone numbers"}},
        {"Leader Phone List...", {"Include e-mail addresses"}},
        {"Training Status Details...", {}},
        {"Training List...", {}},
        {"User Defined Fields/Remarks...", {}},
        {"Have/Need Awards/Training...", {}},
        {"Individual Personal Data...", {}},
    };
    for (const auto& [command, ticks] : reports) {
        OpenReport("Adult Members", command);
        for (const char* tick : ticks)
            leader.Tick(tick);
        // Two of the reports print nothing without a choice: this one needs a course, and the
        // personal data below needs its adults selected.
        if (QString(command).startsWith("Have"))
            leader.Press("Training course", 1).Fill("Other:", "Y01");
        if (QString(command).startsWith("Individual"))
            leader.Press("Select All");
        const QString all = Print().join('\n');
        // The last of the three adults must be there, so a report that breaks off early is
        // noticed.
        EXPECT_TRUE(all.contains("Wolfeschlegelste002")) << command;
        leader.Press("Cancel");
    }
    OpenReport("Adult Members", "General Purpose Worksheet...").Tick("Include cell phone");
    // The order fixes the columns, as item 0 goes into column 1. Ten filled columns also need the
    // landscape page checked below.
    const char* items[] = {"Home Phone", "Cell Phone", "BSA ID#", "SSN",      "DOB",
                           "Age",        "Boys' Life", "Form A",  "Lead Pos", "Pos Date"};
    for (int column = 0; column < 10; ++column)
        leader.Choose(Format("Column #%d:", column + 1), items[column]);
    EXPECT_TRUE(Print().join('\n').contains("Committee Chair"));
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    leader.Press("Cancel");
    OpenReport("Adult Members", "Training Matrix").Tick("Include home phone").Tick("Include email address");
    for (const char* code : {"C40", "WA01", "Y01"})
        leader.Choose("Select course(s)", UserList.TrainingText(UserList.FindTraining(code), CourseText::NameAndCode));
    EXPECT_TRUE(Print().join('\n').contains("Wolfeschlegelste002"));
}

} // namespace

namespace {

TEST_F(AdultReports, AnUnreadableAdultEndsTheRosterThere)
{
    const int last = AddAdult("Young", "Ed", [](ADULT_DATA& adult) {
        adult.positions.index[0] = Position::CommitteeChair;
        adult.positions.title[0] = "Committee Chair";
    });
    // The program starts while the file is still whole, so the damage is met only when the report
    // reads the record.
    Launch();
    // Keeps all records before Young's and ten bytes of his own: with last at 1, one whole record
    // and ten bytes. His index entry remains, so the roster still tries to read him.
    ASSERT_TRUE(QFile::resize(BuildPath("AdultData", {}, DataSet::Active), last * sizeof(ADULT_DATA) + 10));
    // The message names the file that could not be read, and the fatal error follows it. The lines
    // printed up to then are what is checked.
    OpenReport("Adult Members", "Leader Roster...").Press("OK").Answer("AdultData").AnswerFatalError();
    EXPECT_THAT(ReportLines(), Each(Not(HasText("Young")))) << "nobody is printed with another adult's data";
}

} // namespace
