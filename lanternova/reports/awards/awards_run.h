#pragma once

#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/report_options.h"
#include "lanternova/reports/awards/awards_list.h"

#include <array>

class ScoutNETFile;
class AwardsExport;

// What one run of the awards report was asked for, as the dialog's OK read it.
struct AwardsRun {
    using Include = AwardsReportOptions::Include;

    bool councilReport = true; // "Pack Advancement Report (4403)"
    bool awardsReport = true;  // "Pack Awards Report"
    bool awardsSummary = true;
    bool scoutnet = false; // the council report goes to ScoutNET too
    Include include = Include::PeriodAndUnreported;
    CDate8 start; // empty with Include::UnreportedBeforeEnd
    CDate8 end;
    CDate8 boardOfReview;
    CDate8 awardsNeeded;
    bool scouts = true;
    bool adults = true;
    bool byAward = false; // else by recipient
    bool byDen = false;   // else alphabetically
    bool separatePages = false;
    bool specialAwards = false;
    bool training = false;
    bool serviceStars = false;
    bool itemNumbers = false;
    bool doubleSpace = false;
    bool threeCopies = false;
    bool exportFile = false;
    // The second run, after the user agreed: it stores the flags and prints nothing that is shown.
    bool update = false;
};

// Which lines of the legend the awards printed since it was last considered call for.
struct LegendMarks {
    bool earlier = false;     // "P" or "R"
    bool serviceStar = false; // a service star with a flag
    bool joined = false;      // "&"
    bool duplicate = false;   // "D"
};

// How many of one award the summary counts; the 'P' ones were reported before and are still to be presented.
struct Tally {
    QString name;
    QString itemNumber;
    int count = 0;
    int presented = 0;
};
using TallyTable = std::vector<Tally>;

struct AwardTallies {
    std::array<int, RankSlots> ranks{};
    std::array<int, RankSlots> rankPresented{};
    TallyTable activityBadges;
    TallyTable arrowPoints; // and Tiger beads
    TallyTable compass;
    TallyTable academics; // and sports
    TallyTable special;
    TallyTable serviceStars;
};

// The awards dialog's period test of one dated award. The flags are the award's own "Presented" and "Reported"
// switches; in an update run they are set here as the run says. Gives whether the award is listed, and its marks.
bool QualifyAward(const AwardsRun& run, const QString& date, const QString& joined, QString& flags,
                  std::int32_t& presented, std::int32_t& reported, LegendMarks& marks);

// Counts an award in a summary table, unless it is marked "&" or "D".
void TallyAward(TallyTable& table, const QString& name, const QString& itemNumber, const QString& flags,
                bool withItemNumber);
