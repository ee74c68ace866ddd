#pragma once

#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/award_list.h"

// Throughout, a date that is not empty means done, and a status word counts as a date.

// A mark or a count for each item of a numbering list.
using PartMarks = std::array<std::uint8_t, 40>;
using PartCounts = std::array<std::int16_t, 24>;

inline constexpr int ElectiveAwardSlots = 12; // Tiger beads; or the gold arrow point, then the silver ones
inline constexpr int CreditsPerElectiveAward = 10;
inline constexpr int CompassSlots = 4; // the emblem, then its three points
inline constexpr std::array DennerPositions = {"Denner", "Asst Denner", "Webelos Denner", "Asst Webelos Denner"};

// The belt loops and pins of 30 subjects, by award number (see ADVANCEMENT_DEFS::SubjectAward).
struct SubjectAwards {
    std::array<DateText, AwardSlots> dates;
    std::array<PartMarks, AwardSlots> marks{};
    std::array<std::int32_t, AwardSlots> presented{};
};
static_assert(sizeof(SubjectAwards) == 3180 && offsetof(SubjectAwards, presented) == 2940);

// Whether each of N awards was reported to the council (R), and whether it was presented (P).
template <std::size_t N>
struct AwardMarks {
    std::array<std::int32_t, N> reported{};
    std::array<std::int32_t, N> presented{};
};

// The views below refer into a record, and are read-only when it is const.
template <class Record, class T>
using ConstLike = std::conditional_t<std::is_const_v<Record>, const T, T>;

// One badge, bead or point.
template <class Record>
struct AwardView {
    ConstLike<Record, DateText>& date;
    ConstLike<Record, std::int32_t>& reported;
    ConstLike<Record, std::int32_t>& presented;
};

// One rank. Dates and marks run parallel to def.requirements; the date of the badge is "Badge Earned".
template <class Record>
struct RankView {
    const RankDef& def;
    std::span<ConstLike<Record, DateText>> dates;
    std::span<ConstLike<Record, PartMarks>> marks;
    AwardView<Record> badge;
};

// The electives of one rank. Credits and parts run parallel to defs.
template <class Record>
struct ElectivesView {
    std::span<const ElectiveDef> defs;
    std::span<ConstLike<Record, std::int16_t>> credits;
    std::span<ConstLike<Record, PartCounts>> parts;
    std::span<ConstLike<Record, std::int16_t>> achievementCredits; // empty except for Bear
    ConstLike<Record, std::array<DateText, ElectiveAwardSlots>>& awardDates;
    ConstLike<Record, AwardMarks<ElectiveAwardSlots>>& awardMarks; // Tiger beads are never reported

    AwardView<Record> Award(int slot) const
    {
        return {awardDates[slot], awardMarks.reported[slot], awardMarks.presented[slot]};
    }
};

// The Tiger achievement parts done, which are shown by white, orange and black beads.
struct TigerParts {
    int family = 0;
    int den = 0;
    int goSeeIt = 0;

    bool operator==(const TigerParts&) const = default;
};

// Everything that a scout has earned. It has the number of his ScoutData record.
struct ADVANCEMENT : NumberedRecord<ADVANCEMENT, RecordFile::Advancement> {
    static constexpr std::int32_t CurrentVersion = 1;
    // The layouts so far are 0 and 1, and a newer one counts on from there. A version word beyond this, or below 0,
    // was never written by any edition: the record is damaged, not newer.
    static constexpr std::int32_t LatestPossibleVersion = 99;

    std::int32_t version = CurrentVersion;
    std::int32_t movedUpFromTiger = 0;
    std::array<std::int32_t, RankSlots> rankReported{};
    char unused36[4]{};
    std::array<std::int32_t, RankSlots> rankPresented{};
    char unused68[4]{};
    AwardMarks<ActivityBadgeCount> activityBadgeAwards;
    AwardMarks<CompassSlots> compassAwards;
    std::array<AwardMarks<ElectiveAwardSlots>, ElectiveRanks.size()> electiveAwards;
    std::array<DateText, RequirementSlots> requirementDates;
    std::array<PartMarks, RequirementSlots> requirementPartMarks{};
    std::array<std::array<DateText, ElectiveAwardSlots>, ElectiveRanks.size()> electiveAwardDates;
    char unused5041[1]{};
    std::array<std::int16_t, ElectiveSlots> tigerElectiveCredits{};
    std::array<std::int16_t, ElectiveSlots> wolfElectiveCredits{};
    // An achievement whose parts count as elective credits does not count toward the Bear badge.
    std::array<std::int16_t, BearAchievements> bearAchievementCredits{};
    std::array<std::int16_t, ElectiveSlots> bearElectiveCredits{};
    std::array<std::array<PartCounts, ElectiveSlots>, ElectiveRanks.size()> electivePartCounts{};
    std::array<DateText, ActivityBadgeCount> activityBadgeDates;
    std::array<PartMarks, ActivityBadgeCount> activityBadgePartMarks{};
    std::array<DateText, CompassSlots> compassPointDates;
    DateText graduationDate;
    FixedText<400> remarks;
    std::array<DateText, DennerPositions.size()> dennerStart;
    std::array<DateText, DennerPositions.size()> dennerEnd;
    char unused14087[1]{};
    SpecialAwardList specialAwards;
    SubjectAwards cubAcademic;
    SubjectAwards cubSports;
    SubjectAwards webelosAcademic;
    SubjectAwards webelosSports;
    std::int32_t letterPresented = 0;
    std::int32_t newWebelosHandbook = 1;
    std::array<DateText, FaithInGodSections> faithInGodDates;
    std::array<std::int32_t, FaithInGodRequirements> faithInGodFlags{};
    char unused31380[2020]{};

    bool CheckLinks() const { return version >= 0 && version <= LatestPossibleVersion; }
    bool AfterRead();

    // The rank must be one of AllRanks, and of ElectiveRanks for the electives.
    RankView<ADVANCEMENT> OfRank(Rank rank);
    RankView<const ADVANCEMENT> OfRank(Rank rank) const;
    ElectivesView<ADVANCEMENT> Electives(Rank rank);
    ElectivesView<const ADVANCEMENT> Electives(Rank rank) const;
    AwardView<ADVANCEMENT> ActivityBadge(int badge);
    AwardView<ADVANCEMENT> CompassPoint(int slot);
    SubjectAwards& Subjects(SubjectKind kind, bool webelos);

    // The "Badge Earned" date; empty also for a number that is no rank.
    DateText RankDate(Rank rank) const;
    // Has marks but no date.
    bool ActivityBadgeStarted(int badge) const;

    // How many of an elective's parts were done at least once.
    int CountElectiveParts(Rank rank, int elective) const;
    int CountTigerElectiveParts(int elective) const { return CountElectiveParts(Rank::Tiger, elective); }
    int CountWolfElectiveParts(int elective) const { return CountElectiveParts(Rank::Wolf, elective); }
    int CountBearElectiveParts(int elective) const { return CountElectiveParts(Rank::Bear, elective); }
    int ElectiveCredits(Rank rank) const;

    // Once the rank is earned, dates the beads or arrow points that its credits have won. None is taken back.
    void CreditElectiveAwards(Rank rank, const QString& date, bool report);
    void CreditTigerBeads(const QString& date, bool report) { CreditElectiveAwards(Rank::Tiger, date, report); }
    void CreditWolfArrowPoints(const QString& date, bool report) { CreditElectiveAwards(Rank::Wolf, date, report); }
    void CreditBearArrowPoints(const QString& date, bool report) { CreditElectiveAwards(Rank::Bear, date, report); }

    // Progress up to a stored date; an empty one sets no limit.
    TigerParts CountTigerAchievementParts(const QString& asOf = {}) const;
    int WolfProgressBeads(const QString& asOf = {}) const;
    int BearProgressBeads(const QString& asOf = {}) const;
    // Tells the user when a group has more achievements dated than the badge needs.
    void CheckBearRequirementGroups() const;

    bool AddSpecialAward(const QString& award, const QString& date, bool presented)
    {
        return specialAwards.Add(award, date, presented);
    }
    int SpecialAwardCount() const { return specialAwards.Count(); }
    bool HasSpecialAward(const QString& award, const QString& date = {}) const
    {
        return specialAwards.Has(award, date);
    }

    // Of the highest position that has begun and not ended; empty when there is none.
    QString CurrentDennerPosition() const;
    QString CurrentDennerStartDate() const;

    // Reads only the head of his record, through the requirement dates, which hold the date of each rank: what a
    // list of many scouts needs for their current ranks, at a twenty-fifth of the bytes. The rest is left as it was.
    bool ReadRankDates(int number);
    // What a read of his whole record would find wrong with it, from its head alone: that the file holds all of it,
    // and that its version is one this program reads. Only the head is read, into this record.
    bool CheckStored(int number);

    // Moves the subjects of a version 0 record, which were in an older order, to their places now.
    void Upgrade();

private:
    bool ReadHead(int number);
};
static_assert(sizeof(ADVANCEMENT) == 33400 && offsetof(ADVANCEMENT, rankPresented) == 40 &&
              offsetof(ADVANCEMENT, electiveAwards) == 264 && offsetof(ADVANCEMENT, requirementDates) == 552 &&
              offsetof(ADVANCEMENT, electiveAwardDates) == 4717 &&
              offsetof(ADVANCEMENT, bearAchievementCredits) == 5242 &&
              offsetof(ADVANCEMENT, activityBadgeDates) == 12590 && offsetof(ADVANCEMENT, dennerStart) == 14015 &&
              offsetof(ADVANCEMENT, specialAwards) == 14088 && offsetof(ADVANCEMENT, cubAcademic) == 18388 &&
              offsetof(ADVANCEMENT, faithInGodFlags) == 31188);

inline ADVANCEMENT Advancement;
