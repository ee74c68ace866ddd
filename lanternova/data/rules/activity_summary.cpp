/*
 * Turns an activity entry and its attendance marks into a summary, and carries such a summary into
 * the global TourPermit. SummarizeActivity works out the dates and counts who takes part;
 * PrepareTourPermit takes over the dates, trip type and head counts.
 */
#include "lanternova/data/rules/activity_summary.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/statistics.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/user_list.h"

namespace {

constexpr int LongTermDays = 5;

const char* TripType(const ACTIVITY_SUMMARY& activity)
{
    // Camping for 4 days is short term, for 5 long term.
    if (activity.type.compare("camping", Qt::CaseInsensitive) == 0)
        return activity.days >= LongTermDays ? "Long Term Camp" : "Short Term Camp";
    return activity.days > 1 ? "Touring Camp" : "One Day";
}

} // namespace

ACTIVITY_SUMMARY SummarizeActivity(const ActivityEntry& entry, const ATTEND& marks)
{
    ACTIVITY_SUMMARY summary;
    summary.days = ComputeActivityLength(entry.amount, UserList.ActivityTypeUnit(entry.type));
    summary.type = entry.type;
    summary.startDate = entry.date;
    // The start counts as a day, so 3 days from the 10th end on the 12th.
    summary.endDate = CDate8(entry.date).AddTime(0, summary.days - 1).GetDate();
    summary.startTime = entry.startTime;
    summary.endTime = entry.endTime;
    summary.location = entry.location;

    for (const int scout : ScoutIndex.Records())
        summary.scouts[scout] = marks.scouts[scout] != ATTEND::Absent;
    summary.youthCount = int(summary.scouts.count());

    ADULT_DATA record;
    for (const int adult : AdultIndex.Records()) {
        summary.adults[adult] = marks.adults[adult] != ATTEND::Absent;
        // An adult whose record can't be read stays in adults but enters neither count.
        if (summary.adults[adult] && record.Read(adult))
            ++(record.sex == Sex::Female ? summary.femaleAdults : summary.maleAdults);
    }
    return summary;
}

void PrepareTourPermit(const ACTIVITY_SUMMARY& activity)
{
    // Must compare before the new date is stored. On the same date, the permit's other details are
    // kept.
    if (TourPermit.departureDate != activity.startDate)
        TourPermit.Init();
    TourPermit.departureDate = activity.startDate;
    TourPermit.returnDate = activity.endDate;
    TourPermit.tripType = TripType(activity);

    TourParty& party = TourPermit.party;
    // With no youth marked, the number already in the permit stays and enters the total below.
    if (activity.youthCount > 0)
        party.cubScouts = activity.youthCount;
    if (activity.maleAdults + activity.femaleAdults > 0) {
        party.maleAdults = activity.maleAdults;
        party.femaleAdults = activity.femaleAdults;
    }
    party.total = party.cubScouts + party.maleAdults + party.femaleAdults;
}
