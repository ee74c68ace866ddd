#include "kvl/foundation/files/folders.h"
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
