#pragma once

#include "kvl/foundation/text/date8.h"
#include "lanternova/data/store/members.h"

// The whole years of service of the scout in ScoutData or the adult in AdultData, for service stars. A scout's service
// counts from his "Service Star Comp. Date", an adult's from every period in which he served, overlaps counted once.
struct ServiceStar {
    int years = 0;
    CDate8 anniversary; // the first one on or after the start of the period asked about
    // "#" for ten years and more that are not a round ten; "&" for an anniversary before he joined the unit.
    QString flags;
};

// True when an anniversary of at least one year falls from start to end. With an empty end it is never true, but the
// years and the anniversary are those reached by the start; they are 0 and empty without a date to count from.
bool GetServiceStarYears(MemberKind kind, ServiceStar& star, const CDate8& start, const CDate8& end = {});
