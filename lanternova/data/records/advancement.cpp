#include "lanternova/data/records/advancement.h"

#include "kvl/foundation/dialogs/messages.h"

#include <numeric>

namespace {

constexpr int AchievementsPerProgressBead = 3;

// Where each subject of a version 0 record is now.
constexpr int NewAcademicSlots[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 15, 16, 21, 23, 24};
constexpr int NewSportsSlots[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 16,
                                  17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

void RemapTable(SubjectAwards& block, std::span<const int> newSlots)
{
    SubjectAwards moved;
    for (std::size_t from = 0; from < 2 * newSlots.size(); ++from) {
        const std::size_t to = 2 * newSlots[from / 2] + from % 2;
        moved.dates[to] = block.dates[from].Text();
        moved.marks[to] = block.marks[from];
        moved.presented[to] = block.presented[from];
    }
    block = moved;
}

template <class Record>
RankView<Record> ViewRank(Record& record, Rank rank)
{
    const RankDef& def = AdvancementDefs.OfRank(rank);
    return {def,
            std::span(record.requirementDates).subspan(def.first, def.requirements.size()),
            std::span(record.requirementPartMarks).subspan(def.first, def.requirements.size()),
            {record.requirementDates[def.last], record.rankReported[int(rank)], record.rankPresented[int(rank)]}};
}

template <class Record>
ElectivesView<Record> ViewElectives(Record& record, Rank rank)
{
    const int set = int(rank) - int(ElectiveRanks.front());
    const auto defs = AdvancementDefs.Electives(rank);
    const std::array credits = {&record.tigerElectiveCredits, &record.wolfElectiveCredits, &record.bearElectiveCredits};
    return {defs,
            std::span(*credits[set]).first(defs.size()),
            std::span(record.electivePartCounts[set]).first(defs.size()),
            std::span(record.bearAchievementCredits).first(rank == Rank::Bear ? BearAchievements : 0),
            record.electiveAwardDates[set],
            record.electiveAwards[set]};
}

// Values beyond the numbering list mean nothing.
int CountMarked(const auto& values, const QString& numbering)
{
    return int(std::ranges::count_if(std::span(values).first(NumberingItems(numbering).size()), std::identity()));
}

bool DoneBy(const DateText& date, const QString& asOf)
{
    return !date.IsEmpty() && (asOf.isEmpty() || !(CDate8(date) > CDate8(asOf)));
}

int CountDone(std::span<const DateText> dates, const QString& asOf)
{
    return int(std::ranges::count_if(dates, [&](const DateText& date) { return DoneBy(date, asOf); }));
}

int CurrentDennerSlot(const ADVANCEMENT& record)
{
    int slot = int(DennerPositions.size()) - 1;
    while (slot >= 0 && (record.dennerStart[slot].IsEmpty() || !record.dennerEnd[slot].IsEmpty()))
        --slot;
    return slot;
}

} // namespace

bool ADVANCEMENT::AfterRead()
{
    if (!CheckFileVersion(version, CurrentVersion))
        return false;
    if (version == 0)
        Upgrade();
    return true;
}

bool ADVANCEMENT::ReadHead(int number)
{
    RecordPlace place = PlaceOf(RecordFile::Advancement, number, {});
    if (!place.inSet)
        return true;
    place.recordSize = sizeof(ADVANCEMENT);
    // A version 0 record differs from this one only in the order of its subjects, which lie beyond.
    const auto head = BytesOf(*this).first(offsetof(ADVANCEMENT, requirementPartMarks));
    return ReadRecord(RecordFile::Advancement, place, head);
}

bool ADVANCEMENT::ReadRankDates(int number)
{
    return ReadHead(number) && CheckFileVersion(version, CurrentVersion);
}

bool ADVANCEMENT::CheckStored(int number)
{
    if (!PlaceOf(RecordFile::Advancement, number, {}).inSet)
        return true;
    if (!ReadHead(number))
        return false;
    if (RepairDataFiles || CheckLinks())
        return CheckFileVersion(version, CurrentVersion);
    ReportDamage(PlaceOf(RecordFile::Advancement, number, {}));
    return false;
}

void ADVANCEMENT::Upgrade()
{
    for (const bool webelos : {false, true}) {
        RemapTable(Subjects(SubjectKind::Academic, webelos), NewAcademicSlots);
        RemapTable(Subjects(SubjectKind::Sports, webelos), NewSportsSlots);
    }
    version = CurrentVersion;
}

RankView<ADVANCEMENT> ADVANCEMENT::OfRank(Rank rank)
{
    return ViewRank(*this, rank);
}

RankView<const ADVANCEMENT> ADVANCEMENT::OfRank(Rank rank) const
{
    return ViewRank(*this, rank);
}

ElectivesView<ADVANCEMENT> ADVANCEMENT::Electives(Rank rank)
{
    return ViewElectives(*this, rank);
}

ElectivesView<const ADVANCEMENT> ADVANCEMENT::Electives(Rank rank) const
{
    return ViewElectives(*this, rank);
}

AwardView<ADVANCEMENT> ADVANCEMENT::ActivityBadge(int badge)
{
    return {activityBadgeDates[badge], activityBadgeAwards.reported[badge], activityBadgeAwards.presented[badge]};
}

AwardView<ADVANCEMENT> ADVANCEMENT::CompassPoint(int slot)
{
    return {compassPointDates[slot], compassAwards.reported[slot], compassAwards.presented[slot]};
}

SubjectAwards& ADVANCEMENT::Subjects(SubjectKind kind, bool webelos)
{
    if (kind == SubjectKind::Academic)
        return webelos ? webelosAcademic : cubAcademic;
    return webelos ? webelosSports : cubSports;
}

DateText ADVANCEMENT::RankDate(Rank rank) const
{
    const int entry = AdvancementDefs.OfRank(rank).last;
    return InRange(entry, requirementDates) ? requirementDates[entry] : DateText();
}

bool ADVANCEMENT::ActivityBadgeStarted(int badge) const
{
    return InRange(badge, activityBadgeDates) && activityBadgeDates[badge].IsEmpty() &&
           CountMarked(activityBadgePartMarks[badge], AdvancementDefs.activityBadges[badge].numbering) > 0;
}

int ADVANCEMENT::CountElectiveParts(Rank rank, int elective) const
{
    const auto defs = AdvancementDefs.Electives(rank);
    return InRange(elective, defs) ? CountMarked(Electives(rank).parts[elective], defs[elective].numbering) : 0;
}

int ADVANCEMENT::ElectiveCredits(Rank rank) const
{
    const auto sum = [](std::span<const std::int16_t> values) {
        return std::accumulate(values.begin(), values.end(), 0);
    };
    const auto electives = Electives(rank);
    return sum(electives.credits) + sum(electives.achievementCredits);
}

void ADVANCEMENT::CreditElectiveAwards(Rank rank, const QString& date, bool report)
{
    if (RankDate(rank).IsEmpty())
        return;
    const int earned = std::clamp(ElectiveCredits(rank) / CreditsPerElectiveAward, 0, ElectiveAwardSlots);
    int added = 0;
    for (DateText& award : std::span(Electives(rank).awardDates).first(earned)) {
        if (award.IsEmpty()) {
            award = date;
            ++added;
        }
    }
    if (report && added > 0) {
        const char* award = rank == Rank::Tiger ? "Tiger Bead" : "Arrow Point";
        Message(Format("Scout has completed %d additional %s%s", added, award, Plural(added)));
    }
}

TigerParts ADVANCEMENT::CountTigerAchievementParts(const QString& asOf) const
{
    const auto dates = OfRank(Rank::Tiger).dates;
    const auto done = [&](auto... entries) { return (int(DoneBy(dates[entries], asOf)) + ...); };
    // 3Fa and 3Fb make one part together.
    return {
        .family = done(0, 3, 10, 13) + done(6, 7) / 2, .den = done(1, 4, 8, 11, 14), .goSeeIt = done(2, 5, 9, 12, 15)};
}

int ADVANCEMENT::WolfProgressBeads(const QString& asOf) const
{
    return CountDone(OfRank(Rank::Wolf).dates, asOf) / AchievementsPerProgressBead;
}

int ADVANCEMENT::BearProgressBeads(const QString& asOf) const
{
    const auto bear = OfRank(Rank::Bear);
    int done = 0;
    for (const RequirementGroup& group : bear.def.groups)
        done += std::min(CountDone(bear.dates.subspan(group.first, group.count), asOf), group.needed);
    return done / AchievementsPerProgressBead;
}

void ADVANCEMENT::CheckBearRequirementGroups() const
{
    const auto bear = OfRank(Rank::Bear);
    const auto overfull = [&](const RequirementGroup& group) {
        int done = 0;
        for (int i = group.first; i < group.first + group.count; ++i)
            done += !bear.dates[i].IsEmpty() && bearAchievementCredits[i] == 0;
        return done > group.needed;
    };
    if (std::ranges::any_of(bear.def.groups, overfull)) {
        Message("One or more of the requirement groups has more dates entered than is needed for this scout to earn "
                "his Bear badge. You should remove the extra date(s) so that extra sub-requirements that this scout "
                "completed can be counted as electives.");
    }
}

QString ADVANCEMENT::CurrentDennerPosition() const
{
    const int slot = CurrentDennerSlot(*this);
    return slot < 0 ? "" : DennerPositions[slot];
}

QString ADVANCEMENT::CurrentDennerStartDate() const
{
    const int slot = CurrentDennerSlot(*this);
    return slot < 0 ? QString() : dennerStart[slot].Text();
}
