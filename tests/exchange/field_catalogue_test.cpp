/*
 * Pins down the numbers, names and widths of the fields that can be exported or imported, and the
 * text forms in which dates, phones and lines are read and written. The catalogue tests build each
 * kind and look lines up by number; the others call the conversion functions and LineWriter
 * directly. Several results depend on global settings, such as UnitInfo, Preferences and the area
 * code variables, so a test sets these before the call that they affect.
 */
#include "kvl/foundation/text/unit_formats.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/exchange/delimited/field_catalogue.h"
#include "lanternova/exchange/delimited/line_writer.h"

#include <gtest/gtest.h>

// Field numbers are kept in lists and saved formats, and other programs read the columns by name: the catalogues'
// numbering is a file format.
namespace {

std::string At(const FieldCatalogue& catalogue, int number)
{
    return catalogue.Line(number).toStdString();
}

TEST(FieldCatalogue, NumbersFieldsAsTheFilesDo)
{
    // The unit's own labels become field names, so they are set before any catalogue is built. The
    // first text label turns up as field 62 and the second check label as field 67, with "(Y/N)"
    // added. The second text label is not set here: field 63 is then an empty line but keeps its
    // number, so the fields after it do not move.
    UnitInfo.scoutLabels.text[0] = "Swim Level";
    UnitInfo.scoutLabels.check[1] = "Allergy Card";
    // Each case gives the highest field number and a sample of lines, each made of name, type and
    // width with tabs between. The extended form can shift numbers: in the Scouts catalogue
    // Remarks is 43 when extended and 40 when basic, so a number means something only together
    // with its kind and form.
    const struct {
        CatalogueKind kind;
        bool extended;
        int last;
        std::vector<std::pair<int, std::string>> lines;
    } cases[] = {
        {CatalogueKind::Scouts,
         true,
         179,
         {{1, "Last Name\tAlphanumeric\t19"},
          {18, "Home Phone\tAlphanumeric\t20"},
          {28, "Date of Birth\tMM/DD/YY\t8"},
          {34, "Boys Life (Y/N)\tAlphanumeric\t3"},
          {42, "Den\tAlphanumeric\t19"},
          {43, "Remarks\tAlphanumeric\t399"},
          {62, "Swim Level\tAlphanumeric\t29"},
          {63, ""},
          {67, "Allergy Card (Y/N)\tAlphanumeric\t3"},
          {70, "Parent #1 Relation\tAlphanumeric\t11"},
          {92, "Parent #1 Work Code\tAlphanumeric\t29"},
          {116, "Vehicle #1 Year\tAlphanumeric\t2"},
          {149, "Parent #3 Mailing Address Line 1\tAlphanumeric\t29"},
          {170, "Parent #3 Vehicle Year\tAlphanumeric\t2"},
          {178, "Parent #3 Personal Property Ins\tAlphanumeric\t4"},
          {179, "Empty Field\tEmpty Spacer Field\t"}}},
        {CatalogueKind::Scouts,
         false,
         173,
         {{40, "Remarks\tAlphanumeric\t399"},
          {67, "Parent #1 Relation\tAlphanumeric\t11"},
          {89, "Parent #2 Relation\tAlphanumeric\t11"}}},
        {CatalogueKind::Adults,
         true,
         95,
         {{20, "Home Phone\tAlphanumeric\t20"},
          {37, "Work Code\tAlphanumeric\t29"},
          {41, "Boys' Life (Y/N)\tAlphanumeric\t3"},
          {61, "Vehicle #1 Year\tAlphanumeric\t2"},
          {79, "Leadership Pos #1\tAlphanumeric\t24"},
          {86, "Leadership Pos Date #4\tMM/DD/YY\t8"}}},
        {CatalogueKind::Adults, false, 86, {{37, "Joined Unit\tMM/DD/YY\t8"}, {78, ""}}},
        {CatalogueKind::POCs,
         false,
         299,
         {{24, "Category\tAlphanumeric\t19"},
          {26, "Empty Field\tEmpty Spacer Field\t"},
          {27, ""},
          {299, "*Skills/Interests\tAlphanumeric\t29"}}},
        {CatalogueKind::Activities,
         true,
         10,
         {{4, "Attendence Percentage\tAlphanumeric\t4"}, {7, "Amount (Hours, Miles, etc.)\tAlphanumeric\t5"}}},
        {CatalogueKind::Activities, false, 7, {{4, "Amount (Hours, Miles, etc.)\tAlphanumeric\t5"}}},
        {CatalogueKind::Training, true, 7, {{5, "*Training Course\tAlphanumeric\t39"}}},
        {CatalogueKind::Training, false, 6, {{5, "*Training Course Code\tAlphanumeric\t4"}}},
        {CatalogueKind::RankDates,
         false,
         10,
         {{5, "Bobcat (9 dates)\tMM/DD/YY\t8"}, {10, "Arrow Of Light (13 dates)\tMM/DD/YY\t8"}}},
        {CatalogueKind::RankDates, true, 10, {{2, "Nickname\tAlphanumeric\t15"}, {5, "Bobcat\tMM/DD/YY\t8"}}},
        {CatalogueKind::ActivityBadges, true, 24, {{5, "Aquanaut (P) Date\tMM/DD/YY\t8"}}},
        {CatalogueKind::OtherAdvancement, true, 8, {{5, "Tiger Beads (12 dates)\tAlphanumeric\t8"}}},
        {CatalogueKind::FaithInGod, true, 5, {{5, "Faith In God (8 dates)"}}},
        {CatalogueKind(4), true, 0, {{1, ""}}},
    };
    for (const auto& [kind, extended, last, lines] : cases) {
        const FieldCatalogue catalogue = BuildFieldCatalogue(kind, extended);
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << (extended ? " extended" : " basic"));
        const std::vector<int> numbers = catalogue.Numbers();
        // Compares the last number and not the count, because the numbers have gaps: for POCs 27
        // is empty, yet the list runs to 299. A kind without any fields counts as 0, which also
        // avoids calling back() on an empty vector.
        EXPECT_EQ(numbers.empty() ? 0 : numbers.back(), last);
        for (const auto& [number, line] : lines)
            EXPECT_EQ(At(catalogue, number), line) << number;
        for (const int number : numbers)
            EXPECT_LE(catalogue.Line(number).size(), 49) << number;
    }
}

TEST(FieldCatalogue, FormalNamesNameTheSecondColumnOfTheAwardKinds)
{
    // With this set, field 2 is "First Name"; in the test above, the same column of the rank dates
    // is "Nickname", with the same width of 15.
    Preferences.formalNames = 1;
    EXPECT_EQ(At(BuildFieldCatalogue(CatalogueKind::SpecialAwards, false), 2), "First Name\tAlphanumeric\t15");
}

TEST(FieldValues, DatesOfImportFilesKeepTheirCentury)
{
    // Stored dates are year, month, day without separators. Numbers are taken month first, so
    // 3/12/05 is March 12, unless the first cannot be a month: 14.03.2016 is March 14. A year in
    // front fixes the order by itself. Years of four digits are kept as written, so 1925 stays in
    // its century, while 05 becomes 2005. Eight digits without separators, a day that does not
    // exist such as 2/30/05, and words all give an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"3/12/05", "20050312"},
        {"3-12-05", "20050312"},
        {"03.12.2005", "20050312"},
        {"14.03.2016", "20160314"},
        {"2016/03/14", "20160314"},
        {"25 12 2015", "20151225"},
        {"3 12 2005", "20050312"},
        {"2005-03-12", "20050312"},
        {"20050312", ""},
        {"7/4/1976", "19760704"},
        {"7/4/2020", "20200704"},
        {"5/6/1925", "19250506"},
        {"2/30/05", ""},
        {"", ""},
        {"Complete", ""},
        {"2/29/2024", "20240229"},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(ParseImportDate(text).toStdString(), stored) << text;
    // A column that the file shows to be day first.
    EXPECT_EQ(ParseImportDate("02/05/2016", false, true), "20160502");
    // Day first does not touch a date that starts with its year: this is still May 2, while
    // 02/05/2016 above becomes May 2 only through that argument.
    EXPECT_EQ(ParseImportDate("2016-05-02", false, true), "20160502");
    // The second argument lets words through in place of a date. "complete" comes back as
    // "Complete", whereas without the argument even "Complete" gives an empty result.
    EXPECT_EQ(ParseImportDate("complete", true), "Complete");
    EXPECT_EQ(ParseImportDate("N/A", true), "N/A");
}

TEST(FieldValues, PhonesAndDatesAsTheFilesWriteThem)
{
    // Used only where a phone has no area code of its own: 703 is written while it is there, and
    // 571 takes its place once it is emptied below.
    DefaultAreaCode = "571";
    PHONE_NUMBER phone{PhoneType::Work, "703", "555-1234", "12"};
    IncludeAreaCode = true;
    EXPECT_EQ(ExportPhone(phone), "703-555-1234 x12");
    IncludeAreaCode = false;
    EXPECT_EQ(ExportPhone(phone), "555-1234 x12");
    IncludeAreaCode = true;
    phone.areaCode = "";
    EXPECT_EQ(ExportPhone(phone), "571-555-1234 x12");
    // Without a number nothing is written, although the extension 12 is still set and a default
    // area code exists.
    phone.number = "";
    EXPECT_EQ(ExportPhone(phone), "");

    EXPECT_EQ(ExportDate("20090105", DateFormat::Short), "01/05/09");
    EXPECT_EQ(ExportDate("20090105", DateFormat::FullYear), "01/05/2009");
    EXPECT_EQ(ExportDate("Complete", DateFormat::FullYear), "Complete");
    EXPECT_EQ(ExportDate("", DateFormat::Short), "");
}

TEST(FieldValues, StagedPhonesFillTheSlotsInTypeOrder)
{
    StagedPhones staged{};
    for (int type = 0; type < 8; ++type)
        staged[type].type = PhoneType(type);
    // Four numbers compete for two slots. Work and Fax come first in type order and take them, and
    // Cellular and Pager are left out.
    staged[int(PhoneType::Work)].number = "1";
    staged[int(PhoneType::Fax)].number = "2";
    staged[int(PhoneType::Cellular)].number = "3";
    staged[int(PhoneType::Pager)].number = "4";
    std::array<PHONE_NUMBER, 2> targets{};
    PackPhones(staged, targets);
    EXPECT_EQ(targets[0].number, "1");
    EXPECT_EQ(targets[1].number, "2");
    EXPECT_EQ(targets[1].type, PhoneType::Fax);
}

TEST(LineWriter, BlanksOrDropsWhatWouldBreakALine)
{
    // Blank puts one space for each unsafe character, so the comma in "Smith, Jr" leaves two
    // spaces and CR LF becomes two. A tab is harmless between commas and stays. The value of 1200
    // characters is cut to 999.
    LineWriter commas(',', LineWriter::Unsafe::Blank);
    commas.Fields({"Smith, Jr", "two\r\nlines", "a\tb", QString(1200, 'x')});
    commas.EndLine();
    commas.EndLine();
    EXPECT_EQ(commas.Bytes(), "Smith  Jr,two  lines,a\tb," + QByteArray(999, 'x') + "\r\n\r\n");

    // What is unsafe depends on the separator: now the tab is blanked and the comma stays.
    LineWriter tabs('\t', LineWriter::Unsafe::Blank);
    tabs.Fields({"a\tb", "c,d"});
    tabs.EndLine();
    EXPECT_EQ(tabs.Bytes(), "a b\tc,d\r\n");

    // Drop removes the comma without a space in its place, so "Smith, Jr." becomes "Smith Jr.".
    LineWriter soar(',', LineWriter::Unsafe::Drop);
    soar.PlainLine("ADVANCEMENT");
    soar.Fields({"7", "Smith, Jr.", ""});
    // Passing true adds a separator after the last value as well. With the empty third value, that
    // makes two commas at the end of the line.
    soar.EndLine(true);
    EXPECT_EQ(soar.Bytes(), "ADVANCEMENT\r\n7,Smith Jr.,,\r\n");
}

} // namespace
