#include "kvl/platform/code_page.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The bytes 0x80 to 0x9F; all others are the same as in Unicode.
constexpr char16_t FirstSpecial = 0x80;
constexpr std::u16string_view Specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Specials.size() == 32);

bool IsSpecial(char16_t code)
{
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

int ByteOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !IsSpecial(code))
        return code;
    const auto position = Specials.find(code);
    return position == Specials.npos ? -1 : int(FirstSpecial + position);
}

// Letters that no decomposition takes to one that the code page has.
constexpr std::u16string_view Undecomposed = u"łŁđĐıħĦŧŦŀĿĸŋŊƀɓɗƊǥǤɨƚƶƵəƏʉ";
constexpr std::u16string_view Plain = u"lLdDihHtTlLknNbbdDgGilzZeEu";
static_assert(Undecomposed.size() == Plain.size());

thread_local int replacedTexts = 0;

// A character alone: itself in the code page, a letter without its marks, a letter that stands for it, or nothing.
QString NearestLetter(char32_t code, QChar none)
{
    const QString character = QString::fromUcs4(&code, 1);
    if (FitsCodePage(character))
        return character;
    // Zero-width and other invisible characters that only shape the text around them.
    if (QChar::category(code) == QChar::Other_Format)
        return {};
    for (const auto form : {QString::NormalizationForm_D, QString::NormalizationForm_KD}) {
        QString letters = character.normalized(form);
        letters.removeIf([](QChar c) { return c.isMark(); });
        if (letters.isEmpty())
            return {}; // a mark alone
        for (QChar& letter : letters) {
            if (const auto at = Undecomposed.find(letter.unicode()); at != Undecomposed.npos)
                letter = Plain[at];
        }
        if (FitsCodePage(letters))
            return letters;
    }
    return none.isNull() ? QString() : QString(none);
}

} // namespace

QString FromCodePage(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (IsSpecial(character.unicode()))
            character = Specials[character.unicode() - FirstSpecial];
    }
    return text;
}

QByteArray ToCodePage(QStringView text)
{
    QByteArray bytes;
    AppendCodePage(bytes, text);
    return bytes;
}

void AppendCodePage(QByteArray& bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar character : text) {
        if (character.unicode() < FirstSpecial) {
            *out++ = char(character.unicode());
        } else {
            const int byte = ByteOf(character);
            *out++ = byte < 0 ? '?' : char(byte);
        }
    }
}

bool FitsCodePage(QStringView text)
{
    return std::ranges::all_of(text, [](QChar character) { return ByteOf(character) >= 0; });
}

QString NearestLetters(QStringView text, QChar none)
{
    if (FitsCodePage(text))
        return text.toString();
    // Composed first, so that a letter typed as a base and its mark is the code page's letter when it has one.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString nearest;
    for (const char32_t code : composed.toUcs4())
        nearest += NearestLetter(code, none);
    return nearest;
}

QByteArray StoredText(QStringView text, qsizetype limit)
{
    const QStringView kept = text.left(limit);
    if (FitsCodePage(kept))
        return ToCodePage(kept);
    ++replacedTexts;
    return ToCodePage(QStringView(NearestLetters(text)).left(limit));
}

NearestLetterWatch::NearestLetterWatch() : start(replacedTexts) {}

bool NearestLetterWatch::Replaced() const
{
    return replacedTexts != start;
}

QString FromTextFile(QByteArrayView bytes)
{
    // UTF-32's marks come first, as the little-endian one begins as UTF-16's does.
    const std::pair<QByteArrayView, QStringDecoder::Encoding> marks[] = {
        {QByteArrayView("\xFF\xFE\0\0", 4), QStringDecoder::Utf32LE},
        {QByteArrayView("\0\0\xFE\xFF", 4), QStringDecoder::Utf32BE},
        {"\xEF\xBB\xBF", QStringDecoder::Utf8},
        // A spreadsheet's "Unicode text" is UTF-16, little-endian, behind its mark.
        {"\xFF\xFE", QStringDecoder::Utf16LE},
        {"\xFE\xFF", QStringDecoder::Utf16BE},
    };
    for (const auto& [mark, encoding] : marks) {
        if (!bytes.startsWith(mark))
            continue;
        const QByteArrayView rest = bytes.sliced(mark.size());
        // A program that put its own mark before the file's: the inner mark tells.
        for (const auto& inner : marks) {
            if (rest.startsWith(inner.first))
                return FromTextFile(rest);
        }
        QString text = QStringDecoder(encoding).decode(rest);
        qsizetype marksInside = 0;
        while (marksInside < text.size() && text[marksInside] == QChar::ByteOrderMark)
            ++marksInside;
        return text.remove(0, marksInside);
    }
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    // Qt's decoder refuses what is not UTF-8: stray continuation bytes, overlong forms, surrogates, cut sequences.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromCodePage(bytes) : text;
}

QString NotText(QByteArrayView bytes, QStringView text)
{
    // A workbook is a zip (.xlsx, .ods) or a compound document (.xls).
    const std::pair<QByteArrayView, const char*> signatures[] = {
        {"PK\x03\x04", "a spreadsheet's own file (a workbook) or another zip file"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "a spreadsheet's own file (a workbook)"},
        {"%PDF", "a PDF document"},
        {"\x89PNG", "a picture"},
        {"\xFF\xD8\xFF", "a picture"},
        {"GIF8", "a picture"},
        {"\x7F"
         "ELF",
         "a program"},
    };
    for (const auto& [signature, kind] : signatures) {
        if (bytes.startsWith(signature))
            return kind;
    }
    return text.contains(QChar(0)) ? "not text" : "";
}

QString ToStoredLineBreaks(const QString& text)
{
    return FromStoredLineBreaks(text).replace('\n', "\r\n");
}

QString FromStoredLineBreaks(QString text)
{
    return text.replace("\r\n", "\n");
}
