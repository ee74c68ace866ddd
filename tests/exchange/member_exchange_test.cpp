/*
 * Works the program's import and export dialogs as a leader would, then compares what reached the
 * store, or the exported file, with what went in. An import test writes a small file with PutFile,
 * picks it in the dialog, answers the messages and calls Reread before it looks at the indexes and
 * records. The fixtures fill the store in their constructors, so it is ready before Launch. The
 * message texts are part of what is tested, down to their counts and line numbers. The parsing
 * functions are also called directly, without a store.
 */
#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/repair.h"
#include "lanternova/exchange/other_programs/council_roster_import.h"
#include "lanternova/exchange/other_programs/ward_import.h"
#include "tests/support/pack.h"

using testing::ElementsAre;

namespace {

// An LDS ward with one scout already, whose file is one family: the parents, boys of 8 and 11 and a girl of 9.
class Ward : public Pack {
protected:
    // The scout stored here gives an import something to erase: he must outlast a refused file and
    // be gone after an accepted one.
    Ward()
    {
        UnitInfo.ldsUnit = 1;
        EXPECT_TRUE(UnitInfo.Write());
        AddScout("Earlier", "Ed");
    }

    // Counts back from today, so the ages hold whenever the tests run. The extra 40 days put the
    // last birthday behind us: on 15 June 2025, Born(8) goes to 15 June 2017 and then back to 6
    // May, and gives "06-May-2017", a child of eight full years.
    static QString Born(int yearsAgo)
    {
        // Spelled out here so that the months stay English whatever the system's language.
        static const QStringList Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const QDate date = QDate::currentDate().addYears(-yearsAgo).addDays(-40);
        return Format("%02d-%s-%d", date.day(), Months[date.month() - 1], date.year());
    }

    // The columns of an MLS line, with the name's comma inside its quotes.
    static QByteArray Line(const QString& name, int position, const QString& sex, const QString& born)
    {
        return Row(name, position, sex, born).toLatin1();
    }
    // Gives the line as text, so that a test can join rows and encode the whole as UTF-8. Line
    // turns it into Latin-1 at once, one byte to a character.
    static QString Row(const QString& name, int position, const QString& sex, const QString& born)
    {
        // The indexes run from 0 to 28, so the birth date is the last column. Columns not set
        // below go out as empty quoted values and keep the later ones in place.
        QStringList fields(29);
        fields[3] = name;
        fields[5] = "K1";
        // The position decides the role: 1 becomes the first parent, 2 the second, and the
        // children have 3 and up.
        fields[7] = QString::number(position);
        fields[8] = "801-555-1212";
        fields[11] = "12 Oak St";
        fields[14] = "Provo";
        fields[15] = "84601";
        // The state goes out in full, and the import has to store it as UT.
        fields[16] = "Utah";
        fields[27] = sex;
        fields[28] = born;
        // The separator closes one value's quotes and opens those of the next, which leaves the
        // first and last quote to be added here.
        return '"' + fields.join("\",\"") + "\"\r\n";
    }

    // An MIS line of fixed columns, 349 characters before its line break.
    static QByteArray MISLine(const QString& name, int position, const QString& sex, int yearsAgo)
    {
        QString line(349, ' ');
        // Writes over as many characters as the value has, so the columns after it stay put: a
        // ten-letter name at 20 fills 20 to 29, and the address still starts at 145.
        const auto put = [&](int start, const QString& value) { line.replace(start, value.size(), value); };
        put(13, "K0001");
        // Two columns, 18 and 19, lie before the name. A position of three digits would lose its
        // last one to the name written next.
        put(18, QString::number(position));
        put(20, name);
        put(145, "12 Oak St");
        put(305, "84601");
        // The same reckoning as in Born, but as digits in the order year, month, day.
        put(318, QDate::currentDate().addYears(-yearsAgo).addDays(-40).toString("yyyyMMdd"));
        put(342, sex);
        return line.toLatin1() + "\r\n";
    }

    // Ben is the one boy to be imported from this file. Amy is a girl and Sam, at 11, is too old;
    // boys of 7 to 9 come in elsewhere in these tests. The parents come with Ben and are not
    // counted as records.
    QString MLSFile() const
    {
        return PutFile("ward.csv", "\"heading\"\r\n" + Line("Young, Tom", 1, "M", Born(40)) +
                                       Line("Young, Sue", 2, "F", Born(38)) + Line("Young, Ben", 3, "M", Born(8)) +
                                       Line("Young, Amy", 4, "F", Born(9)) + Line("Young, Sam", 5, "M", Born(11)));
    }
};

// Goes through the dialog twice with the same file, first as the wrong kind and then as the right
// one.
TEST_F(Ward, AnMLSFileBringsItsBoysWithTheirParents)
{
    const QString file = MLSFile();
    Launch().Menu("File", "Import", "From LDS MIS/MLS Export File...").Tick("MIS Export").Press("Continue >>");
    // The refusal leaves the dialog open, so it is cancelled before the menu is used again.
    leader.PickFile(file).Answer("This file may either be an MLS export or is not a valid file.").Press("Cancel");
    Reread();
    // Ed is still there, so a file of the wrong kind is turned down before anything is erased.
    ASSERT_EQ(ScoutIndex.count, 1);
    EXPECT_EQ(StoredScout(ScoutIndex.RecordAt(1)).name.first.Text(), "Ed");

    // Nothing is ticked this time, which also shows that a newly opened dialog stands at MLS.
    leader.Menu("File", "Import", "From LDS MIS/MLS Export File...").Press("Continue >>").PickFile(file);
    leader.Answer("erase any existing scouts", "Yes").Answer("Import complete - (1 record imported)");
    Reread();
    // There is one scout as before, so the count alone would prove nothing; the name shows that
    // Ben has taken Ed's place.
    ASSERT_EQ(ScoutIndex.count, 1);
    const int ben = ScoutIndex.RecordAt(1);
    EXPECT_EQ(StoredScout(ben).name.first.Text(), "Ben");
    EXPECT_EQ(UnitInfo.scoutDen[ben], UnassignedDen);
    // One household is left, so none of Ed's remains beside the new one.
    ASSERT_EQ(ParentIndex.Records().size(), 1u);
    const PARENT_DATA household = StoredHouseholdOf(ben);
    EXPECT_EQ(household.parent1.name.first.Text(), "Tom");
    EXPECT_EQ(household.parent2.name.first.Text(), "Sue");
    EXPECT_EQ(household.homeAddress.city.Text(), "Provo");
    EXPECT_EQ(household.homeAddress.state.Text(), "UT");
    EXPECT_EQ(household.homePhone.areaCode.Text(), "801");
}

// An end-of-file mark inside a value of a line is passed over and the line read whole, in either kind of file, and the
// leader is told of it; one between two files joined without a line break ends the line.
TEST_F(Ward, AnEndOfFileMarkInsideAValueIsPassedOverAndTold)
{
    // In the MIS line Ben's name starts at column 20, so offset 28 falls between the B and the e,
    // and the rest of the line moves one column on until the mark is taken out. Sam's line loses
    // its line break through chopped(2) and gets the mark instead. In the MLS literal "en" stands
    // apart because the compiler would read the e after \x1A as one more hex digit.
    const struct {
        const char* kind;
        QByteArray lines;
    } files[] = {
        {"MIS Export", MISLine("Young, Tom", 1, "M", 40) + MISLine("Young, Sue", 2, "F", 38) +
                           MISLine("Young, Ben", 3, "M", 8).insert(28, '\x1A') +
                           MISLine("Young, Sam", 5, "M", 9).chopped(2) + "\x1A" + MISLine("Young, Max", 6, "M", 7)},
        {"MLS Export", "\"heading\"\r\n" + Line("Young, Tom", 1, "M", Born(40)) + Line("Young, Sue", 2, "F", Born(38)) +
                           Line("Young, B\x1A"
                                "en",
                                3, "M", Born(8)) +
                           Line("Young, Sam", 5, "M", Born(9)).chopped(2) + "\x1A" +
                           Line("Young, Max", 6, "M", Born(7))},
    };
    // One run of the program serves both kinds, so the second import erases the boys of the first.
    Launch();
    for (const auto& [kind, lines] : files) {
        SCOPED_TRACE(kind);
        const QString file = PutFile("ward.csv", lines);
        leader.Menu("File", "Import", "From LDS MIS/MLS Export File...").Tick(kind).Press("Continue >>");
        leader.PickFile(file).Answer("erase any existing scouts", "Yes");
        leader.Answer(Format("Import complete - (3 records imported)\n\nAn end-of-file mark (Ctrl-Z) stood inside a "
                             "value on line %d of the file, and was passed over.",
                             QString(kind).startsWith("MIS") ? 3 : 4));
        Reread();
        QStringList boys;
        for (const int scout : ScoutIndex.Records())
            boys << StoredScout(scout).name.first.Text();
        // Sorted, so that the test does not depend on the order of the index.
        boys.sort();
        EXPECT_EQ(boys, QStringList({"Ben", "Max", "Sam"}));
        // The address comes after the name in both layouts, and so after the mark in Ben's line.
        for (const int scout : ScoutIndex.Records())
            EXPECT_EQ(StoredHouseholdOf(scout).homeAddress.line1.Text(), "12 Oak St");
    }
}

// Eleven sons of one father are more than one household record takes, so the import has to make a
// second and repeat the father in it.
TEST_F(Ward, AnEleventhBrotherGetsACopyOfTheHousehold)
{
    QByteArray lines = "\"heading\"\r\n" + Line("Young, Tom", 1, "M", Born(40));
    // The positions run from 3 to 13, so they reach two digits, and the lower-case m must count as
    // male too.
    for (int boy = 0; boy < 11; ++boy)
        lines += Line(Format("Young, Boy%02d", boy), 3 + boy, "m", Born(7));
    const QString file = PutFile("ward.csv", lines);
    Launch().Menu("File", "Import", "From LDS MIS/MLS Export File...").Press("Continue >>").PickFile(file);
    leader.Answer("erase any existing scouts", "Yes").Answer("Import complete - (11 records imported)");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 11);
    ASSERT_EQ(ParentIndex.Records().size(), 2u);
    for (const int household : ParentIndex.Records())
        EXPECT_EQ(Stored<PARENT_DATA>(household).parent1.name.first.Text(), "Tom");
}

// There is no byte order mark, so the import has to tell the encoding from the bytes alone. The í
// is C3 AD in UTF-8; taken for Latin-1 it would be stored as two characters.
TEST_F(Ward, AUtf8FileWithoutAMarkKeepsItsAccents)
{
    // Built with Row, because Line would already have made Latin-1 bytes of the accents.
    const QString file = PutFile("ward.csv", ("\"heading\"\r\n" + Row("Ram\u00edrez, Luis", 1, "M", Born(40)) +
                                              Row("Ram\u00edrez, Sof\u00eda", 2, "F", Born(38)) +
                                              Row("Ram\u00edrez, Mateo", 3, "M", Born(8)))
                                                 .toUtf8());
    Launch().Menu("File", "Import", "From LDS MIS/MLS Export File...").Press("Continue >>").PickFile(file);
    leader.Answer("erase any existing scouts", "Yes").Answer("Import complete - (1 record imported)");
    Reread();
    ASSERT_EQ(ScoutIndex.count, 1);
    const int mateo = ScoutIndex.RecordAt(1);
    EXPECT_EQ(StoredScout(mateo).name.last.Text(), QString::fromUtf8("Ram\u00edrez"));
    EXPECT_EQ(StoredHouseholdOf(mateo).parent2.name.first.Text(), QString::fromUtf8("Sof\u00eda"));
}

// The letters ś and Ł cannot be stored, but ë can, so Zoë keeps her first name while her last name
// changes.
TEST_F(Ward, LettersThatCannotBeStoredComeInAsTheNearestOnesAndAreNamed)
{
    const QString file =
        PutFile("ward.csv", ("\"heading\"\r\n" + Row("Wiśniewski, Łukasz", 1, "M", Born(40)) +
                             Row("Wiśniewski, Zoë", 2, "F", Born(38)) + Row("Wiśniewski, Kubuś", 3, "M", Born(8)))
                                .toUtf8());
    Launch().Menu("File", "Import", "From LDS MIS/MLS Export File...").Press("Continue >>").PickFile(file);
    // One record is imported but three people are named, since the parents' names are stored with
    // the boy. The message spells the names as they were stored, not as the file had them.
    leader.Answer("erase any existing scouts", "Yes")
        .Answer("Import complete - (1 record imported)\n\nLetters that Lanternova cannot store were replaced with the "
                "nearest ones in: Wisniewski, Lukasz; Wisniewski, Zoë; Wisniewski, Kubus.");
    Reread();
    ASSERT_EQ(ScoutIndex.count, 1);
    const int kuba = ScoutIndex.RecordAt(1);
    // Compares the stored bytes up to the closing zero, without the decoding that Text would bring
    // in.
    EXPECT_STREQ(StoredScout(kuba).name.first.bytes, "Kubus");
    EXPECT_STREQ(StoredHouseholdOf(kuba).parent1.name.first.bytes, "Lukasz");
    EXPECT_STREQ(StoredHouseholdOf(kuba).parent2.name.last.bytes, "Wisniewski");
}

// These are plain functions, so no fixture is needed. A value that they cannot read gives an empty
// text.
TEST(WardFiles, DatesAndStatesAreReadAsTheWardWritesThem)
{
    EXPECT_EQ(ConvertMLSDate("05-Mar-1998"), "19980305");
    // The pattern is right but there is no such day, so the calendar is checked as well.
    EXPECT_EQ(ConvertMLSDate("31-Feb-2016"), "");
    EXPECT_EQ(ConvertMLSDate("05/03/1998"), "");
    // DC has to win, although the text starts with the name of a state.
    EXPECT_EQ(GetStateCode("Washington DC"), "DC");
    EXPECT_EQ(GetStateCode("CA"), "CA");
    EXPECT_EQ(GetStateCode("Calif."), "");
}

} // namespace

namespace {

// Adds nothing to Pack; its name groups the export tests.
class District : public Pack {};

// Exports through the dialog, walks the archive by hand to see its entries and their order, then
// unpacks them and looks at fixed offsets. The sizes are checked first, because a changed record
// layout would move the offsets.
TEST_F(District, QuorvaneGetsThePackInOneArchive)
{
    // The activities fall in January to April of this year, so the export date of December 31 lies
    // after them on whatever day the test runs.
    const QString year = QString::number(QDate::currentDate().year());
    // 55 letters are more than the exported field holds; the check below expects 50 of them and a
    // closing zero.
    const int ben = AddScout("Young", "Ben", {.fill = [] { ScoutData.email[0] = QString(55, 'b'); }});
    AddScout("Young", "Sam");
    AddAdult("Jones", "Ann", [](ADULT_DATA& adult) {
        adult.positions.index[0] = 5;
        adult.positions.title[0] = "Cubmaster";
    });
    AddActivity("Camping", year + "0110", {.scouts = {ben}});
    AddActivity("Hiking", year + "0310", {.scouts = {ben}});
    AddActivity("camping", year + "0410", {.adults = {0}});

    Launch().Menu("File", "Export", "Quorvane (QVN)...").Expect("Export District Files");
    EXPECT_TRUE(leader.Has("Scouts to export: 2") && leader.Has("Adults to export: 1"));
    // The date field is hidden until Date is pressed, so it cannot be filled before that.
    leader.Press("Date").Fill("Date:", "12/31/" + year).Press("OK").Expect("Select Export Location");
    leader.Fill("Path:", Path("district"));
    leader.Press("OK").Answer("District Files Created");

    const QString archive = Path("district/Pack 123 Transfer.xfr");
    const QByteArray packed = FileContent(archive);
    ASSERT_TRUE(packed.startsWith("District Transfer V1.01"));
    QStringList names;
    // An entry is its header and then its compressed bytes. With a header at 100 and 500
    // compressed bytes, the next header stands at 600 plus the size of a header. The condition
    // asks for room for a whole header, so a shorter rest ends the loop.
    for (qsizetype at = ArchiveHeaderSize; at + qsizetype(sizeof(ARCHIVE_ENTRY)) <= packed.size();) {
        ARCHIVE_ENTRY entry;
        // Copied out, because an entry can start at any offset and a struct must not be read in
        // place at an unaligned address.
        std::memcpy(&entry, packed.constData() + at, sizeof entry);
        names << entry.name.Text();
        at += sizeof entry + entry.compressedSize;
    }
    EXPECT_THAT(names, ElementsAre("UnitInfoTransfer.xfr", "ScoutDataTransfer.xfr", "AdultDataTransfer.xfr"));

    // 1 << 20 is 1,048,576, far above the 26,388 bytes expected of the scouts' entry, the largest
    // of the three.
    const auto unit = ReadArchiveEntry(archive, ArchiveHeaderSize, "UnitInfoTransfer.xfr", 1 << 20);
    ASSERT_TRUE(unit && unit->size() == 11764);
    EXPECT_EQ(unit->mid(1751, 12), QByteArray(1, 1) + QByteArray(11, 0));
    // Two fields of six bytes each, filled up with zeros. "Pack" needs its length given, since the
    // literal would otherwise end at its first zero.
    EXPECT_EQ(unit->mid(24, 12), QByteArray("Pack\0\0", 6) + "123" + QByteArray(3, 0));
    const auto scouts = ReadArchiveEntry(archive, ArchiveHeaderSize, "ScoutDataTransfer.xfr", 1 << 20);
    // Two scouts make three records, because the first one is blank; Ben's therefore starts at
    // 8796. The adults' entry has no blank record, and one adult fills it.
    ASSERT_TRUE(scouts && scouts->size() == 3 * 8796);
    EXPECT_EQ(scouts->left(8796), QByteArray(8796, 0));
    EXPECT_EQ(scouts->mid(8796 + 334, 51), QByteArray(50, 'b') + QByteArray(1, 0));
    const auto adults = ReadArchiveEntry(archive, ArchiveHeaderSize, "AdultDataTransfer.xfr", 1 << 20);
    ASSERT_TRUE(adults && adults->size() == 9164);
    // The title Cubmaster goes out as its two-letter code, closed by a zero.
    EXPECT_EQ(adults->mid(704, 3), QByteArray("CM\0", 3));
    EXPECT_EQ((*adults)[4159], 1);
    // The export leaves the working folder at the one chosen in the dialog.
    EXPECT_EQ(WorkingDir, Path("district"));
}

TEST_F(District, TheFileIsDatedTodayUnlessTheLeaderAsksForAnotherDate)
{
    // Makes one export and returns the first eight bytes of the unit's entry, which hold the date.
    // An archive that cannot be read gives an empty result, so the comparison fails instead of an
    // empty optional being read.
    const auto exportedDate = [this](bool asked) {
        Launch().Menu("File", "Export", "Quorvane (QVN)...").Expect("Export District Files");
        EXPECT_FALSE(leader.Has("Date:")) << "the date field is hidden at first";
        if (asked) {
            leader.Press("Date");
            EXPECT_EQ(leader.Focused(), "Date:");
            leader.Fill("Date:", "12/31/2020");
        }
        // Two folders, so that the file of the first export cannot be taken for that of the
        // second.
        const QString folder = Path(asked ? "asked" : "today");
        leader.Press("OK").Expect("Select Export Location").Fill("Path:", folder).Press("OK");
        leader.Answer("District Files Created");
        const auto unit =
            ReadArchiveEntry(folder + "/Pack 123 Transfer.xfr", ArchiveHeaderSize, "UnitInfoTransfer.xfr", 1 << 20);
        return unit ? unit->left(8) : QByteArray();
    };
    EXPECT_EQ(exportedDate(false), GetTodaysDate().toLatin1());
    EXPECT_EQ(exportedDate(true), "20201231");
}

} // namespace

namespace {

// A Webelos and a leader who is nobody's parent.
class Graduation : public Pack {
protected:
    // Ben is in a Webelos den and may graduate, while Bear, in a Bear den, must not be offered.
    // The comma in Ben's address shows what the comma-separated troop file does with one.
    Graduation()
    {
        DefineDen(0, DenLevel::Webelos, "Hawks");
        DefineDen(1, DenLevel::Bear, "Cubs");
        ben = AddScout("Young", "Ben", {.den = 0, .fill = [] { ParentData.homeAddress.line1 = "12 Oak St, Apt 4"; }});
        AddScout("Young", "Bear", {.den = 1});
        ann = AddAdult("Jones", "Ann");
    }

    // Opens the dialog with a scout, an adult and an archive chosen, and hands the leader back so
    // that a test can change a setting and go on. The count is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    Leader& Choose()
    {
        leader.Menu("Unit", "Graduate Members to Boy Scouts...").Expect("Graduate to Boy Scouts");
        EXPECT_EQ(leader.Entries("Scouts").size(), 1);
        return leader.Choose("Young,   Ben").Choose("Jones,   Ann").Choose("Select Archive", "Archive 1");
    }

    static QStringList Names(MemberKind kind, DataSet set)
    {
        QStringList names;
        // A set that cannot be read gives the one name "unreadable", so a check for an empty set
        // fails on it instead of passing. The simplified text has single blanks, which the
        // comparisons rely on.
        for (const Entry& member : MembersOfSet(kind, set).value_or(Entries{{"unreadable"}}))
            names << member.text.simplified();
        return names;
    }

    int ben = NoRecord;
    int ann = NoRecord;
};

TEST_F(Graduation, TheTroopGetsItsFileAndTheArchiveTheMembers)
{
    Launch();
    // The slash and blanks after the path must not become part of the folder's name, since the
    // file is looked for under troop.
    Choose().Fill("Export Path:", Path("troop") + "/  ").Press("Graduate");
    leader.Answer("Graduation successful.\n\nScouts Transferred: 1\nAdults Transferred: 1");
    // Two lines that both end in a line break split into three pieces, the last of them empty.
    const QList<QByteArray> lines = FileContent("troop/GraduateCubs.txt").split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith('\r') && lines[1].endsWith('\r') && lines[2].isEmpty());
    // The commas plus one give the number of columns. Such counting needs values without commas of
    // their own: the one in Ben's address becomes a blank, which makes two with the blank after
    // it.
    EXPECT_EQ(lines[0].count(',') + 1, 203);
    EXPECT_EQ(lines[1].count(',') + 1, 537);
    EXPECT_TRUE(lines[0].startsWith("scout,,Ben,,Young,,Ben,") && lines[1].startsWith("adult,,Ann,,Jones,"));
    EXPECT_TRUE(lines[0].contains(",12 Oak St  Apt 4,"));
    Reread();
    EXPECT_THAT(Names(MemberKind::Scout, DataSet::Active), ElementsAre("Young, Bear"));
    EXPECT_EQ(AdultIndex.count, 0);
    EXPECT_THAT(Names(MemberKind::Scout, DataSet::Archive), ElementsAre("Young, Ben"));
    EXPECT_THAT(Names(MemberKind::Adult, DataSet::Archive), ElementsAre("Jones, Ann"));
}

// Takes three ways of stopping short in turn: nobody chosen, the warning answered with No, and the
// copy to disc cancelled. The store is checked once at the end, so a member lost in one of them
// shows there.
TEST_F(Graduation, NobodyLeavesUntilTheDiscIsWritten)
{
    // Makes this path stand for the disc drive, so that an export path below it leads to the
    // copying dialog.
    EXPECT_TRUE(StoreSetting("Devices/DiscImage", Path("drive/disc.iso")));
    Launch().Menu("Unit", "Graduate Members to Boy Scouts...").Press("Graduate").Answer("No members selected.");
    leader.Close();
    Choose().Tick("Move deleted scouts/adults to archive", false).Fill("Export Path:", Path("troop")).Press("Graduate");
    leader.Answer("will be deleted from your database without being archived", "No");
    // When neither group is to be deleted there is nothing to move, and the archive box is
    // disabled.
    leader.Tick("Delete graduating scouts", false).Tick("Delete graduating adults", false);
    EXPECT_FALSE(leader.Enabled("Move deleted scouts/adults to archive"));
    leader.Close();
    Choose().Fill("Export Path:", Path("drive/disc.iso/Troop")).Press("Graduate").Expect("Copy files to CD");
    leader.Press("Cancel").Expect("Graduate to Boy Scouts").Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    EXPECT_EQ(AdultIndex.count, 1);
    EXPECT_EQ(Names(MemberKind::Scout, DataSet::Archive).size(), 0);
    // The No came before the export, so the troop's file was not written either.
    EXPECT_FALSE(QFile::exists(Path("troop/GraduateCubs.txt")));
}

} // namespace

namespace {

// The roster import adds to the members already there, unlike the ward's, so Ed stays and has to
// be counted in the totals below.
class Council : public Pack {
protected:
    Council()
    {
        DefineDen(0, DenLevel::Wolf, "Red");
        AddScout("Earlier", "Ed", {.den = 0});
    }
};

TEST_F(Council, TheRosterAddsItsMembersAndLeavesTheDensAlone)
{
    // A line with 10 describes the unit, 11 a member, and 12 an address of the member above it, H
    // for home and M for mailing. Four columns after the birth date, M or MEM makes a scout and L
    // an adult. Sam's line ends in a bare line feed, which has to do as well as a full line break.
    const QString file = PutFile(
        "LODC0123.CSV",
        "10,x,Pack,x,202802,North,First Church,1 Main St,,x,x,Springfield,IL,627011234,US,217,555,0100,,,,,,,,,\r\n"
        "11,x,x,123456789,,,x,Tom,Q,\"Lee, Jr\",,x,x,x,20180105,M,D,Asthma,M,x,x,3\r\n"
        "12,x,H,Y,\"12 Oak St, Apt 4\",,x,x,Springfield,IL,62701,US,217,555,0111,\r\n"
        "11,x,x,,,,x,Sam,,Young,,x,x,x,20170203,M,,,MEM,x,x,4\n"
        "11,x,x,,D123,IL,x,Ann,,Jones,,x,x,x,19800101,F,,,L,x,x,\r\n"
        "12,x,M,,PO Box 5,,x,x,Springfield,IL,62701,US,217,555,0122,9\r\n");
    // Copied as bytes before the import, so that the whole den table can be compared afterwards,
    // not just Ed's place in it.
    const QByteArray dens = QByteArray(reinterpret_cast<const char*>(&UnitInfo.scoutDen), sizeof UnitInfo.scoutDen);
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...").PickFile(file).Answer("Data has been imported from ScoutNET.\n\nScouts: 2\nAdults: 1");
    Reread();
    // The roster gives the year and month, 202802, and the charter runs to the last day of that
    // month, the 29th in a leap year.
    EXPECT_EQ(UnitInfo.charterExpiration.Text(), "20280229");
    EXPECT_EQ(UnitInfo.organizationAddress.zip.Text(), "62701-1234");
    EXPECT_EQ(UnitInfo.organizationPhone.number.Text(), "555-0100");
    EXPECT_EQ(UnitInfo.denLevel[0], DenLevel::Wolf);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&UnitInfo.scoutDen), sizeof UnitInfo.scoutDen), dens);
    ASSERT_EQ(ScoutIndex.count, 3);
    const std::vector<int> scouts = ScoutIndex.Records();
    // Searched by name, so the order of the index does not matter. The ASSERT has to come before
    // the iterator is used, as it may be the end.
    const auto lee =
        std::ranges::find_if(scouts, [](int scout) { return StoredScout(scout).name.last.Text() == "Lee, Jr"; });
    ASSERT_NE(lee, scouts.end());
    const SCOUT_DATA tom = StoredScout(*lee);
    EXPECT_EQ(tom.ssn.Text(), "123-45-6789");
    EXPECT_EQ(tom.medical.specialNeeds, 1);
    const PARENT_DATA household = StoredHouseholdOf(*lee);
    EXPECT_EQ(household.recordNumber, tom.household);
    EXPECT_EQ(household.homeAddress.line1.Text(), "12 Oak St, Apt 4");
    EXPECT_EQ(household.homePhone.number.Text(), "555-0111");
    // The roster's lines name no parent for Tom, so the first parent gets the boy's last name.
    EXPECT_EQ(household.parent1.name.last.Text(), "Lee, Jr");
    ASSERT_EQ(AdultIndex.count, 1);
    const ADULT_DATA ann = StoredAdult(AdultIndex.RecordAt(1));
    EXPECT_EQ(ann.sex, Sex::Female);
    EXPECT_EQ(ann.mailingAddress.line1.Text(), "PO Box 5");
    EXPECT_EQ(ann.phones[0].number.Text(), "555-0122");
    EXPECT_EQ(ann.leader, 1);
}

// Two lines count as nameless: one with blanks for a name, and Sam's, which has a first name but
// no last one. An address after a skipped member must be skipped with him, or it would overwrite
// that of Tom, the last member stored.
TEST_F(Council, AMemberLineWithoutANameIsSkippedWithItsAddressesAndCounted)
{
    const QString file = PutFile("LODC0123.CSV", "11,x,x,,,,x,Tom,,Lee,,x,x,x,20180105,M,,,M,x,x,3\r\n"
                                                 "12,x,H,Y,12 Oak St,,x,x,Springfield,IL,62701,US,217,555,0111,\r\n"
                                                 "11,x,x,,,,x,  ,,,,x,x,x,19800101,F,,,L,x,x,\r\n"
                                                 "12,x,H,Y,1 Elsewhere,,x,x,Nowhere,IL,62701,US,217,555,0999,\r\n"
                                                 "11,x,x,,,,x,Sam,,,,x,x,x,20170203,M,,,M,x,x,4\r\n"
                                                 "11,x,x,,,,x,Ann,,Jones,,x,x,x,19800101,F,,,L,x,x,\r\n");
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...")
        .PickFile(file)
        .Answer("Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 1\nSkipped (no name): 2");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    ASSERT_EQ(AdultIndex.count, 1);
    EXPECT_EQ(StoredAdult(AdultIndex.RecordAt(1)).name.last, "Jones");
    const std::vector<int> scouts = ScoutIndex.Records();
    const auto lee = std::ranges::find_if(scouts, [](int scout) { return StoredScout(scout).name.last == "Lee"; });
    ASSERT_NE(lee, scouts.end());
    EXPECT_EQ(StoredHouseholdOf(*lee).homeAddress.line1, "12 Oak St");
    // The skipped members must leave nothing behind that the repair would have to report.
    EXPECT_EQ(RepairFileSet().entries.size(), 0U);
}

TEST_F(Council, TabsAndLineBreaksInTheRosterAreStoredAsBlanks)
{
    // The values hold tabs, a lone carriage return that must not end the line, and an escape
    // character.
    const QString file = PutFile(
        "LODC0123.CSV",
        "10,x,Pack,x,202802,North,First\tChurch,1\tMain St,,x,x,Springfield,IL,627011234,US,217,555,0100,,,,,,,,,\r\n"
        "11,x,x,,,,x,Al\ta@b.co,,Jo\rnes,,x,x,x,19800101,M,,,L,x,x,\r\n"
        "12,x,H,,\t1 Oak\x1b St,,x,x,Spring\tfield,IL,62701,US,217,555,0122,\r\n");
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...").PickFile(file).Answer("Data has been imported from ScoutNET.\n\nScouts: 0\nAdults: 1");
    Reread();
    ASSERT_EQ(AdultIndex.count, 1);
    // The index holds the name apart from the record, so both are checked.
    EXPECT_EQ(AdultIndex.first[AdultIndex.RecordAt(1)], "Al a@b.co");
    const ADULT_DATA al = StoredAdult(AdultIndex.RecordAt(1));
    EXPECT_EQ(al.name.first, "Al a@b.co");
    EXPECT_EQ(al.name.last, "Jo nes");
    // The tab in front has become a blank, which trimmed takes off. The escape left no blank
    // behind, or there would be two before St.
    EXPECT_EQ(al.homeAddress.line1.Text().trimmed(), "1 Oak St");
    EXPECT_EQ(al.homeAddress.city, "Spring field");
    EXPECT_EQ(UnitInfo.organization, "First Church");
    EXPECT_EQ(UnitInfo.organizationAddress.line1, "1 Main St");
}

// An end-of-file mark inside a member's value is passed over, his line read whole and the leader told; one between two
// rosters joined without a line break ends the line.
TEST_F(Council, AnEndOfFileMarkInsideAValueIsPassedOverAndTold)
{
    // The literal is broken after \x1A because the e would be read as one more hex digit. The
    // second mark takes the place of the line break between Tom's address and Ann's line.
    const QString file = PutFile("LODC0123.CSV", "11,x,x,,,,x,Tom,,Le\x1A"
                                                 "e,,x,x,x,20180105,M,,,M,x,x,3\r\n"
                                                 "12,x,H,Y,12 Oak St,,x,x,Springfield,IL,62701,US,217,555,0111,\x1A"
                                                 "11,x,x,,,,x,Ann,,Jones,,x,x,x,19800101,F,,,L,x,x,\r\n"
                                                 "11,x,x,,,,x,Sam,,Young,,x,x,x,20170203,M,,,M,x,x,4\r\n");
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...")
        .PickFile(file)
        .Answer("Data has been imported from ScoutNET.\n\nScouts: 2\nAdults: 1\n\nAn end-of-file mark (Ctrl-Z) stood "
                "inside a value on line 1 of the file, and was passed over.");
    Reread();
    const std::vector<int> scouts = ScoutIndex.Records();
    const auto lee = std::ranges::find_if(scouts, [](int scout) { return StoredScout(scout).name.last == "Lee"; });
    ASSERT_NE(lee, scouts.end());
    // The birth date stands after the mark in Tom's line, so it is right only if the rest of the
    // line was read in its proper columns.
    EXPECT_EQ(StoredScout(*lee).birthDate.Text(), "20180105");
    EXPECT_EQ(StoredHouseholdOf(*lee).homeAddress.line1, "12 Oak St");
    ASSERT_EQ(AdultIndex.count, 1);
    EXPECT_EQ(StoredAdult(AdultIndex.RecordAt(1)).name.last, "Jones");
}

// A roster kept in a spreadsheet and picked in its own file is refused, as by Import Data and the ward's import.
TEST_F(Council, ASpreadsheetsOwnFileIsRefusedInWords)
{
    // These bytes are the start of a zip file, which is what a workbook is inside. The length is
    // given because the literal holds zeros.
    const QString file = PutFile("LODC0123.xlsx", QByteArray("PK\x03\x04\x14\0\0\0", 8) + "xl/workbook.xml");
    const int scouts = ScoutIndex.count;
    const int adults = AdultIndex.count;
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...")
        .PickFile(file)
        .Answer(
            "This file is a spreadsheet's own file (a workbook) or another zip file, which Lanternova cannot import. "
            "Save it as a CSV file from the program that made it, then import that file. Nothing has been imported.");
    Reread();
    EXPECT_EQ(ScoutIndex.count, scouts);
    EXPECT_EQ(AdultIndex.count, adults);
}

TEST_F(Council, AUtf8RosterWithoutAMarkKeepsItsAccents)
{
    const QString file =
        PutFile("LODC0123.CSV", "11,x,x,,,,x,Sof\xC3\xAD"
                                "a,,\"Ram\xC3\xADrez, Jr\",,x,x,x,20180105,F,,,M,x,x,3\r\n"
                                "12,x,H,Y,12 Ca\xC3\xB1on St,,x,x,Springfield,IL,62701,US,217,555,0111,\r\n");
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    leader.Press("Continue...").PickFile(file).Answer("Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 0");
    Reread();
    const std::vector<int> scouts = ScoutIndex.Records();
    // Found as the scout who is not Ed, so a wrongly read accent fails the checks below and not
    // the search.
    const auto sofia = std::ranges::find_if(scouts, [](int scout) { return ScoutIndex.first[scout] != "Ed"; });
    ASSERT_NE(sofia, scouts.end());
    EXPECT_EQ(StoredScout(*sofia).name.first.Text(), QString::fromUtf8("Sof\u00eda"));
    EXPECT_EQ(StoredScout(*sofia).name.last.Text(), QString::fromUtf8("Ram\u00edrez, Jr"));
    EXPECT_EQ(StoredHouseholdOf(*sofia).homeAddress.line1.Text(), QString::fromUtf8("12 Ca\u00f1on St"));
}

TEST_F(Council, LettersThatCannotBeStoredComeInAsTheNearestOnesAndAreNamed)
{
    // Minh has letters with near ones, Ann's are in her address and not in her name, those of Zoë
    // Müller can be stored, and Ivan's Cyrillic ones have no near ones.
    const QString file = PutFile("LODC0123.CSV", "11,x,x,,,,x,Minh,,Nguyễn,,x,x,x,20180105,M,,,M,x,x,3\r\n"
                                                 "12,x,H,Y,12 Đường Láng,,x,x,Hà Nội,,100000,VN,,,,\r\n"
                                                 "11,x,x,,,,x,Ann,,Jones,,x,x,x,19800101,F,,,L,x,x,\r\n"
                                                 "12,x,H,Y,1 Łódź St,,x,x,Springfield,IL,62701,US,217,555,0122,\r\n"
                                                 "11,x,x,,,,x,Zoë,,Müller,,x,x,x,19800101,F,,,L,x,x,\r\n"
                                                 "11,x,x,,,,x,Ivan,,Иванов,,x,x,x,19800101,M,,,L,x,x,\r\n");
    Launch().Menu("File", "Import", "From ScoutNET...").Answer("Importing Data").Expect("Import From ScoutNET");
    // Zoë is not named, as nothing of hers was changed. The six letters of Ivan's last name have
    // become six question marks.
    leader.Press("Continue...")
        .PickFile(file)
        .Answer("Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 3\n\nLetters that Lanternova cannot "
                "store were replaced with the nearest ones in: Nguyen, Minh; Jones, Ann.\n\nLetters that Lanternova "
                "cannot store, and that have no nearest ones, now hold question marks in: ??????, Ivan.");
    Reread();
    const std::vector<int> scouts = ScoutIndex.Records();
    const auto minh = std::ranges::find_if(scouts, [](int scout) { return ScoutIndex.first[scout] == "Minh"; });
    ASSERT_NE(minh, scouts.end());
    EXPECT_STREQ(StoredScout(*minh).name.last.bytes, "Nguyen");
    // The á can be stored and stays as the byte E1, while Đ, ư and ờ become D, u and o.
    EXPECT_STREQ(StoredHouseholdOf(*minh).homeAddress.line1.bytes, "12 Duong L\xE1ng");
    EXPECT_STREQ(StoredHouseholdOf(*minh).homeAddress.city.bytes, "H\xE0 Noi");
    const std::vector<int> adults = AdultIndex.Records();
    const auto ann = std::ranges::find_if(adults, [](int adult) { return AdultIndex.first[adult] == "Ann"; });
    ASSERT_NE(ann, adults.end());
    EXPECT_STREQ(StoredAdult(*ann).homeAddress.line1.bytes, "1 L\xF3"
                                                            "dz St");
}

TEST(CouncilRoster, QuotesKeepTheirCommasAndPlainLinesReadAsBefore)
{
    // The quotes round a value go and a comma inside them stays; a doubled quote becomes a single
    // one. An empty value keeps its place, and blanks at the end of the line are dropped.
    EXPECT_THAT(SplitRosterLine("11,\"Lee, Jr\",\"say \"\"hi\"\"\",,x  "),
                ElementsAre("11", "Lee, Jr", "say \"hi\"", "", "x"));
    // Forty commas would make 41 values, but the split stops at 27.
    EXPECT_EQ(SplitRosterLine(QString("1,").repeated(40)).size(), 27);
}

} // namespace
