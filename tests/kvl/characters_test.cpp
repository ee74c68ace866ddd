#include "kvl/foundation/text/characters.h"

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
        EXPECT_FALSE(HasControlCharacters(c.oneLine));
    }
}
