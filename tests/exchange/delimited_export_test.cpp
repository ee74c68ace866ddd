/*
 * Drives the ASCII Delimited dialogs and reads back the text files, saved formats and printed
 * reports that come of them. A test opens the dialog, picks an area, adds fields and exports to a
 * file that it names. The area comes before the fields, because changing it empties the list of
 * fields to export. Choices outlast the dialog in two ways: the last ones used are kept in
 * Preferences, and named formats are kept as .xpt files.
 */
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/user_list.h"
#include "tests/exchange/delimited_pack.h"
#include "tests/support/report_pages.h"

namespace {

using namespace testing;
using DelimitedExport = DelimitedPack;

TEST_F(DelimitedExport, WritesTheChosenFieldsAndRemembersHowTheyWereWritten)
{
    OpenFile("Export", "ASCII Delimited...").Expect("Export Data").Choose("Select area:", "Scout Data");
    AddFields({"Last Name", "First Name", "Date of Birth", "Home Phone"});
    leader.Tick("Include field names as first line of export")
        .Choose("Format:", "Comma delimited")
        .Press("MM/DD/YYYY")
        .Press("Export")
        .PickFile(Path("Scout.txt"))
        .Answer("Export Complete");
    // The stored name is Smith, Jr. A comma within a value becomes a space in this format, which
    // gives two spaces in a row, so that it can't be read as a delimiter.
    EXPECT_THAT(Lines("Scout.txt"),
                ElementsAre("Last Name,First Name,Date of Birth,Home Phone", "Smith  Jr,Tom,01/05/2018,703-555-1234"));
    leader.Press("Close");

    // A newly opened dialog must show the choices of the last export, not its defaults.
    OpenFile("Export", "ASCII Delimited...");
    EXPECT_TRUE(leader.Ticked("Include field names as first line of export"));
    EXPECT_EQ(leader.Value("Format:"), "Comma delimited");
    EXPECT_TRUE(leader.Ticked("MM/DD/YYYY"));
    EXPECT_EQ(Preferences.exportData.fullYear, 1);
}

// Each scout's line shows his own rank, read from his own place in the advancement file.
TEST_F(DelimitedExport, EachScoutShowsHisCurrentRank)
{
    // A failed ASSERT leaves only this lambda and not the test. The record is global, so it is
    // read and written again for each scout.
    const auto earn = [](int scout, Rank rank, const char* date) {
        ASSERT_TRUE(Advancement.Read(scout));
        // Bobcat is earned as well, so the export has to pick the higher of two ranks.
        Advancement.requirementDates[AdvancementDefs.OfRank(Rank::Bobcat).last] = "20240901";
        Advancement.requirementDates[AdvancementDefs.OfRank(rank).last] = date;
        ASSERT_TRUE(Advancement.Write(scout));
    };
    const int ann = AddScout("Baker", "Ann");
    AddScout("Cole", "Ben"); // who has no rank yet
    earn(tom, Rank::Wolf, "20250105");
    // A word in place of a date is exported as it stands, while 20250105 becomes 01/05/25.
    earn(ann, Rank::Bear, "Complete");
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    AddFields({"First Name", "Current Rank", "Rank Date"});
    leader.Choose("Format:", "Comma delimited").Press("Export").PickFile(Path("Scout.txt")).Answer("Export Complete");
    EXPECT_THAT(Lines("Scout.txt"), UnorderedElementsAre("Tom,Wolf,01/05/25", "Ann,Bear,Complete", "Ben,,"));
}

TEST_F(DelimitedExport, AFileThatCannotBeWrittenIsNoSuccess)
{
    // The old file is there to show that a failed export does not destroy it.
    PutFile("Scout.txt", "the last export\r\n");
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    AddFields({"Last Name"});
    leader.Tick("Include field names as first line of export").Press("Export");
    {
        // Lasts to the end of this block, so the messages that a full disk causes have to be
        // answered inside it.
        const FullDisk full;
        leader.PickFile(Path("Scout.txt"))
            .Answer("Scout.txt already exists.", "Yes")
            .Answer("Unable to write export file");
        // The choices are remembered all the same, which a full disk refuses too.
        leader.Answer("Preferences.kvl").AnswerFatalError();
    }
    EXPECT_EQ(FileContent("Scout.txt"), "the last export\r\n");
    leader.Expect("Export Data");
}

TEST_F(DelimitedExport, SavedFormatsKeepTheirFieldsInOrder)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    // Empty Field may be added repeatedly and stays on offer. Den leaves the available list once
    // it is used.
    AddFields({"Last Name", "First Name", "Empty Field", "Empty Field", "Den"});
    // The name is cut at the dot, so the format is listed as Scout and stored in Scout.xpt.
    leader.Press("Save...").Fill("Enter Export Name", "Scout.List").Press("OK");
    EXPECT_THAT(leader.Entries("Saved formats:"), ElementsAre(" New Export", "Scout"));
    EXPECT_TRUE(QFile::exists(Path("home/User Defined/Scout.xpt")));

    // Goes back to the starting area first, so that Scout Data can only come from the saved file.
    leader.Choose("Saved formats:", " New Export");
    EXPECT_EQ(leader.Value("Select area:"), "Activities");
    leader.Choose("Saved formats:", "Scout");
    EXPECT_EQ(leader.Value("Select area:"), "Scout Data");
    EXPECT_THAT(leader.Entries("Fields to Export"),
                ElementsAre(Begins("Last Name\t"), Begins("First Name\t"), Begins("Empty Field\t"),
                            Begins("Empty Field\t"), Begins("Den\t")));
    const QStringList available = leader.Entries("Available Fields");
    EXPECT_THAT(available, Contains(Begins("Empty Field\t")));
    EXPECT_THAT(available, Not(Contains(Begins("Den\t"))));

    // Names are compared without regard to case, so scout meets the existing Scout.
    leader.Press("Save...")
        .Fill("Enter Export Name", "scout")
        .Press("OK")
        .Answer("Export format (Scout) already exists.", "No");
    // A change of area by hand lets go of the saved format, yet the format can still be chosen and
    // deleted afterwards.
    leader.Choose("Select area:", "Adult Data");
    EXPECT_EQ(leader.Value("Saved formats:"), " New Export");
    EXPECT_THAT(leader.Entries("Fields to Export"), IsEmpty());
    leader.Choose("Saved formats:", "Scout").Press("Delete").Answer("Delete Scout?", "Yes");
    EXPECT_THAT(leader.Entries("Saved formats:"), ElementsAre(" New Export"));
}

TEST_F(DelimitedExport, ADamagedFormatIsRefusedAndChangesNothing)
{
    // Too short to be a format. The read must fail before it touches the area or the one field
    // already added.
    PutFile("home/User Defined/Short.xpt", QByteArray(100, '\0'));
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    AddFields({"Last Name"});
    leader.Choose("Saved formats:", "Short").Answer("Unable to read the export format.");
    EXPECT_EQ(leader.Value("Select area:"), "Scout Data");
    EXPECT_EQ(leader.Entries("Fields to Export").size(), 1);
}

TEST_F(DelimitedExport, SkillsGoLastAndRepeatForEachSkill)
{
    AddPOC("Gray", "Ann", [](POC_DATA& poc) {
        poc.skills[0] = "Knots";
        poc.skills[1] = "Archery";
        poc.skills[2] = "First Aid";
        poc.remarks = "Call after 6";
        // No category is exported as an empty column, which keeps the columns behind it in place.
        poc.category = NoRecord;
    });
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "POC Data");
    AddFields({"Last Name", "Category", "Remarks"});
    // With Category selected, the skills must still go to the end and not next to the selection.
    leader.Choose("Fields to Export", "Category");
    leader.Choose("Available Fields", "*Skills/Interests")
        .Press("Add >>")
        .Answer("Since the number of skill/interests taught can vary from POC to POC, the skills/interests list should "
                "be exported last.");
    EXPECT_THAT(leader.Entries("Fields to Export"), ElementsAre(Begins("Last Name\t"), Begins("Category\t"),
                                                                Begins("Remarks\t"), Begins("*Skills/Interests\t")));
    EXPECT_TRUE(leader.Shows("*Repeat for each skill/interest in the POC record"));
    leader.Press("Export").PickFile(Path("POC.txt")).Answer("Export Complete");
    // Each skill takes a column of its own, three here, so a field placed after them would have no
    // fixed column.
    EXPECT_THAT(Lines("POC.txt"), ElementsAre("Gray,,Call after 6,Knots,Archery,First Aid"));
}

TEST_F(DelimitedExport, ListButtonsMoveBlocksAndTellWhenNothingIsSelected)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("Add >>");
    leader.Answer("No Available Field selected.");
    AddFields({"Last Name", "First Name", "Nickname", "Suffix", "Grade", "School"});
    // Two moves take Suffix from fourth place to second, and the one below takes it to the top.
    leader.Choose("Fields to Export", "Suffix").Press("Move Up").Press("Move Up");
    EXPECT_THAT(leader.Entries("Fields to Export"),
                ElementsAre(Begins("Last Name"), Begins("Suffix"), Begins("First Name"), Begins("Nickname"),
                            Begins("Grade"), Begins("School")));
    leader.Press("Move Up");
    EXPECT_THAT(leader.Entries("Fields to Export")[0], Begins("Suffix"));
    // The selection has moved along with Suffix, so Remove takes that field and it is on offer
    // again.
    leader.Press("<< Remove");
    EXPECT_THAT(leader.Entries("Fields to Export")[0], Begins("Last Name"));
    EXPECT_THAT(leader.Entries("Available Fields"), Contains(Begins("Suffix\t")));
    leader.Press("<< Remove All");
    EXPECT_THAT(leader.Entries("Fields to Export"), IsEmpty());
    leader.Press("Export").Answer("No fields selected for export.");
    leader.Press("View Export Format").Answer("No fields selected for export.");

    leader.Choose("Select area:", "Scout Special Awards");
    // This area has a fixed row, so the list can't be changed.
    EXPECT_FALSE(leader.Enabled("Fields to Export"));
    EXPECT_FALSE(leader.Enabled("<< Remove"));
    EXPECT_TRUE(leader.Shows("*Repeat for each special award in the scout record"));
}

TEST_F(DelimitedExport, FixedRowsFollowTheNamesOfTheIndex)
{
    // The awards are added to the global record in memory, so it must hold Tom's data first and be
    // written afterwards.
    Advancement.Read(tom);
    Advancement.AddSpecialAward("Pinewood Derby", "20260301", false);
    Advancement.AddSpecialAward("Recruiter", "Complete", false);
    ASSERT_TRUE(Advancement.Write(tom));
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Special Awards");
    leader.Tick("Include field names as first line of export")
        .Choose("Format:", "Tab delimited")
        .Press("Export")
        .PickFile(Path("Awards.txt"))
        .Answer("Export Complete");
    // Between tabs the comma in the name is harmless and stays. The two award columns are named
    // once, though the pair repeats for each award.
    EXPECT_THAT(Lines("Awards.txt"),
                ElementsAre("Last Name\tNickname\tMiddle Initial\tSuffix\tSpecial Award\tAward Date",
                            "Smith, Jr\tTom\t\t\tPinewood Derby\t03/01/26\tRecruiter\tComplete"));
}

TEST_F(DelimitedExport, TheFormatPrintsWithTheDateFormatChosen)
{
    // The date format decides what the report shows for a date field: the pattern as its type, and
    // the 10 characters of that pattern as its size.
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("MM/DD/YYYY");
    AddFields({"Last Name", "Date of Birth"});
    leader.Press("View Export Format").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(),
                IsSupersetOf({"File Export Format", "Scout Data", "Num | Field Description | Type | Size",
                              "1 | Last Name | Alphanumeric | 19", "2 | Date of Birth | MM/DD/YYYY | 10"}));
    leader.Press("Close");
    // The import asks for an answer to this warning before its area can be chosen.
    OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
    leader.Choose("Select area:", "Adult Training").Press("View Import Format").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines(),
                IsSupersetOf({"File Import Format", "Adult Training", "5 | *Training Course Code | Alphanumeric | 4"}));
}

TEST_F(DelimitedExport, ActivitiesOfATypeWithinTheDatesGiven)
{
    // Amounts are stored in tenths, so 25 is written as 2.5 and 30 as 3.
    AddActivity("Hiking", "20260301", {.location = "Bull Run, North", .amount = 25});
    AddActivity("Meeting", "20260310");
    AddActivity("Hiking", "20260315", {.amount = 30});
    // One day past the end date, so it is left out, while the hike on the 15th itself counts. The
    // meeting lies within the dates but is of another type.
    AddActivity("Hiking", "20260316");
    OpenFile("Export", "ASCII Delimited...");
    AddFields({"Activity Date", "Amount (Hours, Miles, etc.)", "Location", "Include on Calendar (Y/N)"});
    leader.Choose("Activity Type:", "Hiking").Fill("Start Date:", "03/01/26").Fill("End Date:", "03/15/26");
    leader.Press("Export").PickFile(Path("Activity.txt")).Answer("Export Complete");
    EXPECT_THAT(Lines("Activity.txt"), ElementsAre("03/01/26,2.5,Bull Run  North,Yes", "03/15/26,3,,Yes"));
    // There is no month 13, so the export stops with a message.
    leader.Fill("End Date:", "13/45/26").Press("Export").Answer("Invalid date.");
}

// The names line holds the fields' stored names, which other copies of the program read by name.
TEST_F(DelimitedExport, TheNamesLineWritesTheStoredNames)
{
    AddActivity("Hiking", "20260301");
    OpenFile("Export", "ASCII Delimited...");
    // The field is found by its stored name, letter for letter, and a change of spelling there
    // would also change the names line that is compared below.
    AddFields({"Activity Date", "Attendence Percentage"});
    leader.Tick("Include field names as first line of export").Choose("Format:", "Comma delimited");
    leader.Choose("Activity Type:", "Hiking").Fill("Start Date:", "03/01/26").Fill("End Date:", "03/15/26");
    leader.Press("Export").PickFile(Path("Activity.txt")).Answer("Export Complete");
    // With no attendance recorded the percentage is 0, not an empty column.
    EXPECT_THAT(Lines("Activity.txt"), ElementsAre("Activity Date,Attendence Percentage", "03/01/26,0"));
}

} // namespace
