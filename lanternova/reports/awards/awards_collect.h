#pragma once

#include "lanternova/data/records/award_list.h"
#include "lanternova/reports/awards/awards_run.h"

#include <functional>
#include <span>

// Fills the awards list member by member, section by section, from the records in ScoutData and Advancement, or in
// AdultData. After each section the caller sees the section's new entries, to print them.
class AwardCollector {
public:
    using SectionDone = std::function<void(std::span<AwardEntry>)>;

    AwardCollector(const AwardsRun& run, AwardList& list, AwardTallies& tallies, LegendMarks& marks,
                   ScoutNETFile* scoutnet);

    // False when the list is full; the user has been told.
    bool CollectScout(int scout, const SectionDone& done);
    bool CollectAdult(int adult, const SectionDone& done);
    // Whether an award was added since the last call.
    bool TakeFound() { return std::exchange(found, false); }

private:
    struct Person {
        MemberKind kind;
        int record;
        QString joined;
    };

    // Runs one section's collection and hands its entries over.
    bool Section(const SectionDone& done, const std::function<bool()>& collect);
    bool Add(AwardKind kind, const QString& category, const QString& name, const QString& date, const QString& flags);
    // The qualifying test and Add; the entry's flags are given back.
    bool Qualified(AwardKind kind, const QString& category, const QString& name, const QString& date,
                   std::int32_t& presented, std::int32_t& reported, QString& flags, bool& added);

    bool Ranks();
    bool ActivityBadges();
    bool ElectiveAwards(Rank rank);
    bool Compass();
    bool Subjects(SubjectKind kind, bool webelos);
    bool SpecialAwards(SpecialAwardList& awards, AwardKind kind);
    bool BeadCounts();
    bool ServiceStar(AwardKind kind);
    bool Training();

    const AwardsRun& run;
    AwardList& list;
    AwardTallies& tallies;
    LegendMarks& marks;
    ScoutNETFile* scoutnet;
    Person person{MemberKind::Scout, NoRecord, {}};
    std::size_t sectionStart = 0;
    bool found = false;
};
