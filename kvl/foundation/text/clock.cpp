/*
 * Gives the current moment, or the stopped one while SetNow has set it, and turns dates and times
 * into text. Today's date and the current time are read through Now, so a stopped clock governs
 * them together.
 */
#include "kvl/foundation/text/clock.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"

namespace {
std::optional<QDateTime> stoppedAt;
}

QDateTime Now()
{
    return stoppedAt ? *stoppedAt : QDateTime::currentDateTime();
}

void SetNow(std::optional<QDateTime> moment)
{
    stoppedAt = moment;
}

QString GetTodaysDate(bool asShown)
{
    return Now().date().toString(asShown ? "MM/dd/yy" : "yyyyMMdd");
}

QString GetDateTime(bool asShown)
{
    return GetTodaysDate(asShown) + "  " + GetCurTime(true);
}

QString GetCurTime(bool withSeconds)
{
    return Now().time().toString(withSeconds ? "HH:mm:ss" : "HH:mm");
}

QString GetMilitaryTime(const QString& time)
{
    int number = DigitsOf(time).toInt();
    // Only capitals count, and the M falls away: "12:15 AM" is 1215 less 1200, so "0015", while
    // "12:15 PM" stays 1215.
    const QString half = FilterString(time, "AP", true);
    if (number != 0 && number < 1200 && half == "P")
        number += 1200;
    else if (number >= 1200 && half == "A")
        number -= 1200;
    return Format("%04d", number);
}

QString ComputeTimeDifference(const QDateTime& start, const QDateTime& end)
{
    // An end before the start counts as no time; 3725 seconds give "1:02:05".
    const qint64 seconds = std::max<qint64>(start.secsTo(end), 0);
    return Format("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
