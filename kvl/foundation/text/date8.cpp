/*
 * Turns typed or stored dates into one text form and calculates with them. Validate sorts typed
 * text into hot keys, status words and digits; ParseDigits makes a QDate of the digits, and the
 * QDate constructor turns that into eight digits or, if it is invalid, an empty value. Arithmetic
 * takes the same way out through ToQDate and back through that constructor, so a status word or
 * impossible date comes out empty. Validate depends on two shared things, the clock and LastDate.
 */
#include "kvl/foundation/text/date8.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"

#include <QLocale>

// Validate reads this through the constructor for stored text, so it has to hold a stored form.
QString CDate8::LastDate;

namespace {

constexpr int YearsAhead = 10;

// The status word that a text's first letter stands for; empty when there is none among the keys.
QString StatusWord(const QString& text, const QString& keys)
{
    const QChar key = text == "Transfer" ? QChar('X') : text.front().toUpper();
    const qsizetype index = QString(CDate8::HotKeys).indexOf(key);
    return index >= 0 && keys.contains(key) ? CDate8::Text[index] : "";
}

int FullYear(int twoDigits, int month, int day, bool past)
{
    const QDate today = Now().date();
    const int latest = today.year() + (past ? 0 : YearsAhead);
    // The latest year up to the limit that ends in these digits. With today in 2024 and past unset
    // the limit is 2034: 34 gives 2034, 35 gives 2034 - 99 = 1935.
    const int year = latest - (latest - twoDigits) % 100;
    const bool stillToCome = year == today.year() && std::pair(month, day) > std::pair(today.month(), today.day());
    return past && stillToCome ? year - 100 : year;
}

QDate ParseDigits(const QString& typed, bool past)
{
    const QString text = ConvertChars(FilterString(typed, "0123456789/-.", true), "-.", "//");
    // Six digits without separators are month, day and year: "030509" is 3/5/09.
    const QStringList parts = text.size() == 6 && AllDigits(text)
                                  ? QStringList{text.left(2), text.mid(2, 2), text.right(2)}
                                  : text.split('/');
    const QString yearText = parts.value(2);
    if (parts.size() < 2 || parts[0].size() > 2 || parts[1].size() > 2)
        return {};
    const int month = parts[0].toInt();
    const int day = parts[1].toInt();
    if (yearText.isEmpty())
        return {Now().date().year(), month, day};
    if (yearText.size() <= 2)
        return {FullYear(yearText.toInt(), month, day, past), month, day};
    // A year of three digits, or of four with a leading zero, is refused. Months and days out of
    // range are left to QDate, which is then invalid.
    return yearText.size() == 4 && yearText[0] != '0' ? QDate(yearText.toInt(), month, day) : QDate();
}

} // namespace

CDate8::CDate8(const QString& stored)
{
    // Only the form is checked, so "20230231" is kept as it stands; IsDate tells that it is no day
    // of the calendar.
    if (stored.size() == 8 && AllDigits(stored))
        text = stored;
    else if (!stored.isEmpty())
        text = StatusWord(stored, HotKeys);
}

CDate8::CDate8(QDate date)
{
    // The stored form has four places for the year, so a year outside 1 to 9999 gives an empty
    // value.
    if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
        text = Format("%04d%02d%02d", date.year(), date.month(), date.day());
}

CDate8 CDate8::Today()
{
    return Now().date();
}

std::optional<CDate8> CDate8::Validate(const QString& typed, const DateRules& rules)
{
    const QString text = typed.trimmed();
    // Empty input is valid and gives an empty value, unlike the nullopt for text that cannot be
    // read.
    if (text.isEmpty())
        return CDate8();
    const QChar key = text.front().toUpper();
    // T means today whatever rules.keys allows, so the full word "Transfer" has to be let past
    // here to reach StatusWord.
    if (key == 'T' && text != "Transfer")
        return Today();
    if (key == 'L' || key == 'S')
        return CDate8(LastDate);
    const CDate8 date = IsDigit(key) ? CDate8(ParseDigits(text, rules.past)) : CDate8(StatusWord(text, rules.keys));
    return date.IsEmpty() ? std::nullopt : std::optional(date);
}

bool CDate8::IsStatus() const
{
    return !text.isEmpty() && !IsDigit(text.front());
}

int CDate8::Part(int position, int length) const
{
    return IsEmpty() || IsStatus() ? 0 : QStringView(text).mid(position, length).toInt();
}

void AppendDisplayDate(QString& text, const DateText& stored)
{
    // Eight digits are rearranged directly, without a CDate8 for each row; an empty text, a status
    // word or anything else takes the longer way through DisplayDate.
    const QByteArrayView day = stored.Bytes();
    if (day.size() != 8 || !std::ranges::all_of(day, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return void(text += DisplayDate(stored));
    const char shown[] = {day[4], day[5], '/', day[6], day[7], '/', day[2], day[3]};
    text += QLatin1StringView(shown, std::size(shown));
}

QString CDate8::Display(DateFormat format, bool mask) const
{
    if (IsEmpty())
        return mask ? "__/__/__" : "";
    if (IsStatus())
        return text;
    if (format == DateFormat::Short && text.size() == 8) {
        // As often as the reports and exchanges write dates, in one piece.
        const QChar* digits = text.constData();
        const QChar shown[] = {digits[4], digits[5], u'/', digits[6], digits[7], u'/', digits[2], digits[3]};
        return QString(shown, std::size(shown));
    }
    const QString month = text.mid(4, 2);
    const QString day = text.mid(6, 2);
    switch (format) {
    case DateFormat::Short:
        return month + '/' + day + '/' + text.mid(2, 2);
    case DateFormat::FullYear:
        return month + '/' + day + '/' + text.left(4);
    case DateFormat::ShortName:
        // The C locale keeps month names English whatever the user's language is.
        return Format("%.3s %d, %04d", QLocale::c().monthName(GetMonth()), GetDay(), GetYear());
    case DateFormat::FullName:
        return Format("%s %d, %04d", QLocale::c().monthName(GetMonth()), GetDay(), GetYear());
    case DateFormat::MonthDay:
        return month + '/' + day;
    }
    return {};
}

CDate8 CDate8::AddTime(int months, int days) const
{
    // Negative amounts count as 0. Months go first and stop at the month's end: 31 January 2009
    // plus 1 month and 1 day is 28 February, then 1 March.
    return ToQDate().addMonths(std::max(months, 0)).addDays(std::max(days, 0));
}

CDate8 CDate8::SubtractTime(int months, int days) const
{
    // Days that the earlier month lacks count as already subtracted: 31 February is 3 March.
    const QDate earlier = ToQDate().addMonths(-std::max(months, 0));
    // For 31 March 2009 less 1 month and 5 days, earlier is 28 February, 3 days short of the 31st;
    // the other 2 days lead to 26 February.
    return earlier.addDays(-std::max(days - (GetDay() - earlier.day()), 0));
}

CDate8 CDate8::FindNextMonth(bool last) const
{
    const QDate date = ToQDate();
    const QDate fiveWeeks = date.addDays(35);
    const int week = (date.day() + 6) / 7;
    // The same weekday is 28 or 35 days on. 8 April 2009 is in week 2, and 35 days lead to 13 May,
    // within 14, so they fit; from 14 April they lead to 19 May, so 28 days are taken, to 12 May.
    const bool fits = fiveWeeks.month() == date.addMonths(1).month() && (last || fiveWeeks.day() <= 7 * week);
    return fits ? fiveWeeks : date.addDays(28);
}

int CDate8::ComputeDays(const CDate8& target) const
{
    return int(ToQDate().daysTo(target.ToQDate()));
}

int CDate8::ComputeMonths(const CDate8& target) const
{
    const QDate from = ToQDate();
    const QDate to = target.ToQDate();
    if (!from.isValid() || !to.isValid())
        return 0;
    // A month counts once its day is reached, or at the end of a shorter month: 31 January to 28
    // February 2009 is 1 month, to 27 February 0.
    const bool partMonth = to.day() < from.day() && to.day() != to.daysInMonth();
    return std::max(12 * (to.year() - from.year()) + to.month() - from.month() - partMonth, 0);
}

std::partial_ordering CDate8::operator<=>(const CDate8& other) const
{
    // Two equal status words are unordered here too, so <= is false for them although == is true.
    if (IsStatus() || other.IsStatus())
        return std::partial_ordering::unordered;
    // Year, month and day stand in that order at fixed widths, so comparing the texts compares the
    // dates.
    return text.compare(other.text) <=> 0;
}
