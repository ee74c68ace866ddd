/*
 * Turns attendance entries and plain numbers into credits, day counts, percentages and change
 * texts, and keeps no state. Both division functions share one helper that works on sizes in long
 * long and puts the sign back last.
 */
#include "kvl/foundation/text/statistics.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

constexpr int Absent = -'*';
constexpr int PresentWithoutCredit = -'0';
constexpr int LargestInt = std::numeric_limits<int>::max();

int Quotient(long long a, long long b, bool round, long long limit)
{
    if (b == 0)
        return 0;
    // Half the divisor goes in before dividing: 5 / 2 gives (5 + 1) / 2 = 3, and -5 / 2 gives -3.
    const long long size = (std::abs(a) + (round ? std::abs(b) / 2 : 0)) / std::abs(b);
    // The limit cuts the size, so a clamped percentage also stops at -100.
    return int(std::min(size, limit)) * ((a < 0) == (b < 0) ? 1 : -1);
}

} // namespace

bool MemberAttended(int entry)
{
    return entry != 0 && entry != Absent;
}

int MarkerValue(int entry, int markerAmount)
{
    if (entry >= 0)
        return entry;
    return entry == Absent || entry == PresentWithoutCredit ? 0 : markerAmount;
}

int ComputeActivityLength(int amount, const QString& unit)
{
    static const QRegularExpression daysOrNights("^[ :]*(day|night)s?[ :]*$");
    // Any other unit captures nothing and counts as one day.
    const QString word = daysOrNights.match(unit.toLower()).captured(1);
    // Two nights cover three days.
    return word.isEmpty() ? 1 : std::max(amount / 10 + (word == "night"), 1);
}

int GetPercent(int part, int whole, bool clamp, bool round)
{
    return Quotient(100LL * part, whole, round, clamp ? 100 : LargestInt);
}

int Divide(int a, int b, bool round)
{
    return Quotient(a, b, round, LargestInt);
}

QString DisplayNetChange(int oldValue, int newValue)
{
    if (oldValue == 0 || newValue == 0)
        return {};
    // In 64 bits the difference of two ints cannot overflow.
    return (newValue > oldValue ? "+" : "") + QString::number(qint64(newValue) - oldValue);
}

QString DisplayPercentChange(int oldValue, int newValue, int decimals)
{
    if (oldValue == 0 || newValue == 0)
        return {};
    if (oldValue == newValue)
        return "0%";
    const double percent = (double(newValue) - oldValue) * 100 / oldValue;
    return (percent > 0 ? "+" : "") + QString::number(percent, 'f', decimals) + '%';
}
