/*
 * Tidies names and addresses into plain ASCII text with sensible capitals. Each text is filtered
 * by Keep, split by Words, and recased word by word through RecaseWord. Names may also lose titles
 * and suffixes, while address words may turn into postal abbreviations. The two Fields functions
 * apply this in place, so a caller that wants to keep the original passes a copy.
 */
#include "lanternova/exchange/recharter/scoutnet_text.h"

#include <QStringList>

namespace {

const QStringList TitlesAndSuffixes{"iv",   "iii",   "ii",    "sr",  "jr",   "cpo",  "sgt",  "msgt",
                                    "maj",  "smsgt", "cmsgt", "lt",  "capt", "cdr",  "ltc",  "col",
                                    "lcdr", "radm",  "vadm",  "adm", "bg",   "bgen", "mgen", "ltg",
                                    "gen",  "sir",   "hon",   "rev", "dr",   "ms",   "mrs",  "mr"};
const QStringList PostalAbbreviations{"apo", "se", "sw", "ne", "nw", "afb", "rfd", "cmr", "psc", "fpo", "po"};
const QStringList MilitaryCities{"apo", "apo ae", "apo ap", "apo aa"};

// Words past the tenth are dropped and longer words are cut, in names and address lines alike.
constexpr int MaxWords = 10;
constexpr int MaxWordLength = 48;

// An accented letter goes as its plain letter (Núñez as Nunez); a letter without a one-letter base form (æ, ß, Ø)
// has none to go as, and the filter drops it.
QChar Folded(QChar c)
{
    if (c.unicode() < 128 || !c.isLetter())
        return c;
    const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
    const bool oneLetter = parts[0].unicode() < 128 && parts[0].isLetter() &&
                           std::all_of(parts.begin() + 1, parts.end(), [](QChar part) { return part.isMark(); });
    return oneLetter ? parts[0] : c;
}

QString Keep(const QString& text, const QString& allowed)
{
    QString kept;
    for (const QChar letter : text) {
        const QChar c = Folded(letter);
        // The test looks at the folded character, so an accented letter survives as its base
        // letter, while other characters outside ASCII are dropped unless the caller allows them.
        if ((c.isLetterOrNumber() && c.unicode() < 128) || allowed.contains(c))
            kept += c;
    }
    return kept;
}

QString TrimEnds(QString text, const QString& leading, const QString& trailing)
{
    while (!text.isEmpty() && trailing.contains(text.back()))
        text.chop(1);
    qsizetype start = 0;
    while (start < text.size() && leading.contains(text[start]))
        ++start;
    return text.mid(start);
}

QStringList Words(const QString& text)
{
    QStringList words;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (words.size() == MaxWords)
            break;
        words << word.left(MaxWordLength);
    }
    return words;
}

} // namespace

QString RecaseWord(const QString& word)
{
    // A digit or a small letter means that the word is left as typed, so "McDonald" and "12TH"
    // stay. Words in capitals are recased: "MCDONALD" becomes "McDonald", "O'BRIEN" becomes
    // "O'Brien" and "III" stays "III".
    if (word.isEmpty() || std::ranges::any_of(word, [](QChar c) { return c.isDigit() || c.isLower(); }))
        return word;
    QString cased = word.toLower();
    if (cased == "ii" || cased == "iii" || cased == "iv")
        return cased.toUpper();
    cased[0] = cased[0].toUpper();
    if (cased.startsWith("Mc") && cased.size() > 2)
        cased[2] = cased[2].toUpper();
    if (cased[0] == '(' && cased.size() > 1)
        cased[1] = cased[1].toUpper();
    for (qsizetype i = 1; i < cased.size(); ++i) {
        if (cased[i - 1] == '\'' || cased[i - 1] == '-')
            cased[i] = cased[i].toUpper();
    }
    return cased;
}

QString NormalizeNamePart(const QString& text, bool drop)
{
    const QString trimmed = TrimEnds(Keep(text, " '-"), " '-", " '-");
    QStringList kept;
    for (const QString& word : Words(trimmed)) {
        const QString cased = RecaseWord(word);
        if (!(drop && TitlesAndSuffixes.contains(cased, Qt::CaseInsensitive)))
            kept << cased;
    }
    // When every word was a title, the trimmed text is returned instead of nothing: a first name
    // of "DR" stays "DR".
    return kept.isEmpty() ? trimmed : kept.join(' ');
}

QString NormalizeAddressLine(const QString& text)
{
    QStringList words = Words(Keep(text, " '.-/()"));
    for (QString& word : words) {
        word = TrimEnds(word, "'.-/(", "'.-/)");
        // Dots are removed only for the comparison and for a word that matches. "P.O. BOX 12"
        // becomes "PO Box 12": the first word matches as "PO", "BOX" is recased, and "12" has
        // digits.
        const QString bare = QString(word).remove('.');
        word = PostalAbbreviations.contains(bare, Qt::CaseInsensitive) ? bare : RecaseWord(word);
    }
    return words.join(' ');
}

void NormalizeNameFields(FULL_NAME& name)
{
    name.title = NormalizeNamePart(name.title, false);
    // Titles are dropped from the first name, last name and nickname only; the title and suffix
    // fields have to keep them, since there they are the content.
    name.first = NormalizeNamePart(name.first, true);
    name.middle = NormalizeNamePart(name.middle, false);
    name.last = NormalizeNamePart(name.last, true);
    name.suffix = NormalizeNamePart(name.suffix, false);
    name.nickname = NormalizeNamePart(name.nickname, true);
}

void NormalizeAddressFields(ADDRESS& address)
{
    address.line1 = NormalizeAddressLine(address.line1);
    address.line2 = NormalizeAddressLine(address.line2);
    address.city = NormalizeAddressLine(address.city);
    // Has to follow the tidying of the city, which removes the dots. "A.P.O. AE" has become "APO
    // Ae" by now and matches because case is ignored. For other cities the country stays as it is.
    if (MilitaryCities.contains(address.city.Text(), Qt::CaseInsensitive))
        address.country = "US";
}
