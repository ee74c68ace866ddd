/*
 * Drives the member reports of the Scout/Unit General, Other and Points Of Contact menus and
 * compares the printed lines. A test changes the stored records first, then opens a report, sets
 * its options, prints and often prints again with other options in the same window. The data
 * passes through global records such as ScoutData, ParentData and UnitInfo, so a change counts as
 * stored only once it is written. Many checks use mid(1) to skip the heading line at the top of
 * the page, which can carry the date and counts. Joe and Sam share a household, so a change to its
 * ParentData shows up for both.
 */
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/engine.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/member_groups.h"
#include "tests/reports/sample_pack.h"

#include <QDir>

namespace {

using namespace testing;

class MemberLists : public SamplePack {
protected:
    // Rewrites a scout's records, with his household, after the change.
    static void ChangeScout(int scout, const std::function<void()>& change)
    {
        // The order matters: ScoutData.household names the right household only once the scout has
        // been read. If either read fails, the helper returns before the change, so nothing left
        // over in memory is written under this number. ASSERT leaves only the helper, and the
        // calling test goes on.
        ASSERT_TRUE(ScoutData.Read(scout) && ParentData.Read(ScoutData.household));
        change();
        ASSERT_TRUE(ScoutData.Write(scout) && ParentData.Write(ScoutData.household));
    }
    // Reads the whole record before the change, so that fields the change doesn't touch keep their
    // stored values.
    static void ChangeAdult(int adult, const std::function<void()>& change)
    {
        ASSERT_TRUE(AdultData.Read(adult));
        change();
        ASSERT_TRUE(AdultData.Write(adult));
    }
    // A picture where a member's or the unit's record says his photo is.
    static QString PutPhoto(const QString& prefix, int number)
    {
        const QString path = GetPhotoPath(JpgPhoto, prefix, number, DataSet::Active);
        // Saving an image doesn't create folders, so the folder has to be there first.
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(40, 50, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
};

TEST_F(MemberLists, PhoneListTurnsWideForEveryPhoneAndGroupsByDen)
{
    ChangeScout(joe, [] {
        ScoutData.email[0] = "joe@example.org";
        ParentData.parent1.phones[0] = {PhoneType::Cellular, "703", "555-0142"};
        ParentData.altRelative.name = {.first = "Ann", .last = "Gray", .nickname = "Ann"};
        ParentData.altHomePhone = {PhoneType::Home, "703", "555-0177"};
    });
    OpenReport("Scout/Unit General", "Pack/Den Phone List...");
    // The box opens up only once the list is grouped, as the same check after Group By Den shows.
    EXPECT_FALSE(leader.Enabled("Print each group on separate page"));
    leader.Tick("Include alternate relative");
    QStringList lines = Print();
    // Email addresses, all the phones and the alternate relative together need the wide page; with
    // these cut down, the second printing is back to portrait.
    EXPECT_EQ(Report.kind, PageKind::Landscape);
    EXPECT_THAT(lines, IsSupersetOf({"Pack 123 Phone List", "Smith, Joe | 1 Elm St | John Smith | Mary Jones",
                                     "(H) | (703) 555-0100 | Reston VA 20190 | (C) | (703) 555-0142", "joe@example.org",
                                     "Other: | Ann Gray", "(H) | (703) 555-0177"}));
    EXPECT_THAT(lines[0], Ends("( 3 Scouts )"));

    leader.Tick("Include email", false).Tick("Include all phone numbers", false);
    leader.Press("Group By Den").Tick("Include adults");
    EXPECT_TRUE(leader.Enabled("Print each group on separate page"));
    lines = Print();
    EXPECT_EQ(Report.kind, PageKind::Portrait);
    EXPECT_THAT(lines, IsSupersetOf({"Den 1-Wolf Foxes", "Smith, Joe | 1 Elm St | John Smith", "Unassigned", "Adults",
                                     "Lee, Pat", "(H) | (703) 555-0111 | Cubmaster"}));
    EXPECT_FALSE(lines.join('\n').contains("joe@example.org"));
    EXPECT_THAT(lines[0], Ends("( 3 Scouts  1 Adult )"));
    // Looks for the cell that holds the city and keeps its index. The count is from zero, so 3 is
    // the fourth cell, and a city that isn't found leaves 0 and fails the check too.
    std::size_t column = 0;
    for (const PageLine& line : Report.pages[0].lines) {
        for (std::size_t cell = 0; cell < line.cells.size(); ++cell)
            column = line.cells[cell].text == "Vienna VA 22180" ? cell : column;
    }
    EXPECT_EQ(column, 3) << "without a phone the city stays in the address column";

    leader.Tick("Print each group on separate page");
    Print();
    // The groups come in a fixed order: the den, then scouts without one, then adults.
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Foxes"), HasText("Brown, Al"), HasText("Lee, Pat")));
    // With a page for each group, the count of all scouts no longer appears. The text is cut
    // before the bracket so that it would also match a heading that goes on to count adults.
    EXPECT_FALSE(ReportText().contains("( 3 Scouts"));
}

} // namespace

namespace {

TEST_F(MemberLists, EmailListLeavesOutWhomItCannotReach)
{
    ChangeScout(joe, [] {
        ScoutData.email = {"joe@example.org", "joe2@example.org"};
        ParentData.parent1.email[0] = "john@example.org";
        ParentData.parent2.email[1] = "mary@example.org";
    });
    OpenReport("Scout/Unit General", "Email List...");
    // ElementsAre fixes the whole list. Sam has no address but stays because his father can be
    // reached, and Al, with nobody to write to, is missing until households without an address are
    // included.
    EXPECT_THAT(Print().mid(1),
                ElementsAre("Pack 123 Email List", "Scouts", "Smith, Joe | joe@example.org | joe2@example.org",
                            "Smith, John | john@example.org", "Smith, Sam", "Smith, John | john@example.org"));

    leader.Tick("Include households with no email address").Tick("Parents", false);
    // The alternate relative can be chosen only while parents are included.
    EXPECT_FALSE(leader.Enabled("Alternate Relative"));
    EXPECT_THAT(Print(), IsSupersetOf({"Brown, Al", "Adults", "Lee, Pat"}));
    leader.Tick("Scouts", false).Tick("Adults", false).Press("OK").Answer("No members selected.");
}

} // namespace

namespace {

TEST_F(MemberLists, BirthdayListPairsScoutsAndAdultsMonthByMonth)
{
    ChangeScout(joe, [] { ScoutData.birthDate = "20170304"; });
    ChangeScout(sam, [] { ScoutData.birthDate = "20180320"; });
    ChangeAdult(pat, [] { AdultData.birthDate = "19800315"; });
    // This command has no options window and goes straight to the report, so the test waits for
    // the page and doesn't use Print.
    OpenReport("Scout/Unit General", "Birthday List...").Expect("(Page 1 of").Press("Close");
    // The list gives the age reached at the next birthday, one more than the full years today.
    // Working it out from today's date keeps the test from failing as time passes.
    const int joeAge = CDate8("20170304").ComputeYears(CDate8::Today()) + 1;
    // Scouts and adults fill the two halves of the table separately: Joe and Pat share the first
    // line of March, and Sam has the second to himself. Nobody without a birth date is listed.
    EXPECT_THAT(ReportLines().mid(1),
                ElementsAre("Pack 123 Birthday List", "Next | Next", "Scouts | Date | Age | Adults | Date | Age",
                            "March", Begins(Format("Smith, Joe | 03/04 | %d | Lee, Pat | 03/15 | ", joeAge)),
                            Begins("Smith, Sam | 03/20 | ")));

    // Two separate refusals are tested. Here the user's own preference hides birth dates; after
    // the restart it is the user's rights that lock the field, and the message differs.
    Preferences.hide.birthDate = 1;
    leader.Menu("Reports", "Scout/Unit General", "Birthday List...")
        .Answer("Dates of birth are hidden on your copy of the database.");
    BecomeUser({.locked = {ProtectedField::DOB}});
    Restart();
    OpenReport("Scout/Unit General", "Birthday List...").Answer("The Birthday List Report includes");
    // The main window's title shows that neither options nor a report was opened.
    EXPECT_EQ(leader.Title(), "Lanternova");
}

TEST_F(MemberLists, UnitGeneralInformationIsTheUnitRecordOnAPage)
{
    UnitInfo.councilName = "Hollow Oak Council";
    UnitInfo.meetingPlace = "St. Mark's Hall";
    // The second address line is empty here but filled in the charter organization's address. The
    // left column closes up, so its city stands beside "Suite 2" and the right column's city
    // follows on a line of its own.
    UnitInfo.meetingAddress = {"4 Church Rd", "", "Reston", "VA", "20190"};
    UnitInfo.organizationAddress = {"4 Church Rd", "Suite 2", "Reston", "VA", "20190"};
    UnitInfo.meetingPhone = {PhoneType::Work, "703", "555-0160"};
    UnitInfo.remarks = "We meet on Tuesdays.";
    UnitInfo.vehicles[0] = {12, 1, "19", "Ford", "Transit", "PACK 123"};
    ASSERT_TRUE(UnitInfo.Write());
    Launch().Menu("Reports", "Scout/Unit General", "Unit General Information").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(
        ReportLines(),
        IsSupersetOf(
            {"BSA Pack 123", "Council: | Hollow Oak Council | Mail Recipient:", "Remarks: | We meet on Tuesdays.",
             "Meeting Place: | St. Mark's Hall | Charter Org:", "Address: | 4 Church Rd | Address | 4 Church Rd",
             "Reston VA 20190 | Suite 2", "Reston VA 20190",
             "Phone: | (W) (703) 555-0160 | Phone:", "19  Ford  Transit | 12 | PACK 123 | Yes"}));

    // The unit's picture has number 0, which is padded to three digits in Unit000.jpg.
    PutPhoto("Unit", 0);
    UnitInfo.photoKind = JpgPhoto;
    ASSERT_TRUE(UnitInfo.Write());
    Restart().Menu("Reports", "Scout/Unit General", "Unit General Information").Expect("(Page 1 of");
    EXPECT_THAT(ReportPages()[0], HasText("[Unit000.jpg]"));
    leader.Press("Save As").Answer("This option is not available for reports that contain pictures.");
    leader.Press("Close");
}

} // namespace

namespace {

TEST_F(MemberLists, ServiceYearsCountToTheDateAsked)
{
    // From March 10, 2023 to March 12, 2026 three years are complete, and the next anniversary is
    // March 10, 2027. A member without a date counts 0 years and has no anniversary.
    ChangeScout(joe, [] { ScoutData.serviceStarDate = "20230310"; });
    OpenReport("Scout/Unit General", "Service Years...");
    EXPECT_EQ(leader.Value("Status as of:"), CDate8::Today().Display());
    // A fixed date replaces today's, so the expected years don't depend on the day the test is
    // run.
    leader.Fill("Status as of:", "03/12/26");
    EXPECT_THAT(Print(),
                IsSupersetOf({"03/12/26", "Current | Anniversary", "Scouts | Years | Date", "Smith, Joe | 3 | 03/10/27",
                              "Brown, Al | 0", "Adults | Years | Date", "Lee, Pat | 0"}));
    leader.Fill("Status as of:", "").Press("OK").Answer("Date required");
    leader.Fill("Status as of:", "03/12/26").Tick("Include scouts", false).Tick("Include adult leaders", false);
    leader.Press("OK").Answer("No members selected for report.");
}

TEST_F(MemberLists, PhysicalExamsMarkFormsAYearOld)
{
    // The two forms lie on either side of the limit. On March 12, 2026 the form of March 12, 2025
    // is exactly a year old and gets the asterisk, while the one dated a day later is still good.
    // A form never handed in prints as a blank date and isn't marked.
    ChangeScout(joe, [] {
        ScoutData.medical.healthFormA = "20250312";
        ScoutData.medical.healthFormB = "20250313";
    });
    OpenReport("Scout/Unit General", "Physical Exam Status...").Fill("Status as of:", "03/12/26");
    EXPECT_THAT(Print(), IsSupersetOf({"Pack 123 Health Form Status", "(status as of 03/12/26)",
                                       "Scouts | Phone | Form A | Form B | Form C",
                                       "Smith, Joe | (H) | (703) 555-0100 | 03/12/25* | 03/13/25 | __/__/__",
                                       "Adults | Phone | Form A | Form B | Form C"}));
    EXPECT_THAT(ReportLines()[0], Ends("( *Outdated physical )"));
}

} // namespace

namespace {

TEST_F(MemberLists, UnitVehiclesCountAHouseholdsVanOnce)
{
    ChangeScout(joe, [] {
        // The van sits in the second place and the first is left empty, so the report has to pass
        // over the gap. The 6 and the 1 print as "6 belts + hitch", and the third insurance
        // figure, not given, leaves the slash with nothing after it.
        ParentData.vehicles[1] = {6, 1, "19", "Honda", "Odyssey", "VAN 6", "100", "300"};
        ParentData.parent1.driversLicense = "S123-4567";
        ParentData.parent1.licenseState = "VA";
        ParentData.parent1.phones[0] = {PhoneType::Cellular, "703", "555-0142"};
    });
    OpenReport("Scout/Unit General", "Unit Vehicles...").Tick("Include adults", false);
    EXPECT_TRUE(leader.Ticked("Include scouts"));
    EXPECT_THAT(
        Print(),
        ElementsAre(
            Ends("   ( 1 Vehicle )"), "Pack 123 Vehicles", "Smith, Joe | Phone: | (H) | (703) 555-0100",
            "Father: | John Smith | Drivers Lic: | S123-4567 | ST: | VA", "(C) | (703) 555-0142",
            "Mother: | Mary Jones | Drivers Lic: | ST:",
            "Vehicle(s): | 19 Honda Odyssey (6 belts + hitch) | Insurance: | 100 / 300 / | Lic Plate: | VAN 6"));

    // Sam's entry repeats the van of the shared household, so Odyssey is printed twice, but the
    // heading still counts one vehicle.
    leader.Tick("Include duplicate parent vehicles for linked siblings");
    const QStringList lines = Print();
    EXPECT_THAT(lines, Contains(Begins("Smith, Sam")));
    EXPECT_EQ(lines.filter("Odyssey").size(), 2);
    EXPECT_THAT(lines[0], Ends("   ( 1 Vehicle )"));

    leader.Press("Group By Den").Tick("Include households with no vehicles").Tick("Include adults");
    EXPECT_TRUE(leader.Enabled("Print each group on separate page"));
    // Each Smith entry takes five lines, a name and four more, which are skipped here because they
    // were checked above. Al has no vehicle and takes a single line.
    EXPECT_THAT(Print().mid(2),
                ElementsAre("Den 1-Wolf Foxes", Begins("Smith, Joe"), _, _, _, _, Begins("Smith, Sam"), _, _, _, _,
                            "Unassigned", Begins("Brown, Al"), "Adults", Begins("Lee, Pat"), _));
}

} // namespace

namespace {

TEST_F(MemberLists, UnitAwardsListTheUnitsAndEachDens)
{
    // Dens are numbered from 0 in the records and from 1 on paper: den 2 prints as "Den 3", and
    // its awards are in denAwardNames[2].
    DefineDen(2, DenLevel::Bear, "Owls");
    UnitInfo.packAwardNames[3] = "Journey to Excellence";
    UnitInfo.packAwardDates[3] = "20250601";
    UnitInfo.denAwardNames[2][0] = "Spirit Award";
    ASSERT_TRUE(UnitInfo.Write());
    OpenReport("Scout/Unit General", "Pack/Den Unit Awards List...");
    // Den 1 has no awards, so it gets no heading. An award without a date prints its name alone.
    EXPECT_THAT(Print().mid(1), ElementsAre("Pack 123 Unit/Den Awards", "Unit Awards", "Award | Date | Award | Date",
                                            "Journey to Excellence | 06/01/25", "Den 3-Bear Owls Awards",
                                            "Award | Date | Award | Date", "Spirit Award"));
    leader.Tick("Den awards", false);
    EXPECT_FALSE(leader.Enabled("Den:"));
    // The title follows the choice: without den awards it no longer says "Unit/Den".
    EXPECT_THAT(Print(), Contains("Pack 123 Awards"));
    leader.Tick("Unit awards", false).Press("OK").Answer("No awards selected to print.");
}

} // namespace

namespace {

TEST_F(MemberLists, UserFieldsPrintNamedFieldsAndWholeRemarks)
{
    // A caption and a scout's value belong together by index: text[0] names otherFields.text[0],
    // and check[1] names otherFields.check[1].
    UnitInfo.scoutLabels.text[0] = "Shirt Size";
    UnitInfo.scoutLabels.check[1] = "Swims";
    ASSERT_TRUE(UnitInfo.Write());
    QStringList remarks;
    // Forty lines are enough to show a cut: the test looks for L1 next to the caption and for L40
    // at the far end.
    for (int line = 1; line <= 40; ++line)
        remarks << Format("L%d", line);
    ChangeScout(joe, [&] {
        ScoutData.otherFields.text[0] = "M";
        ScoutData.otherFields.check[1] = 1;
        ScoutData.remarks = remarks.join("\r\n");
        ScoutData.email[1] = "joe2@example.org";
    });
    OpenReport("Scout/Unit General", "User Defined Fields/Remarks...");
    // A field to which the unit has given no caption can't be chosen.
    EXPECT_FALSE(leader.Enabled("Text Field #2"));
    // A title of nothing but spaces counts as none, so the report falls back on its own title.
    leader.Tick("Shirt Size").Tick("Swims").Tick("Remarks").Fill("Report Title:", "   ");
    const QStringList lines = Print();
    EXPECT_THAT(
        lines, IsSupersetOf({"Pack 123 Scout Selected Remarks", "Smith, Joe | (H) | (703) 555-0100", "joe2@example.org",
                             "Shirt Size: | M | Swims: | Yes", "Remarks: | L1", "L40", "Brown, Al", "Remarks:"}));
    EXPECT_THAT(lines[0], Ends("( 3 Scouts )"));

    leader.Fill("Report Title:", "Shirts for the campout");
    EXPECT_THAT(Print(), Contains("Shirts for the campout"));
}

} // namespace

namespace {

TEST_F(MemberLists, OtherListsShowTheUnitsOwnDefinitionsAndGroups)
{
    GROUP_DATA drivers;
    // Membership is a flag at the member's number, with separate arrays for adults and scouts.
    drivers.adults[pat] = 1;
    drivers.scouts[al] = 1;
    ASSERT_TRUE(drivers.Write("Drivers") && GROUP_DATA().Write("Empty"));
    OpenReport("Other", "Member Group List...").Choose("Drivers").Tick("Scouts", false);
    // Each kind of member can be left out, and its heading goes with it: only "Adults" here, only
    // "Scouts" in the next printing.
    EXPECT_THAT(Print().mid(1), ElementsAre("Member Group List", "Drivers", "Adults", "Lee, Pat"));
    leader.Tick("Scouts").Tick("Adults", false);
    EXPECT_THAT(Print().mid(2), ElementsAre("Drivers", "Scouts", "Brown, Al"));
    leader.Press("Cancel");

    // The old categories are cleared first, because the exact list below would fail on any that
    // remained. Places 1 and 4 are filled, and the list prints them one after the other without
    // the gaps.
    UserList.pocCategories = {};
    UserList.pocCategories[1] = "Camp Sites";
    UserList.pocCategories[4] = "Speakers";
    ASSERT_TRUE(UserList.Write());
    Restart().Menu("Reports", "Other", "POC Category List").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportLines().mid(1), ElementsAre("POC Categories", "Camp Sites", "Speakers"));

    leader.Menu("Reports", "Other", "Adult System Definitions...");
    leader.Tick("Include special awards", false).Tick("Include training courses", false);
    EXPECT_THAT(Print(), AllOf(Contains("Leadership Positions"), Contains(HasText("CM | Cubmaster"))));
    leader.Tick("Include leadership positions", false).Press("OK").Answer("No type selected for report.");
}

} // namespace

namespace {

TEST_F(MemberLists, PointsOfContactHaveAListAndASheetEach)
{
    UserList.pocCategories = {};
    UserList.pocCategories[2] = "Camp Sites";
    ASSERT_TRUE(UserList.Write());
    const int ray = AddPOC("Ray", "Ed", [](POC_DATA& poc) {
        poc.position = "Ranger";
        // The category is an index into pocCategories, so 2 is the place where "Camp Sites" was
        // stored.
        poc.category = 2;
        poc.address = {"1 Lake Rd", "", "Luray", "VA", "22835"};
        poc.email[0] = "ed@example.org";
        poc.phones[0] = {PhoneType::Work, "540", "555-0101"};
        poc.skills[0] = "Canoeing";
        poc.skills[1] = "Knots";
        poc.remarks = "Call before noon.";
    });
    AddPOC("Ames", "Bo", [](POC_DATA& poc) { poc.position = "Author"; });
    OpenReport("Points Of Contact", "POC List...").Press("Position").Tick("Include remarks");
    // Ames has no category, address or remarks: the "Category:" caption still prints, but the
    // empty lines are left out.
    EXPECT_THAT(Print().mid(1),
                ElementsAre("Pack 123 Points of Contact List", "Author | Name: | Ames,   Bo | Spouse:", "Category:",
                            "Ranger | Name: | Ray,   Ed | Spouse:", "1 Lake Rd | (W) | (540) 555-0101",
                            "Luray VA 22835", "ed@example.org", "Category: | Camp Sites",
                            "Skills/Interests: | Canoeing, Knots", "Remarks: | Call before noon."));
    leader.Tick("Group by category").Tick("Start each category on a separate page");
    // Grouped by category, the list has no place for a contact without one, so Ames drops out.
    EXPECT_THAT(Print(), AllOf(Contains("Camp Sites"), Not(Contains(HasText("Ames")))));
    leader.Press("Cancel");

    leader.Menu("Reports", "Points Of Contact", "Individual Personal Data...").Press("Select All");
    Print();
    EXPECT_THAT(ReportPages(), ElementsAre(HasText("Ames"), HasText("Ray")));
    EXPECT_EQ(Report.key, "POCPD");
    // The page carries the name of its contact in the form the index uses, not the "Ed Ray"
    // printed on the sheet.
    EXPECT_EQ(Report.pages[1].member.name, POCIndex.FormatName(ray));
    const QString sheet = ReportPages()[1];
    // Only one phone is on record, so the place of the next is a blank to be filled in by hand.
    EXPECT_THAT(
        sheet.split('\n'),
        IsSupersetOf({"Name: | Ed Ray", "Category: | Camp Sites", "Address: | 1 Lake Rd | Work Phone: | (540) 555-0101",
                      "Luray VA 22835 | __________: | (___) ________", "Remarks: | Call before noon.",
                      "Skills/Interests", "Canoeing | Knots"}));
    EXPECT_FALSE(sheet.contains("(Page"));
}

} // namespace

namespace {

TEST_F(MemberLists, MedicalListNamesOnlyThoseWithSpecialNeeds)
{
    // The value 3 prints as "Hearing Impaired"; other tests in this file show 1 as "Developmental"
    // and 2 as "Emotional".
    ChangeScout(sam, [] { ScoutData.medical.specialNeeds = 3; });
    ChangeScout(joe, [] {
        ScoutData.medical.emergencyContact[0] = "Ann Gray";
        ScoutData.medical.emergencyPhone[0] = {PhoneType::Cellular, "703", "555-0177"};
        ScoutData.medical.healthFormA = "20250901";
        ScoutData.medical.other = "Carries an inhaler.";
        ScoutData.medical.healthFormOnFile = 1;
    });
    OpenReport("Scout/Unit General", "Medical/Special Needs...").Tick("Include medical information", false);
    EXPECT_FALSE(leader.Enabled("Include allergies"));
    leader.Tick("Include adults", false);
    // Joe has plenty of medical information but no special needs, so with that information
    // switched off only Sam is listed.
    EXPECT_THAT(Print().mid(1), ElementsAre("Pack 123 Medical Information", "Scouts",
                                            "Smith, Sam | Home Phone: | (703) 555-0100", "Hearing Impaired:"));

    leader.Tick("Include medical information").Tick("Include 'other' medical info");
    // With medical information included, Joe appears as well, though he has no special needs.
    EXPECT_THAT(Print(), IsSupersetOf({"Smith, Joe | Home Phone: | (703) 555-0100 | Health Form on File: | Yes",
                                       "Em Contact: | Ann Gray | Phone: | (C) (703) 555-0177 | Form A: | 09/01/25",
                                       "Other: | Carries an inhaler."}));
    leader.Tick("Include Special Needs/Description", false).Tick("Include medical information", false).Press("OK");
    leader.Answer("You must select either 'Medical Information' of 'Special Needs' to include on the report.");
}

} // namespace

namespace {

TEST_F(MemberLists, PersonalDataSheetsKeepEveryLineAndTheirScout)
{
    QStringList needs;
    for (int line = 1; line <= 40; ++line)
        needs << Format("Needs line %d.", line);
    // The forty lines can't fit on Al's first page, and he comes first in name order. His sheet
    // runs over three pages, and Joe and Sam have one each, which makes the five.
    ChangeScout(al, [&] {
        ScoutData.medical.other = "One\r\nTwo\r\nThree\r\nFour\r\nFive";
        ScoutData.medical.specialNeeds = 1;
        ScoutData.medical.specialNeedsDescription = needs.join("\r\n");
        ParentData.altRelative.name = {.first = "Ann", .last = "Gray", .nickname = "Annie"};
    });
    OpenReport("Scout/Unit General", "Individual Personal Data...").Press("Select All");
    Print();
    const QStringList pages = ReportPages();
    ASSERT_EQ(pages.size(), 5);
    EXPECT_THAT(pages[0], AllOf(HasText("Pack 123 Scout Personal Data"), HasText("Name: | Al Brown"),
                                HasText("__________: | (___) ________ | DOB: | __/__/__"),
                                HasText("Other: | One\nTwo\nThree\nFour\nFive")));
    // The description starts and ends on the same page: it is moved whole to the continuation
    // page, not split after a few lines.
    EXPECT_THAT(pages[1], AllOf(HasText("Brown, Al (cont)"), HasText("Developmental: | Needs line 1.\n"),
                                HasText("Needs line 40.")));
    EXPECT_THAT(pages[2], AllOf(HasText("Brown, Al (cont)"), HasText("Other: | Ann Gray (Annie)")));
    // The next scout starts without "(cont)" and without a trace of the one before, so the name
    // for continuation pages has been reset.
    EXPECT_THAT(pages[3], AllOf(HasText("Name: | Joe Smith"), HasText("Father: | John Smith | Mother: | Mary Jones"),
                                Not(HasText("(cont)")), Not(HasText("Brown"))));
    // A continuation page without a name couldn't be matched to a scout when the report is saved
    // in separate files.
    for (const REPORT_PAGE& page : Report.pages)
        EXPECT_FALSE(page.member.name.isEmpty()) << "every page is somebody's";

    QDir().mkpath(Path("out"));
    leader.Press("OK").Expect("(Page 1 of").Press("Save As").Menu("Text...").Press("OK").PickFile(Path("out"));
    leader.Press("Close");
    const QStringList files = QDir(Path("out")).entryList(QDir::Files);
    // There are five pages but three files, because Al's continuation pages go into his own file.
    EXPECT_THAT(files, ElementsAre(Begins("SPD_Brown_Al"), Begins("SPD_Smith_Joe"), Begins("SPD_Smith_Sam")));
    const QString brown = QString::fromLatin1(FileContent("out/" + files[0]));
    EXPECT_TRUE(brown.contains("Needs line 1.") && brown.contains("Needs line 40."));
}

} // namespace

namespace {

TEST_F(MemberLists, PhotoDirectoryAsksAboutAMissingPhoto)
{
    // Three cases are set up: Sam has a picture and a record that says so, Joe's record promises a
    // picture that isn't there, and Al has none. Only Joe's leads to a question.
    PutPhoto("Scout", sam);
    ChangeScout(sam, [] { ScoutData.photoKind = JpgPhoto; });
    ChangeScout(joe, [] { ScoutData.photoKind = JpgPhoto; });
    OpenReport("Scout/Unit General", "Photo Directory...").Tick("Include adult leaders", false);
    EXPECT_FALSE(leader.Enabled("Start each group on a new page"));
    leader.Press("OK").Answer("Unable to load image file for Smith,   Joe.\n\nContinue anyway?", "Yes");
    leader.Expect("(Page 1 of");
    // The row of pictures holds just Sam's, but the names below it still list all three scouts.
    EXPECT_THAT(ReportPages()[0],
                HasText("[Scout" + Format("%03d", sam) + ".jpg]\nBrown, Al | Smith, Joe | Smith, Sam"));
    leader.Press("Save As").Answer("This option is not available for reports that contain pictures.");
    leader.Press("Close");

    // Without members who have no photo, Joe goes too once the question is answered with Yes,
    // since his picture can't be loaded.
    leader.Tick("Include members with no photo", false).Press("OK").Answer("Unable to load image file", "Yes");
    leader.Expect("(Page 1 of");
    EXPECT_THAT(ReportLines().mid(2),
                ElementsAre(Format("[Scout%03d.jpg]", sam), "Smith, Sam", "Den 1-Wolf Foxes", "(703) 555-0100"));
    leader.Press("Close").Press("OK").Answer("Unable to load image file", "No");
    EXPECT_EQ(leader.Title(), "Photo Directory") << "no report at all";

    // With the promise of a picture taken back, nothing is asked any more and Print can run
    // straight through.
    ChangeScout(joe, [] { ScoutData.photoKind = NoPhoto; });
    leader.Tick("Include members with no photo").Tick("Group by den").Tick("Start each group on a new page");
    // Grouping already puts the den at the head of the page, and the box for the den on each entry
    // is cleared.
    EXPECT_FALSE(leader.Ticked("Include den"));
    Print();
    EXPECT_THAT(ReportPages(), ElementsAre(AllOf(HasText("Den 1-Wolf Foxes\n"), HasText("Smith, Joe | Smith, Sam")),
                                           AllOf(HasText("Unassigned\n"), HasText("Brown, Al"))));
}

} // namespace

namespace {

TEST_F(MemberLists, HiddenFieldsPrintAsAsterisksOnEverySheet)
{
    ChangeScout(joe, [] {
        // A recognizable value goes into each field to be hidden, and the loop below looks for a
        // piece of each. The birth date and phone number it looks for are not set here.
        ScoutData.ssn = "123-45-6789";
        ScoutData.email[0] = "joe@example.org";
        ScoutData.remarks = "Shy";
        ScoutData.medical.other = "Asthma";
        ScoutData.medical.specialNeeds = 2;
        ScoutData.medical.specialNeedsDescription = "Quiet";
        ParentData.parent1.driversLicense = "S123";
    });
    Launch();
    // The flags are set after the launch, through pointers to the live Preferences, and aren't
    // written, so they apply to the running program.
    for (int* hidden : {&Preferences.hide.ssn, &Preferences.hide.birthDate, &Preferences.hide.email,
                        &Preferences.hide.remarks, &Preferences.hide.medicalOther, &Preferences.hide.specialNeeds,
                        &Preferences.hide.driversLicense, &Preferences.hide.phones})
        *hidden = 1;
    leader.Menu("Reports", "Scout/Unit General", "Individual Personal Data...").Choose("Smith,   Joe");
    const QString sheet = Print().join('\n');
    for (const char* secret : {"123-45", "03/01/18", "joe@", "Shy", "Asthma", "Quiet", "S123", "555-0100"})
        EXPECT_FALSE(sheet.contains(secret)) << secret;
    // Looking for asterisks as well shows that the values were masked and not simply left out.
    // Each mask is at least as long as its text: eleven for the number, three for "Shy".
    EXPECT_TRUE(sheet.contains("SSN: | ***********") && sheet.contains("Remarks: | ***")) << sheet.toStdString();
    leader.Press("Cancel");

    OpenReport("Scout/Unit General", "Medical/Special Needs...").Tick("Include 'other' medical info");
    const QString medical = Print().join('\n');
    // The medical report has to hide the same fields by itself: six asterisks stand for "Asthma"
    // and five for "Quiet", while the captions stay readable.
    EXPECT_TRUE(medical.contains("Other: | ******") && medical.contains("Emotional: | *****")) << medical.toStdString();
}

} // namespace
