/*
 * Builds reports in the matrix, worksheet and custom report dialogs, prints them, and saves and
 * reloads their designs as files in the "User Defined" folder. The three dialogs work alike:
 * fields are filled by label, Save asks for a name, and the list of designs begins with an entry
 * for a new one. Each Print leaves its result in the globals Report and Table, which the checks
 * read before the next print replaces it. The last choices are also kept in Preferences.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/tables.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/custom_layouts.h"
#include "lanternova/data/records/preferences.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;
using CustomReports = SamplePack;

// Reads the global Table, so it gives the headings of the most recent print and has to be called
// after Print.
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

    // More columns than headings is allowed: the three left over print with blank headings to be
    // filled in by hand.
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
    // The name is cut at the dot and the dialog's own extension is added, so "Pinewood.2026" is
    // saved and listed as "Pinewood".
    leader.Press("Save...").Fill("Enter Report Name", "Pinewood.2026").Press("OK");
    // The exact size pins the layout of the saved file; a change to the stored structure shows up
    // here.
    EXPECT_EQ(FileContent("home/User Defined/Pinewood.gpm").size(), 1116);
    EXPECT_EQ(leader.Value("Select Matrix:"), "Pinewood");
    leader.Press("Cancel");

    OpenReport("Scout/Unit General", "General Purpose Matrix...");
    EXPECT_THAT(leader.Entries("Select Matrix:"), ElementsAre(" New Matrix", "Pinewood"));
    // A reopened dialog starts with a new matrix. The saved headings come back only when the name
    // is chosen, which proves that they were read from the file.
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
    // Forty-one columns are enough to turn the page to landscape, where six stayed upright. The
    // second loop goes on to 65, the limit, and after that Add is disabled.
    for (int column = 1; column <= 41; ++column)
        leader.Fill("Header:", QString::number(column)).Key(Qt::Key_Return);
    leader.Tick("Include adults", false).Press("Group by Den");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Den 1-Wolf Foxes"), HasText("Unassigned")));
    for (int column = 42; column <= 65; ++column)
        leader.Fill("Header:", QString::number(column)).Key(Qt::Key_Return);
    EXPECT_FALSE(leader.Enabled("Add"));
    // The number of columns may also be smaller than the number of headings: 30 are printed and
    // all 65 stay in the list. The header "66" is typed but never added.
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
    // "Swim" is entered first to show that a failed load clears the dialog and does not keep what
    // was there before.
    leader.Fill("Header:", "Swim").Press("Add").Choose("Select Matrix:", "Short").Answer("Short.gpm cannot be read.");
    EXPECT_EQ(leader.Entries("Column Headers:"), QStringList());
    EXPECT_EQ(leader.Value("Number of Columns:"), "0");
}

} // namespace

namespace {

// Finds the first line on any page whose first cell is exactly this name, or returns null. The
// pointer leads into Report, so it must not be used after another print.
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
    // Choosing a database item also fills in the heading of its column. "(Use rest of line)" makes
    // column 3 the last one, so columns 4 to 10 and the choice between 5 and 10 columns are
    // disabled.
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
    // The next line follows the pointer, so the test has to stop here if the scout was not
    // printed.
    ASSERT_TRUE(LineOf("Smith, Joe"));
    // The rest of the line is drawn as a rule under the last cell and not as underscores, which is
    // why the text line above ends with the grade.
    EXPECT_EQ(LineOf("Smith, Joe")->back().layout, BottomRule(96));
    EXPECT_EQ(Report.kind, PageKind::Landscape);

    leader.Press("Save...").Fill("Enter Report Name", "Camp.2009").Press("OK");
    EXPECT_EQ(FileContent("home/User Defined/Camp.gps").size(), 588);
    leader.Press("Cancel");
    OpenReport("Scout/Unit General", "General Purpose Worksheet...").Choose("Select Worksheet:", "Camp");
    EXPECT_EQ(leader.Value("#3:"), "Notes");
    EXPECT_FALSE(leader.Enabled("#4:"));
    // The reloaded worksheet must print exactly what was printed before it was saved, which covers
    // the items and options not checked one by one.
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
    // Sorting by birthday brings the date into the report: DOB goes into column 2, the first one
    // free after "Paid".
    leader.Enter("#1:", "Paid").Press("Birthday");
    EXPECT_EQ(leader.Value("#2:"), "DOB");
    EXPECT_EQ(leader.Value("Database Item #2"), "DOB");
    leader.Choose("Database Item #3", "Rank").Tick("Include adults").Tick("Include home phone", false);
    // Scouts without a birth date come first, so Al and Ed stand before Joe. Rank does not apply
    // to adults, so in their part both its heading and its values become blanks to write on.
    EXPECT_THAT(Print(),
                ElementsAre(Ends("( 4 Scouts  1 Adult )"), "Pack 123 Scout General Purpose Worksheet",
                            "Scouts | Paid | DOB | Rank", Begins("Brown, Al | _________ | _________"),
                            Begins("Young, Ed"), Begins("Smith, Joe | _________ | 03/01/18"), Begins("Smith, Sam"),
                            "Adults | Paid | DOB | _________", Begins("Lee, Pat | _________ | _________ | _________")));
    EXPECT_EQ(Report.kind, PageKind::Portrait);

    // A heading beyond column 5 switches to ten columns by itself, and pressing "5 columns"
    // afterwards does not cut it off.
    leader.Enter("#7:", "Late").Tick("Print each group on a separate page");
    EXPECT_TRUE(leader.Ticked("10 columns"));
    leader.Press("5 columns");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape) << "a heading in column 7 always prints ten columns";
    // With a page for each group, one for scouts and one for adults, the count at the top is left
    // out.
    EXPECT_EQ(Report.countText, "");
    EXPECT_EQ(Report.pages.size(), 2u);
}

} // namespace

namespace {

const QString IncludeAddress = "If 'Address' is selected for this column, the 'Address' field must be set for the "
                               "entire column.\n\nDo you wish to continue?";

TEST_F(CustomReports, AnAddressTakesItsWholeColumnAndADesignIsKeptUnderAName)
{
    OpenReport("Custom", "Scouts...");
    EXPECT_EQ(leader.Value("Col 1:"), "Name");
    // The number after the label picks one of the three lines of pickers, counted from 0. "No"
    // empties the picker again; "Yes" copies the address to the other two lines and locks them,
    // leaving this one free to change.
    leader.Choose("Col 2:", "Home Address", 1).Answer(IncludeAddress, "No");
    EXPECT_EQ(leader.Value("Col 2:", 1), "");
    leader.Choose("Col 2:", "Home Address", 1).Answer(IncludeAddress, "Yes");
    EXPECT_EQ(leader.Value("Col 2:", 0), "Home Address");
    EXPECT_EQ(leader.Value("Col 2:", 2), "Home Address");
    EXPECT_FALSE(leader.Enabled("Col 2:", 0) || leader.Enabled("Col 2:", 2));
    leader.Press("Clear Fields", 2);
    EXPECT_EQ(leader.Value("Col 2:", 2), "Home Address") << "a locked copy stays";

    leader.Press("Save...").Fill("Enter Report Name", "Den 1.old").Press("OK");
    EXPECT_EQ(FileContent("home/User Defined/Den 1.crs").size(), 688);
    EXPECT_EQ(leader.Value("Select Report:"), "Den 1");
    // The address takes two printed lines, street and then town, with the name beside the first.
    // The top line is not compared.
    EXPECT_THAT(Print(), ElementsAre(_, "Custom Report - Scouts", "Name | Home Address", "Brown, Al | 9 Oak Ave",
                                     "Vienna VA 22180", "Smith, Joe | 1 Elm St", "Reston VA 20190",
                                     "Smith, Sam | 1 Elm St", "Reston VA 20190"));

    // Another item in the unlocked picker ends the hold on the column: the other two are emptied
    // and enabled.
    leader.Choose("Col 2:", "Name", 1);
    EXPECT_TRUE(leader.Enabled("Col 2:", 0) && leader.Enabled("Col 2:", 2));
    EXPECT_EQ(leader.Value("Col 2:", 0), "");
    leader.Press("Delete").Answer("Delete Den 1?", "Yes");
    EXPECT_THAT(leader.Entries("Select Report:"), ElementsAre(" New Report"));
    leader.Press("Delete").Answer("No custom report selected.");
}

TEST_F(CustomReports, ALoadedDesignPrintsAsItWasSaved)
{
    // The record is read first so that writing it back changes this one label and keeps everything
    // else.
    ASSERT_TRUE(UnitInfo.Read());
    UnitInfo.scoutLabels.text[0] = "Home";
    ASSERT_TRUE(UnitInfo.Write());
    const auto saveDesign = [&](const QString& name, const std::map<int, QString>& items) {
        CUSTOM_REPORT_LAYOUT layout;
        for (const auto& [place, item] : items)
            layout.items[place / 6][place % 6] = item;
        ASSERT_TRUE(WriteLayout(name, ".crs", layout));
    };
    saveDesign("Den 1", {{0, "Name"}, {1, "Home Address"}, {7, "Home Address"}, {13, "Home Address"}});
    saveDesign("Phones", {{0, "Name"}, {1, "Grade"}, {7, "home"}, {13, "Date of Rank"}});
    // Loading a design with an address asks the same question as choosing one by hand.
    OpenReport("Custom", "Scouts...").Choose("Select Report:", "Den 1").Answer(IncludeAddress, "Yes");
    leader.Choose("Select Report:", "Phones");
    // The stored "home" differs from the label in case but still finds it, and is not taken for
    // "Home Address" or "Home Phone". The column locked by the design before it is free again.
    EXPECT_EQ(leader.Value("Col 2:", 1), "Home") << "a field label is matched whole";
    EXPECT_TRUE(leader.Enabled("Col 2:", 1));
    EXPECT_THAT(Print(), Contains("Smith, Joe | 2"));
    // Column 2 has an item on each line and so needs three heading lines. A column with a single
    // item has its heading on the lowest, which puts "Name" beside "Date of Rank".
    EXPECT_THAT(ReportLines(), IsSupersetOf({"Grade", "Home", "Name | Date of Rank"})) << "three heading lines";

    // Using all six columns turns the page to landscape, unless portrait is demanded.
    for (const int column : {1, 2, 3, 4, 5, 6})
        leader.Choose("Col " + QString::number(column) + ":", column == 1 ? "Home Phone" : "Fax");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    leader.Tick("Always use Portrait mode");
    Print();
    EXPECT_EQ(Report.kind, PageKind::Portrait);

    for (const int line : {0, 1, 2})
        leader.Press("Clear Fields", line);
    leader.Press("OK").Answer("No data items selected.");
}

TEST_F(CustomReports, ScoutsSortByBirthDateOrDenAndAPickerWithoutAnItemIsRememberedBlank)
{
    AddScout("Young", "Ed", {.fill = [] { ScoutData.birthDate = "20150505"; }});
    // No item has the number 999, so the picker has to open blank and not on some other item.
    Preferences.reports.customScouts.items[1] = 999;
    OpenReport("Custom", "Scouts...");
    EXPECT_EQ(leader.Value("Col 2:"), "");
    leader.Choose("Col 2:", "DOB", 0).Press("Date of Birth");
    // Al has no birth date and comes first; after him the oldest leads, so Ed, born in 2015,
    // stands before Joe.
    EXPECT_THAT(Print(), ElementsAre(_, _, "Name | DOB", "Brown, Al", Begins("Young, Ed"), Begins("Smith, Joe"),
                                     Begins("Smith, Sam")));
    // Printing stores the choices: the unusable 999 has been replaced, and the sort order is kept
    // with it.
    EXPECT_EQ(Preferences.reports.customScouts.items[1], 14);
    EXPECT_EQ(Preferences.reports.customScouts.sortBy, 1);
    leader.Press("Group by Den").Tick("Print each group on a separate page");
    Print();
    EXPECT_THAT(ReportPages(),
                ElementsAre(HasText("Den 1-Wolf Foxes"), AllOf(HasText("Unassigned"), HasText("Young"))));
    leader.Press("Alphabetically");
    // Separate pages need groups, so sorting by name unticks the option and disables it.
    EXPECT_FALSE(leader.Ticked("Print each group on a separate page"));
    EXPECT_FALSE(leader.Enabled("Print each group on a separate page"));
}

TEST_F(CustomReports, AdultsOpenOnAllAdultsAndTheirPositionsLoadAsThemselves)
{
    // Kim is an adult but not a leader, so she appears only because the dialog opens on all
    // adults.
    AddAdult("Park", "Kim", [](ADULT_DATA& adult) { adult.leader = 0; });
    OpenReport("Custom", "Adults...");
    EXPECT_EQ(leader.Value("Include:"), " All Adults");
    // One item's name is the beginning of the other's, so a loose comparison on loading could swap
    // them. Going through " New Report" below empties the pickers first, so the values must come
    // from the file.
    leader.Choose("Col 2:", "Lead Pos #1").Choose("Col 3:", "Lead Pos #1 Date");
    leader.Press("Save...").Fill("Enter Report Name", "Leaders").Press("OK");
    EXPECT_THAT(Print(), ElementsAre(_, "Custom Report - Adults", "Name | Lead Pos #1 | Lead Pos #1 Date",
                                     "Lee, Pat | Cubmaster", "Park, Kim"));
    leader.Choose("Select Report:", " New Report");
    EXPECT_EQ(leader.Value("Col 2:"), "");
    leader.Choose("Select Report:", "Leaders");
    EXPECT_EQ(leader.Value("Col 2:"), "Lead Pos #1");
    EXPECT_EQ(leader.Value("Col 3:"), "Lead Pos #1 Date");
    // Adult designs are saved under a different extension, so they do not appear among the scouts'
    // designs.
    EXPECT_THAT(LayoutNames(".crs"), IsEmpty());
}

} // namespace
