/*
 * Drives the Import window with files whose first line names columns, and checks that this line is
 * told apart from a record, kept out of the data and used to match columns to fields. The window
 * tests share one path: export or write a file, choose format, area and fields, answer the boxes
 * in the order they come up, then compare stored records, counts or a second export with what went
 * in. Scout counts include the one scout, Tom, who is there before a test adds anything. One test
 * skips the window and calls the catalogue and column functions directly.
 */
#include "lanternova/exchange/delimited/import_columns.h"
#include "tests/exchange/delimited_import_pack.h"

#include <ranges>

namespace {

using namespace testing;

// Covers both sides of the decision. A line whose three values are all field names is dropped,
// while "Last Name" beside "First Names" is one letter off, lacks the required First Name, and so
// comes in as a scout.
TEST_F(DelimitedImport, OurOwnExportWithFieldNamesComesBackWithoutThem)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
    AddFields({"Last Name", "First Name", "Date of Birth"});
    // Tabs let the comma inside "Smith, Jr" stand without quotes, so the line expected below is
    // the plain values joined by tabs.
    leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited").Press("Export");
    leader.PickFile(Path("Scout.txt")).Answer("Export Complete").Press("Close");
    ASSERT_THAT(Lines("Scout.txt"), ElementsAre("Last Name\tFirst Name\tDate of Birth", "Smith, Jr\tTom\t01/05/18"));

    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data");
    // Only the birth date is added here, since the import window starts with the two required
    // names already chosen.
    AddFields({"Date of Birth"});
    // 01/05/18 can be read both ways, so the import asks. "No" means month first and gives
    // 20180105; day first would give 20180501.
    leader.Press("Continue...").PickFile(Path("Scout.txt")).Answer(DateOrderQuestion, "No");
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    // A first line with a value that names no field is a record, as it always was.
    Continue("Last Name\tFirst Names\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    // Three are Tom, his imported copy, and the scout made from the near-miss line. A names line
    // taken as a record would make it four.
    EXPECT_EQ(ScoutIndex.count, 3);
    EXPECT_EQ(StoredScout(ScoutNamed("Tom")).birthDate, "20180105");
    EXPECT_NE(ScoutNamed("First Names"), NoRecord);
}

// Imports the same file twice, first with only the required names chosen and then with every
// field, because recognising the names line must not depend on the choice of fields.
TEST_F(DelimitedImport, TheNamesOfAWholeExportArePassedOverWhicheverFieldsAreImported)
{
    OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("Add All >>");
    leader.Tick("Include field names as first line of export").Choose("Format:", "Comma delimited").Press("Export");
    leader.PickFile(Path("Scout.txt")).Answer("Export Complete").Press("Close");
    ASSERT_TRUE(Lines("Scout.txt").value(0).startsWith("Last Name,First Name,"));

    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    leader.Press("Continue...").PickFile(Path("Scout.txt"));
    // No date question comes before this box: no date field is chosen yet, so the dates in the
    // file are not read. The second round, with all fields added, does get the question.
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Add All >>").Press("Continue...").PickFile(Path("Scout.txt")).Answer(DateOrderQuestion, "No");
    leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 3);
    // These two are values of the names line. A scout with either as first name would mean that
    // line was stored as a record, by its own columns or shifted by one.
    EXPECT_EQ(ScoutNamed("Nickname"), NoRecord);
    EXPECT_EQ(ScoutNamed("First Name"), NoRecord);
}

// Ann's family has a value in each of the fields that follow the export's extra columns, every one of its own.
void FillFamily()
{
    // The numbers differ only in their last part, so a phone that lands in the wrong column shows
    // up as a different number.
    const auto phone = [](PhoneType type, const char* number) { return PHONE_NUMBER{type, "571", number, ""}; };
    // The values go straight into the shared ScoutData and ParentData records, as AddScout takes
    // this function as its fill step and passes it nothing.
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
    // Two phones and two email addresses fill both slots of one parent, so that a swap of slots is
    // seen as well as a swap of parents.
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
    // The number is kept because the import makes a second Ann, and the first name alone can no
    // longer tell the two apart.
    const int ann = AddScout("Baker", "Ann", {.fill = FillFamily});
    // Both exports go through the same choices, dates with four-digit years included, so their
    // lines can be compared as plain text.
    const auto exportAll = [&](const QString& name) {
        OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data").Press("Add All >>");
        leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited");
        leader.Press("MM/DD/YYYY").Press("Export").PickFile(Path(name)).Answer("Export Complete").Press("Close");
        return Lines(name);
    };
    const QStringList before = exportAll("Scout.txt");
    // The names line, Tom and Ann. The comparison at the end indexes all three, so a shorter file
    // has to stop the test here.
    ASSERT_EQ(before.size(), 3);
    // 170 tabs separate 171 columns. The import offers 165 fields, and the six columns listed in
    // the summary make up the difference.
    ASSERT_EQ(before[0].count('\t'), 170);

    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data").Press("Add All >>");
    ASSERT_EQ(leader.Entries("Fields to Import").size(), 165);
    // The export wrote the month first, so "No" is the answer that restores it. "Yes" would turn
    // Tom's 01/05/2018 into May 1 and the second export would no longer match.
    leader.Press("Continue...").PickFile(Path("Scout.txt")).Answer(DateOrderQuestion, "No");
    leader.Answer("Import complete - (2 records imported)\n\nThe first line of the file names the fields, and was not "
                  "imported. Each column was taken by its name.\n\nThese columns were passed over, as the import has "
                  "no field for them: Current Rank, Rank Date, Den, Parent #1 Work Code, Parent #2 Work Code, "
                  "Parent #3 Work Code.");
    leader.Press("Close");
    Reread();

    const std::vector<int> scouts = ScoutIndex.Records();
    // Looks for the Ann who is not the original; checking the original would pass even if the
    // import had stored nothing.
    const auto copy =
        std::ranges::find_if(scouts, [&](int scout) { return scout != ann && ScoutIndex.first[scout] == "Ann"; });
    ASSERT_NE(copy, scouts.end());
    const SCOUT_DATA scout = StoredScout(*copy);
    const PARENT_DATA family = StoredHouseholdOf(*copy);
    // These fields are spread over both parents, the other relative and the medical data. Reading
    // by position would slip one more column after each column that has no import field, so later
    // values would land in the wrong place.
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
    // The names line comes once and each scout twice, original and copy, in whatever order the
    // export lists them. Whole lines are compared, so the six passed-over columns must also come
    // out alike, which holds only while the test data puts nothing in them that an import would
    // lose.
    EXPECT_THAT(after, UnorderedElementsAre(before[0], before[1], before[1], before[2], before[2]));
}

// The adults' and activities' exports have columns of their own too, from the middle of the line on.
TEST_F(DelimitedImport, EveryAreaOfAWholeExportComesBackInPlace)
{
    AddAdult("Gray", "Ann", [](ADULT_DATA& adult) {
        adult.church = "St Mark";
        adult.remarks = "Knows knots";
        adult.medical.doctor = "Dr Cole";
        // Only the second vehicle is filled, so the first one's empty columns have to keep their
        // places for the make to return to the right slot.
        adult.vehicles[1].make = "Ford";
    });
    AddPOC("Hill", "Bo", [](POC_DATA& poc) {
        poc.occupation = "Ranger";
        poc.remarks = "Weekends";
        poc.skills[0] = "Knots";
        poc.skills[1] = "Archery";
    });
    // March 1 is a date whose day is 12 or less, so the file can also be read as January 3 and the
    // import has to ask.
    AddActivity("Hiking", "20260301", {.location = "Bull Run", .remarks = "Bring water", .amount = 25});
    // The activity's file holds a date that could be day first or month first.
    const struct {
        const char* area;
        bool asked;
    } areas[] = {{"Adult Data", false}, {"POC Data", false}, {"Activities", true}};
    for (const auto& [area, asked] : areas) {
        const auto exportAll = [&](const QString& name) {
            OpenFile("Export", "ASCII Delimited...").Choose("Select area:", area).Press("Add All >>");
            leader.Tick("Include field names as first line of export").Choose("Format:", "Tab delimited");
            leader.Press("Export").PickFile(Path(name)).Answer("Export Complete").Press("Close");
            return Lines(name);
        };
        const QStringList before = exportAll(QString(area) + ".txt");
        // One names line and one record: the area must hold nothing else, or the "1 record
        // imported" below would not fit.
        ASSERT_EQ(before.size(), 2) << area;
        OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", area).Press("Add All >>");
        leader.Press("Continue...").PickFile(Path(QString(area) + ".txt"));
        if (asked)
            leader.Answer(DateOrderQuestion, "No");
        leader.Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields")
            .Press("Close");
        // The original and its copy must export the same line. The second file has a name of its
        // own, so the file just imported is not overwritten.
        EXPECT_THAT(exportAll(QString(area) + " again.txt"), UnorderedElementsAre(before[0], before[1], before[1]))
            << area;
    }
}

// The file's order differs from that of the chosen fields, and its columns meet three fates: Den
// has no import field, Grade has one that was not chosen, and the rest are stored. By position,
// 7/4/2020 would have become the last name.
TEST_F(DelimitedImport, NamedColumnsAreFoundWhereverTheyStand)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Date of Birth", "School"});
    Continue("Date of Birth,First Name,Den,Grade,Last Name\r\n7/4/2020,Sam,Wolves,3,Lee\r\n")
        .Answer(DateOrderQuestion, "No")
        .Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields, and was not "
                "imported. Each column was taken by its name.\n\nThese columns were passed over, as the import has no "
                "field for them: Den.\n\n1 column of fields not chosen under Fields to Import was passed over.");
    // Without a column for a required field no line can be a record.
    Continue("Last Name,Date of Birth\r\nRay,1/1/2018\r\n")
        .Answer("The first line of this file names its columns, and none of them is First Name, which every record "
                "needs. Nothing has been imported.");
    leader.Press("Close");
    Reread();
    // Tom and Sam. The file without First Name was refused as a whole, so Ray is not among them.
    EXPECT_EQ(ScoutIndex.count, 2);
    const SCOUT_DATA sam = StoredScout(ScoutNamed("Sam"));
    EXPECT_EQ(sam.name.last, "Lee");
    EXPECT_EQ(sam.birthDate, "20200704");
    // Grade stood in the file as 3 but was not chosen; School was chosen but has no column. Both
    // stay empty, and neither stops the import.
    EXPECT_TRUE(sam.grade.IsEmpty());
    EXPECT_TRUE(sam.school.IsEmpty());
}

// A first line that names the required fields is names, whatever else it names and however it writes them.
TEST_F(DelimitedImport, ANamesLineWithColumnsOfItsOwnIsTakenByName)
{
    const struct {
        const char* file;
        // The tail of the summary, with its leading blank line. It is joined to the part that all
        // cases share, so the wording is checked for each reason a column was passed over.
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
    // The cases run through one window without closing it, so each file must be matched afresh,
    // with nothing kept from the column order of the one before. In the second file, case, quotes
    // and extra spaces do not matter; its unnamed fourth column holds a value and is reported by
    // position, while the empty last one goes unmentioned.
    for (const auto& [file, passedOver, first, grade] : cases) {
        Continue(file).Answer(QString("Import complete - (1 record imported)\n\nThe first line of the file names the "
                                      "fields, and was not imported. Each column was taken by its name.") +
                              passedOver);
    }
    leader.Press("Close");
    Reread();
    // Tom and one scout from each of the three files.
    EXPECT_EQ(ScoutIndex.count, 4);
    for (const auto& [file, passedOver, first, grade] : cases) {
        const int scout = ScoutNamed(first);
        ASSERT_NE(scout, NoRecord) << first;
        // For Sam this settles which of two Grade columns wins: the line holds 2 and then 5, and 2
        // is stored.
        EXPECT_EQ(StoredScout(scout).grade, grade) << first;
    }
}

// The activities' percentage is "Attendence Percentage" as the program stores it, and earlier builds wrote it
// "Attendance Percentage": a names line of either is the program's own.
TEST_F(DelimitedImport, EitherSpellingOfTheAttendancePercentageIsTheProgramsField)
{
    // Location is left out on purpose, so that the line below has a column whose field exists but
    // was not chosen.
    const Entries chosen{{"Activity Type", 1}, {"Activity Date", 2}};
    const FieldCatalogue catalogue = BuildFieldCatalogue(CatalogueKind::Activities, false);
    // The last spelling, in capitals with two spaces, shows that case and spacing are evened out
    // before names are compared.
    for (const char* name : {"Attendence Percentage", "Attendance Percentage", "ATTENDANCE  PERCENTAGE"}) {
        SCOPED_TRACE(name);
        const QStringList line{"Activity Date", name, "Start Time", "Location"};
        EXPECT_TRUE(NamesFields(catalogue, {}, line));
        // Two meanings of unknown meet here. UnknownNames finds nothing, since all four are names
        // the program uses; ColumnsByName still lists the percentage and Start Time, for which the
        // import has no field. It gives the name back as the file spelled it.
        EXPECT_THAT(UnknownNames(catalogue, line), IsEmpty());
        const ImportColumns columns = ColumnsByName(catalogue, chosen, QStringList{"Activity Type"} + line);
        EXPECT_THAT(columns.unknown, ElementsAre(name, "Start Time"));
        EXPECT_EQ(columns.unchosen, 1); // Location
    }
}

// One import builds the area's catalogue once, whatever it reads and asks: a names line of the program's, or one of
// the leader's own that is asked about, with dates that are asked about too.
TEST_F(DelimitedImport, AnImportBuildsItsCatalogueOnce)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    AddFields({"Date of Birth", "Home Zip"});
    const struct {
        const char* file;
        // Null when the names line is the program's own and no question about it is expected.
        const char* question;
        const char* answer;
    } cases[] = {
        {"Last Name,First Name,Date of Birth,Home Zip,Den\r\nLee,Sam,02/05/2016,55101,Wolves\r\n", nullptr, nullptr},
        {"Scout Last,Scout First,Born,Zip Code\r\nKim,Al,02/05/2016,55102\r\n",
         "The first line looks like column names that Lanternova does not know", "No"},
    };
    for (const auto& [file, question, answer] : cases) {
        SCOPED_TRACE(file);
        // The counter runs on across imports, so only the difference counts. It is read after the
        // fields were chosen, which leaves the window's own building of catalogues out of the sum.
        const int before = FieldCataloguesBuilt();
        Continue(file);
        if (question)
            leader.Answer(question, answer);
        leader.Answer(DateOrderQuestion, "No").Answer("Import complete - (1 record imported)");
        EXPECT_EQ(FieldCataloguesBuilt() - before, 1);
    }
    leader.Press("Close");
}

} // namespace
