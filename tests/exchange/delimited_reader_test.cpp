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

// Records as they begin, "line:values" with "!" for a record refused as too long.
QString Lines(const QString& text)
{
    QStringList read;
    DelimitedReader reader(text, ',');
    while (!reader.AtEnd()) {
        const DelimitedRecord record = reader.Next();
        read << QString::number(record.line) + ':' + (record.tooLong ? "!" : record.values.join('|'));
    }
    return read.join(' ');
}

TEST(DelimitedReader, EveryLineEndEndsARecordAndALongLineIsRefusedWhole)
{
    const QString a(DelimitedReader::LongestLine, 'a');
    const struct {
        QString text;
        QString read;
    } cases[] = {
        {"Last Name,First Name\rCr,Sam\rCr2,Tom\r", "1:Last Name|First Name 2:Cr|Sam 3:Cr2|Tom"},
        {"a,b\r\nc,d\re,f\ng,h", "1:a|b 2:c|d 3:e|f 4:g|h"},
        {"a,b\r\r\nc,d", "1:a|b 2: 3:c|d"},
        // A quoted value keeps its line breaks, which count as lines of the file.
        {"\"x\ry\",1\r\n\"p\r\nq\",2\nz,3", "1:x\ry|1 3:p\r\nq|2 5:z|3"},
        // The longest line is read; one character more, and the line is refused with all its values.
        {"Long," + a.left(a.size() - 5) + "\nx,y", "1:Long|" + a.left(a.size() - 5) + " 2:x|y"},
        {"Long," + a + "\nx,y", "1:! 2:x|y"},
        {"\"" + a + "a\",b\nx,y", "1:! 2:x|y"},
        {"\"a\n" + a + "\",b\nx,y", "1:! 3:x|y"},
        // A quote that is never closed is plain text, also past the longest value.
        {"\"" + a.left(30) + ",b\nx,y", "1:\"" + a.left(30) + "|b 2:x|y"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(Lines(text), read) << text.left(60).toStdString();
}

TEST(DelimitedReader, ARecordKeepsThreeHundredValuesWhole)
{
    QStringList many;
    for (int value = 0; value < 310; ++value)
        many << QString::number(value);
    many[0] = QString(500, 'v');
    const std::vector<QStringList> records = ReadDelimitedRecords(many.join(',') + "\n\"q\nr\",s", ',');
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], many.mid(0, 300));
    EXPECT_EQ(records[1], (QStringList{"q\nr", "s"}));
}

} // namespace
