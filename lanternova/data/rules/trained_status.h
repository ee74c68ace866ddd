#pragma once

#include "lanternova/data/records/adult_data.h"

#include <functional>
#include <optional>

// The columns of the dates: This Is Scouting, then the course for each kind of leader.
enum TrainedColumn {
    BasicColumn,
    CubmasterColumn,
    CommitteeColumn,
    TigerColumn,
    DenColumn,
    WebelosColumn,
    TrainedColumns
};
using TrainedDates = std::array<QString, TrainedColumns>;

// For the council's code of a position: "T" trained, "T*" by the old basic course, "P" partly, "F" Fast Start only,
// empty, or "N/A" when it needs no training. The dates are as they are shown, or "N/A".
QString GetTrainedStatus(const QString& positionCode, TrainedDates& dates, const ADULT_DATA& adult = AdultData);

// For a course taken on a stored date.
bool TrainingExpired(const QString& code, const QString& date);

// The latest date of the adult's entries of a course (the code without regard to case) that pass the test, which may
// be empty; none when no entry passes. An empty code is no course, so an empty slot never matches.
std::optional<QString> LatestCourseDate(const TrainingList& training, const QString& code,
                                        const std::function<bool(const QString& date)>& counts = {});
