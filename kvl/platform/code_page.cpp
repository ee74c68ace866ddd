#include "kvl/platform/code_page.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <span>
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

thread_local NearestLetterWatch::Counts replacedTexts;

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

// The text's characters from there on were read as Latin-1.
void ReadSpecials(QString& text, qsizetype from)
{
    for (QChar& character : std::span(text.data() + from, text.size() - from)) {
        if (IsSpecial(character.unicode()))
            character = Specials[character.unicode() - FirstSpecial];
    }
}

} // namespace

// Made at its size: appended to an empty text, the text of a file of 10 MB took room for 16.7 million characters.
QString FromCodePage(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    ReadSpecials(text, 0);
    return text;
}

void AppendFromCodePage(QString& text, QByteArrayView bytes)
{
    const qsizetype start = text.size();
    text.append(QLatin1StringView(bytes));
    ReadSpecials(text, start);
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

namespace {

// The nearest letters of a text that the code page does not hold, counting the letters that had none.
QString Nearest(QStringView text, QChar none, int& lost, int& nearer)
{
    // Composed first, so that a letter typed as a base and its mark is the code page's letter when it has one.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString nearest;
    for (const char32_t code : composed.toUcs4()) {
        const QString letter = NearestLetter(code, QChar());
        if (letter.isEmpty() && QChar::category(code) != QChar::Other_Format && !QChar::isMark(code)) {
            ++lost;
            if (!none.isNull())
                nearest += none;
            continue;
        }
        if (letter != QString::fromUcs4(&code, 1))
            ++nearer;
        nearest += letter;
    }
    return nearest;
}

} // namespace

QString NearestLetters(QStringView text, QChar none)
{
    if (FitsCodePage(text))
        return text.toString();
    int lost = 0;
    int nearer = 0;
    return Nearest(text, none, lost, nearer);
}

QByteArray StoredText(QStringView text, qsizetype limit)
{
    const QStringView kept = text.left(limit);
    if (FitsCodePage(kept))
        return ToCodePage(kept);
    ++replacedTexts.any;
    int lost = 0;
    int nearer = 0;
    const QString nearest = Nearest(text, '?', lost, nearer);
    replacedTexts.lost += lost > 0 ? 1 : 0;
    replacedTexts.nearer += nearer > 0 ? 1 : 0;
    return ToCodePage(QStringView(nearest).left(limit));
}

NearestLetterWatch::NearestLetterWatch() : start(replacedTexts) {}

bool NearestLetterWatch::Replaced() const
{
    return replacedTexts.any != start.any;
}

bool NearestLetterWatch::Lost() const
{
    return replacedTexts.lost != start.lost;
}

bool NearestLetterWatch::Nearer() const
{
    return replacedTexts.nearer != start.nearer;
}

namespace {

// UTF-16 without its mark, as a spreadsheet may save its Unicode text: every other byte of a Latin text is zero.
std::optional<QStringDecoder::Encoding> UnmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 2) {
        evenZeros += bytes[at] == 0 ? 1 : 0;
        oddZeros += bytes[at + 1] == 0 ? 1 : 0;
    }
    const qsizetype pairs = bytes.size() / 2;
    if (2 * oddZeros >= pairs && 8 * evenZeros < pairs)
        return QStringDecoder::Utf16LE;
    if (2 * evenZeros >= pairs && 8 * oddZeros < pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

// The length of the whole UTF-8 sequence of more than one byte that begins at a position, or 0 when there is none.
int Utf8SequenceAt(QByteArrayView bytes, qsizetype at)
{
    const uchar lead = bytes[at];
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (int next = 1; next < length; ++next) {
        if ((uchar(bytes[at + next]) & 0xC0) != 0x80)
            return 0;
    }
    const uchar second = bytes[at + 1];
    // Overlong forms, surrogates and what lies past the last character.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

// UTF-8 in which a byte that is no part of a sequence is a letter of the code page, as another program may have
// written some values into the file; none when it holds no sequence at all, as a file of the code page does.
std::optional<TextOfFile> Utf8WithStrays(QByteArrayView bytes)
{
    TextOfFile file;
    qsizetype sequences = 0;
    qsizetype from = 0; // the start of the UTF-8 not yet taken
    for (qsizetype at = 0; at < bytes.size();) {
        if (uchar(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        if (const int length = Utf8SequenceAt(bytes, at); length > 0) {
            ++sequences;
            at += length;
            continue;
        }
        file.text += QString::fromUtf8(bytes.sliced(from, at - from));
        file.strays.push_back(file.text.size());
        file.text += FromCodePage(bytes.sliced(at, 1));
        from = ++at;
    }
    if (sequences == 0)
        return std::nullopt;
    file.text += QString::fromUtf8(bytes.sliced(from));
    return file;
}

TextOfFile Decoded(QByteArrayView bytes)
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
                return Decoded(rest);
        }
        if (encoding == QStringDecoder::Utf8) {
            if (std::optional<TextOfFile> file = Utf8WithStrays(rest))
                return *std::move(file);
        }
        QString text = QStringDecoder(encoding).decode(rest);
        qsizetype marksInside = 0;
        while (marksInside < text.size() && text[marksInside] == QChar::ByteOrderMark)
            ++marksInside;
        return {text.remove(0, marksInside), {}};
    }
    if (const auto utf16 = UnmarkedUtf16(bytes)) {
        QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError() && !text.contains(QChar(0)))
            return {std::move(text), {}};
    }
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return {QString::fromLatin1(bytes), {}};
    if (std::optional<TextOfFile> file = Utf8WithStrays(bytes))
        return *std::move(file);
    return {FromCodePage(bytes), {}};
}

// The marks inside the text, as joining files leaves them between the files, go; one that ends a line that has no
// line break of its own before the next file's text gives it one. The stray bytes keep their letters.
void PassEndMarks(TextOfFile& file)
{
    const QString& text = file.text;
    QString passed;
    passed.reserve(text.size());
    auto stray = file.strays.begin();
    for (qsizetype at = 0; at < text.size(); ++at) {
        for (; stray != file.strays.end() && *stray == at; ++stray)
            *stray = passed.size();
        if (text[at] != QChar(0x1A)) {
            passed += text[at];
            continue;
        }
        file.endMarks.push_back(passed.size());
        const bool lineGoesOn = !passed.isEmpty() && passed.back() != '\n' && passed.back() != '\r';
        if (lineGoesOn && at + 1 < text.size() && text[at + 1] != '\n' && text[at + 1] != '\r') {
            file.addedBreaks.push_back(passed.size());
            passed += "\r\n";
        }
    }
    file.text = std::move(passed);
}

} // namespace

TextOfFile ReadTextFile(QByteArrayView bytes)
{
    TextOfFile file = Decoded(bytes);
    // A DOS end-of-file mark after the last line ends the text.
    qsizetype end = file.text.size();
    while (end > 0 && (file.text[end - 1] == '\n' || file.text[end - 1] == '\r'))
        --end;
    if (end > 0 && file.text[end - 1] == QChar(0x1A))
        file.text.truncate(end - 1);
    if (file.text.contains(QChar(0x1A)))
        PassEndMarks(file);
    return file;
}

QString FromTextFile(QByteArrayView bytes)
{
    return ReadTextFile(bytes).text;
}

std::vector<qsizetype> JoinAtValueMarks(TextOfFile& read,
                                        const std::function<bool(QStringView before, QStringView after)>& insideValue)
{
    const QString& text = read.text;
    const auto lineBreak = [&](qsizetype at) { return text[at] == '\n' || text[at] == '\r'; };
    std::vector<qsizetype> joined;
    for (const qsizetype at : read.addedBreaks) {
        qsizetype begin = at;
        while (begin > 0 && !lineBreak(begin - 1))
            --begin;
        qsizetype end = at + 2;
        while (end < text.size() && !lineBreak(end))
            ++end;
        if (insideValue(QStringView(text).sliced(begin, at - begin), QStringView(text).sliced(at + 2, end - at - 2)))
            joined.push_back(at);
    }
    if (joined.empty())
        return {};
    // Each position after a break taken out moves back by its two characters.
    const auto moved = [&](qsizetype at) { return at - 2 * (std::ranges::lower_bound(joined, at) - joined.begin()); };
    const auto wasJoined = [&](qsizetype at) { return std::ranges::binary_search(joined, at); };
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const qsizetype at : joined) {
        kept += text.sliced(from, at - from);
        from = at + 2;
    }
    kept += text.sliced(from);
    std::vector<qsizetype> marks;
    for (const qsizetype at : joined)
        marks.push_back(moved(at));
    std::erase_if(read.endMarks, wasJoined);
    std::erase_if(read.addedBreaks, wasJoined);
    for (std::vector<qsizetype>* positions : {&read.endMarks, &read.addedBreaks, &read.strays})
        std::ranges::transform(*positions, positions->begin(), moved);
    read.text = std::move(kept);
    return marks;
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
