#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/exchange/delimited/award_import.h"
#include "tests/exchange/delimited_pack.h"

#include <QStringEncoder>

#include <ranges>

namespace {

using namespace testing;

class DelimitedImport : public DelimitedPack {
protected:
    Leader& OpenImport()
    {
        return OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
    }
    Leader& Continue(const QByteArray& content)
    {
        return leader.Press("Continue...").PickFile(PutFile("import.txt", content));
    }
    static int Find(const std::vector<int>& records, auto named)
    {
        const auto found = std::ranges::find_if(records, named);
        return found == records.end() ? NoRecord : *found;
    }
    int ScoutNamed(const QString& first) const
    {
        return Find(ScoutIndex.Records(), [&](int scout) { return ScoutIndex.first[scout] == first; });
    }
    int AdultNamed(const QString& first) const
    {
        return Find(AdultIndex.Records(), [&](int adult) { return AdultIndex.first[adult] == first; });
    }
};

TEST_F(DelimitedImport, AddsMembersUpToTheFirstBlankLine)
{
    OpenImport().Expect("Import Data - ASCII Delimited").Choose("Select area:", "Scout Data");
    EXPECT_THAT(leader.Entries("Fields to Import"),
                ElementsAre("Last Name\tAlphanumeric\t19\tRequired", "First Name\tAlphanumeric\t15\tRequired"));
    AddFields({"Date of Birth"});
    Continue("Lee,Sam,7/4/2020\r\n\r\nRay,Al,1/1/2018\r\n").Answer("Import complete - (1 record imported)");
    leader.Choose("Select area:", "Adult Data");
    AddFields({"Date of Birth", "Home Phone"});
    Continue("Old,Ann,5/6/1925,(571) 555-0100\n").Answer("Import complete - (1 record imported)");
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
    EXPECT_EQ(household.recordNumber, scout.household);
}

TEST_F(DelimitedImport, OurOwnExportWithFieldNamesComesBackWithoutThem)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    AddFields({"Last Name", "First Name", "Date of Birth"});
    leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited").Press("Export");
    leader.PickFile(Path("Scout.txt")).Answer("Export Complete").Press("Close");
    ASSERT_THAT(Lines("Scout.txt"), ElementsAre("Last Name\tFirst Name\tDate of Birth", "Smith, Jr\tTom\t01/05/18"));

    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data");
    AddFields({"Date of Birth"});
    leader.Press("Continue...").PickFile(Path("Scout.txt"));
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    // A first line with a value that names no field is a record, as it always was.
    Continue("Last Name\tFirst Names\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 3);
    EXPECT_EQ(StoredScout(ScoutNamed("Tom")).birthDate, "20180105");
    EXPECT_NE(ScoutNamed("First Names"), NoRecord);
}

TEST_F(DelimitedImport, TheNamesOfAWholeExportArePassedOverWhicheverFieldsAreImported)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("Add All >>");
    leader.Tick("Include field names as first line of export").Choose("Format:", "Comma delimited").Press("Export");
    leader.PickFile(Path("Scout.txt")).Answer("Export Complete").Press("Close");
    ASSERT_TRUE(Lines("Scout.txt").value(0).startsWith("Last Name,First Name,"));

    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    leader.Press("Continue...").PickFile(Path("Scout.txt"));
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Add All >>").Press("Continue...").PickFile(Path("Scout.txt"));
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 3);
    EXPECT_EQ(ScoutNamed("Nickname"), NoRecord);
    EXPECT_EQ(ScoutNamed("First Name"), NoRecord);
}

// Ann's family has a value in each of the fields that follow the export's extra columns, every one of its own.
void FillFamily()
{
    const auto phone = [](PhoneType type, const char* number) { return PHONE_NUMBER{type, "571", number, ""}; };
    ScoutData.email[0] = "ann@example.org";
    ScoutData.phones[0] = phone(PhoneType::Cellular, "555-0101");
    ScoutData.relation[Parent1] = Relation::Mother;
    ScoutData.relation[Parent2] = Relation::StepFather;
    ScoutData.relation[AltRelative] = Relation::Grandmother;
    ScoutData.guardian[Parent1] = 1;
    ScoutData.medical.doctor = "Dr Cole";
    ScoutData.medical.allergies = "Peanuts";
    ScoutData.remarks = "Shy at first";
    ParentData.homeAddress.line1 = "12 Oak St";
    ParentData.homeAddress.city = "Vienna";
    ParentData.homeAddress.state = "VA";
    ParentData.homePhone = phone(PhoneType::Home, "555-0100");
    FamilyMember& mother = ParentData.parent1;
    mother.name.last = "Baker";
    mother.name.first = "Mary";
    mother.sex = Sex::Female;
    mother.phones[0] = phone(PhoneType::Work, "555-0111");
    mother.phones[1] = phone(PhoneType::Cellular, "555-0112");
    mother.email[0] = "mary@example.org";
    mother.email[1] = "mary@work.example";
    mother.driversLicense = "B1234567";
    mother.licenseState = "VA";
    mother.employer = "County Library";
    mother.occupation = "Librarian";
    FamilyMember& stepfather = ParentData.parent2;
    stepfather.name.last = "Cruz";
    stepfather.name.first = "Luis";
    stepfather.phones[0] = phone(PhoneType::Pager, "555-0121");
    stepfather.email[0] = "luis@example.org";
    stepfather.occupation = "Nurse";
    ParentData.vehicles[0].make = "Ford";
    ParentData.vehicles[0].seatBelts = 5;
    ParentData.altRelative.name.last = "Baker";
    ParentData.altRelative.name.first = "June";
    ParentData.altRelative.sex = Sex::Female;
    ParentData.altRelative.email[0] = "june@example.org";
    ParentData.altHomeAddress.city = "Leesburg";
    ParentData.altHomePhone = phone(PhoneType::Home, "555-0131");
    ParentData.altVehicle.licensePlate = "JUNE1";
}

TEST_F(DelimitedImport, OurOwnWholeExportComesBackWithEveryFieldInItsPlace)
{
    const int ann = AddScout("Baker", "Ann", {.fill = FillFamily});
    const auto exportAll = [&](const QString& name) {
        OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("Add All >>");
        leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited");
        leader.Press("MM/DD/YYYY").Press("Export").PickFile(Path(name)).Answer("Export Complete").Press("Close");
        return Lines(name);
    };
    const QStringList before = exportAll("Scout.txt");
    ASSERT_EQ(before.size(), 3);
    ASSERT_EQ(before[0].count('\t'), 170);

    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data").Press("Add All >>");
    ASSERT_EQ(leader.Entries("Fields to Import").size(), 165);
    leader.Press("Continue...").PickFile(Path("Scout.txt"));
    leader.Answer("Import complete - (2 records imported)\n\nThe first line of the file names the fields, and was not "
                  "imported. Each column was taken by its name.\n\nThese columns were passed over, as the import has "
                  "no field for them: Current Rank, Rank Date, Den, Parent #1 Work Code, Parent #2 Work Code, "
                  "Parent #3 Work Code.");
    leader.Press("Close");
    Reread();

    const std::vector<int> scouts = ScoutIndex.Records();
    const auto copy =
        std::ranges::find_if(scouts, [&](int scout) { return scout != ann && ScoutIndex.first[scout] == "Ann"; });
    ASSERT_NE(copy, scouts.end());
    const SCOUT_DATA scout = StoredScout(*copy);
    const PARENT_DATA family = StoredHouseholdOf(*copy);
    EXPECT_EQ(scout.relation[Parent1], Relation::Mother);
    EXPECT_EQ(scout.relation[Parent2], Relation::StepFather);
    EXPECT_EQ(scout.medical.allergies, "Peanuts");
    EXPECT_EQ(family.parent1.email[0], "mary@example.org");
    EXPECT_EQ(family.parent1.email[1], "mary@work.example");
    EXPECT_EQ(family.parent1.driversLicense, "B1234567");
    EXPECT_EQ(family.parent1.phones[1].number, "555-0112");
    EXPECT_EQ(family.parent2.email[0], "luis@example.org");
    EXPECT_EQ(family.parent2.occupation, "Nurse");
    EXPECT_EQ(family.altRelative.email[0], "june@example.org");
    EXPECT_EQ(family.altVehicle.licensePlate, "JUNE1");
    // What the copies export is what their originals did, column for column.
    const QStringList after = exportAll("Again.txt");
    EXPECT_THAT(after, UnorderedElementsAre(before[0], before[1], before[1], before[2], before[2]));
}

TEST_F(DelimitedImport, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    Continue("\xEF\xBB\xBFLast Name,First Name\r\nL\xC3\xB3pez,Jos\xC3\xA9\r\n")
        .Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    Continue("\xEF\xBB\xBFLee,Sam\r\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 3);
    EXPECT_EQ(ScoutNamed("First Name"), NoRecord);
    // The mark says that the file is UTF-8.
    EXPECT_EQ(StoredScout(ScoutNamed(QString::fromUtf8("Jos\u00e9"))).name.last, QString::fromUtf8("L\u00f3pez"));
    EXPECT_EQ(StoredScout(ScoutNamed("Sam")).name.last, "Lee");
}

// The adults' and activities' exports have columns of their own too, from the middle of the line on.
TEST_F(DelimitedImport, EveryAreaOfAWholeExportComesBackInPlace)
{
    AddAdult("Gray", "Ann", [](ADULT_DATA& adult) {
        adult.church = "St Mark";
        adult.remarks = "Knows knots";
        adult.medical.doctor = "Dr Cole";
        adult.vehicles[1].make = "Ford";
    });
    AddPOC("Hill", "Bo", [](POC_DATA& poc) {
        poc.occupation = "Ranger";
        poc.remarks = "Weekends";
        poc.skills[0] = "Knots";
        poc.skills[1] = "Archery";
    });
    AddActivity("Hiking", "20260301", {.location = "Bull Run", .remarks = "Bring water", .amount = 25});
    const char* areas[] = {"Adult Data", "POC Data", "Activities"};
    for (const char* area : areas) {
        const auto exportAll = [&](const QString& name) {
            OpenFile("Export", "ASCII Delimited...").Choose("Select area:", area).Press("Add All >>");
            leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited");
            leader.Press("Export").PickFile(Path(name)).Answer("Export Complete").Press("Close");
            return Lines(name);
        };
        const QStringList before = exportAll(QString(area) + ".txt");
        ASSERT_EQ(before.size(), 2) << area;
        OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", area).Press("Add All >>");
        leader.Press("Continue...").PickFile(Path(QString(area) + ".txt"));
        leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields")
            .Press("Close");
        EXPECT_THAT(exportAll(QString(area) + " again.txt"), UnorderedElementsAre(before[0], before[1], before[1]))
            << area;
    }
}

TEST_F(DelimitedImport, NamedColumnsAreFoundWhereverTheyStand)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Date of Birth", "School"});
    Continue("Date of Birth,First Name,Den,Grade,Last Name\r\n7/4/2020,Sam,Wolves,3,Lee\r\n")
        .Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields, and was not "
                "imported. Each column was taken by its name.\n\nThese columns were passed over, as the import has no "
                "field for them: Den.\n\n1 column of fields not chosen under Fields to Import was passed over.");
    // Without a column for a required field no line can be a record.
    Continue("Last Name,Date of Birth\r\nRay,1/1/2018\r\n")
        .Answer("The first line of this file names its columns, and none of them is First Name, which every record "
                "needs. Nothing has been imported.");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    const SCOUT_DATA sam = StoredScout(ScoutNamed("Sam"));
    EXPECT_EQ(sam.name.last, "Lee");
    EXPECT_EQ(sam.birthDate, "20200704");
    EXPECT_TRUE(sam.grade.IsEmpty());
    EXPECT_TRUE(sam.school.IsEmpty());
}

// As a spreadsheet on Linux saves a file, with no mark to say so.
TEST_F(DelimitedImport, AUtf8FileWithoutAMarkComesInWhole)
{
    const QString last = QString::fromUtf8("Ram\u00edrez");
    const QString first = QString::fromUtf8("Sof\u00eda");
    const int stored = AddScout(last, first);
    const QByteArray name = (last + ',' + first).toUtf8();
    const struct {
        const char* area;
        QByteArray line;
    } cases[] = {
        {"Scout Special Awards", name + ",,," + QString::fromUtf8("Se\u00f1or Derby").toUtf8() + ",3/1/2026"},
        {"Scout Data", name},
        {"Adult Data", name},
        {"POC Data", name},
    };
    OpenImport().Choose("Format:", "Comma delimited");
    for (const auto& [area, line] : cases) {
        leader.Choose("Select area:", area);
        Continue(line + "\r\n").Answer("Import complete - (1 record imported)");
    }
    leader.Press("Close");
    Reread();
    const auto named = [&](const auto& index) {
        return std::ranges::count_if(
            index.Records(), [&](int member) { return index.last[member] == last && index.first[member] == first; });
    };
    EXPECT_EQ(named(ScoutIndex), 2);
    EXPECT_EQ(named(AdultIndex), 1);
    ASSERT_EQ(POCIndex.count, 1);
    ASSERT_TRUE(POCData.Read(POCIndex.Records().front()));
    EXPECT_EQ(POCData.name.last, last);
    EXPECT_EQ(POCData.name.first, first);
    ASSERT_TRUE(Advancement.Read(stored));
    EXPECT_TRUE(Advancement.HasSpecialAward(QString::fromUtf8("Se\u00f1or Derby"), "20260301"));
}

// Letters that the pack cannot store come in as the nearest ones, and the summary names whose they were; the award
// areas find the members under the names that were stored.
TEST_F(DelimitedImport, LettersThatCannotBeStoredComeInAsTheNearestOnesAndAreNamed)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Parent #1 First Name"});
    Continue("Nguyễn,Minh,Lâm\r\nLee,Sam,Łucja\r\nMüller,Zoë,Jürgen\r\n")
        .Answer("Import complete - (3 records imported)\n\nLetters that Lanternova cannot store were replaced with the "
                "nearest ones in: Nguyen, Minh; Lee, Sam.");
    leader.Choose("Select area:", "Scout Special Awards");
    Continue("Nguyễn,Minh,,,Pinewood Derby,3/1/2026\r\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    const int minh = ScoutNamed("Minh");
    ASSERT_NE(minh, NoRecord);
    EXPECT_STREQ(StoredScout(minh).name.last.bytes, "Nguyen");
    EXPECT_STREQ(StoredHouseholdOf(minh).parent1.name.first.bytes, "L\xE2m");
    EXPECT_EQ(StoredHouseholdOf(ScoutNamed("Sam")).parent1.name.first, "Lucja");
    EXPECT_EQ(StoredScout(ScoutNamed("Zoë")).name.last, "Müller");
    ASSERT_TRUE(Advancement.Read(minh));
    EXPECT_TRUE(Advancement.HasSpecialAward("Pinewood Derby", "20260301"));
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
    const int al = AdultNamed("Al a@b.co .netr");
    ASSERT_NE(al, NoRecord);
    const ADULT_DATA adult = StoredAdult(al);
    EXPECT_EQ(adult.name.last, "Gr ay");
    EXPECT_EQ(adult.name.nickname, "Al a@b.co .netr");
    EXPECT_EQ(adult.homeAddress.line1, "1 Oak St");
    EXPECT_EQ(adult.remarks, "Bring rope");
}

TEST_F(DelimitedImport, ReplacesTheAwardsOfMembersFoundByName)
{
    const int sam = AddScout("Lee", "Sam");
    OpenImport().Choose("Select area:", "Scout Academic Awards");
    EXPECT_FALSE(leader.Enabled("Fields to Import"));
    EXPECT_TRUE(leader.Shows("NOTE: Lanternova will use the information in the import file to update existing scout"));
    Continue("LEE,sam,,,ART PIN,10/01/2025,Pinewood,10/02/2025\nDoe,Jo,,,Art Belt Loop,10/01/2025\n")
        .Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(sam));
    const auto dated = [](const SubjectAwards& awards) {
        return std::ranges::count_if(awards.dates, [](const DateText& date) { return !date.IsEmpty(); });
    };
    int art = 0;
    while (AdvancementDefs.SubjectAward(SubjectKind::Academic, 2 * art).subject != "Art")
        ++art;
    EXPECT_EQ(Advancement.cubAcademic.dates[2 * art + 1], "20251001");
    EXPECT_EQ(dated(Advancement.cubAcademic), 1);
    EXPECT_EQ(dated(Advancement.webelosAcademic), 0);
}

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
    EXPECT_TRUE(leader.Enabled("Pack/Den:"));
    leader.Choose("Fields to Import", "Activity Date").Press("<< Remove").Answer("No Import Field selected.");
    leader.Press("<< Remove All");
    EXPECT_EQ(leader.Entries("Fields to Import").size(), 2);
    Continue("").Answer("Import complete - (0 records imported)");
    leader.Choose("Select area:", "Scout Rank Advancement");
    EXPECT_FALSE(leader.Enabled("Pack/Den:"));
    EXPECT_FALSE(leader.Enabled("Add >>"));
    EXPECT_THAT(leader.Entries("Fields to Import"), Contains("Bobcat (9 dates)\tMM/DD/YY\t8"));
}

} // namespace

namespace {

TEST_F(DelimitedImport, RankDatesKeepStatusWordsAndAreCheckedOnClosing)
{
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Rank Advancement");
    QByteArray row = "SMITH, JR\ttom\t\t";
    for (int entry = 0; entry < 9; ++entry)
        row += entry == 0 ? "\tComplete" : "\t1/5/2025";
    Continue(row + "\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    ASSERT_TRUE(Advancement.Read(tom));
    EXPECT_EQ(Advancement.requirementDates[0], "Complete");
    EXPECT_EQ(Advancement.requirementDates[8], "20250105");
}

} // namespace

namespace {

TEST_F(DelimitedImport, AFailedWriteIsToldAndNobodyIsCounted)
{
    const QString file = PutFile("import.txt", "Lee,Sam\nRay,Al\n");
    OpenImport().Choose("Select area:", "Scout Data").Press("Continue...");
    {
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
    const auto first = [&](std::initializer_list<int> among) {
        return *std::ranges::find_if(order, [&](int n) { return std::ranges::count(among, n) > 0; });
    };
    const auto last = [&](std::initializer_list<int> among) {
        return *std::ranges::find_if(order | std::views::reverse,
                                     [&](int n) { return std::ranges::count(among, n) > 0; });
    };
    const struct {
        const char* initial;
        const char* suffix;
        int found;
    } cases[] = {{"B", "", b}, {"D", "", first({a, b})}, {"C", "Sr", sr}, {"C", "", last({jr, sr})}, {"", "Jr", jr}};
    for (const auto& [initial, suffix, found] : cases)
        EXPECT_EQ(FindScoutByName("SMITH", "john", initial, suffix), found) << initial << suffix;
    EXPECT_EQ(FindScoutByName(" Smith", "John", "", ""), NoRecord);
}

TEST_F(DelimitedImport, SpecialAwardsWithoutADateAreLeftOutAndTheDatesNamed)
{
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Special Awards");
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

} // namespace

namespace {

// As a spreadsheet saves a sheet: UTF-8, a names line, quotes only around a value that holds the separator, a quote or
// a line break, which is LF inside a cell and CR LF at the end of a row.
TEST_F(DelimitedImport, ASpreadsheetsQuotedValuesComeInWhole)
{
    const char* names = "Last Name,First Name,Home Address Line 1,Home City,Home State,Home Zip,Home Phone,Email #1,"
                        "Parent #1 Last Name,Parent #1 First Name,Parent #1 Cell Phone,Parent #1 Email #1,Remarks";
    const char* rows[] = {
        "Dubois,L\xC3\xA9o,\"12 Rue de l'\xC3\x89glise, Apt 3\",Maplewood,MN,55109,651-555-0300,leo@example.org,"
        "Dubois,Claire,651-555-0301,claire@example.org,\"Says \"\"hi\"\" to all\"",
        "Tran,Bao,\"88 Lake Rd\nUnit 4\",Roseville,MN,55113,651-555-0400,bao@example.org,"
        "Tran,Mai,651-555-0401,mai@example.org,\"Bring his inhaler.\nAsk before photos.\"",
        "Khan,Omar,5 Elm St,St Paul,MN,55101,651-555-0500,omar@example.org,Khan,Sara,651-555-0501,,",
        "Lee,Sam,\"9 Pine Ct, Rear\",Woodbury,MN,55125,,,Lee,Jo,,jo@example.org,Quiet",
    };
    QByteArray file = QByteArray(names) + "\r\n";
    for (const char* row : rows)
        file += QByteArray(row) + "\r\n";

    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Home Address Line 1", "Home City", "Home State", "Home Zip", "Home Phone", "Email #1",
               "Parent #1 Last Name", "Parent #1 First Name", "Parent #1 Cell Phone", "Parent #1 Email #1", "Remarks"});
    Continue(file).Answer("Import complete - (4 records imported)\n\nThe first line of the file names the fields, and "
                          "was not imported. Each column was taken by its name.");
    leader.Press("Close");
    Reread();

    const struct {
        QString first, line1, city, zip, home, email, parent, cell, parentEmail, remarks;
    } families[] = {
        {QString::fromUtf8("L\u00e9o"), QString::fromUtf8("12 Rue de l'\u00c9glise, Apt 3"), "Maplewood", "55109",
         "555-0300", "leo@example.org", "Claire", "555-0301", "claire@example.org", "Says \"hi\" to all"},
        // A line break is a blank in a field of one line, and stays in the remarks.
        {"Bao", "88 Lake Rd Unit 4", "Roseville", "55113", "555-0400", "bao@example.org", "Mai", "555-0401",
         "mai@example.org", "Bring his inhaler.\r\nAsk before photos."},
        {"Omar", "5 Elm St", "St Paul", "55101", "555-0500", "omar@example.org", "Sara", "555-0501", "", ""},
        {"Sam", "9 Pine Ct, Rear", "Woodbury", "55125", "", "", "Jo", "", "jo@example.org", "Quiet"},
    };
    EXPECT_EQ(ScoutIndex.count, 5);
    for (const auto& family : families) {
        SCOPED_TRACE(family.first.toStdString());
        const int number = ScoutNamed(family.first);
        ASSERT_NE(number, NoRecord);
        const SCOUT_DATA scout = StoredScout(number);
        const PARENT_DATA household = StoredHouseholdOf(number);
        const QString last = scout.name.last.Text();
        EXPECT_EQ(scout.name.nickname, family.first);
        EXPECT_EQ(household.homeAddress.line1, family.line1);
        EXPECT_EQ(household.homeAddress.city, family.city);
        EXPECT_EQ(household.homeAddress.state, "MN");
        EXPECT_EQ(household.homeAddress.zip, family.zip);
        EXPECT_EQ(household.homePhone.areaCode, family.home.isEmpty() ? "" : "651");
        EXPECT_EQ(household.homePhone.number, family.home);
        EXPECT_EQ(scout.email[0], family.email);
        EXPECT_EQ(household.parent1.name.last, last);
        EXPECT_EQ(household.parent1.name.first, family.parent);
        EXPECT_EQ(household.parent1.phones[0].number, family.cell);
        EXPECT_EQ(household.parent1.email[0], family.parentEmail);
        EXPECT_EQ(scout.remarks, family.remarks);
        EXPECT_TRUE(household.parent2.name.last.IsEmpty());
        EXPECT_TRUE(household.altRelative.name.last.IsEmpty());
    }
}

// A first line that names the required fields is names, whatever else it names and however it writes them.
TEST_F(DelimitedImport, ANamesLineWithColumnsOfItsOwnIsTakenByName)
{
    const struct {
        const char* file;
        const char* passedOver;
        const char* first;
        const char* grade;
    } cases[] = {
        {"First Name,Last Name,Grade,Email,T-Shirt Size\r\nOmar,Khan,3,omar@example.org,YS\r\n",
         "\n\nThese columns were passed over, as the import has no field for them: Email, T-Shirt Size.", "Omar", "3"},
        {"\"LAST NAME\",\" first  name \",GRADE,,Den,\r\nRay,Al,4,x,Wolves,\r\n",
         "\n\nThese columns were passed over, as the import has no field for them: column 4, Den.", "Al", "4"},
        // The first column of a name takes its field; a second is passed over, and the leader hears of it.
        {"Last Name,First Name,Grade,Grade\r\nLee,Sam,2,5\r\n",
         "\n\nThese columns were passed over, as an earlier column has the same name: Grade.", "Sam", "2"},
    };
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Grade"});
    for (const auto& [file, passedOver, first, grade] : cases) {
        Continue(file).Answer(QString("Import complete - (1 record imported)\n\nThe first line of the file names the "
                                      "fields, and was not imported. Each column was taken by its name.") +
                              passedOver);
    }
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 4);
    for (const auto& [file, passedOver, first, grade] : cases) {
        const int scout = ScoutNamed(first);
        ASSERT_NE(scout, NoRecord) << first;
        EXPECT_EQ(StoredScout(scout).grade, grade) << first;
    }
}

// A spreadsheet's "Unicode text": UTF-16 behind its mark, with tabs.
TEST_F(DelimitedImport, AUtf16FileIsReadAsUtf16)
{
    const QString text = QString::fromUtf8("Last Name\tFirst Name\tGrade\r\nL\u00f3pez\tJos\u00e9\t4\r\n");
    const QByteArray file = "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text));
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data");
    AddFields({"Grade"});
    Continue(file).Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    const int jose = ScoutNamed(QString::fromUtf8("Jos\u00e9"));
    ASSERT_NE(jose, NoRecord);
    EXPECT_EQ(StoredScout(jose).name.last, QString::fromUtf8("L\u00f3pez"));
    EXPECT_EQ(StoredScout(jose).grade, "4");
}

} // namespace
