/*
 * Works the import window as a leader would, area by area, and then looks at the records on disk.
 * A test opens the window, picks the area and fields, hands over a file with Continue and answers
 * the messages in the order they appear; the window stays open, so another import can follow until
 * Close. Stored data is looked at after that, through the indexes or by reading a member's record
 * into the shared Advancement or POCData, which hold whatever was read last. One test leaves the
 * window aside and checks the matching of names directly.
 */
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/exchange/delimited/award_import.h"
#include "tests/exchange/delimited_import_pack.h"

#include <ranges>

namespace {

using namespace testing;

// The blank line ends the import, so Al on the line after it must not be found. It also shows what
// comes along with a new member: a nickname taken from the first name, no den, a household for the
// scout, and the leader mark for an adult.
TEST_F(DelimitedImport, AddsMembersUpToTheFirstBlankLine)
{
    OpenImport().Expect("Import Data - ASCII Delimited").Choose("Select area:", "Scout Data");
    EXPECT_THAT(leader.Entries("Fields to Import"),
                ElementsAre("Last Name\tAlphanumeric\t19\tRequired", "First Name\tAlphanumeric\t15\tRequired"));
    AddFields({"Date of Birth"});
    // 7/4/2020 is a date in either order, so the leader is asked; No reads it month first, as July
    // 4.
    Continue("Lee,Sam,7/4/2020\r\n\r\nRay,Al,1/1/2018\r\n")
        .Answer(DateOrderQuestion, "No")
        .Answer("Import complete - (1 record imported)");
    leader.Choose("Select area:", "Adult Data");
    AddFields({"Date of Birth", "Home Phone"});
    // The area code is split off the phone, which leaves 555-0100 as the number.
    Continue("Old,Ann,5/6/1925,(571) 555-0100\n")
        .Answer(DateOrderQuestion, "No")
        .Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();

    const int sam = ScoutNamed("Sam");
    ASSERT_NE(sam, NoRecord);
    EXPECT_EQ(ScoutNamed("Al"), NoRecord);
    const SCOUT_DATA scout = StoredScout(sam);
    EXPECT_EQ(scout.birthDate, "20200704");
    EXPECT_EQ(scout.name.nickname, "Sam");
    EXPECT_EQ(DenDisplayName(UnitInfo.DenOf(sam)), "Unassigned");
    EXPECT_EQ(StoredHouseholdOf(sam).Scouts().size(), 1);
    const ADULT_DATA ann = StoredAdult(AdultNamed("Ann"));
    EXPECT_EQ(ann.birthDate, "19250506");
    EXPECT_EQ(ann.phones[0].number, "555-0100");
    EXPECT_EQ(ann.leader, 1);
}

// One line feeds two records. Home Phone belongs to the household, so Work Phone and Fax take the
// first two places among the scout's own phones. MOTHER is matched whatever its case, and is kept
// for parent #2 though the line gives no name for that parent.
TEST_F(DelimitedImport, ScoutLinesFillTheHouseholdAndPackTwoPhones)
{
    OpenImport().Choose("Select area:", "Scout Data");
    AddFields({"Home Phone", "Work Phone", "Fax", "Cell Phone", "Parent #2 Relation", "Parent #1 First Name",
               "Parent #1 Home Phone"});
    Continue("Fox,Ben,703-555-0001,1,2,3,MOTHER,Jim,703-555-0009\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    const int ben = ScoutNamed("Ben");
    const SCOUT_DATA scout = StoredScout(ben);
    EXPECT_EQ(scout.phones[0].number, "1");
    EXPECT_EQ(scout.phones[1].number, "2");
    EXPECT_EQ(scout.relation[Parent2], Relation::Mother);
    const PARENT_DATA household = StoredHouseholdOf(ben);
    EXPECT_EQ(household.homePhone.number, "555-0001");
    EXPECT_EQ(household.parent1.name.first, "Jim");
    // The scout points at the household by its record number; without this link the parent's data
    // could not be found from the scout.
    EXPECT_EQ(household.recordNumber, scout.household);
}

TEST_F(DelimitedImport, TabsAndLineBreaksInAValueBecomeBlanks)
{
    OpenImport().Choose("Select area:", "Adult Data");
    AddFields({"Home Address Line 1", "Remarks"});
    // A CR alone ends a line, unless it stands in quotes.
    Continue("\"Gr\ray\",Al\ta@b.co\t.netrc,1\tOak St,Bring\x07 rope\r\n")
        .Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    // The first name is 16 characters long once its tabs are blanks, and the field holds 15, so
    // the final c is cut.
    const int al = AdultNamed("Al a@b.co .netr");
    ASSERT_NE(al, NoRecord);
    const ADULT_DATA adult = StoredAdult(al);
    EXPECT_EQ(adult.name.last, "Gr ay");
    EXPECT_EQ(adult.name.nickname, "Al a@b.co .netr");
    EXPECT_EQ(adult.homeAddress.line1, "1 Oak St");
    // The control character is dropped without leaving a blank of its own.
    EXPECT_EQ(adult.remarks, "Bring rope");
}

// The file gives last name, first name, two more name columns left blank here, and then pairs of
// award and date. Names and awards match in any case. Pinewood is no academic award and is passed
// over, and Jo Doe is not in the pack, so one record counts.
TEST_F(DelimitedImport, ReplacesTheAwardsOfMembersFoundByName)
{
    const int sam = AddScout("Lee", "Sam");
    OpenImport().Choose("Select area:", "Scout Academic Awards");
    EXPECT_FALSE(leader.Enabled("Fields to Import"));
    EXPECT_TRUE(leader.Shows("NOTE: Lanternova will use the information in the import file to update existing scout"));
    Continue("LEE,sam,,,ART PIN,10/01/2025,Pinewood,10/02/2025\nDoe,Jo,,,Art Belt Loop,10/01/2025\n")
        .Answer(DateOrderQuestion, "No")
        .Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(sam));
    const auto dated = [](const SubjectAwards& awards) {
        return std::ranges::count_if(awards.dates, [](const DateText& date) { return !date.IsEmpty(); });
    };
    // Each subject has two dates side by side, the belt loop at 2 * art and the pin at 2 * art +
    // 1. The loop has no other end than finding Art, so the definitions must hold that subject.
    int art = 0;
    while (AdvancementDefs.SubjectAward(SubjectKind::Academic, 2 * art).subject != "Art")
        ++art;
    EXPECT_EQ(Advancement.cubAcademic.dates[2 * art + 1], "20251001");
    EXPECT_EQ(dated(Advancement.cubAcademic), 1);
    EXPECT_EQ(dated(Advancement.webelosAcademic), 0);
}

// The skills take the columns from their own place onward, so Remarks, although added after them,
// receives nothing. The blank fourth column stays an empty skill, and the text behind it does not
// move up.
TEST_F(DelimitedImport, SkillsTakeTheColumnsThatFollowThem)
{
    OpenImport().Choose("Select area:", "POC Data");
    AddFields({"*Skills/Interests", "Remarks"});
    Continue("Gray,Ann,Knots,Archery,First Aid,,Not stored\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    ASSERT_TRUE(POCData.Read(POCIndex.Records().front()));
    EXPECT_EQ(POCData.skills[2], "First Aid");
    EXPECT_TRUE(POCData.skills[3].IsEmpty());
    EXPECT_TRUE(POCData.remarks.IsEmpty());
}

TEST_F(DelimitedImport, RequiredRowsStayAndAnEmptyFileImportsNothing)
{
    OpenImport().Choose("Select area:", "Activities");
    // Pack/Den applies to activities but not to rank advancement, whose fields are fixed, so Add
    // is disabled there as well.
    EXPECT_TRUE(leader.Enabled("Pack/Den:"));
    leader.Choose("Fields to Import", "Activity Date").Press("<< Remove").Answer("No Import Field selected.");
    leader.Press("<< Remove All");
    EXPECT_EQ(leader.Entries("Fields to Import").size(), 2);
    Continue("").Answer("Nothing was imported - (0 records imported)\n\nThe file holds no record to import.");
    leader.Choose("Select area:", "Scout Rank Advancement");
    EXPECT_FALSE(leader.Enabled("Pack/Den:"));
    EXPECT_FALSE(leader.Enabled("Add >>"));
    EXPECT_THAT(leader.Entries("Fields to Import"), Contains("Bobcat (9 dates)\tMM/DD/YY\t8"));
}

TEST_F(DelimitedImport, RankDatesKeepStatusWordsAndAreCheckedOnClosing)
{
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Rank Advancement");
    // Tabs part the values here, so the comma in the last name is no separator. Four name columns
    // come first, then nine entries, one for each Bobcat date.
    QByteArray row = "SMITH, JR\ttom\t\t";
    for (int entry = 0; entry < 9; ++entry)
        row += entry == 0 ? "\tComplete" : "\t1/5/2025";
    Continue(row + "\n").Answer(DateOrderQuestion, "No").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(tom));
    EXPECT_EQ(Advancement.requirementDates[0], "Complete");
    EXPECT_EQ(Advancement.requirementDates[8], "20250105");
}

TEST_F(DelimitedImport, AFailedWriteIsToldAndNobodyIsCounted)
{
    // The file is written and the window brought to the file dialog before the disk is full, as
    // the test's own file could not be written afterwards.
    const QString file = PutFile("import.txt", "Lee,Sam\nRay,Al\n");
    OpenImport().Choose("Select area:", "Scout Data").Press("Continue...");
    {
        // Lasts until the end of the block, so closing the window and reading the pack again
        // happen with a working disk. The first failed write stops the import, which is why Ray is
        // not tried and the one scout counted below was there before.
        const FullDisk full;
        leader.PickFile(file).Answer("Unable to Write File").AnswerFatalError();
        leader.Answer("The import stopped because a record could not be read or saved - (0 records imported)");
    }
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 1);
}

TEST_F(DelimitedImport, NamesAreMatchedByInitialAndSuffixWherePossible)
{
    const auto add = [&](const QString& initial, const QString& suffix) {
        return AddScout("Smith", "John", {.fill = [=] {
                            ScoutData.name.initial = initial;
                            ScoutData.name.suffix = suffix;
                        }});
    };
    const int a = add("A", "");
    const int b = add("B", "");
    const int jr = add("C", "Jr");
    const int sr = add("C", "Sr");
    // Equal names stand in the index in an order of its own.
    const std::vector<int> order = ScoutIndex.Records();
    // Gives whichever of the listed scouts comes first in the index; its counterpart below
    // searches from the end. Expected results built this way do not depend on how equal names were
    // sorted.
    const auto first = [&](std::initializer_list<int> among) {
        return *std::ranges::find_if(order, [&](int n) { return std::ranges::count(among, n) > 0; });
    };
    const auto last = [&](std::initializer_list<int> among) {
        return *std::ranges::find_if(order | std::views::reverse,
                                     [&](int n) { return std::ranges::count(among, n) > 0; });
    };
    // An exact match wins, as for B and for C with Sr. Initial D fits nobody, so the first scout
    // without a suffix is taken. C without a suffix fits both Jr and Sr, and the later one in the
    // index is taken. A suffix alone is enough to find Jr.
    const struct {
        const char* initial;
        const char* suffix;
        int found;
    } cases[] = {{"B", "", b}, {"D", "", first({a, b})}, {"C", "Sr", sr}, {"C", "", last({jr, sr})}, {"", "Jr", jr}};
    for (const auto& [initial, suffix, found] : cases)
        EXPECT_EQ(FindScoutByName("SMITH", "john", initial, suffix), found) << initial << suffix;
    // A blank in front of the name is not trimmed by the search, so nobody is found.
    EXPECT_EQ(FindScoutByName(" Smith", "John", "", ""), NoRecord);
}

TEST_F(DelimitedImport, SpecialAwardsWithoutADateAreLeftOutAndTheDatesNamed)
{
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Special Awards");
    // 30 cannot be a month, so 2/30/25 settles the order and no question is asked, although the
    // date itself is unreadable. A, B and D make up the three awards; neither the pair without a
    // name nor E behind it adds to them.
    Continue("Smith, Jr\tTom\t\t\tA\t1/1/25\tB\t1/2/25\tC\t2/30/25\tD\t1/4/25\t\t1/5/25\tE\t1/6/25\n")
        .Answer(
            "Import complete - (1 record imported)\n\nThese dates could not be read and were left empty: Smith, Jr, "
            "Tom: C \"2/30/25\".");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(tom));
    EXPECT_EQ(Advancement.SpecialAwardCount(), 3);
    EXPECT_TRUE(Advancement.HasSpecialAward("D", "20250104"));
    EXPECT_FALSE(Advancement.HasSpecialAward("C"));
}

// The award areas read the same files: a column's dates are read day first where the file shows it.
TEST_F(DelimitedImport, AwardDatesAreReadInTheOrderOfTheirColumn)
{
    const int sam = AddScout("Lee", "Sam");
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Special Awards");
    // Column 6 is counted in the file: four name columns, the award, then its date. The line that
    // shows the order comes after Tom's, so the whole column has to be looked at before 02/05/2025
    // can be stored as May 2.
    Continue("Smith, Jr\tTom\t\t\tA\t02/05/2025\r\nLee\tSam\t\t\tB\t14/03/2025\r\n")
        .Answer("Import complete - (2 records imported)\n\nThe file writes its dates day first, as 14/03/2025 in "
                "column 6 shows, and every date in column 6 was read so.");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(tom));
    EXPECT_TRUE(Advancement.HasSpecialAward("A", "20250502"));
    ASSERT_TRUE(Advancement.Read(sam));
    EXPECT_TRUE(Advancement.HasSpecialAward("B", "20250314"));
}

} // namespace
