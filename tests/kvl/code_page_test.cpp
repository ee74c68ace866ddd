#include "kvl/foundation/text/fixed_text.h"
#include "kvl/platform/code_page.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(CodePage, ATextFileIsReadInTheEncodingThatItsBytesShow)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"Ram\xC3\xADrez, Sof\xC3\xAD"
         "a",
         QString::fromUtf8("Ram\u00edrez, Sof\u00eda")},
        {"\xEF\xBB\xBFRam\xC3\xADrez", QString::fromUtf8("Ram\u00edrez")},
        {"Ram\xEDrez, Sof\xED"
         "a",
         QString::fromUtf8("Ram\u00edrez, Sof\u00eda")},
        {"\x93"
         "Ann\x94 \x80"
         "5",
         QString::fromUtf8("\u201cAnn\u201d \u20ac5")},
        {"\xF0\x9F\x8C\xB2 Camp", QString::fromUtf8("\U0001F332 Camp")},
        // A byte that is not UTF-8 in a file that is is a letter of Windows-1252 alone, however many there are.
        {"Jos\xC3\xA9 and Ren\xE9", QString::fromUtf8("Jos\u00e9 and Ren\u00e9")},
        {"Ren\xE9, No\xEBl, Zo\xEB, Andr\xE9, In\xE8s and Jos\xC3\xA9",
         QString::fromUtf8("Ren\u00e9, No\u00ebl, Zo\u00eb, Andr\u00e9, In\u00e8s and Jos\u00e9")},
        // UTF-16 without its mark, and a DOS end-of-file mark.
        {QByteArray("\0L\0e\0e\0,\0S\0a\0m", 14), "Lee,Sam"},
        {"Lee,Sam\r\n\x1A", "Lee,Sam\r\n"},
        // Files joined with their marks between them: a mark that ends a line without a break of its own gives one.
        {"Lee,Sam\r\n\x1AKim,Al\r\n\x1A", "Lee,Sam\r\nKim,Al\r\n"},
        {"Lee,Sam\x1AKim,Al", "Lee,Sam\r\nKim,Al"},
        {"\xC0\xAF", QString::fromUtf8("\u00c0\u00af")},           // an overlong slash
        {"\xED\xA0\x80", QString::fromUtf8("\u00ed\u00a0\u20ac")}, // a surrogate
        {"Sof\xC3", QString::fromUtf8("Sof\u00c3")},               // cut short
        {"Smith,Tom\r\n", "Smith,Tom\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromTextFile(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(CodePage, ATextFileWithTheMarkOfUtf16IsUtf16InEitherByteOrder)
{
    const QString text = QString::fromUtf8("L\u00f3pez\tJos\u00e9\r\n");
    EXPECT_EQ(FromTextFile("\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text))), text);
    EXPECT_EQ(FromTextFile("\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text))), text);
}

// UTF-32's little-endian mark begins as UTF-16's does; a mark put before another one, or twice, is no text either.
TEST(CodePage, ATextFileWithTheMarkOfUtf32OrTwoMarksIsReadByTheFilesOwn)
{
    const QString text = QString::fromUtf8("L\u00f3pez,Jos\u00e9\r\n");
    const auto utf32 = [&](QStringEncoder::Encoding encoding) { return QByteArray(QStringEncoder(encoding)(text)); };
    EXPECT_EQ(FromTextFile(QByteArray("\xFF\xFE\0\0", 4) + utf32(QStringEncoder::Utf32LE)), text);
    EXPECT_EQ(FromTextFile(QByteArray("\0\0\xFE\xFF", 4) + utf32(QStringEncoder::Utf32BE)), text);
    EXPECT_EQ(FromTextFile("\xEF\xBB\xBF\xFF\xFE" + utf32(QStringEncoder::Utf16LE)), text);
    EXPECT_EQ(FromTextFile("\xEF\xBB\xBF\xEF\xBB\xBF" + text.toUtf8()), text);
}

// The letters 0x80 to 0x9F are where the code page and Latin-1 part: the Euro sign is U+20AC, after every Latin-1
// letter.
TEST(CodePage, AStoredTextReadsAndComparesAsItsText)
{
    struct Case {
        QByteArray stored;
        QString text;
    };
    const Case cases[] = {
        {"20260105", "20260105"},
        {"Hike", "Hike"},
        {"", ""},
        {"\x80\x35", "€5"},
        {"Zo\xEB", "Zoë"},
        {"\x8Cuvre \x9F", "Œuvre Ÿ"},
        {"\xFF", "ÿ"},
        {"\x81\x8D", "\u0081\u008D"},
    };
    for (const Case& c : cases) {
        QString line = "Den\t";
        AppendFromCodePage(line, c.stored);
        EXPECT_EQ(line, "Den\t" + c.text) << c.stored.toStdString();
        const FixedText<10> field(c.text);
        EXPECT_EQ(field.Bytes(), c.stored);
        for (const Case& other : cases) {
            const int expected = field.Text().compare(other.text);
            EXPECT_EQ(field.Compare(other.text) <=> 0, expected <=> 0)
                << c.stored.toStdString() << " to " << other.stored.toStdString();
        }
    }
    // A file's text takes no more room than it holds.
    EXPECT_EQ(FromCodePage(QByteArray(1 << 20, 'a')).capacity(), 1 << 20);
}

TEST(CodePage, ALetterThatTheCodePageLacksIsStoredAsTheNearestOne)
{
    struct Case {
        QString text;
        QString nearest;
    };
    const Case cases[] = {
        {"Nguyễn Trần Đặng", "Nguyen Tran Dang"},
        {"Wiśniewski, Łukasz; Paweł", "Wisniewski, Lukasz; Pawel"},
        {"Şahin Yıldız, Çağrı", "Sahin Yildiz, Çagri"},
        {"Dvořák Ħal Ŧ ĳ", "Dvorák Hal T ij"},
        // What the code page has stays, and a letter written with a separate mark is taken composed.
        {"Müller, Zoë, Œuvre, Straße, Æsa, Søren, €5", "Müller, Zoë, Œuvre, Straße, Æsa, Søren, €5"},
        {"Rene\u0301e", "Renée"},
        {"Иван 🌲 世", "???? ? ?"},
        {"Sm\u200Bi\u200Dth\u2060\uFEFF", "Smith"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestLetters(c.text), c.nearest) << c.text.toStdString();
    EXPECT_EQ(NearestLetters(u"Jr世 III", QChar()), "Jr III");
}

TEST(CodePage, AStoredTextIsCutAfterItsNearestLettersAndTheWatchSeesOnlyWhatItKept)
{
    const NearestLetterWatch outer;
    EXPECT_EQ(StoredText(u"Kubuś", 5), "Kubus");
    EXPECT_EQ(StoredText(u"Rene\u0301e", 5), "Ren\xE9"
                                             "e");
    EXPECT_TRUE(outer.Replaced());
    const NearestLetterWatch inner;
    EXPECT_EQ(StoredText(u"Smithł", 5), "Smith");
    EXPECT_EQ(StoredText(u"Zoë", 5), "Zo\xEB");
    EXPECT_FALSE(inner.Replaced());
}
