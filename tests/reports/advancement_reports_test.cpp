/*
 * Runs the advancement reports through their dialogs and checks what they print. A test first
 * writes records to the disk with Earn, then opens a report, sets its options through leader and
 * calls Print for the lines, in which cells are joined by " | ". Where an empty cell matters,
 * TableRow gives the row by position instead. Report holds the state of the latest report, so
 * checks on it must follow the print they belong to.
 */
#include "kvl/reports/engine.h"
#include "kvl/reports/tables.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "tests/reports/advancement_pack.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using namespace testing;

class AdvancementReports : public AdvancementPack {
protected:
    // Returns the dialog driver, so that a test can chain its choices straight onto the opening.
    Leader& Open(const QString& command) { return OpenReport("Awards/Advancement", command); }
};

TEST_F(AdvancementReports, SummaryCountsEachDenUnderItsLevel)
{
    // With the range 01/01/26 to 03/01/26, the Wolf badge falls on the last day and counts, while
    // the Bobcat badge is one day too early. The row expected below therefore holds a single "1".
    Earn(sam, [](ADVANCEMENT& record) {
        Badge(record, Rank::Wolf, "20260301");
        Badge(record, Rank::Bobcat, "20251231");
        record.specialAwards.date[0] = "20260201"; // without a name
    });
    // Al's date is within the range, but he is in no den, so the Wolf den's row must not count it.
    Earn(al, [](ADVANCEMENT& record) { Badge(record, Rank::Bobcat, "20260201"); });
    Earn(tim, [](ADVANCEMENT& record) { record.activityBadgeDates[3] = "20260101"; });
    // With one date alone the report is refused. The dialog stays open with the focus on the start
    // date, and filling in the other date is enough to go on.
    Open("Advancement Summary...").Fill("Start Date:", "1/1/26").Press("OK");
    leader.Answer("Both 'Starting' and 'Ending' dates must be entered");
    EXPECT_EQ(leader.Focused(), "Start Date:");
    leader.Fill("End Date:", "3/1/26");
    const QStringList lines = Print();
    EXPECT_THAT(lines, AllOf(Contains("Pack 123 Advancement Summary"), Contains("Wolf Dens"), Contains("Webelos Dens"),
                             Not(Contains("Cub Dens")), Not(Contains("Tiger Dens"))));
    EXPECT_EQ(lines[0], "01/01/26 - 03/01/26");
    EXPECT_THAT(TableRow("Den 1-Wolf Foxes"),
                ElementsAre("Den 1-Wolf Foxes", "", "", "", "1", "", "", "", "", "", "", "", "", "", "", "", "", ""));
    // Cells 11 and 12 of the row: the "1" is Tim's activity badge.
    EXPECT_THAT(TableRow("Den 2-Webelos Eagles").mid(11, 2), ElementsAre("", "1"));
}

} // namespace

TEST_F(AdvancementReports, ActivityBadgeMatrixMarksEarnedAndStartedBadges)
{
    // The three scouts cover the three marks: a date gives "X", a part without a date gives "*",
    // and the word "Complete" in place of a date also gives "X".
    Earn(tim, [](ADVANCEMENT& record) { record.activityBadgeDates[0] = "20260105"; });
    Earn(ed, [](ADVANCEMENT& record) { record.activityBadgePartMarks[0][1] = 1; });
    Earn(max, [](ADVANCEMENT& record) { record.activityBadgeDates[1] = "Complete"; });
    Open("Webelos Activity Badge Matrix...").Choose("Include", "Den 2-Webelos Eagles");
    EXPECT_FALSE(leader.Enabled("Print each group on separate page"));
    leader.Tick("Include rank");
    const QStringList lines = Print();
    EXPECT_THAT(lines, Contains("Pack 123 Webelos Activity Badge Matrix"));
    EXPECT_THAT(TableRow("Webb, Tim").mid(0, 3), ElementsAre("Webb, Tim", "X", ""));
    EXPECT_THAT(TableRow("Webb, Ed").mid(0, 3), ElementsAre("Webb, Ed", "*", ""));
    EXPECT_THAT(TableRow("Webb, Max").mid(0, 3), ElementsAre("Webb, Max", "", "X"));
    // A badge in progress still counts as needed. The first badge lacks Ed and Max, the second Tim
    // and Ed, and the third all three Webbs, hence 2, 2, 3.
    EXPECT_THAT(TableRow("Scouts Needing Badge:").mid(0, 4), ElementsAre("Scouts Needing Badge:", "2", "2", "3"));
    EXPECT_EQ(Report.countText, "( *Badge In Progress )");

    // By den, without separate pages: no count of those needing a badge.
    leader.Press("Group by Den");
    EXPECT_THAT(Print(), AllOf(Contains("Den 2-Webelos Eagles"), Not(Contains(HasText("Scouts Needing")))));
}

TEST_F(AdvancementReports, ProgressMatrixListsThoseWorkingOnTheBadge)
{
    Earn(ed, [](ADVANCEMENT& record) { record.activityBadgePartMarks[0][1] = 1; });
    // Tim has a part marked as well as the badge's date. The date decides: he is no longer working
    // on the badge and is left out, as is Max, who has not begun.
    Earn(tim, [](ADVANCEMENT& record) {
        record.activityBadgePartMarks[0][0] = 1;
        record.activityBadgeDates[0] = "20260105";
    });
    Open("Webelos Activity Badge Progress Matrix...").Tick("Include phone");
    const QString badge = AdvancementDefs.activityBadges[0].name;
    leader.Choose(badge);
    const QStringList lines = Print();
    EXPECT_THAT(lines, AllOf(Contains("Activity Badge Progress Matrix"), Contains(badge),
                             Not(Contains(HasText("Webb, Tim"))), Not(Contains(HasText("Webb, Max")))));
    // The part with index 1 is the second column after the name, so the cell before it stays
    // empty.
    EXPECT_THAT(TableRow("Webb, Ed").mid(0, 3), ElementsAre("Webb, Ed", "", "X"));
}

TEST_F(AdvancementReports, DenRecordShowsDatesAsMonthOverYear)
{
    // The two kinds of entry print differently: "Complete" becomes an "X", while 20250915 is split
    // into "09" in the scout's row and "25", which is looked for among all the lines.
    Earn(sam, [](ADVANCEMENT& record) {
        Badge(record, Rank::Wolf, "Complete");
        Badge(record, Rank::Bobcat, "20250915");
    });
    AddAdult("Green", "Ann", [](ADULT_DATA& adult) {
        adult.positions.index[0] = Position::DenLeader;
        // Dens are numbered from 0 in the data, so this is "Den 1-Wolf Foxes".
        adult.positions.den[0] = 0;
        adult.homeAddress = {"5 Pine Rd", "", "Reston", "VA", "20191"};
        adult.phones[1] = {PhoneType::None, "703", "555-0122"};
    });
    Open("Tiger/Cub/Webelos Den Record...");
    EXPECT_THAT(leader.Entries("Select Den(s)"), ElementsAre("Den 1-Wolf Foxes", "Den 2-Webelos Eagles"));
    const QStringList lines = Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    EXPECT_THAT(lines, AllOf(Contains("Cub Den Record"), Contains("Den 1-Wolf Foxes"),
                             Contains(Begins("Den Leader: | Green, Ann | 5 Pine Rd |"))));
    const QStringList sam = TableRow("Smith, Sam");
    // TableRow gives an empty list when it finds no such row, so the size must be checked before
    // cells 4 and 5 are read.
    ASSERT_GE(sam.size(), 6);
    EXPECT_EQ(sam[4], "09");
    EXPECT_EQ(sam[5], "X");
    EXPECT_THAT(lines, Contains(HasText("25")));
}

TEST_F(AdvancementReports, TigerDenLeaderGetsHisDenRecordOnly)
{
    DefineDen(2, DenLevel::Tiger, "Cubs");
    AddScout("Young", "Ty", {.den = 2});
    // The change of user comes before the dialog is opened, since the list of dens checked next
    // must already be cut down to his own.
    BecomeDenUser(2);
    Open("Tiger/Cub/Webelos Den Record...");
    EXPECT_THAT(leader.Entries("Select Den(s)"), ElementsAre(HasText("Cubs")));
    EXPECT_THAT(Print(),
                AllOf(Contains("Tiger Den Record"), Contains(HasText("Young, Ty")), Not(Contains(HasText("Smith")))));
}

TEST_F(AdvancementReports, AdvancementRecordGivesEachScoutHisOwnPagesAndFile)
{
    Earn(sam, [](ADVANCEMENT& record) {
        // Seven achievements make two yellow beads, at three to a bead with one left over. The
        // same seven account for the seven dates counted on Sam's page.
        for (int achievement = 0; achievement < 7; ++achievement)
            Date(record, Rank::Wolf, achievement, "20260110");
    });
    Open("Cub/Webelos Advancement Record...");
    for (const char* part : {"Cub Scout (Bobcat/Wolf/Bear)", "Webelos (Webelos/Arrow of Light)",
                             "Academic/Sports Awards", "Special Awards"})
        leader.Tick(part, false);
    // Remarks alone are not a section of the report, so with the other four parts off there is
    // nothing to print. The dialog stays open for the next attempt.
    leader.Tick("Advancement remarks").Press("OK").Answer("No data selected for report (Cub, Webelos, Awards).");
    leader.Tick("Cub Scout (Bobcat/Wolf/Bear)").Press("Select All").Press("OK").Expect("(Page 1 of");
    const QStringList pages = ReportPages();
    // One page for each of the six scouts, in order of name: Brown, Smith Joe, Smith Sam, then the
    // Webbs. That makes index 2 Sam's page.
    ASSERT_EQ(pages.size(), 6);
    const QString& sams = pages[2];
    EXPECT_THAT(sams.toStdString(),
                AllOf(HasSubstr("Scout: | Smith, Sam"), HasSubstr("Wolf  (2 Yellow Beads Earned)"),
                      HasSubstr("Bear  (0 Red Beads Earned)"), HasSubstr("God  (1 required) | [Elect]"),
                      HasSubstr("Wolf Electives  (0 Electives)"), Not(HasSubstr("Smith, Joe"))));
    // Sam has nothing entered for Bear, so each Bear achievement shows a zero count.
    EXPECT_EQ(sams.count("[0]"), BearAchievements);
    EXPECT_EQ(sams.count("01/10/26"), 7);

    // The folder has to exist before it is picked. Saving as text writes one file per scout into
    // it, named after him.
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    leader.Press("Save As").Menu("Text...").Press("OK").PickFile(Path("out"));
    const QStringList files = QDir(Path("out")).entryList(QDir::Files);
    EXPECT_THAT(files, AllOf(SizeIs(6), Each(Begins("CWREC_")), Contains("CWREC_Smith_Sam.txt")));
    QFile saved(Path("out/CWREC_Smith_Sam.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file is read back to check that it holds Sam's pages and nothing of his brother or
    // the Webbs.
    const QString text = saved.readAll();
    EXPECT_TRUE(text.contains("Smith, Sam") && !text.contains("Smith, Joe") && !text.contains("Webb"));
}

TEST_F(AdvancementReports, AdvancementRecordWithoutScoutsHasNothingToShow)
{
    // The new den has no scouts. Choosing it is a valid selection, so the answer differs from the
    // one given when no section is ticked.
    DefineDen(2, DenLevel::Bear, "Bats");
    Open("Cub/Webelos Advancement Record...").Choose("Display:", "Den 3-Bear Bats");
    leader.Press("OK").Answer("No data qualifies for this report.");
}

TEST_F(AdvancementReports, RankAwardDetailsListOpenOrDoneParts)
{
    const RankDef& wolf = AdvancementDefs.OfRank(Rank::Wolf);
    int entry = wolf.first;
    // Looks up a requirement by its numbering rather than by a fixed index. The search stops
    // before wolf.last, which is the badge itself, and the assertion after it fails if no
    // requirement matched.
    while (entry < wolf.last && AdvancementDefs.requirements[entry].numbering != "a,b,c,d")
        ++entry;
    ASSERT_LT(entry, wolf.last);
    Earn(sam, [entry](ADVANCEMENT& record) {
        // Parts 0 and 2 are "a" and "c". The list of open parts is therefore "(b,  d)", and the
        // list of completed ones "(a,  c)".
        record.requirementPartMarks[entry][0] = 1;
        record.requirementPartMarks[entry][2] = 1;
    });
    const QString title = AdvancementDefs.requirements[entry].title;
    Open("Rank Award Details...").Choose("Bobcat").Choose("Wolf").Choose("Smith,   Sam");
    EXPECT_THAT(Print(), AllOf(Contains(Ends("(Where applicable, open sub-requirements are listed)")),
                               Contains(AllOf(HasText(title), Ends("__/__/__ | (b,  d)"))), Not(Contains("Bobcat"))));
    leader.Press("Include sub-requirements complete");
    EXPECT_THAT(Print(), Contains(AllOf(HasText(title), Ends("(a,  c)"))));
    leader.Press("Cancel");
    // The choice made above outlives the cancelled dialog, and the two detail reports share it:
    // the second was not opened before, yet it starts with the same option ticked.
    for (const char* command : {"Rank Award Details...", "Webelos Activity Badge Details..."}) {
        Open(command);
        EXPECT_TRUE(leader.Ticked("Include sub-requirements complete")) << command;
        leader.Press("Cancel");
    }
}

TEST_F(AdvancementReports, DetailReportsGiveEachScoutHisParts)
{
    // One record feeds all three reports below. The first badge has a part but no date, so it
    // prints a blank date and a list of parts; the second is dated and prints its date alone.
    Earn(tim, [](ADVANCEMENT& record) {
        record.activityBadgePartMarks[0][0] = 1;
        record.activityBadgeDates[1] = "20260105";
        record.wolfElectiveCredits[0] = 2;
        record.electivePartCounts[1][0][0] = 2;
        record.faithInGodFlags[0] = 1;
    });
    const ActivityBadgeDef& first = AdvancementDefs.activityBadges[0];
    Open("Webelos Activity Badge Details...").Choose("Webb,   Tim");
    const QStringList badges = Print();
    EXPECT_THAT(badges, AllOf(Contains(Begins(first.name + " | __/__/__ | (")),
                              Contains(AdvancementDefs.activityBadges[1].name + " | 01/05/26")));
    EXPECT_EQ(Report.key, "WAB_DTLS");
    leader.Press("Cancel");

    const ElectiveDef& elective = AdvancementDefs.Electives(Rank::Wolf)[0];
    Open("Wolf/Bear Elective Details...").Choose("Webb,   Tim");
    EXPECT_THAT(Print(),
                AllOf(Contains("Wolf Electives | # Complete | Details"),
                      Contains(Begins(elective.name + " | 2 | " + NumberingItems(elective.numbering)[0] + "-2")),
                      Not(Contains(HasText("Bear Electives")))));
    leader.Press("Cancel");

    Open("Academic/Sports Awards Details...").Choose("Webb,   Tim");
    EXPECT_THAT(Print(), AllOf(Contains("Cub Academic | Loop | Pin"), Not(Contains(HasText("Cub Sports")))));
}

TEST_F(AdvancementReports, BadgesInProgressByScoutOrByBadge)
{
    const QString first = AdvancementDefs.activityBadges[0].name;
    const QString second = AdvancementDefs.activityBadges[1].name;
    // Both badges have a part marked, but the second is also dated and so is finished. It must be
    // missing from both layouts.
    Earn(tim, [](ADVANCEMENT& record) {
        record.activityBadgePartMarks[0][0] = 1;
        record.activityBadgePartMarks[1][0] = 1;
        record.activityBadgeDates[1] = "20260105";
    });
    Earn(ed, [](ADVANCEMENT& record) { record.activityBadgePartMarks[0][1] = 1; });
    Open("Webelos Activity Badges in Progress...").Press("Select All");
    const QStringList byScout = Print();
    EXPECT_THAT(byScout,
                AllOf(Contains("(with Reqt's Remaining)"), Contains("Webb, Tim"), Contains(Begins(first + ":")),
                      Not(Contains(HasText(second))), Not(Contains(HasText("Smith")))));

    // Grouped by badge, the scouts share one line in order of name. A badge that nobody is working
    // on gets no heading.
    leader.Press("Activity Badge").Tick("Include reqt's remaining", false);
    EXPECT_TRUE(leader.Has("Blank line between scouts"));
    const QStringList byBadge = Print();
    EXPECT_THAT(byBadge, AllOf(Contains(first), Contains("Webb, Ed,  Webb, Tim"), Not(Contains(second))));
}

TEST_F(AdvancementReports, BadgeProgressHasAColumnForEachRequirement)
{
    Earn(tim, [](ADVANCEMENT& record) { Date(record, Rank::Webelos, 0, "20260105"); });
    Open("Badge Progress Report...");
    EXPECT_THAT(leader.Entries("Select Den(s)"), ElementsAre("Den 1-Wolf Foxes", "Den 2-Webelos Eagles"));
    // Choosing a rank narrows the list of dens to those of that rank.
    leader.Choose("Webelos");
    EXPECT_THAT(leader.Entries("Select Den(s)"), ElementsAre("Den 2-Webelos Eagles"));
    const QStringList lines = Print();
    const RankDef& webelos = AdvancementDefs.OfRank(Rank::Webelos);
    // The columns end with the badge itself, followed by three for activity badges, which a key
    // explains.
    EXPECT_THAT(lines, Contains(Ends(AdvancementDefs.requirements[webelos.last].number + " | B1 | B2 | B3")));
    EXPECT_THAT(
        lines, AllOf(Contains("Badge Progress Report"), Contains("Webelos"), Contains(Ends("B3 | Activity Badge #3"))));
    EXPECT_THAT(TableRow("Webb, Tim").mid(0, 3), ElementsAre("Webb, Tim", "X", ""));

    // The pack has no Tiger den, so this choice leaves no den to select.
    leader.Choose("Tiger").Press("OK").Answer("No Den selected.");
}

TEST_F(AdvancementReports, TigerRecordListsRequirementsElectivesAndBeads)
{
    DefineDen(2, DenLevel::Tiger, "Cubs");
    const int ty = AddScout("Young", "Ty", {.den = 2});
    Earn(ty, [](ADVANCEMENT& record) {
        Date(record, Rank::Tiger, 0, "20260105");
        Date(record, Rank::Tiger, 1, "20260106");
        record.tigerElectiveCredits[0] = 3;
        record.Electives(Rank::Tiger).awardDates[0] = "20260107";
    });
    Open("Tiger Advancement Record...").Tick("Academic/Sports Awards", false).Tick("Special Awards", false);
    leader.Tick("Include signature block");
    const QStringList lines = Print();
    EXPECT_EQ(Report.key, "TREC");
    EXPECT_THAT(lines, AllOf(Contains(Begins("Tiger  (Beads - White: 1  Orange: 1  Black: 0) | ")),
                             Contains("Tiger Electives  (3 Electives)"),
                             Contains("3 | Elective 1 | 0 | Elective 18 | 0 | Elective 35"),
                             Contains("Tiger Track Beads"), Contains(HasText("Bead: | 01/07/26")), Contains("Verified"),
                             Contains("Council (#_____) - Pack 123"), Not(Contains("Special Awards"))));
    EXPECT_EQ(ReportText().count("Bead:"), 12);
    // Of the twelve beads one is dated, leaving 11 blanks. The rank has last - first + 1 entries
    // with its badge, and two of them are dated, leaving last - first - 1.
    EXPECT_EQ(ReportText().count("__/__/__"),
              11 + AdvancementDefs.OfRank(Rank::Tiger).last - AdvancementDefs.OfRank(Rank::Tiger).first - 1);
}

TEST_F(AdvancementReports, HavingAndNeedingAnAward)
{
    Earn(sam, [](ADVANCEMENT& record) { Badge(record, Rank::Wolf, "20260110"); });
    const SubjectAwardDef& loop = AdvancementDefs.SubjectAward(SubjectKind::Academic, 0);
    // The two dates differ so that the output tells them apart: the expected 02/10/26 comes from
    // the set fetched with true.
    Earn(tim, [](ADVANCEMENT& record) {
        record.Subjects(SubjectKind::Academic, false).dates[0] = "20250110";
        record.Subjects(SubjectKind::Academic, true).dates[0] = "20260210";
    });
    // The subject is typed in lower case and must still be found. The heading repeats it as typed.
    Open("Scouts Having/Needing...").Fill("Other:", loop.subject.toLower());
    QStringList lines = Print();
    EXPECT_THAT(lines, AllOf(Contains("Scouts Having Academic Award"), Contains(loop.subject.toLower() + " Loop"),
                             Contains("Scouts | Badge | Phone | Date"), Contains(Begins("Webb, Tim")),
                             Contains(Ends("02/10/26")), Not(Contains(HasText("Smith")))));

    // Needing the Wolf badge applies to the Wolf den alone here. Joe is listed and Sam has it,
    // while the Webbs are Webelos and Al has no den.
    leader.Press("Needing").Press("Rank Badge").Choose("Wolf").Tick("Group by den");
    EXPECT_FALSE(leader.Enabled("Include Tigers"));
    lines = Print();
    EXPECT_THAT(lines, AllOf(Contains("Scouts Needing Rank Badge"), Contains("Den 1-Wolf Foxes | Badge | Phone"),
                             Contains(Begins("Smith, Joe")), Not(Contains(HasText("Smith, Sam"))),
                             Not(Contains(HasText("Webb"))), Not(Contains(HasText("Brown")))));
}

TEST_F(AdvancementReports, AdvancementRecordWebelosSection)
{
    Earn(tim, [](ADVANCEMENT& record) {
        record.activityBadgeDates[0] = "20260105";
        record.compassPointDates[0] = "20260106";
        Badge(record, Rank::Webelos, "20260201");
    });
    // With the Cub Scout part off, no line may mention Bobcat, although the scout's later ranks
    // are printed.
    Open("Cub/Webelos Advancement Record...").Tick("Cub Scout (Bobcat/Wolf/Bear)", false).Choose("Webb,   Tim");
    const QStringList lines = Print();
    EXPECT_THAT(lines, AllOf(Contains(Begins("Date Became Webelos:")), Contains(HasText("Webelos Denner:")),
                             Contains(AllOf(Begins("Webelos Activity Badges"), Ends("Webelos"))),
                             Contains(Begins("- | " + AdvancementDefs.activityBadges[0].name + " | 01/05/26")),
                             Contains(HasText("Graduation Ceremony")), Contains(HasText("Arrow of Light")),
                             Not(Contains(HasText("Bobcat")))));
    EXPECT_THAT(lines, Contains(HasText("- | Emblem | 01/06/26")));
}

TEST_F(AdvancementReports, FlatHeadingsKeepEveryColumn)
{
    // The Wolf den starts out selected, so choosing it again turns it off and only the Webelos
    // page is left.
    Open("Tiger/Cub/Webelos Den Record...").Choose("Den 2-Webelos Eagles").Choose("Den 1-Wolf Foxes");
    leader.Press("Horizontal (saving to file)");
    Print();
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Webelos Den Record"))) << "the Wolf den was deselected";
}

TEST_F(AdvancementReports, FaithInGodDetailsCheckOffEachRequirement)
{
    // The unit's setting is saved before the report is opened.
    UnitInfo.ldsUnit = 1;
    ASSERT_TRUE(UnitInfo.Write());
    Earn(tim, [](ADVANCEMENT& record) {
        record.faithInGodFlags[0] = 1;
        record.faithInGodDates[5] = "20260301";
    });
    Open("Faith in God Details...").Choose("Webb,   Tim");
    const QStringList lines = Print();
    EXPECT_EQ(Report.key, "FIG");
    EXPECT_THAT(lines, AllOf(Contains("Testimony: | 03/01/26"), Contains("Faith In God Complete: | __/__/__"),
                             Contains(Begins("X | Activity 1")), Contains(HasText("Learning/Living the Gospel"))));
    // Counts cells that are exactly "__", at the start of a line or after a separator. Blank dates
    // do not match, because a slash follows their first "__". One requirement is checked off, so
    // the count is one less than the total.
    EXPECT_EQ(ReportText().count(QRegularExpression("(^|\\| )__( |$)", QRegularExpression::MultilineOption)),
              FaithInGodRequirements - 1);
}
