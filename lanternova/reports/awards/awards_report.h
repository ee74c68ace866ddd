#pragma once

#include "lanternova/reports/awards/awards_run.h"

// The awards ceremony's report: the awards by recipient or by award with the legend of their marks, the summary, and
// the council's unit advancement block, once or in three copies. Its run fills the awards list.
class AwardsReport {
public:
    AwardsReport(const AwardsRun& run, AwardList& list, std::vector<int> scouts, std::vector<int> adults,
                 ScoutNETFile* scoutnet = nullptr, AwardsExport* exporter = nullptr);

    // False when nothing is to be shown: the report could not start, the list overflowed or nothing was printed.
    bool BuildReport();

    // Of the update run: whether every record that it changed reached the disk.
    bool AllWritten() const { return allWritten; }
    // The lines of the council block's first copy.
    int CouncilAwards() const { return councilAwards; }

private:
    bool Scouts(bool& scoutFound);
    bool ScoutPass(int den, bool& scoutFound);
    bool Adults(bool& adultFound);
    struct LineStyle {
        bool stripPrefix = false;  // the three characters before a rank that keep the ranks in order
        bool blankBetween = false; // a blank line before each new first column
    };
    void PrintAwardLines(std::vector<AwardEntry> entries, bool& pending, LineStyle style);
    void PrintSection(std::span<AwardEntry> entries, bool& pending, bool stripPrefix);
    void PrintKindSection(const QString& title, AwardKind kind, bool stripPrefix);
    void PrintNoAwards(const QString& text);
    void PrintLegend();
    bool PrintRankSummary(const QString& title);
    bool PrintSummaryTable(const QString& title, TallyTable& table);
    void PrintSummary();
    void PrintCouncilBlock();
    void PrintCouncilCopy(const QString& label, const QStringList& leaderAddress, const QString& leaderName,
                          bool counting);
    void SetGroup(const QString& heading);
    bool Printing() const { return run.awardsReport && !run.update; }

    const AwardsRun& run;
    AwardList& list;
    std::vector<int> scouts;
    std::vector<int> adults;
    ScoutNETFile* scoutnet;
    AwardsExport* exporter;
    AwardTallies tallies;
    LegendMarks marks;
    QString groupHeading;
    bool allWritten = true;
    int councilAwards = 0;
    int scoutsQualified = 0;
};

// After a run that printed the council's block or the awards: offers to store their "Reported" or "Presented" flags,
// and does so with a second run of the same members.
void OfferAwardFlagUpdate(AwardsRun run, AwardList& awards, const std::vector<int>& scouts,
                          const std::vector<int>& adults);
