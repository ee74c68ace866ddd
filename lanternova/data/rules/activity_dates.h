#pragma once

#include "kvl/foundation/text/date8.h"

#include <map>
#include <vector>

enum class Frequency { Weekly, BiWeekly, FirstAndThirdWeek, SecondAndFourthWeek, Monthly };

// The dates of a recurring activity, all on the weekday of the first.
std::vector<CDate8> ScheduleDates(const CDate8& from, const CDate8& to, Frequency frequency);

struct ActivityOnDay {
    QString type;
    QString line; // such as "Camping  (Camp Lone Pine,  continued)"
};

// The activities in memory on each day that they cover, from first to last. An empty type stands for all types.
std::map<QDate, std::vector<ActivityOnDay>> ActivitiesByDay(QDate first, QDate last, const QString& type = {});
