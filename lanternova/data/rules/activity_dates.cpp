/*
 * Works out which days activities fall on. ScheduleDates steps from a first date to a limit and
 * keeps the dates that FallsDue accepts, while ActivitiesByDay spreads the activities in memory
 * over the days they cover, with a text from LineOf.
 */
#include "lanternova/data/rules/activity_dates.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/activity.h"

#include <QStringList>

namespace {

constexpr int Week = 7;

bool FallsDue(const CDate8& date, Frequency frequency)
{
    // Rounds up, so days 1 to 7 are week 1 and the 15th gives (15 + 6) / 7 = 3. Days 29 to 31 are
    // week 5, which neither twice-a-month frequency takes.
    const int week = (date.GetDay() + Week - 1) / Week;
    if (frequency == Frequency::FirstAndThirdWeek)
        return week == 1 || week == 3;
    return frequency != Frequency::SecondAndFourthWeek || week == 2 || week == 4;
}

QString LineOf(int number, const QString& time)
{
    QStringList details{Activity.location[number], time};
    // Without this, an empty place or time would leave a stray comma.
    details.removeAll(QString());
    return details.isEmpty() ? Activity.type[number].Text()
                             : Format("%s  (%s)", Activity.type[number], details.join(",  "));
}

} // namespace

std::vector<CDate8> ScheduleDates(const CDate8& from, const CDate8& to, Frequency frequency)
{
    // True when a week later is another month, as for 25 April.
    const bool lastOfMonth = from.AddTime(0, Week).GetMonth() != from.GetMonth();
    std::vector<CDate8> dates;
    for (CDate8 date = from; date.IsDate() && date <= to;) {
        if (FallsDue(date, frequency))
            dates.push_back(date);
        date = frequency == Frequency::Monthly ? date.FindNextMonth(lastOfMonth)
                                               : date.AddTime(0, frequency == Frequency::BiWeekly ? 2 * Week : Week);
    }
    return dates;
}

std::map<QDate, std::vector<ActivityOnDay>> ActivitiesByDay(QDate first, QDate last, const QString& type)
{
    std::map<QDate, std::vector<ActivityOnDay>> days;
    for (const int number : Activity.Records()) {
        const QDate start = CDate8(Activity.date[number]).ToQDate();
        if (!start.isValid() || (!type.isEmpty() && Activity.type[number] != type))
            continue;
        // The first day counts: 3 days from the 10th end on the 12th.
        const QDate end = std::min(start.addDays(Activity.DayCount(number) - 1), last);
        for (QDate day = std::max(start, first); day <= end; day = day.addDays(1)) {
            const QString time = day == start ? Activity.TimeRange(number) : "continued";
            days[day].push_back({Activity.type[number], LineOf(number, time)});
        }
    }
    return days;
}
