/*
 * Reads phone numbers, address lines and column layouts out of plain text. ParseString does the
 * splitting for the phone and address readers; ParsePhone first takes off an extension after an
 * "x" and then hands the rest to the US or the foreign reading, as USTroop says. Results go into
 * fixed-width fields, which cut what is too long.
 */
#include "kvl/foundation/text/parse.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/unit_formats.h"

namespace {

constexpr char PhoneSeparators[] = "-./ ";
constexpr char PhoneDelimiters[] = "() -./";
constexpr int LongestWord = 29;
constexpr int LongestExtension = 5;
constexpr int LongestCity = 18;
constexpr ParseOptions Words{.maxCount = 10, .maxLength = LongestWord};

QChar SeparatorOf(const QString& text, qsizetype index)
{
    const QString separators = FilterString(text, PhoneSeparators, true);
    return index < separators.size() ? separators[index] : '-';
}

// "5551234567" gives area code 555 and number 123-4567. With exactly seven digits the area code
// stays as it was, and fewer are stored without a hyphen.
void ParseUSPhone(const QString& text, PHONE_NUMBER& phone)
{
    QString digits = DigitsOf(text);
    if (digits.size() < 7) {
        phone.number = digits;
        return;
    }
    if (digits.size() > 7) {
        phone.areaCode = digits.left(3);
        digits.remove(0, 3);
    }
    // Dots and blanks are read as separators, and the number is written as every other one of the unit is.
    phone.number = digits.left(3) + '-' + digits.mid(3, 4);
    // Digits beyond the number become the extension only if none is set, so one read after an "x"
    // wins. ParsePhone therefore has to store its extension before it calls this.
    if (phone.extension.IsEmpty())
        phone.extension = digits.mid(7, LongestExtension);
}

void ParseForeignPhone(const QString& text, PHONE_NUMBER& phone)
{
    const QStringList groups = ParseString(text, PhoneDelimiters, Words);
    if (groups.size() == 1) {
        phone.number = FilterString(text, QString(DigitSet) + PhoneDelimiters, true);
    } else if (groups.size() == 2) {
        phone.number = DigitsOf(groups[0]) + SeparatorOf(text, 0) + DigitsOf(groups[1]);
    } else if (groups.size() > 2) {
        QString number = groups[1];
        // The separator at index 0 followed the area code, so the number's own start at 1: "12
        // 345-678" gives area code 12 and number 345-678.
        for (qsizetype i = 2; i < groups.size(); ++i)
            number += SeparatorOf(text, i - 1) + groups[i];
        phone.areaCode = DigitsOf(groups[0]);
        phone.number = number;
    }
}

} // namespace

QStringList ParseString(const QString& text, const QString& delimiters, const ParseOptions& options)
{
    QStringList pieces;
    // The start may equal the size, so that with keepEmpty a delimiter at the end yields a last
    // empty piece.
    for (qsizetype start = 0; start <= text.size() && pieces.size() < options.maxCount;) {
        qsizetype end = start;
        while (end < text.size() && !delimiters.contains(text[end]))
            ++end;
        // The rest of a cut piece is dropped, since the next one starts after the delimiter.
        const QString piece = text.mid(start, std::min<qsizetype>(end - start, options.maxLength));
        if (options.keepEmpty)
            pieces << RemoveChars(piece, " ");
        else if (!piece.isEmpty())
            pieces << piece;
        start = end + 1;
    }
    return pieces;
}

void ParsePhone(const QString& text, PHONE_NUMBER& phone)
{
    const QStringList pieces = ParseString(text, "xX", {.maxCount = 2, .maxLength = LongestWord});
    const bool hasExtension = pieces.size() == 2;
    if (hasExtension)
        phone.extension = DigitsOf(pieces[1]).left(LongestExtension);
    (USTroop ? ParseUSPhone : ParseForeignPhone)(hasExtension ? pieces[0] : text, phone);
}

void ParseAreaCode(const QString& text, PHONE_NUMBER& phone)
{
    const QStringList groups = ParseString(text, PhoneDelimiters, {.maxCount = 3, .maxLength = 9});
    if (groups.size() == 3) {
        phone.areaCode = groups[0];
        phone.number = groups[1] + '-' + groups[2];
    } else {
        phone.number = text;
    }
    if (phone.areaCode.IsEmpty())
        phone.areaCode = DefaultAreaCode;
}

QString ParseAddress(const QString& line, ADDRESS& address)
{
    address.city = address.state = address.zip = "";
    const QStringList words = ParseString(line, ",. \t", Words);
    // Searched from the end, so that short words of the city are not taken for the state. In "St.
    // Louis, MO 63101" it stops at "MO", and the city becomes "St Louis", without its period.
    // Index 0 is no match, as a city must come before the state.
    qsizetype state = words.size() - 1;
    while (state > 0 && !(words[state].size() == 2 && AllAlpha(words[state])))
        --state;
    if (state < 1)
        return line;
    const auto zip =
        EditFormat{EditKind::Zip}.Validate(words.mid(state + 1).join(' ').left(address.zip.Limit).trimmed());
    if (!zip)
        return line;
    // Stored only once the ZIP has passed, so a refused line leaves all three fields empty.
    address.city = words.first(state).join(' ').left(LongestCity).trimmed();
    address.state = words[state];
    address.zip = *zip;
    return {};
}

bool ValidateEmail(QString& address)
{
    // Commas go first, so that "example,.org" becomes "example..org" and then "example.org".
    address.replace(',', '.').replace("..", ".").replace("@@", "@").remove(' ');
    return address.section('@', 1, 1).contains('.');
}

std::vector<FieldColumns> SetStartStop(std::span<const int> lengths, int firstColumn)
{
    std::vector<FieldColumns> fields;
    for (const int length : lengths) {
        // The stop column is inclusive: lengths 5 and 3 from column 1 give 1 to 5 and 6 to 8.
        fields.push_back({firstColumn, firstColumn + length - 1});
        firstColumn += length;
    }
    return fields;
}
