/*
 * Classifies characters and builds cleaned, filtered or converted copies of texts. InString is the
 * membership test behind AllInList, and through it behind AllAlpha and AllDigits; FilterString
 * does the work for DigitsOf and GetCharCount. The cleaners for outside text differ in what they
 * hand WithoutControls for a tab and a line break. No state is kept, and the caller's text is not
 * changed.
 */
#include "kvl/foundation/text/characters.h"

#include <algorithm>

bool IsDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

bool IsLetter(QChar character)
{
    // The limit of 128 is needed because isLetter also accepts accented and non-Latin letters.
    return character.unicode() < 128 && character.isLetter();
}

bool InString(QChar character, const QString& set, bool addDigits, bool addLetters)
{
    return set.contains(character) || (addDigits && IsDigit(character)) || (addLetters && IsLetter(character));
}

namespace {

bool IsLineBreak(QChar character)
{
    // The two Unicode separators are not in the control category, which is why IsControl asks here
    // as well.
    return character == '\r' || character == '\n' || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

bool IsControl(QChar character)
{
    return character.category() == QChar::Other_Control || IsLineBreak(character);
}

// With ", " as lineBreak, "a\r\nb" gives "a, b", but "a\n\nb" gives "a, , b": only CR LF is
// joined.
QString WithoutControls(const QString& text, QStringView lineBreak, QStringView tab = u" ")
{
    if (!HasControlCharacters(text))
        return text;
    QString clean;
    clean.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (IsLineBreak(character)) {
            // CR LF is one break.
            if (character == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
            clean += lineBreak;
        } else if (character == '\t') {
            clean += tab;
        } else if (!IsControl(character)) {
            clean += character;
        }
    }
    return clean;
}

} // namespace

bool HasControlCharacters(QStringView text)
{
    return std::ranges::any_of(text, IsControl);
}

QString OneLineText(const QString& text)
{
    return WithoutControls(text, u" ");
}

QString OneLineList(const QString& text, QStringView separator)
{
    return WithoutControls(text, separator, separator);
}

QString ManyLineText(const QString& text)
{
    return WithoutControls(text, u"\r\n");
}

bool AllInList(const QString& text, const QString& extra, bool digits, bool letters)
{
    return std::ranges::all_of(text, [&](QChar character) { return InString(character, extra, digits, letters); });
}

bool AllAlpha(const QString& text)
{
    return AllInList(text, {}, false, true);
}

bool AllDigits(const QString& text, bool allowMinus)
{
    return AllInList(text, allowMinus ? "-" : "", true, false);
}

int GetCharCount(const QString& text, const QString& set)
{
    return FilterString(text, set, true).size();
}

QString FilterString(QString text, const QString& set, bool keep)
{
    return text.removeIf([&](QChar character) { return set.contains(character) != keep; });
}

QString DigitsOf(const QString& text)
{
    return FilterString(text, DigitSet, true);
}

QString RemoveChars(const QString& text, const QString& trailing, const QString& leading)
{
    // A view shrinks from both ends, so the text is copied once, at the end. Characters further in
    // stay: "0070" without leading zeros is "70".
    QStringView rest = text;
    while (!rest.isEmpty() && leading.contains(rest.front()))
        rest = rest.mid(1);
    while (!rest.isEmpty() && trailing.contains(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString ConvertChars(QString text, const QString& from, const QString& to)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype position = from.indexOf(text[i]);
        // The -1 of a character outside "from" is below every size, so it passes. With from "-#"
        // and to "/", "a-b#c" ends as "a/b".
        if (position >= to.size())
            return text.left(i);
        if (position >= 0)
            text[i] = to[position];
    }
    return text;
}

QString ProtectField(const QString& text)
{
    return QString(std::min<qsizetype>(text.size(), 49), '*');
}
