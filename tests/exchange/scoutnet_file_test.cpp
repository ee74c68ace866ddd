/*
 * Builds council export files from sample pack data and compares them with the expected bytes,
 * field by field. A test fills the shared records, creates a ScoutNETFile of one kind and calls
 * its Write methods; the lines gather in Bytes(), and Finish puts them on disk. The order of the
 * calls is the order of the lines, and the second field of each line is a running number, so a
 * record added or left out renumbers all that follow. The functions that clean text and look up
 * codes are also tested on their own.
 */
#include "lanternova/exchange/recharter/scoutnet_file.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/unit_formats.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/exchange/recharter/scoutnet_text.h"
#include "tests/support/empty_pack.h"

namespace {

using namespace testing;

// A record as the council reads it: each field followed by a comma, then CR LF.
QByteArray Line(const QStringList& fields)
{
    // The last field gets a comma too, so a record always ends in a comma before CR LF; {"900",
    // "3"} becomes "900,3,".
    QByteArray line;
    for (const QString& field : fields)
        line += field.toLatin1() + ',';
    return line + "\r\n";
}

// A name or an address line as the user typed it, and as the council gets it.
struct Cleaned {
    const char* typed;
    const char* sent;
};

// QStringList(count, QString()) gives that many empty strings, and Line turns each of them into a
// bare comma. Columns without data must still be counted, or later fields would move.
QStringList Empty(int count)
{
    return QStringList(count, QString());
}

// A phone number always takes eight columns: the three given here and five that stay empty in
// these tests.
QStringList PhoneFields(const QString& area, const QString& exchange, const QString& number)
{
    return QStringList{area, exchange, number} + Empty(5);
}

// The hyphen in the ZIP code is deliberate: the records are expected to carry 220301234.
const ADDRESS Office{.line1 = "1 Elm St", .city = "Afton", .state = "VA", .zip = "22030-1234", .country = "US"};
const PHONE_NUMBER OfficePhone{.areaCode = "703", .number = "555-0100"};

// Gives each test the same renewal data for unit 57. Tests change single fields afterwards, so a
// new value here can alter the expected lines of several tests.
class ScoutNETRecords : public EmptyPack {
protected:
    ScoutNETRecords()
    {
        USTroop = true;
        // Clearing comes first, so that counts and codes not set below start from zero and show up
        // as "0" or an empty field.
        RecharterInfo = {};
        RecharterInfo.unitNumber = "57";
        RecharterInfo.oldExpireDate = "20261231";
        RecharterInfo.newExpireDate = "20271231";
        RecharterInfo.unitTerm = "12";
        RecharterInfo.leaderTrained = 1;
        RecharterInfo.adultsPaid = 6;
        RecharterInfo.adultsMultiple = 1;
        RecharterInfo.youthPaid = 5;
        UnitInfo.district = "Blue Ridge";
        UnitInfo.organization = "First Church, Inc.";
        UnitInfo.organizationAddress = Office;
        UnitInfo.organizationPhone = OfficePhone;
        UnitInfo.meetingDay = 2;
        UnitInfo.meetingFrequency = 0;
        UnitInfo.meetingTime = "7:00 PM";
        UnitInfo.meetingPlace = "Fellowship Hall of the First Church Inc";
        UnitInfo.meetingAddress = Office;
        UnitInfo.meetingAddress.zip = "22920";
        UnitInfo.meetingPhone = {.areaCode = "540", .number = "555 12 34"};
        UnitInfo.charterExpiration = "20261231";
    }

    // Returns a fresh adult each time, so a test can add earlier service or replace a stored
    // record without touching the others. The two positions matter: index 0 makes him the
    // Cubmaster, index 1 gives him a second registration.
    static ADULT_DATA Adult()
    {
        ADULT_DATA adult{.name = {.first = "Pat", .middle = "Q", .last = "Lee"},
                         .homeAddress = {.line1 = "2 Oak Ave", .city = "Afton", .state = "VA", .zip = "22920"},
                         .phones = {PHONE_NUMBER{.areaCode = "703", .number = "555-0111"}},
                         .birthDate = "19800101",
                         .ssn = "987-65-4321",
                         .driversLicense = "T123",
                         .licenseState = "VA",
                         .sex = Sex::Female};
        adult.positions.index[0] = Position::Cubmaster;
        adult.positions.index[1] = Position::CommitteeMember + 17; // a committee chair, "MC" for committee 1
        return adult;
    }
};

// The number 57 is padded to four digits in the file name, after a prefix that depends on the
// kind: CHTC here, ADRC for an enrollment and ADVC for advancement.
TEST_F(ScoutNETRecords, HeaderUnitAndTrailerOfARenewal)
{
    ScoutNETFile file(ScoutNETKind::Renewal, "57");
    EXPECT_EQ(file.Name(), "CHTC0057.CSV");
    file.WriteHeader();
    file.WriteUnit();
    file.WriteTrailer();
    // Dates are cut to year and month, so 20261231 becomes 202612. The comma in the organization's
    // name turns into a blank, which leaves two blanks, because a comma would start a new field.
    // Meeting frequency 0 and day 2 are stored from zero and go out as 1 and 3. The final number
    // is the sum of the amounts before it: 9000 + 7500 + 2000 = 18500.
    const QStringList unit =
        QStringList{"010", "2", "Pack",  "57", "202612",    "Blue Ridge", "First Church  Inc.", "1 Elm St", "",
                    "",    "",  "Afton", "VA", "220301234", "US"} +
        PhoneFields("703", "555", "0100") +
        QStringList{"12",       "202712", " ", "",  "N",       "Y",
                    "N",        "N",      "1", "3", "7:00 PM", "Fellowship Hall of the First Church",
                    "1 Elm St", "",       "",  "",  "Afton",   "VA",
                    "22920",    "US"} +
        PhoneFields("540", "555", "1234") +
        QStringList{"6", "0", "1", "0", "5", "0", "0", "0", "0", "9000", "0", "7500", "0", "0", "0", "2000", "18500"};
    // The date and time are compared literally, so the tests need a clock that stands still at
    // 19:30:00 on 2026-09-12. The trailer's 3 counts the trailer itself, after the header and the
    // unit.
    EXPECT_EQ(file.Bytes(), Line({"001", "1", "R", "20260912", "193000", "Lanternova TS", "02.00"}) + Line(unit) +
                                Line({"900", "3"}));
    // What does not fit a field stays out; meeting places are cut at 35 characters.
    UnitInfo.meetingDay = 7;
    // Day 7 and frequency -1 are both outside their lists. Each leaves an empty field instead of a
    // number, so the columns after them keep their places.
    UnitInfo.meetingFrequency = -1;
    ScoutNETFile odd(ScoutNETKind::Renewal, "57");
    odd.WriteUnit();
    EXPECT_THAT(odd.Bytes().toStdString(),
                HasSubstr(",N,Y,N,N,,,7:00 PM,Fellowship Hall of the First Church,1 Elm St,"));
}

TEST_F(ScoutNETRecords, AnEnrollmentHasShortUnitsTransfersAndPhoneKinds)
{
    ScoutNETFile file(ScoutNETKind::Enrollment, "57");
    EXPECT_EQ(file.Name(), "ADRC0057.CSV");
    file.WriteUnit();
    ADULT_DATA adult = Adult();
    // The latest end of his earlier service, wherever it is in the list, says where he comes from.
    adult.priorService.to[1] = "20240101";
    // The later date stands at index 6, after an earlier one at index 1 and unused entries between
    // them. Taking the first filled entry would pick the wrong unit.
    adult.priorService.to[6] = "20260601";
    adult.priorService.unitNumber[6] = "0042";
    adult.priorService.councilNumber[6] = "123";
    // The codes go with the positions by index: the last argument of WriteAdult picks both. Slot 0
    // gives T with CM, slot 1 gives M with MC. Only the transfer carries the former unit and
    // council; the second registration leaves them empty.
    RecharterInfo.adultCode[3] = {CharterCode::Transfer, CharterCode::Multiple};
    file.WriteAdult(3, adult, 0);
    file.WriteAdult(3, adult, 1);
    const QStringList person{"987654321", "T123", "VA", "", "",         "Pat", "Q", "Lee",
                             "",          "",     "",   "", "19800101", "F",   " ", ""};
    // Each registration is followed by its own address record, even for the same person, so this
    // is used with numbers 3 and 5. The H before the phone fields appears in the enrollment file;
    // the renewal's address records have no such column.
    const auto address = [](int number) {
        return Line(QStringList{"012", QString::number(number), "2", "Y", "2 Oak Ave", "", "", "", "Afton", "VA",
                                "22920", "", "H"} +
                    PhoneFields("703", "555", "0111"));
    };
    EXPECT_EQ(
        file.Bytes(),
        Line({"010", "1", "Pack", "57", "202612", "Blue Ridge", "First Church  Inc."}) +
            Line(QStringList{"011", "2", "T"} + person + QStringList{"CM", "", "", "", "N", "Pack", "0042", "123"}) +
            address(3) + Line(QStringList{"011", "4", "M"} + person + QStringList{"MC", "1", "", "", "N", "", "", ""}) +
            address(5));
}

TEST_F(ScoutNETRecords, AScoutBringsHisHouseholdAndItsCompletePersons)
{
    // The index returned here selects the scout's entries in RecharterInfo, and WriteYouth gets
    // the same index.
    const int scout = AddScout("Adams", "Al");
    ScoutData.ssn = "111-11-1111";
    ScoutData.birthDate = "20180305";
    ScoutData.grade = "2";
    // Relation and guardian run parallel to parent1, parent2 and altRelative. The first is a
    // guardian and goes out with Y, the stepfather in the third place with 5 and N.
    ScoutData.relation = {Relation::Mother, Relation::Father, Relation::StepFather};
    ScoutData.guardian = {1, 0, 0};
    ParentData.homeAddress = {.line1 = "3 Pine Rd", .city = "Afton", .state = "VA", .zip = "22920", .country = "US"};
    ParentData.homePhone = {.number = "5550122"};
    ParentData.parent1 = {.name = {.first = "Ann", .last = "Adams"},
                          .ssn = "123-45-6789",
                          .employer = "Mill, Co",
                          .sex = Sex::Female,
                          .occupationCode = 7,
                          .scoutnetComplete = 1};
    // Without scoutnetComplete this parent gets neither a person nor an address record, so the
    // numbering goes straight on from Ann's address, 4, to the relative, 5.
    ParentData.parent2 = {.name = {.first = "Bo", .last = "Adams"}};
    ParentData.altRelative = {
        .name = {.first = "Cy", .last = "Bell"}, .birthDate = "19600101", .scoutnetComplete = 1, .adultLink = 4};
    ParentData.altHomeAddress = {.line2 = "Box 9", .city = "Lyndhurst", .state = "VA", .zip = "22952"};
    RecharterInfo.scoutCode[scout] = CharterCode::Paid;
    RecharterInfo.scoutBoysLife[scout] = 1;
    ScoutNETFile file(ScoutNETKind::Renewal, "57");
    ASSERT_TRUE(file.WriteYouth(scout));
    // A phone number without a separator can't be split, so all its digits stay in the second
    // column and the third is empty.
    const QStringList noPhone = PhoneFields("", "5550122", "");
    EXPECT_EQ(
        file.Bytes(),
        Line({"011", "1", "P",        "",  "",  "", "",  "Al", "", "Adams", "", "Al",
              "",    "",  "20180305", "M", " ", "", "M", "",   "", "2",     "Y"}) +
            Line(QStringList{"012", "2", "2", "Y", "3 Pine Rd", "", "", "", "Afton", "VA", "22920", "US"} + noPhone) +
            Line({"015", "3", "2", "Y", "", "", "", "", "Ann", "", "Adams", "", "", "", "", "", "F", "7", "Mill  Co"}) +
            Line(QStringList{"016", "4", "2", "Y", "3 Pine Rd", "", "", "", "Afton", "VA", "22920", "US"} + noPhone) +
            Line({"015", "5", "5", "N", "", "", "", "", "Cy", "", "Bell", "", "", "", "", "19600101", "M", "0", ""}) +
            Line(QStringList{"016", "6", "2", "Y", "", "Box 9", "", "", "Lyndhurst", "VA", "22952", ""} +
                 PhoneFields("", "", "")));
}

TEST_F(ScoutNETRecords, TheAwardsReportSendsRanksOnly)
{
    // The callback replaces the whole record with Adult(), whose first position is Cubmaster;
    // WritePack takes the contact from there.
    AddAdult("Lee", "Pat", [](ADULT_DATA& adult) { adult = Adult(); });
    ScoutData = {.name = {.first = "TOM", .last = "O'NEIL JR"}, .birthDate = "20180305", .ssn = "123-45-6780"};
    ScoutNETFile file(ScoutNETKind::Advancement, "57");
    file.WriteHeader();
    file.WritePack("20261001", "20260920");
    file.WriteAdvancement("bobcat", "20260901");
    // This award has no rank code, so no line is written and no number is used up: the trailer
    // follows the Bobcat line as 4.
    file.WriteAdvancement("Wolf Arrow Point", "20260901");
    file.WriteTrailer();
    ASSERT_TRUE(file.Finish("Unable to create ScoutNET advancement file."));
    const QList<QByteArray> lines = FileContent("home/ADVC0057.CSV").split('\n');
    // Four records give five parts, because the last line feed leaves an empty string after it.
    // Splitting also removes the line feed, which is why it is added back before comparing with
    // Line.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "001,1,A,20260912,193000,Lanternova TS,02.00,\r");
    EXPECT_EQ(lines[1] + '\n',
              Line(QStringList{"020",       "2",
                               "Pack",      "57",
                               "202612",    "Blue Ridge",
                               "Afton",     "VA",
                               "220301234", "First Church  Inc.",
                               "Pat",       "Q",
                               "Lee",       "2 Oak Ave",
                               "",          "",
                               "",          "Afton",
                               "VA",        "22920",
                               ""} +
                   PhoneFields("703", "555", "0111") + QStringList{"20260912", "20261001", "20260920"}));
    EXPECT_EQ(lines[2], "021,3,Tom,,O'Neil,20180305,123456780,20260901,RC,\r");
    EXPECT_EQ(lines[3], "900,4,\r");

    // Without a Cubmaster nobody else is the contact.
    AdultData.positions = {};
    // The change has to be stored before the next WritePack. The contact's 11 name and address
    // fields and 8 phone fields then stay as 19 empty columns, so the dates keep their places.
    ASSERT_TRUE(AdultData.Write(0));
    ScoutNETFile orphan(ScoutNETKind::Advancement, "57");
    orphan.WritePack("20261001", "20260920");
    EXPECT_THAT(orphan.Bytes().toStdString(), HasSubstr("First Church  Inc.,,,,,,,,,,,,,,,,,,,,20260912,"));
}

TEST_F(ScoutNETRecords, AccentedLettersGoAsTheirPlainLetters)
{
    const Cleaned names[] = {
        {"Núñez", "Nunez"},
        {"O'Brien-Núñez", "O'Brien-Nunez"},
        {"ÑÚÑEZ", "Nunez"},
        {"Šárka Ÿvès", "Sarka Yves"},
        // No one-letter base form: left out as before.
        {"Æsa Straße Øyen Œil", "sa Strae yen il"},
        {"Þór", "or"},
    };
    for (const auto& [typed, sent] : names)
        EXPECT_EQ(NormalizeNamePart(QString::fromUtf8(typed), true), sent) << typed;
    EXPECT_EQ(NormalizeAddressLine(QString::fromUtf8("12 Cañón Ct. Nº 3")), "12 Canon Ct No 3");

    // Whatever letter of the code page is stored, the council gets allowed characters and never more of them.
    const QString allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 '-";
    // The counter is an int because a one-byte type could never exceed 0xff and the loop wouldn't
    // end. The letters around the tested character keep it away from the ends, where trimming
    // applies.
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        const QString typed = "A" + FromCodePage(QByteArray(1, char(byte))) + "b";
        const QString sent = NormalizeNamePart(typed, false);
        EXPECT_LE(sent.size(), typed.size()) << byte;
        EXPECT_TRUE(std::ranges::all_of(sent, [&](QChar c) { return allowed.contains(c); })) << byte;
    }

    ScoutData = {.name = {.first = "José", .last = "Núñez"}, .birthDate = "20180305"};
    ScoutNETFile file(ScoutNETKind::Advancement, "57");
    file.WriteAdvancement("Bobcat", "20260901");
    EXPECT_EQ(file.Bytes(), "021,1,Jose,,Nunez,20180305,,20260901,RC,\r\n");
    // Cleaning works on what is sent; the stored name keeps its accents.
    EXPECT_EQ(ScoutData.name.last.Text(), QString::fromUtf8("Núñez"));
}

TEST_F(ScoutNETRecords, AFileThatCannotBeWrittenIsNotLeftHalfDone)
{
    ScoutNETFile file(ScoutNETKind::Advancement, "57");
    file.WriteHeader();
    file.WriteTrailer();
    {
        // The disk counts as full only inside this block, so the check for a leftover file runs
        // under normal conditions. The answer is prepared before Finish, since the message appears
        // during that call.
        const FullDisk full;
        leader.WillAnswer("Unable to create ScoutNET advancement file.");
        EXPECT_FALSE(file.Finish("Unable to create ScoutNET advancement file."));
    }
    EXPECT_FALSE(QFile::exists(Path("home/ADVC0057.CSV")));
}

TEST(ScoutNETFields, CodesAndNumbers)
{
    EXPECT_EQ(ScoutNETSSN("987-65-4321"), "987654321");
    // Well-known dummy numbers are sent as empty, with or without hyphens. A number that differs
    // in one digit, such as 123-45-6780, is sent.
    for (const char* placeholder : {"123-45-6789", "111-11-1111", "000000000", "999-99-9999"})
        EXPECT_EQ(ScoutNETSSN(placeholder), "") << placeholder;
    // The first character that isn't a digit divides the number; later separators are dropped, so
    // "555.12/34-5" gives 555 and 12345.
    EXPECT_EQ(SplitPhoneNumber("555-0100"), std::make_pair(QString("555"), QString("0100")));
    EXPECT_EQ(SplitPhoneNumber("5550100"), std::make_pair(QString("5550100"), QString("")));
    EXPECT_EQ(SplitPhoneNumber("555 12 34"), std::make_pair(QString("555"), QString("1234")));
    EXPECT_EQ(SplitPhoneNumber("555.12/34-5"), std::make_pair(QString("555"), QString("12345")));
    EXPECT_EQ(RankCode("ARROW OF LIGHT"), "RA");
    EXPECT_EQ(RankCode("Wolf Arrow Point"), "");
    // Codes beyond the end of a table give an empty string, or 0 for relations, rather than an
    // error.
    EXPECT_EQ(CharterLetter(4), "N");
    EXPECT_EQ(CharterLetter(9), "");
    EXPECT_EQ(SpecialNeedsLetter(8), "V");
    EXPECT_EQ(SpecialNeedsLetter(9), "");
    EXPECT_EQ(RelationNumber(11), 19);
    EXPECT_EQ(RelationNumber(12), 0);
}

TEST(ScoutNETText, NamesAndAddressesAreCleaned)
{
    // With drop set, titles and suffixes are removed, but a name that consists of nothing else
    // stays: "JR" remains "JR". Names in capitals are recased, while "van Dyke", already in mixed
    // case, is left alone.
    const struct {
        const char* typed;
        bool drop;
        const char* sent;
    } names[] = {
        {"MR. JOHN", true, "John"},
        {"SMITH JR", true, "Smith"},
        {"JR", true, "JR"},
        {"III", false, "III"},
        {"MCDONALD", true, "McDonald"},
        {"O'NEIL", true, "O'Neil"},
        {"SMITH-JONES", true, "Smith-Jones"},
        {"van Dyke", true, "van Dyke"},
        {"JOHN2", true, "JOHN2"},
        {"  -Ann- ", true, "Ann"},
        {"Zoë (Al)", false, "Zoe Al"},
    };
    for (const auto& [typed, drop, sent] : names)
        EXPECT_EQ(NormalizeNamePart(typed, drop), sent) << typed;
    const Cleaned lines[] = {
        {"123 N.W. MAIN ST.", "123 NW Main St"},
        {"P.O. BOX 12", "PO Box 12"},
        {"p.o. box", "po box"},
        {"#4, SMITH & SONS (REAR)X", "4 Smith Sons Rear)x"},
    };
    for (const auto& [typed, sent] : lines)
        EXPECT_EQ(NormalizeAddressLine(typed), sent) << typed;
    // A military address counts as domestic, so the country DE is overwritten with US. The
    // function changes the ADDRESS passed to it.
    ADDRESS military{.city = "APO AE", .country = "DE"};
    NormalizeAddressFields(military);
    EXPECT_EQ(military.city, "APO Ae");
    EXPECT_EQ(military.country, "US");
}

} // namespace
