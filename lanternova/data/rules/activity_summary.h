#pragma once

#include "lanternova/data/rules/activity_entry.h"

#include <bitset>

// An activity as it stands in the editor, for its tour permit and its permission slips. Whoever has any mark takes
// part, also a member who is not counted.
struct ACTIVITY_SUMMARY {
    int days = 1;
    int youthCount = 0;
    int maleAdults = 0;
    int femaleAdults = 0;
    std::bitset<MaxScouts> scouts; // by record number
    std::bitset<MaxAdults> adults;
    QString type;
    QString startDate; // both in the stored form
    QString endDate;
    QString startTime;
    QString endTime;
    QString location;
};

ACTIVITY_SUMMARY SummarizeActivity(const ActivityEntry& entry, const ATTEND& marks);
// Fills in TourPermit, in memory. The permit of another day's tour is cleared first.
void PrepareTourPermit(const ACTIVITY_SUMMARY& activity);
