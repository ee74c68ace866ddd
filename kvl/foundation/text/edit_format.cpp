/*
 * Checks, reads and writes the contents of formatted entry fields. Phone, SSN, Zip and Time stay
 * texts, and their Check functions return the tidied text or nothing. The other kinds are whole
 * numbers counted in the smallest decimal, so 12.50 with two decimals is 1250; GetValue reads them
 * and Display writes them. Validate tidies a text, while Complaint also tests the range and
 * returns an empty text when all is well. USTroop decides which phone and zip rules hold.
 */
#include "kvl/foundation/text/edit_format.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/platform/code_page.h"

#include <QStringBuilder>
#include <QStringList>

#include <limits>

namespace {

using Checked = std::optional<QString>;

qint64 Scale(int decimals)
{
    return decimals > 0 ? 10 * Scale(decimals - 1) : 1;
}

// A leading digit means a number, except for "0" alone, which is a marker. A leading minus or
// point also makes the text a marker, so Complaint refuses "-5" for its length.
bool IsMarker(const QString& text)
{
    return !text.isEmpty() && (!IsDigit(text.front()) || text == "0");
}

Checked CheckPhone(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A US number is written as the unit writes every other, whatever separated its digits when it was typed.
    if (USTroop) {
        QString digits = DigitsOf(text);
        // Exactly seven digits are needed: "555 1234" becomes "555-1234".
        return digits.size() == 7 ? Checked(digits.insert(3, '-')) : std::nullopt;
    }
    // Elsewhere the separators stay as typed; a blank is one too, as the import reads it.
    const QString separators = FilterString(text, "-./ ", true);
    const auto separator = [&](qsizetype n) { return n < separators.size() ? separators[n] : QChar('-'); };
    const QStringList groups = ConvertChars(text, "./ ", "---").split('-', Qt::SkipEmptyParts);
    const QString digits = groups.join("");
    // At least two groups are needed, with up to 5 digits in the first and up to 7 in the rest
    // together: "01234/567890" passes, "01234567890" does not.
    if (groups.size() < 2 || !AllDigits(digits) || groups[0].size() > 5 || digits.size() - groups[0].size() > 7)
        return std::nullopt;
    QString result = groups[0];
    for (qsizetype i = 1; i < groups.size(); ++i)
        result += separator(i - 1) + groups[i];
    return result;
}

Checked CheckSSN(const QString& text)
{
    QString digits = DigitsOf(text);
    // The later hyphen goes in first, so that the earlier one does not shift its position. A text
    // without digits gives an empty, valid result.
    if (digits.size() == 9)
        return digits.insert(5, '-').insert(3, '-');
    return digits.isEmpty() ? Checked("") : std::nullopt;
}

Checked CheckZip(const QString& text)
{
    // Outside the US there is no check, only a cut to 9 characters, so ValidZip is then true for
    // every text.
    if (!USTroop)
        return text.left(9);
    QString digits = DigitsOf(text);
    if (digits.size() == 9)
        return digits.insert(5, '-');
    return digits.isEmpty() || digits.size() == 5 ? Checked(digits) : std::nullopt;
}

Checked CheckTime(const QString& text)
{
    // Leading zeros go, so that "0730" is read as 730; zeros alone count as no time.
    const QString digits = RemoveChars(DigitsOf(text), "", "0");
    if (digits.isEmpty())
        return "";
    const int number = digits.toInt();
    // Up to 12 the number is a bare hour, above that hours and minutes: "7" is 7:00, "730" is
    // 7:30.
    const int hour = number <= 12 ? number : number / 100;
    const int minutes = number <= 12 ? 0 : number % 100;
    if (digits.size() > 4 || hour > 24 || minutes >= 60)
        return std::nullopt;
    // Meetings are in the evening, so a bare hour up to 8 needs no suffix.
    const bool morning = text.contains('A', Qt::CaseInsensitive);
    // An hour over 12 is PM even beside an A. Without a suffix, "8" becomes "8:00 PM" and "9"
    // becomes "9:00 AM".
    const bool pm = hour > 12 || text.contains('P', Qt::CaseInsensitive) || (!morning && (hour == 12 || hour <= 8));
    // Brings the hour into 1 to 12: 19 gives 30 % 12 + 1 = 7, and 12 stays 12.
    return Format("%d:%02d%s", (hour + 11) % 12 + 1, minutes, pm ? " PM" : " AM");
}

} // namespace

int EditFormat::Limit() const
{
    switch (kind) {
    case EditKind::Phone:
        return 13;
    case EditKind::SSN:
        return 11;
    case EditKind::Zip:
        return 10;
    case EditKind::Time:
        return 8;
    default:
        // The bounds are in stored units, so their digits include the decimals, and a minus sign
        // is counted with them: a maximum of 9999 with two decimals needs 4 + 1 characters for
        // "99.99".
        const auto digits = std::max(QString::number(minimum).size(), QString::number(maximum).size());
        return int(digits + (decimals > 0) + qstrlen(prefix) + qstrlen(suffix));
    }
}

int EditFormat::GetValue(const QString& typed) const
{
    const QString text = typed.trimmed();
    if (kind == EditKind::Marker && IsMarker(text))
        return -int(uchar(ToCodePage(text).front()));
    const qsizetype point = text.contains('.') ? text.indexOf('.') : text.size();
    // Decimals are filled up or cut to their count, not rounded: with two, "12.5" gives 1250 and
    // "12.567" gives 1256. Other characters drop out, so "1,250" reads as 1250 whole units.
    const QString digits = DigitsOf(text.left(point)) + DigitsOf(text.mid(point)).leftJustified(decimals, '0', true);
    // Too large a number stays too large, so that the range check refuses it.
    qint64 value = 0;
    // The limit is applied at each digit, so the product stays within 64 bits however long the
    // text is.
    for (QChar digit : digits)
        value = std::min<qint64>(value * 10 + digit.digitValue(), std::numeric_limits<int>::max());
    return int(text.startsWith('-') ? -value : value);
}

QString EditFormat::Display(int value, bool showZero) const
{
    if (value == 0 && !showZero)
        return {};
    if (kind == EditKind::Marker && value < 0)
        return FromCodePage(QByteArray(1, value >= -255 ? char(-value) : '?'));
    // Widened before abs, because the lowest int has no positive counterpart.
    const qint64 size = std::abs(qint64(value));
    const qint64 whole = size / Scale(decimals);
    qint64 fraction = size % Scale(decimals);
    int places = decimals;
    if (kind == EditKind::Marker) { // a marker's column is four characters wide
        // With two decimals, 12345 shows as "123.4", 1200 as "12" and 123456 as "1234"; the digits
        // left out are cut, not rounded.
        if (whole >= 100) {
            fraction /= 10;
            places = 1;
        }
        if (whole > 999 || fraction == 0)
            places = 0;
    }
    // Joined in one step rather than formatted: a list shows one for each of its rows.
    const QString digits = QString::number(whole);
    if (places == 0)
        return QLatin1StringView(value < 0 ? "-" : "") % QLatin1StringView(prefix) % digits % QLatin1StringView(suffix);
    // The fraction needs its leading zeros back: 1205 is 12 and 5, shown as "12.05".
    return QLatin1StringView(value < 0 ? "-" : "") % QLatin1StringView(prefix) % digits % u'.' %
           QString::number(fraction).rightJustified(places, u'0') % QLatin1StringView(suffix);
}

std::optional<QString> EditFormat::Validate(const QString& text) const
{
    switch (kind) {
    case EditKind::Phone:
        return CheckPhone(text);
    case EditKind::SSN:
        return CheckSSN(text);
    case EditKind::Zip:
        return CheckZip(text);
    case EditKind::Time:
        return CheckTime(text);
    default:
        // These kinds always give a text, even for a value out of range, which Complaint tests.
        // Zero stays visible for Number and becomes empty for the others.
        return Display(GetValue(text), kind == EditKind::Number);
    }
}

QString EditFormat::Complaint(const QString& typed, const QString& name) const
{
    const QString text = typed.trimmed();
    switch (kind) {
    case EditKind::Phone:
        return Validate(text) ? "" : "Invalid phone number.";
    case EditKind::SSN:
        return Validate(text) ? "" : "Invalid Social Security Number.";
    case EditKind::Zip:
        return Validate(text) ? "" : "Invalid Zip Code";
    case EditKind::Time:
        return Validate(text) ? "" : "Invalid Time";
    default:
        break;
    }
    if (kind == EditKind::Marker && IsMarker(text))
        return text.size() == 1 ? "" : "Only single characters may be used for attendance markers";
    const int value = GetValue(text);
    // Equal bounds stand for no range at all. The bounds are compared in stored units, like the
    // value.
    if (minimum == maximum || (value >= minimum && value <= maximum))
        return {};
    // Bounds are turned back from stored units for the message; a marker's are cut to whole
    // numbers.
    const auto bound = [&](int limit) {
        return kind == EditKind::Marker ? QString::number(limit / Scale(decimals))
                                        : EditFormat{.decimals = decimals}.Display(limit);
    };
    return name.isEmpty() ? ::Format("Value must be be between %s and %s", bound(minimum), bound(maximum))
                          : ::Format("%s must be between %s and %s", name, bound(minimum), bound(maximum));
}

bool ValidPhone(const QString& areaCode, const QString& number, const QString& extension)
{
    // Without an area code the other two must be empty. An area code may stand alone, since
    // CheckPhone and AllDigits accept empty texts.
    if (areaCode.isEmpty())
        return number.isEmpty() && extension.isEmpty();
    return AllDigits(areaCode) && (!USTroop || areaCode.size() == 3) && CheckPhone(number) && AllDigits(extension);
}

bool ValidSSAN(const QString& text)
{
    return CheckSSN(text).has_value();
}

bool ValidZip(const QString& text)
{
    return CheckZip(text).has_value();
}

bool ValidTime(const QString& text)
{
    // An empty text is valid, as CheckTime takes it for no time.
    return CheckTime(text).has_value();
}
