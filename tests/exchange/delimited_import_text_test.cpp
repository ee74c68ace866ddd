/*
 * Checks that text survives the way from a file's bytes to the stored records, whatever its
 * encoding, marks and quotes. The tests write files as spreadsheets save them, import them through
 * the window and reread the pack before comparing, so that they see what was stored and not what
 * is left in memory. The pack starts with one scout, which the expected counts include. The names
 * in a file matter twice: they are stored by the member areas, and the award areas use them to
 * find a member, so both have to treat letters alike.
 */
#include "tests/exchange/delimited_import_pack.h"

#include <QStringEncoder>

#include <ranges>

namespace {

using namespace testing;

// With the mark left in place, "Last Name" would not be recognized and the names line would become
// a scout. The second file has no names line, and there the mark would end up in front of Lee.
TEST_F(DelimitedImport, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    OpenImport().Choose("Format:", "Comma delimited").Choose("Select area:", "Scout Data");
    Continue("\xEF\xBB\xBFLast Name,First Name\r\nL\xC3\xB3pez,Jos\xC3\xA9\r\n")
        .Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    Continue("\xEF\xBB\xBFLee,Sam\r\n").Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    // The scout already in the pack, José and Sam; a names line taken as a record would make it
    // four.
    EXPECT_EQ(ScoutIndex.count, 3);
    EXPECT_EQ(ScoutNamed("First Name"), NoRecord);
    // The mark says that the file is UTF-8.
    EXPECT_EQ(StoredScout(ScoutNamed(QString::fromUtf8("Jos\u00e9"))).name.last, QString::fromUtf8("L\u00f3pez"));
    EXPECT_EQ(StoredScout(ScoutNamed("Sam")).name.last, "Lee");
}

// As a spreadsheet on Linux saves a file, with no mark to say so.
TEST_F(DelimitedImport, AUtf8FileWithoutAMarkComesInWhole)
{
    const QString last = QString::fromUtf8("Ram\u00edrez");
    const QString first = QString::fromUtf8("Sof\u00eda");
    const int stored = AddScout(last, first);
    const QByteArray name = (last + ',' + first).toUtf8();
    // The awards come first, while one scout bears this name. Scout Data then adds a second one
    // with the same name, after which the search could give either of them, and the check on the
    // stored scout's award might fail.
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
        Continue(line + "\r\n");
        // Just the award line holds a date, so it alone brings up the question about the order; an
        // answer for the other areas would wait for a message that does not come.
        if (line.contains('/'))
            leader.Answer(DateOrderQuestion, "No");
        leader.Answer("Import complete - (1 record imported)");
    }
    leader.Press("Close");
    Reread();
    const auto named = [&](const auto& index) {
        return std::ranges::count_if(
            index.Records(), [&](int member) { return index.last[member] == last && index.first[member] == first; });
    };
    // The scout added at the start and the one imported; importing a scout adds a member and does
    // not update one of the same name.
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
    // The note names the scout even where the letter was in the parent's name: Sam is listed
    // because of Łucja. Müller, Zoë and Jürgen can be stored as they are, so that line is not
    // named.
    Continue("Nguyễn,Minh,Lâm\r\nLee,Sam,Łucja\r\nMüller,Zoë,Jürgen\r\n")
        .Answer("Import complete - (3 records imported)\n\nLetters that Lanternova cannot store were replaced with the "
                "nearest ones in: Nguyen, Minh; Lee, Sam.");
    leader.Choose("Select area:", "Scout Special Awards");
    // The file still says Nguyễn while the pack holds Nguyen. The letters have to be replaced
    // before the search, or the award would find no member.
    Continue("Nguyễn,Minh,,,Pinewood Derby,3/1/2026\r\n")
        .Answer(DateOrderQuestion, "No")
        .Answer("Import complete - (1 record imported)");
    leader.Press("Close");
    Reread();
    const int minh = ScoutNamed("Minh");
    ASSERT_NE(minh, NoRecord);
    // The bytes are compared and not the text, to show that a stored letter takes one byte: â is
    // E2 here, not the two bytes of UTF-8.
    EXPECT_STREQ(StoredScout(minh).name.last.bytes, "Nguyen");
    EXPECT_STREQ(StoredHouseholdOf(minh).parent1.name.first.bytes, "L\xE2m");
    EXPECT_EQ(StoredHouseholdOf(ScoutNamed("Sam")).parent1.name.first, "Lucja");
    EXPECT_EQ(StoredScout(ScoutNamed("Zoë")).name.last, "Müller");
    ASSERT_TRUE(Advancement.Read(minh));
    EXPECT_TRUE(Advancement.HasSpecialAward("Pinewood Derby", "20260301"));
}

// As a spreadsheet saves a sheet: UTF-8, a names line, quotes only around a value that holds the separator, a quote or
// a line break, which is LF inside a cell and CR LF at the end of a row.
TEST_F(DelimitedImport, ASpreadsheetsQuotedValuesComeInWhole)
{
    // These 13 names are the two required fields and the 11 added below. The first line of the
    // file is matched against them, so a changed spelling would no longer be known as a field.
    const char* names = "Last Name,First Name,Home Address Line 1,Home City,Home State,Home Zip,Home Phone,Email #1,"
                        "Parent #1 Last Name,Parent #1 First Name,Parent #1 Cell Phone,Parent #1 Email #1,Remarks";
    // Within quotes a comma or line break is part of the value, and a doubled quote stands for
    // one. The Tran row holds two such breaks and so covers three lines of text, yet it is one
    // record. Empty columns are kept in the Khan and Lee rows, so that what follows them stays in
    // its place.
    const char* rows[] = {
        "Dubois,L\xC3\xA9o,\"12 Rue de l'\xC3\x89glise, Apt 3\",Maplewood,MN,55109,651-555-0300,leo@example.org,"
        "Dubois,Claire,651-555-0301,claire@example.org,\"Says \"\"hi\"\" to all\"",
        "Tran,Bao,\"88 Lake Rd\nUnit 4\",Roseville,MN,55113,651-555-0400,bao@example.org,"
        "Tran,Mai,651-555-0401,mai@example.org,\"Bring his inhaler.\nAsk before photos.\"",
        "Khan,Omar,5 Elm St,St Paul,MN,55101,651-555-0500,omar@example.org,Khan,Sara,651-555-0501,,",
        "Lee,Sam,\"9 Pine Ct, Rear\",Woodbury,MN,55125,,,Lee,Jo,,jo@example.org,Quiet",
    };
    // CR LF is added here, after each row, which leaves the bare LF inside a cell as the sole
    // difference between a break in a value and the end of a record.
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

    // What the families have in common, the state and the area code, is left out here and checked
    // in the loop.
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
        // Families are found by first name, so the first names in the table must differ from each
        // other and from that of the scout already there.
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
        // 651-555-0300 is stored as an area code and a number. Without a phone, both parts have to
        // be empty.
        EXPECT_EQ(household.homePhone.areaCode, family.home.isEmpty() ? "" : "651");
        EXPECT_EQ(household.homePhone.number, family.home);
        EXPECT_EQ(scout.email[0], family.email);
        EXPECT_EQ(household.parent1.name.last, last);
        EXPECT_EQ(household.parent1.name.first, family.parent);
        EXPECT_EQ(household.parent1.phones[0].number, family.cell);
        EXPECT_EQ(household.parent1.email[0], family.parentEmail);
        EXPECT_EQ(scout.remarks, family.remarks);
        // The file has no columns for a second parent or another relative, so any name here would
        // come from a value in the wrong place.
        EXPECT_TRUE(household.parent2.name.last.IsEmpty());
        EXPECT_TRUE(household.altRelative.name.last.IsEmpty());
    }
}

// A spreadsheet's "Unicode text": UTF-16 behind its mark, with tabs.
TEST_F(DelimitedImport, AUtf16FileIsReadAsUtf16)
{
    const QString text = QString::fromUtf8("Last Name\tFirst Name\tGrade\r\nL\u00f3pez\tJos\u00e9\t4\r\n");
    // The encoder writes no mark unless told to, so FF FE is put in front by hand. Each plain
    // letter has a zero byte in UTF-16, so the file must be decoded by its mark before zero bytes
    // can count as a sign that it is no text.
    const QByteArray file = "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text));
    OpenImport().Choose("Format:", "Tab delimited").Choose("Select area:", "Scout Data");
    AddFields({"Grade"});
    Continue(file).Answer("Import complete - (1 record imported)\n\nThe first line of the file names the fields");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(ScoutIndex.count, 2);
    const int jose = ScoutNamed(QString::fromUtf8("Jos\u00e9"));
    ASSERT_NE(jose, NoRecord);
    // The names line and the tabs had to be recognized after decoding, or the columns would not be
    // parted and the last name would not stand alone.
    EXPECT_EQ(StoredScout(jose).name.last, QString::fromUtf8("L\u00f3pez"));
    EXPECT_EQ(StoredScout(jose).grade, "4");
}

} // namespace
