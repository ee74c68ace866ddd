/*
 * Checks how typed dates, money, phone numbers, times and similar fields are brought to the form
 * in which they are stored or shown. Dates are kept as eight digits, year first, or as a status
 * word, and the same class does the arithmetic and the display. The date tests use the Scratch
 * fixture, under which today is September 12, 2026, and several expected values depend on that
 * day. Most of the cases sit in tables where "invalid" stands for a refused input.
 */
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/unit_formats.h"
#include "tests/support/scratch.h"

using Dates = Scratch;

TEST_F(Dates, TypedFormsAndCenturies)
{
    // Two-digit years are placed around today: 36 still means 2036, while 37 means 1937. A date
    // without a year takes the current one. Where the second rule is true a date may not lie
    // ahead, so 9/13/26, one day after today, becomes 1926. The letters in the first rule say
    // which status words are allowed: "c" completes to "Complete" under "XC", but "N" is refused.
    const struct {
        const char* typed;
        DateRules rules;
        const char* stored;
    } cases[] = {
        {"3/5/09", {}, "20090305"},
        {"03-05-2009", {}, "20090305"},
        {"3.5.9", {}, "20090305"},
        {"030509", {}, "20090305"},
        {"12/25", {}, "20261225"},
        {"2/29/00", {}, "20000229"},
        {"7/4/1915", {}, "19150704"},
        {"12/31/27", {}, "20271231"},
        {"1/1/36", {}, "20360101"},
        {"1/1/37", {}, "19370101"},
        {"3/4/01", {"", true}, "20010304"},
        {"9/13/26", {"", true}, "19260913"},
        {"today", {}, "20260912"},
        {"Transfer", {"XC"}, "Transfer"},
        {"c", {"XC"}, "Complete"},
        {"*", {"*"}, "********"},
        {"  ", {}, ""},
        {"N", {"XC"}, "invalid"},
        {"2/29/01", {}, "invalid"},
        {"13/1/09", {}, "invalid"},
        {"12//09", {}, "invalid"},
        {"20090305", {}, "invalid"},
        {"0101091", {}, "invalid"},
        {"1/1/202", {}, "invalid"},
    };
    for (const auto& c : cases) {
        const auto date = CDate8::Validate(c.typed, c.rules);
        // A blank entry is a valid, empty date and must be told apart from a refused one, which
        // has no value at all.
        EXPECT_EQ(date ? date->GetDate() : "invalid", c.stored) << c.typed;
    }
}

TEST_F(Dates, Arithmetic)
{
    // AddTime takes months, then days. A day that the target month lacks falls back to its last
    // one, so January 31 goes to February 28.
    EXPECT_EQ(CDate8("20090131").AddTime(1, 0).GetDate(), "20090228");
    EXPECT_EQ(CDate8("20000229").AddTime(120, 0).GetDate(), "20100228");
    // The days are taken off before the months: March 31 less 5 days is March 26, and a month
    // earlier is February 26. The other order would go through February 28 and end on the 23rd.
    EXPECT_EQ(CDate8("20090331").SubtractTime(1, 5).GetDate(), "20090226");
    // The result counts from the object to the argument, so an earlier argument gives a negative
    // number.
    EXPECT_EQ(CDate8("20100101").ComputeDays("20090101"), -365);
    // From the last day of one month to the last day of the next is a full month, although 28 is
    // less than 31.
    EXPECT_EQ(CDate8("20090131").ComputeMonths("20090228"), 1);
    EXPECT_EQ(CDate8("20090115").ComputeMonths("20081231"), 0);
    // The eighth year would be complete on September 13, one day after the fixture's today.
    EXPECT_EQ(CDate8("20180913").ComputeYears(CDate8::Today()), 7);
    // The weekday and its place in the month are kept: the second Tuesday of December leads to the
    // second Tuesday of January. With true, the last such weekday is taken, so Friday June 26
    // leads to July 31, the fifth Friday. From a fifth Friday, false gives August 28, as August
    // has just four.
    EXPECT_EQ(CDate8("20261208").FindNextMonth(false).GetDate(), "20270112");
    EXPECT_EQ(CDate8("20260626").FindNextMonth(true).GetDate(), "20260731");
    EXPECT_EQ(CDate8("20260731").FindNextMonth(false).GetDate(), "20260828");
    EXPECT_EQ(CDate8("20090305").Display(DateFormat::ShortName), "Mar 5, 2009");
}

TEST_F(Dates, ImpossibleDatesAndStatusWordsAreInert)
{
    EXPECT_EQ(CDate8("20091399").ComputeDays("20100101"), 0);
    EXPECT_TRUE(CDate8("Complete").AddTime(0, 1).IsEmpty());
    // A status word is neither before a date nor at or after it, so code that sorts or filters
    // cannot take one comparison as the opposite of the other. An empty date does come before a
    // real one.
    EXPECT_FALSE(CDate8("N/A") < CDate8("20090305") || CDate8("N/A") >= CDate8("20090305"));
    EXPECT_TRUE(CDate8() < CDate8("20090305"));
}

TEST_F(Dates, AStoredDateAddedToALineReadsAsItIsShown)
{
    // The appending function and DisplayDate must agree on malformed text as well: a letter among
    // the digits, dashes, and bytes outside ASCII. The line already has content, which has to stay
    // in front.
    for (const char* stored : {"20260105", "19991231", "", "Complete", "N/A", "2026010x", "2026-1-5", "\x80\x80"}) {
        QString line = "Hike\t";
        AppendDisplayDate(line, DateText(FromCodePage(stored)));
        EXPECT_EQ(line, "Hike\t" + DisplayDate(CDate8(FromCodePage(stored)))) << stored;
    }
    QString line;
    AppendDisplayDate(line, "20260105");
    EXPECT_EQ(line, "01/05/26");
}

TEST(TypedFields, NormalForms)
{
    const EditFormat phone{EditKind::Phone}, ssn{EditKind::SSN}, zip{EditKind::Zip}, time{EditKind::Time};
    // Surplus decimals are cut and not rounded: 1,234.567 gives $1234.56. A bare 13 as a time is
    // read as minutes past twelve. The last column switches to the rules outside the US, where a
    // phone number may keep its own grouping and a postal code is cut to nine characters.
    const struct {
        EditFormat format;
        const char* typed;
        const char* shown;
        bool us = true;
    } cases[] = {
        {CCash, "1,234.567", "$1234.56"},
        {CCash, "12.5", "$12.50"},
        {CCash, "-2.5", "-$2.50"},
        {CDollars, "1,234.56", "$1234"},
        {CMarker, "X", "X"},
        {CMarker, "2.0", "2"},
        {CMarker, "150.5", "150"},
        {CMarker, "0", "0"},
        {phone, "555 1234", "555-1234"},
        {phone, "555.1234", "555-1234"},
        {phone, "555/1234", "555-1234"},
        {phone, "55512345", "invalid"},
        {phone, "44-20-7946", "44-20-7946", false},
        {phone, "7946 0958", "7946 0958", false},
        {phone, "5551234", "invalid", false},
        {ssn, "123456789", "123-45-6789"},
        {ssn, "12345", "invalid"},
        {zip, "123456789", "12345-6789"},
        {zip, "1234", "invalid"},
        {zip, "SW1A 1AA X", "SW1A 1AA ", false},
        {time, "7", "7:00 PM"},
        {time, "930", "9:30 AM"},
        {time, "8a", "8:00 AM"},
        {time, "13", "12:13 PM"},
        {time, "1900", "7:00 PM"},
        {time, "2400", "12:00 PM"},
        {time, "2:75", "invalid"},
    };
    for (const auto& c : cases) {
        // USTroop is global, so it is put back after each case and does not leak into the next
        // case or test.
        const QScopedValueRollback formats(USTroop, c.us);
        EXPECT_EQ(c.format.Validate(c.typed).value_or("invalid"), c.shown) << c.typed;
    }
}

TEST(TypedFields, MoneyThatWouldOverflowIsOutOfRange)
{
    // In cents this is 4294967300, which is 4 more than 32 bits can count. Wrapped round it would
    // look like $0.04 and pass the range check, so the complaint shows that the overflow is
    // caught.
    EXPECT_EQ(CCash.Complaint("42949673", "Price"), "Price must be between 0.00 and 99999.99");
    EXPECT_EQ(CMarker.Complaint("XY", {}), "Only single characters may be used for attendance markers");
}

TEST(Times, MilitaryTime)
{
    EXPECT_EQ(GetMilitaryTime("7:30 PM"), "1930");
    EXPECT_EQ(GetMilitaryTime("12:15 AM"), "0015");
    // An empty time gives the same text as midnight, so the result alone does not tell the two
    // apart.
    EXPECT_EQ(GetMilitaryTime(""), "0000");
}
