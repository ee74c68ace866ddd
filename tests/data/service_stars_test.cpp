/*
 * Checks the years of service and the next anniversary that GetServiceStarYears works out from the
 * dates in the shared AdultData and ScoutData. Each test clears the record, fills in dates counted
 * back from today, and passes the star to be filled in. The result tells whether a star is earned
 * in the period asked about; the years are filled in either way.
 */
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/service_stars.h"
#include "tests/support/scratch.h"

namespace {

using ServiceStars = Scratch;

const CDate8 Today = CDate8::Today();

// Gives the date 12 * years + months months back, so YearsAgo(4, 6) is 54 months ago.
QString YearsAgo(int years, int months = 0)
{
    return Today.SubtractTime(12 * years + months, 0).GetDate();
}

TEST_F(ServiceStars, AnAdultsPeriodsCountEachDayOnce)
{
    AdultData = {};
    AdultData.history.from[0] = YearsAgo(5);
    AdultData.history.to[0] = YearsAgo(4);
    AdultData.history.from[1] = YearsAgo(4, 6); // overlaps the one before
    AdultData.history.to[1] = YearsAgo(3);
    AdultData.priorService.from[0] = YearsAgo(10);
    AdultData.priorService.to[0] = YearsAgo(9);
    AdultData.positions.date[0] = YearsAgo(0, 6); // within the period as a leader
    ServiceStar star;
    EXPECT_FALSE(GetServiceStarYears(MemberKind::Adult, star, Today));
    EXPECT_EQ(star.years, 0) << "without the date he became a leader nothing counts";
    EXPECT_TRUE(star.anniversary.IsEmpty());

    // The history now runs from 60 to 48 months ago and from 54 months ago to today. Added up that
    // would be 5.5 years, but the six months that overlap count once, which leaves 5.
    AdultData.becameLeader = YearsAgo(1);
    AdultData.history.to[1] = Today.AddTime(12, 0).GetDate(); // counts up to today
    const CDate8 asOf = Today.AddTime(0, 10);
    EXPECT_FALSE(GetServiceStarYears(MemberKind::Adult, star, asOf));
    EXPECT_EQ(star.years, 6) << "1 of prior experience and 5 of history and leadership";
    EXPECT_GE(star.anniversary, asOf);
    EXPECT_LT(star.anniversary, asOf.AddTime(12, 0));
}

TEST_F(ServiceStars, AScoutEarnsAStarWhenHisAnniversaryFallsInThePeriod)
{
    // The anniversary is today, in the middle of the two months asked about. A negative joinedAgo
    // lies ahead: -1 has him join a month from now, which is flagged. Ten years bring no flag,
    // eleven do, and no full year earns no star.
    const struct {
        int years;
        int joinedAgo; // months; 0 for no date
        bool earned;
        const char* flags;
    } cases[] = {{11, 0, true, "#"}, {10, 0, true, ""},  {3, 0, true, ""}, {3, 48, true, ""},
                 {3, 24, true, ""},  {3, -1, true, "&"}, {0, 0, false, ""}};
    for (const auto& [years, joinedAgo, earned, flags] : cases) {
        ScoutData = {};
        ScoutData.serviceStarDate = YearsAgo(years);
        if (joinedAgo != 0)
            ScoutData.joinedUnit = joinedAgo > 0 ? YearsAgo(0, joinedAgo) : Today.AddTime(-joinedAgo, 0).GetDate();
        ServiceStar star;
        EXPECT_EQ(GetServiceStarYears(MemberKind::Scout, star, Today.SubtractTime(1, 0), Today.AddTime(1, 0)), earned)
            << years;
        EXPECT_EQ(star.years, years);
        EXPECT_EQ(star.flags, flags) << years << " joined " << joinedAgo;
    }
    ScoutData = {};
    ServiceStar star;
    EXPECT_FALSE(GetServiceStarYears(MemberKind::Scout, star, Today, Today));
    EXPECT_TRUE(star.anniversary.IsEmpty());
}

} // namespace
