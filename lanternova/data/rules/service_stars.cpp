/*
 * Works out years of service by gathering periods, merging their overlaps into a number of days,
 * and counting those days back from today. The resulting date stands for a single unbroken
 * service, from which the years and the anniversary follow. The periods come from the scout or
 * adult record that is currently loaded, so that record must be read before the call.
 */
#include "lanternova/data/rules/service_stars.h"

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/scout_data.h"

#include <ranges>

namespace {

struct Period {
    CDate8 start;
    CDate8 end;
};

// False when the member has no date to count from.
bool CollectPeriods(MemberKind kind, std::vector<Period>& periods, CDate8& joined)
{
    const CDate8 today = CDate8::Today();
    if (kind == MemberKind::Scout) {
        joined = ScoutData.joinedUnit;
        if (ScoutData.serviceStarDate.IsEmpty())
            return false;
        periods.push_back({ScoutData.serviceStarDate, today});
        return true;
    }
    joined = AdultData.joinedUnit;
    const PriorService& prior = AdultData.priorService;
    for (int entry = 0; entry < PriorService::Capacity; ++entry) {
        if (!prior.from[entry].IsEmpty())
            periods.push_back({prior.from[entry], prior.to[entry]});
    }
    const LeadershipHistory& history = AdultData.history;
    for (int entry = 0; entry < LeadershipHistory::Capacity; ++entry) {
        if (!history.from[entry].IsEmpty())
            periods.push_back({history.from[entry], history.to[entry]});
    }
    for (const DateText& date : AdultData.positions.date) {
        if (!date.IsEmpty())
            periods.push_back({date, today});
    }
    // Without this date an adult gets no years, even if earlier periods were collected above.
    if (AdultData.becameLeader.IsEmpty())
        return false;
    periods.push_back({AdultData.becameLeader, today});
    return true;
}

// The days of service, each day counted once however many periods hold it.
int ServedDays(std::vector<Period> periods)
{
    const CDate8 today = CDate8::Today();
    // Sorted by start, a period can only touch or follow the span being built, so one pass is
    // enough.
    std::ranges::stable_sort(periods,
                             [](const Period& a, const Period& b) { return a.start.GetDate() < b.start.GetDate(); });
    int total = 0;
    std::optional<Period> span;
    for (Period period : periods) {
        if (period.end > today)
            period.end = today;
        if (!span) {
            // With days 1-10, 5-20 and 30-40, the span grows to 1-20, is added to the total when
            // 30 begins, and restarts as 30-40. A period that ends within the span changes
            // nothing.
            span = period;
        } else if (period.end > span->end) {
            if (period.start <= span->end) {
                span->end = period.end;
            } else {
                total += span->start.ComputeDays(span->end);
                span = period;
            }
        }
    }
    // The last span is still open after the loop and must be added here.
    return span ? total + span->start.ComputeDays(span->end) : total;
}

} // namespace

bool GetServiceStarYears(MemberKind kind, ServiceStar& star, const CDate8& start, const CDate8& end)
{
    star = {};
    std::vector<Period> periods;
    CDate8 joined;
    if (!CollectPeriods(kind, periods, joined))
        return false;
    // Gaps in service move this date forward from the true start, so that they do not count as
    // years.
    const CDate8 effective = CDate8::Today().SubtractTime(0, ServedDays(periods));
    star.years = effective.ComputeYears(end.IsEmpty() ? start : end);
    star.anniversary = effective.AddTime(12 * star.years, 0);
    // The anniversary last reached may lie before the start; the next one is then a year later,
    // while the years stay as counted.
    if (star.anniversary < start)
        star.anniversary = star.anniversary.AddTime(12, 0);
    if (end.IsEmpty() || star.anniversary < start || star.anniversary > end || star.years == 0)
        return false;
    // 10 and 20 years get no flag here, 11 gets "#". This flag takes precedence over "&" below.
    if (star.years >= 10 && star.years % 10 != 0)
        star.flags = "#";
    if (star.flags.isEmpty() && !joined.IsEmpty() && star.anniversary < joined)
        star.flags = "&";
    return true;
}
