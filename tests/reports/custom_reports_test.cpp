#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/tables.h"
#include "lanternova/data/records/custom_layouts.h"
#include "lanternova/data/records/preferences.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;
using CustomReports = SamplePack;

QStringList TableHeadings()
{
    QStringList headings;
    for (const TableColumn& column : Table.columns)
        headings << column.heading;
    return headings;
}

TEST_F(CustomReports, TheMatrixPrintsItsHeadingsAndEmptyColumnsAndKeepsThemUnderAName)
{
    OpenReport("Scout/Unit General", "General Purpose Matrix...");
    leader.Fill("Header:", "Swim").Press("Add").Fill("Header:", "Hike").Key(Qt::Key_Return);
    EXPECT_EQ(leader.Title(), "General Purpose Matrix") << "Enter adds the heading and prints nothing";
    leader.Fill("Header:", "Knots").Press("Add");
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList({"Swim", "Hike", "Knots"}));
    EXPECT_EQ(leader.Value("Number of Columns:"), "3");

    leader.Fill("Number of Columns:", "6");
    const QStringList lines = Print();
    EXPECT_EQ(lines.value(1), "Pack 123 General Purpose Matrix");
    EXPECT_EQ(TableHeadings(), QStringList({"Swim", "Hike", "Knots", "", "", ""}));
    EXPECT_EQ(Report.kind, PageKind::Portrait);
    EXPECT_THAT(ReportPages(), ElementsAre(AllOf(HasText("Scouts"), HasText("Brown, Al"), HasText("Smith, Sam")),
                                           AllOf(HasText("Adults"), HasText("Lee, Pat"), Not(HasText("Smith")))));

    leader.Fill("Number of Columns:", "0").Press("OK").Answer("Number of Columns must be between 1 and 65");
    leader.Fill("Number of Columns:", "6").Press("Save...").Fill("Enter Report Name", "???").Press("OK");
    leader.Answer("Unable to create file. File name may be invalid.");
    leader.Press("Save...").Fill("Enter Report Name", "Pinewood.2026").Press("OK");
    EXPECT_EQ(FileContent("home/User Defined/Pinewood.gpm").size(), 1116);
    EXPECT_EQ(leader.Value("Select Matrix:"), "Pinewood");
    leader.Press("Cancel");

    OpenReport("Scout/Unit General", "General Purpose Matrix...");
    EXPECT_THAT(leader.Entries("Select Matrix:"), ElementsAre(" New Matrix", "Pinewood"));
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList());
    leader.Choose("Select Matrix:", "Pinewood");
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList({"Swim", "Hike", "Knots"}));
    EXPECT_EQ(leader.Value("Number of Columns:"), "6");
    leader.Press("Delete").Answer("Delete Pinewood?", "Yes");
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList());
    EXPECT_THAT(leader.Entries("Select Matrix:"), ElementsAre(" New Matrix"));
    leader.Press("Delete").Answer("No matrix selected.");
}

TEST_F(CustomReports, TheMatrixNeverTakesMoreThanSixtyFiveHeadingsAndTurnsWhenWide)
{
    OpenReport("Scout/Unit General", "General Purpose Matrix...");
    for (int column = 1; column <= 41; ++column)
        leader.Fill("Header:", QString::number(column)).Key(Qt::Key_Return);
    leader.Tick("Include adults", false).Press("Group by Den");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Den 1-Wolf Foxes"), HasText("Unassigned")));
    for (int column = 42; column <= 65; ++column)
        leader.Fill("Header:", QString::number(column)).Key(Qt::Key_Return);
    EXPECT_FALSE(leader.Enabled("Add"));
    leader.Fill("Number of Columns:", "30").Fill("Header:", "66").Tick("Always use Portrait mode");
    Print(); // Enter with 65 headings prints
    EXPECT_EQ(leader.Entries("Column Headers:").size(), 65);
    EXPECT_EQ(Table.columns.size(), 30u);
    EXPECT_EQ(Report.kind, PageKind::Portrait);
}

TEST_F(CustomReports, AMatrixFileThatCannotBeReadLeavesANewMatrix)
{
    PutFile("home/User Defined/Short.gpm", QByteArray(1000, 'x'));
    OpenReport("Scout/Unit General", "General Purpose Matrix...");
    leader.Fill("Header:", "Swim").Press("Add").Choose("Select Matrix:", "Short").Answer("Short.gpm cannot be read.");
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList());
    EXPECT_EQ(leader.Value("Number of Columns:"), "0");
}

} // namespace

namespace {

const Cells* LineOf(const QString& name)
{
    for (const REPORT_PAGE& page : Report.pages) {
        for (const PageLine& line : page.lines) {
            if (!line.cells.empty() && line.cells[0].text == name)
                return &line.cells;
        }
    }
    return nullptr;
}

TEST_F(CustomReports, AWorksheetLineRunsToTheEndOfTheRowAndComesBackFromItsFile)
{
    OpenReport("Scout/Unit General", "General Purpose Worksheet...");
    leader.Enter("#1:", "Paid").Choose("Database Item #2", "Grade").Choose("Database Item #3", "(Use rest of line)");
    EXPECT_EQ(leader.Value("#2:"), "Grade");
    leader.Fill("#3:", "Notes");
    for (int column = 4; column <= 10; ++column) {
        EXPECT_FALSE(leader.Enabled(Format("#%d:", column)));
        EXPECT_FALSE(leader.Enabled(Format("Database Item #%d", column)));
    }
    EXPECT_FALSE(leader.Enabled("5 columns") || leader.Enabled("10 columns"));
    const QStringList lines = Print();
    EXPECT_THAT(lines[0], Ends("( 3 Scouts )"));
    EXPECT_THAT(lines, Contains("Scouts | Paid | Grade | Notes"));
    EXPECT_THAT(lines, Contains("Smith, Joe | _________ | 2"));
    ASSERT_TRUE(LineOf("Smith, Joe"));
    EXPECT_EQ(LineOf("Smith, Joe")->back().layout, BottomRule(96));
    EXPECT_EQ(Report.kind, PageKind::Landscape);

    leader.Press("Save...").Fill("Enter Report Name", "Camp.2009").Press("OK");
    EXPECT_EQ(FileContent("home/User Defined/Camp.gps").size(), 588);
    leader.Press("Cancel");
    OpenReport("Scout/Unit General", "General Purpose Worksheet...").Choose("Select Worksheet:", "Camp");
    EXPECT_EQ(leader.Value("#3:"), "Notes");
    EXPECT_FALSE(leader.Enabled("#4:"));
    EXPECT_EQ(Print(), lines);
    leader.Choose("Select Worksheet:", " New Worksheet");
    EXPECT_TRUE(leader.Enabled("#4:") && leader.Enabled("5 columns"));
    EXPECT_TRUE(leader.Ticked("5 columns"));
    leader.Press("Delete").Answer("No worksheet selected.");
}

TEST_F(CustomReports, TheWorksheetSortsByBirthdayAndBlanksScoutItemsForAdults)
{
    AddScout("Young", "Ed", {.fill = [] { ScoutData.birthDate = ""; }});
    OpenReport("Scout/Unit General", "General Purpose Worksheet...");
    leader.Enter("#1:", "Paid").Press("Birthday");
    EXPECT_EQ(leader.Value("#2:"), "DOB");
    EXPECT_EQ(leader.Value("Database Item #2"), "DOB");
    leader.Choose("Database Item #3", "Rank").Tick("Include adults").Tick("Include home phone", false);
    EXPECT_THAT(Print(),
                ElementsAre(Ends("( 4 Scouts  1 Adult )"), "Pack 123 Scout General Purpose Worksheet",
                            "Scouts | Paid | DOB | Rank", Begins("Brown, Al | _________ | _________"),
                            Begins("Young, Ed"), Begins("Smith, Joe | _________ | 03/01/18"), Begins("Smith, Sam"),
                            "Adults | Paid | DOB | _________", Begins("Lee, Pat | _________ | _________ | _________")));
    EXPECT_EQ(Report.kind, PageKind::Portrait);

    leader.Enter("#7:", "Late").Tick("Print each group on a separate page");
    EXPECT_TRUE(leader.Ticked("10 columns"));
    leader.Press("5 columns");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape) << "a heading in column 7 always prints ten columns";
    EXPECT_EQ(Report.countText, "");
    EXPECT_EQ(Report.pages.size(), 2u);
}

} // namespace
