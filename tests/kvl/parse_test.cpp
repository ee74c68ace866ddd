/*
 * Runs the text helpers on fixed inputs and compares what they return or write into their
 * arguments. Where a parser fills a record, the fields are joined with "|", so one string shows
 * where each piece landed and which fields stayed empty. One field is preset before each such
 * call, to show whether the parser keeps or clears it.
 */
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/foundation/text/unit_formats.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;

TEST(Parsing, SplitsAtAnyDelimiter)
{
    EXPECT_THAT(ParseString("a,,b ;", ",;"), ElementsAre("a", "b "));
    // With keepEmpty, the delimiter at the very end still closes a field, so three commas give
    // four fields.
    EXPECT_THAT(ParseString(" a ,,b,", ",", {.keepEmpty = true}), ElementsAre(" a", "", "b", ""));
    // The cut tail "efg" is dropped, not carried into the next field, and "z" falls past maxCount.
    EXPECT_THAT(ParseString("abcdefg,b,z", ",", {.maxCount = 2, .maxLength = 4}), ElementsAre("abcd", "b"));
}

TEST(Parsing, PhoneNumbers)
{
    // Overlong digits are cut: in US format "123456" after the number leaves the extension
    // "12345"; otherwise 13 digits stay and no extension is made.
    const std::tuple<bool, QString, QString> cases[] = {
        {true, "(555) 123-4567", "555|123-4567|"},
        {true, "555.123.4567 x89", "555|123-4567|89"},
        {true, "603 555 0157", "603|555-0157|"},
        {true, "603/555.0157", "603|555-0157|"},
        {true, "123 4567", "999|123-4567|"},
        {true, "5551234567123456", "555|123-4567|12345"},
        {true, "911", "999|911|"},
        {false, "(44) 20 7946 0958", "44|20 7946 0958|"},
        {false, "7946/0958", "999|7946/0958|"},
        {false, "+4420794609581234", "999|4420794609581|"},
    };
    for (const auto& [us, text, expected] : cases) {
        // USTroop outlives the test, so each case puts the former value back.
        const QScopedValueRollback format(USTroop, us);
        // A result that starts with 999 means the text gave no area code and the preset one was
        // kept.
        PHONE_NUMBER phone{.areaCode = "999"};
        ParsePhone(text, phone);
        EXPECT_EQ(QStringList({phone.areaCode, phone.number, phone.extension}).join('|'), expected);
    }
}

TEST(Parsing, CityStateAndZip)
{
    const std::pair<QString, QString> cases[] = {
        {"St. Louis, MO 63101", "St Louis|MO|63101|"},
        {"El Paso\tTX 799011234", "El Paso|TX|79901-1234|"},
        {"Paris", "|||Paris"},
        {"Reno NV 123", "|||Reno NV 123"},
        {"", "|||"},
    };
    for (const auto& [line, expected] : cases) {
        // "Old" never survives: a line that can't be split clears the city and comes back whole as
        // the rest.
        ADDRESS address{.city = "Old"};
        const QString rest = ParseAddress(line, address);
        EXPECT_EQ(QStringList({address.city, address.state, address.zip, rest}).join('|'), expected);
    }
}

TEST(Parsing, EmailAddressesAreMended)
{
    QString address = "ann lee@@pack,,org";
    EXPECT_TRUE(ValidateEmail(address));
    EXPECT_EQ(address, "annlee@pack.org");
    // Copied, not referenced, since ValidateEmail changes its argument.
    for (QString bad : {"", "  ", "ann.lee@pack", "ann.lee", "a@b@c.d"})
        EXPECT_FALSE(ValidateEmail(bad)) << qPrintable(bad);
}

// The library's small tools that no window of the programs uses yet.
TEST(Parsing, FieldColumnsCountsTimesAndElapsedTime)
{
    const std::vector<FieldColumns> columns = SetStartStop(std::array{3, 5, 2}, 1);
    ASSERT_EQ(columns.size(), 3u);
    // Stops are inclusive: width 5 from column 4 ends at 8, and the next field starts at 9.
    EXPECT_EQ(std::vector({columns[0].start, columns[1].start, columns[2].start}), std::vector({1, 4, 9}));
    EXPECT_EQ(std::vector({columns[0].stop, columns[1].stop, columns[2].stop}), std::vector({3, 8, 10}));

    EXPECT_EQ(GetCharCount("Mississippi", "sp"), 6);
    EXPECT_EQ(GetCharCount("", "sp"), 0);

    for (const auto& [time, valid] : {std::pair{"7:30 PM", true}, {"930", true}, {"2:75", false}, {"1360", false}})
        EXPECT_EQ(ValidTime(time), valid) << time;

    const QDateTime start(QDate(2026, 3, 14), QTime(18, 59, 5));
    EXPECT_EQ(ComputeTimeDifference(start, start.addSecs(3 * 3600 + 7 * 60 + 9)), "3:07:09");
    EXPECT_EQ(ComputeTimeDifference(start, start.addSecs(-5)), "0:00:00") << "an end before the start is no time";
}

TEST(TextLists, CompanionsTravelWithTheirKeys)
{
    std::array<FixedText<8>, 5> names{"", "b", "A", "a", ""};
    int numbers[] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(SortTogether(StringAscendingCompact, names, numbers));
    // Empty names go last, and equal ones keep their order: "A" (3) stays before "a" (4).
    EXPECT_THAT(numbers, ElementsAre(3, 4, 2, 1, 5));
    // False because nothing had to move.
    EXPECT_FALSE(SortTogether(StringAscendingCompact, names, numbers));
    EXPECT_EQ(StringIndex(names, "B"), 2);
    EXPECT_EQ(FindEmpty(names), 3);
}
