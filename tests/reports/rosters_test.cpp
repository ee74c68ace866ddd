/*
 * Prints the pack and den rosters and the scout labels through their dialogs, and calls the
 * helpers for household names, award cards and member headers directly. The sample pack has Joe
 * and Sam Smith in Den 1, Al Brown without a den and Pat Lee as Cubmaster; tests add to it before
 * they open a report. Dialog tests read the printed lines or Report, while the direct ones first
 * fill the shared records ScoutData, ParentData and AdultData that the helpers work from.
 */
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/reports/engine.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/rules/award_card_types.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "tests/reports/sample_pack.h"

#include <QFileDialog>
#include <QTextBrowser>

namespace {

using namespace testing;
using Rosters = SamplePack;

TEST_F(Rosters, PackRosterListsWhomItsDialogShowsAndRemembersItsOptions)
{
    // Kim is an adult but not a leader, so the count of adults shows whether the selection takes
    // in more than leaders.
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) { adult.leader = 0; });
    OpenReport("Scout/Unit General", "Pack Roster...");
    EXPECT_THAT(Print(),
                ElementsAre(Ends("( 3 Scouts )"), "Cubmaster - Pat Lee", "(H) (703) 555-0111", "Pack 123 Roster",
                            "Scouts | Den | Badge | Age | Grade | Phone", "Brown, Al | Unassigned",
                            "Smith, Joe | Den 1-Wolf Foxes | 8 | 2 | (H) | (703) 555-0100", Begins("Smith, Sam")));

    leader.Tick("Include adults");
    EXPECT_EQ(leader.Value("Adult selection").trimmed(), "All Adults");
    EXPECT_THAT(Print()[0], Ends("( 3 Scouts  2 Adults )"));
    // Printing keeps the options and Cancel drops them: double space, ticked after the last print,
    // is off again after the restart.
    leader.Tick("Double space").Press("Cancel");
    Restart();

    OpenReport("Scout/Unit General", "Pack Roster...");
    EXPECT_FALSE(leader.Ticked("Double space"));
    leader.Tick("Print each group on separate page");
    // Include adults is still on without a new tick, because the first roster was printed with it.
    // This time Pat alone is counted.
    EXPECT_THAT(Print()[0], Ends("( 3 Scouts  1 Adult )"));
    // The adults start a page of their own, under a repeat of the column headings.
    EXPECT_THAT(ReportPages(), ElementsAre(_, Ends("Phone\nLee, Pat | Cubmaster | (H) | (703) 555-0111")));
}

TEST_F(Rosters, SaveAsOffersTheDocumentsFolderAndThenTheFolderChosenLast)
{
    for (const char* folder : {"Documents", "Pack Papers"})
        ASSERT_TRUE(QDir().mkpath(Path(folder)));
    // The cast is unchecked, so this may be called only while the file dialog is in front.
    const auto offered = [&] { return static_cast<QFileDialog*>(leader.Front())->directory().absolutePath(); };
    OpenReport("Scout/Unit General", "Pack Roster...").Press("OK").Press("Save As").Menu("PDF...");
    EXPECT_EQ(offered(), Path("Documents"));
    // Saving here is what makes Pack Papers the folder offered the next time.
    leader.PickFile(Path("Pack Papers/roster.pdf")).Press("Save As").Menu("PDF...");
    EXPECT_EQ(offered(), Path("Pack Papers"));
    leader.Dismiss();
    EXPECT_TRUE(FileContent("Pack Papers/roster.pdf").startsWith("%PDF"));
}

TEST_F(Rosters, AnEmptyReportIsNotShownAndItsOptionsAreForgotten)
{
    DefineDen(1, DenLevel::Bear, "Owls");
    OpenReport("Scout/Unit General", "Pack Roster...")
        .Choose("Include scouts", "Den 2-Bear Owls")
        .Tick("Include email");
    // The message returns to the dialog. With nothing to print, OK has not stored the email
    // option.
    leader.Press("OK").Answer("No data qualifies for this report.").Expect("Pack Roster");
    EXPECT_FALSE(Preferences.reports.packRoster.includeEmail);
}

TEST_F(Rosters, AnUnreadableScoutIsNotPrintedAsTheOneBefore)
{
    // The number returned is the record's place in the file, which gives the cut below its
    // position.
    const int last = AddScout("Young", "Ed");
    Launch();
    // Keeps the records before Ed's whole and leaves 10 bytes of his: if last were 3, records 0 to
    // 2 would stay readable and record 3 would not. It comes after Launch, so that the program
    // starts with the full file.
    ASSERT_TRUE(QFile::resize(BuildPath("ScoutData", {}, DataSet::Active), last * sizeof(SCOUT_DATA) + 10));
    OpenReport("Scout/Unit General", "Pack Roster...").Press("OK").Answer("ScoutData").AnswerFatalError();
    // Young sorts after Smith, so a line for Ed would stand last. The report has to stop at Sam.
    EXPECT_THAT(ReportLines().last(), Begins("Smith, Sam"));
}

TEST_F(Rosters, DenRosterGroupsByDenWithLeaders)
{
    DefineDen(1, DenLevel::Tiger, "Cats");
    AddScout("Young", "Ed", {.den = 1});
    for (const char* name : {"Ann", "Bea"}) {
        AddAdult("Diaz", name, [](ADULT_DATA& adult) {
            // Positions and dens are parallel arrays: entry 0 of one says what the adult is, entry
            // 0 of the other for which den.
            adult.positions.index[0] = Position::DenLeader;
            adult.positions.den[0] = 0;
        });
    }
    OpenReport("Scout/Unit General", "Den Roster...");
    leader.Tick("Include number of scouts in each den").Tick("Include den leaders with den");
    // The first five lines are the report's heading. The label stands before the first den leader
    // only, and a den without leaders gets no such line.
    EXPECT_THAT(Print().mid(5), ElementsAre("Den 1-Wolf Foxes   (2 Scouts)", Begins("Smith, Joe"), Begins("Smith, Sam"),
                                            "Den Leader: | Diaz, Ann", "Diaz, Bea", "Den 2-Tiger Cats   (1 Scouts)",
                                            Begins("Young, Ed"), "Unassigned   (1 Scouts)", Begins("Brown, Al")));
    EXPECT_EQ(Report.kind, PageKind::Portrait);

    leader.Tick("Group dens by level").Tick("Print each den on separate page").Tick("Include address and parents");
    // Asking for addresses ticks the home phone along with them.
    EXPECT_TRUE(leader.Ticked("Home"));
    Preferences.hide.lastNameToInitial = 1;
    // The initial has to replace the last name of the parents too, hence the "John S" expected
    // below.
    EXPECT_FALSE(Print().join('\n').contains("Smith"));
    // By level the Tiger den comes before the Wolf den, although it is Den 2.
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Tiger Cats"), HasText("1 Elm St | John S")));
    EXPECT_EQ(Report.kind, PageKind::Landscape);
}

TEST_F(Rosters, ADenLeaderGetsOnlyHisOwnDen)
{
    BecomeDenUser(0);
    for (const char* command : {"Den Roster...", "Pack Roster..."}) {
        OpenReport("Scout/Unit General", command);
        // Joe has to be there as well, since an empty roster would also be free of Brown.
        EXPECT_THAT(Print(), AllOf(Contains(Begins("Smith, Joe")), Each(Not(HasText("Brown"))))) << command;
        leader.Press("Cancel");
    }
}

TEST_F(Rosters, DenRosterKeepsEveryLineOfAFullHouseholdInItsColumn)
{
    AddCrowd(24);
    // A phone without a type has no label, so the number should stand alone in its column.
    AddScout("Adams", "Bo", {.den = 0, .fill = [] { ParentData.homePhone = {PhoneType::None, "703", "555-0122"}; }});
    OpenReport("Scout/Unit General", "Den Roster...").Tick("Include address and parents");
    leader.Tick("Include alternate relative").Tick("Include all member phone numbers");
    const QString all = Print().join('\n');
    // The 24 full households have 8 addresses apiece, 192 in all, and 5 numbers with an extension,
    // 120 in all. A lower count means that a line was dropped.
    EXPECT_EQ(all.count("example.org"), 24 * 8);
    EXPECT_EQ(all.count("x123456"), 24 * 5);
    EXPECT_THAT(ReportPages(), Each(Not(Ends("Wombat")))) << "a den's title is stranded at the foot of a page";
    for (const PageLine& line : Report.pages[0].lines) {
        // Looks at the cell itself, because joined text does not tell which column the number is
        // in. Lines without cells are passed over before cell 0 is read.
        if (!line.cells.empty() && line.cells[0].text == "Adams, Bo") {
            EXPECT_EQ(line.cells[5].text, "(703) 555-0122");
        }
    }

    leader.Tick("Include email", false);
    EXPECT_FALSE(Print().join('\n').contains('@'));
    leader.Tick("Include address and parents", false);
    // The alternate relative and the home phone hang on the address option and go off with it.
    EXPECT_FALSE(leader.Ticked("Include alternate relative") || leader.Ticked("Home"));
}

TEST_F(Rosters, APhoneLabelWithoutANumberIsNotPrinted)
{
    AddScout("Adams", "Bo", {.den = 0, .fill = [] { ParentData.homePhone = {PhoneType::Home}; }});
    for (const char* command : {"Pack Roster...", "Den Roster..."}) {
        OpenReport("Scout/Unit General", command);
        // The label is looked for on Bo's line alone, as other scouts do have home numbers to
        // print.
        EXPECT_THAT(Print(), AllOf(Contains(Begins("Adams, Bo")), Each(Not(AllOf(HasText("Adams"), HasText("(H)"))))))
            << command;
        leader.Press("Cancel");
    }
}

TEST_F(Rosters, ScoutLabelsOnePerHousehold)
{
    // John is tied to Joe's household as its first parent, so the family label covers him and Pat
    // is the one adult with a separate label.
    AddAdult("Smith", "John",
             [&](ADULT_DATA& adult) { adult.householdLink = HouseholdLink(StoredScout(joe).household, Parent1); });
    OpenReport("Labels/Envelopes", "Scouts...")
        .Press("The 'Scouter' Family")
        .Tick("Print only one label per household");
    // Labels go three across, so position 5 is the middle of the second row. The Browns take 5,
    // the Smith/Jones family 6, and Pat at 7 begins the third row.
    leader.Tick("Include adults").Press("OK").Fill("Starting Position:", "5");
    EXPECT_THAT(Print(), ElementsAre("The Brown Family | The Smith/Jones Family", "9 Oak Ave | 1 Elm St",
                                     "Vienna VA 22180 | Reston VA 20190", "Pat Lee"));
    const Cells& secondRow = Report.pages[0].lines[6].cells;
    EXPECT_TRUE(secondRow[0].IsBlank() && !secondRow[1].IsBlank());

    leader.Tick("Include adults", false).Tick("Print only one label per household", false).Tick("Sort by den");
    leader.Press("Parents/Guardian of 'Joe Scouter'").Press("Envelopes");
    Print();
    // Without the household option both Smith brothers get an envelope, a page for each. Sorting
    // by den puts Al last.
    EXPECT_THAT(ReportPages(), ElementsAre(Begins("Parents/Guardian of\nJoe Smith\n1 Elm St"), HasText("Sam Smith"),
                                           HasText("Al Brown")));
}

TEST_F(Rosters, HouseholdNames)
{
    const struct {
        const char* first; // the parents' last names; null for one who is not entered
        const char* second;
        HouseholdNameStyle style;
        QStringList lines;
    } cases[] = {
        {"Smith", "smith", {.oneLine = true}, {"John & Mary Smith"}},
        {"Smith", "Jones", {.oneLine = true}, {"John Smith & Mary Jones"}},
        {"Smith", "smith", {.lastNames = true, .oneLine = true}, {"Smith"}},
        {nullptr, "Jones", {.oneLine = true}, {"Mary Jones"}},
        {nullptr, "Jones", {.lastNames = true, .oneLine = true}, {"Jones"}},
        {"Smith", "Smith", {}, {"John ", "Mary "}},
        {"Jones", "Jones", {.withEmail = true}, {"John Jones", "   john@example.org", "Mary Jones"}},
        {nullptr, "Jones", {.includeAbsent = true}, {" ", "Mary Jones"}},
    };
    // On separate lines a parent who shares the scout's last name is given by first name alone, so
    // "Smith" yields "John " where "Jones" yields "John Jones". Names that differ only in case
    // count as the same.
    ScoutData.name.last = "Smith";
    // The address is in the second slot with the first left empty, and still has to be printed
    // when emails are asked for.
    ParentData.parent1.email[1] = "john@example.org";
    for (const auto& [first, second, style, lines] : cases) {
        // A parent who is not entered has neither name. With includeAbsent his line is kept as a
        // single space.
        ParentData.parent1.name = {.last = first, .nickname = first ? "John" : ""};
        ParentData.parent2.name = {.last = second, .nickname = "Mary"};
        EXPECT_EQ(BuildHouseholdName(style), lines);
    }
}

TEST_F(Rosters, AwardCardTypesHaveTheirNamesAndPictures)
{
    using enum AwardCardType;
    const std::tuple<AwardCardType, const char*, const char*> cases[] = {
        {Bobcat, "Bobcat", "card_bobcat.bmp"},        {ArrowOfLight, "Arrow Of Light", "card_arrow.bmp"},
        {TigerBead, "tiger bead", "card_t_bead.bmp"}, {ActivityBadge, "activity badge", "card_wab.bmp"},
        {Sports, "sports", "card_sport.bmp"},         {Service, "service", "card_service.bmp"},
    };
    for (const auto& [type, name, picture] : cases) {
        // The type's number is its place among the names, so the two have to stay in the same
        // order. value() gives an empty name past the end, which fails the comparison.
        EXPECT_EQ(GetAwardCardTypeNames().value(int(type)), name);
        EXPECT_EQ(GetAwardCardImagePath(type), Path("home/") + picture);
    }
}

TEST_F(Rosters, MemberHeadersMaskWhatIsHidden)
{
    AdultData.positions.title[3] = "Treasurer";
    // Write stores the whole record, so AdultData has to hold Pat's data at this point, not just
    // the new title.
    ASSERT_TRUE(AdultData.Write(pat));
    Preferences.hide.birthDate = 1;
    // The headers print into a report that has been started, and && keeps that order and stops at
    // the first failure.
    ASSERT_TRUE(StartReport() && PrintScoutHeader(joe, true, 1) && PrintAdultHeader(pat, 0) && EndReport());
    // Joe's birth date is masked, but Pat has none and gets a bare label: a mask there would
    // suggest a date that does not exist.
    EXPECT_THAT(
        ReportLines().mid(1),
        ElementsAre("Scout: | Smith, Joe | Age: | 8 | Grade: | 2",
                    "Den: | Den 1-Wolf Foxes | Date of Birth: | ********",
                    "Home Phone: | (703) 555-0100 | Tiger Badge:", "Name: | Lee, Pat | Home Phone: | (703) 555-0111",
                    "Leadership Pos: | Cubmaster | Pos Date: | Date of Birth:", "Date Joined Unit:", "Treasurer"));
}

} // namespace

namespace {

// "Include email" prints the scout's own addresses, not his parents', and the roster's help says whose they are.
TEST_F(Rosters, PackRosterEmailIsTheScoutsOwnAndItsHelpSaysSo)
{
    // Scout and parent both have an address, so a roster that took the wrong one would show it.
    AddScout("Young", "Ty", {.fill = [] {
                 ScoutData.email[0] = "ty@example.org";
                 ParentData.parent1.email[0] = "dad@example.org";
             }});
    OpenReport("Scout/Unit General", "Pack Roster...").Tick("Include email");
    const QString printed = Print().join('\n');
    EXPECT_THAT(printed.toStdString(), HasSubstr("ty@example.org"));
    EXPECT_THAT(printed.toStdString(), Not(HasSubstr("dad@example.org")));
    leader.Press("Help");
    ASSERT_TRUE(HelpWindow());
    // The help text wraps, and simplified() turns its line breaks into single spaces so that the
    // sentence can be found whole.
    EXPECT_THAT(HelpWindow()->findChild<QTextBrowser*>()->toPlainText().simplified().toStdString(),
                HasSubstr("the scout's own e-mail addresses, as his Personal #1 page holds them, not his parents'"));
}

} // namespace
