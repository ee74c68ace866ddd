/*
 * Starts an empty permit dated today, and limits the permit type, adult links and phone types of
 * one that was read.
 */
#include "lanternova/data/records/tour_permit.h"

#include "kvl/foundation/text/clock.h"
#include "lanternova/data/records/member_checks.h"

void TOUR_PERMIT::Init()
{
    *this = {};
    // Must follow the reset, which clears the date too.
    departureDate = GetTodaysDate();
}

bool TOUR_PERMIT::AfterRead()
{
    KeepBelow(permitType, int(PermitType::National) + 1);
    for (std::int32_t* adult : {&tourLeader, &assistantLeader, &safetyAdult[0], &safetyAdult[1], &cprAdult, &balooAdult,
                                &weatherAdult, &youthProtectionAdult})
        KeepBelow(*adult, MaxAdults, NoRecord);
    CheckPhoneTypes(driverPhone);
    return true;
}
