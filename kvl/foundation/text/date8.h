#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <QDate>

#include <optional>

enum class DateFormat {
    Short = 0,     // 03/05/09
    FullYear = 1,  // 03/05/2009
    ShortName = 2, // Mar 5, 2009
    FullName = 3,  // March 5, 2009
    MonthDay = 4,  // 03/05
};

// What a typed date may be.
struct DateRules {
    QString keys;      // the status keys allowed, out of CDate8::HotKeys
    bool past = false; // a two-digit year is never in the future, as for birth dates
};

// A date as the records hold it: YYYYMMDD, a status word such as "Complete", or empty.
class CDate8 {
public:
    static constexpr char HotKeys[] = "CNOXW*";
    static constexpr const char* Text[] = {"Complete", "N/A", "OldRules", "Transfer", "Waived", "********"};
    // The date last entered in any date field; the keys L and S repeat it.
    static QString LastDate;

    CDate8() = default;
    // From the stored form. Anything that is neither eight digits nor a status word gives an empty value.
    CDate8(const QString& stored);
    CDate8(const char* stored) : CDate8(QString(stored)) {}
    template <std::size_t N>
    CDate8(const FixedText<N>& stored) : CDate8(stored.Text())
    {
    }
    CDate8(QDate date);

    static CDate8 Today();
    // From what a user types: 3/5/09, 03-05-2009, 030509, 3/5 or a hot key. Nothing when it is invalid.
    static std::optional<CDate8> Validate(const QString& typed, const DateRules& rules = {});
    static bool LeapYear(int year) { return QDate::isLeapYear(year); }

    // The stored form.
    const QString& GetDate() const { return text; }
    // With mask an empty value is "__/__/__". A status word is shown as it is.
    QString Display(DateFormat format = DateFormat::Short, bool mask = false) const;

    bool IsEmpty() const { return text.isEmpty(); }
    bool IsStatus() const;
    // A day of the calendar: not empty, not a status word and not an impossible date from a file.
    bool IsDate() const { return ToQDate().isValid(); }
    QDate ToQDate() const { return {GetYear(), GetMonth(), GetDay()}; }

    // 0 for an empty value or a status word.
    int GetDay() const { return Part(6, 2); }
    int GetMonth() const { return Part(4, 2); }
    int GetYear() const { return Part(0, 4); }
    // 0 is Sunday.
    int DayOfWeek() const { return ToQDate().dayOfWeek() % 7; }

    // These give an empty value unless IsDate.
    [[nodiscard]] CDate8 AddTime(int months, int days) const;
    [[nodiscard]] CDate8 SubtractTime(int months, int days) const;
    // The same weekday in the following month: in the same week of the month, or the last one.
    [[nodiscard]] CDate8 FindNextMonth(bool last) const;

    // From this date to the target; 0 unless both are dates. Months and years are whole and never negative.
    int ComputeDays(const CDate8& target) const;
    int ComputeWeeks(const CDate8& target) const { return ComputeDays(target) / 7; }
    int ComputeMonths(const CDate8& target) const;
    int ComputeYears(const CDate8& target) const { return ComputeMonths(target) / 12; }

    // A status word is neither before nor after anything; an empty value comes before every date.
    std::partial_ordering operator<=>(const CDate8& other) const;
    bool operator==(const CDate8& other) const { return text == other.text; }
    int operator-(const CDate8& other) const { return other.ComputeDays(*this); }

private:
    int Part(int position, int length) const;

    QString text;
};

// A stored date as it is shown.
inline QString DisplayDate(const CDate8& date, DateFormat format = DateFormat::Short)
{
    return date.Display(format);
}
// In the short form, added to the end of a text: a list shows one in each of its rows.
void AppendDisplayDate(QString& text, const DateText& stored);
