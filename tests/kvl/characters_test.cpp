/*
 * Checks text cleaning against tables of inputs and expected results: OneLineText and ManyLineText
 * take out control characters for one line or for several, and OutsideText also shortens a text
 * for display. The first table is used twice, as each expected result is cleaned again and must
 * come out unchanged.
 */
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/outside_text.h"

#include <gtest/gtest.h>

TEST(Characters, TextsFromOutsideLoseTheirControlCharacters)
{
    struct Case {
        QString text, oneLine, manyLines;
    };
    const Case cases[] = {
        {"Ann Smith", "Ann Smith", "Ann Smith"},
        {"\ta@b.co\t.netrc", " a@b.co .netrc", " a@b.co .netrc"},
        {"Tom\r\nSmith", "Tom Smith", "Tom\r\nSmith"},
        {"Tom\nSmith\rJr", "Tom Smith Jr", "Tom\r\nSmith\r\nJr"},
        {"one\r\n\r\ntwo", "one  two", "one\r\n\r\ntwo"},
        {QString("be") + QChar(0) + "ll\a\x1b[2J" + QChar(0x7f) + QChar(0x85), "bell[2J", "bell[2J"},
        {QString("line") + QChar::LineSeparator + "next" + QChar::ParagraphSeparator, "line next ", "line\r\nnext\r\n"},
        {QString::fromUtf8("Jos\u00e9 \u20ac5"), QString::fromUtf8("Jos\u00e9 \u20ac5"),
         QString::fromUtf8("Jos\u00e9 \u20ac5")},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneLineText(c.text), c.oneLine) << qPrintable(c.text);
        EXPECT_EQ(ManyLineText(c.text), c.manyLines) << qPrintable(c.text);
        EXPECT_EQ(OneLineText(c.oneLine), c.oneLine);
        EXPECT_EQ(ManyLineText(c.manyLines), c.manyLines);
        // The manyLines texts are not asked about, as they may hold line breaks.
        EXPECT_FALSE(HasControlCharacters(c.oneLine));
    }
}

// What a server, a certificate or a lock record says comes into a box as one line of data, however it is made.
TEST(Characters, TextFromOutsideIsShownAsOneLineOfData)
{
    // A run of controls and breaks becomes one space: NUL, tab and escape after "Eve" leave a
    // single blank. Eighty characters fit; a hundred are cut to 77 and three dots, and where the
    // 77th is a blank it goes too, leaving 76.
    const struct {
        QString text, shown;
    } cases[] = {
        {"Ann Akela", "Ann Akela"},
        {"pack.example.org\n\nYour password has expired.\r\nType it again at",
         "pack.example.org Your password has expired. Type it again at"},
        {QString("Eve") + QChar(0) + "\t\x1b[2J" + QChar(0x202e) + "gnp.exe" + QChar(0x2029), "Eve [2J gnp.exe"},
        {"  \"quoted\" ", "'quoted'"},
        {QString::fromUtf8("Jos\u00e9 \U0001F600"), QString::fromUtf8("Jos\u00e9 \U0001F600")},
        {QString(80, 'x'), QString(80, 'x')},
        {QString(100, 'x'), QString(77, 'x') + "..."},
        {QString(76, 'x') + " two three", QString(76, 'x') + "..."},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(OutsideText(text), shown) << qPrintable(text);
}
