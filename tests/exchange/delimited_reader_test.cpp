#include "lanternova/exchange/delimited/delimited_reader.h"

#include <gmock/gmock.h>

namespace {

// Records are written with "|" between the values and "/" after each record.
QString Read(const QString& text, QChar separator = ',')
{
    QString read;
    for (const QStringList& record : ReadDelimitedRecords(text, separator))
        read += record.join('|') + '/';
    return read;
}

TEST(DelimitedReader, QuotesHoldSeparatorsQuotesAndLineBreaks)
{
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"a,\"b, c\",d\r\ne,f", "a|b, c|d/e|f/"},
        {"\"Says \"\"hi\"\" to all\",x", "Says \"hi\" to all|x/"},
        {"\"two\nlines\",x\r\n\"and\r\nthese\"\r\nnext", "two\nlines|x/and\r\nthese/next/"},
        {"\"\",\"\"\"\",x", "|\"|x/"},
        {"\"a\"  ,b", "a|b/"},
        // A quote that is not at a value's start, or that other text follows, is plain text; so is one never closed.
        {"O\"Brien,5'2\",x", "O\"Brien|5'2\"|x/"},
        {"\"Buzz\" Smith,x", "\"Buzz\" Smith|x/"},
        {"\"open,x\r\ny,z", "\"open|x/y|z/"},
        // Trailing blanks go, leading blanks and empty values stay.
        {" a  ,,b ,", " a||b|/"},
        {"", ""},
        {"\r\n", "/"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(Read(text), read) << text;
    EXPECT_EQ(Read("\"a\tb\"\tc,d\t\"e\nf\"", '\t'), "a\tb|c,d|e\nf/");
}

TEST(DelimitedReader, ALongLineGoesOnAsTheNextRecordAndAValueIsCut)
{
    const QString longLine = QString(19999, 'a') + "bc,d\nx,y";
    EXPECT_EQ(ReadDelimitedRecords(longLine, ','),
              (std::vector<QStringList>{{QString(399, 'a')}, {"bc", "d"}, {"x", "y"}}));
    QStringList many;
    for (int value = 0; value < 310; ++value)
        many << QString::number(value);
    const std::vector<QStringList> records = ReadDelimitedRecords(many.join(',') + "\n\"q\nr\",s", ',');
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], many.mid(0, 300));
    EXPECT_EQ(records[1], (QStringList{"q\nr", "s"}));
}

} // namespace
