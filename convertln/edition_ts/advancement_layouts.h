#pragma once

#include "convertln/edition_ts/definitions.h"
#include "convertln/edition_ts/records.h"
#include "kvl/foundation/text/fixed_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition TS's advancement and fundraiser sales records, as far as the converter reads or writes
// them: a struct whose bytes are the record's, which ByteRecord::As gives. Their sizes and offsets are a file format,
// held by the checks below each. A field that no part of the conversion knows the use of is named for the field of
// edition 2006 or of the current record that it becomes.

// Flags A and B of a run of entries of the date list, or of the ranks: both 1 for each one that holds a date.
template <std::size_t N>
struct DateFlagsTS {
    std::array<std::int32_t, N> a;
    std::array<std::int32_t, N> b;
};
static_assert(sizeof(DateFlagsTS<12>) == 96 && offsetof(DateFlagsTS<12>, b) == 48);

// The flags of the ranks and of the runs of the date list that have them, the same in both layouts of the advancement
// record; the layouts give the date entries of each run, and their checks the offsets.
struct ADVANCEMENT_FLAGS_TS {
    DateFlagsTS<8> ranks;
    DateFlagsTS<20> badges; // the activity badges'
    DateFlagsTS<4> compass;
    DateFlagsTS<12> tigerBeads;
    std::array<DateFlagsTS<12>, 2> arrowPoints; // the Wolf's, then the Bear's
};
static_assert(sizeof(ADVANCEMENT_FLAGS_TS) == 544);

// A scout's special awards and his academic and sports awards, the same in both layouts of the advancement record.
struct SCOUT_AWARDS_TS {
    std::array<std::int32_t, 100> specialAwardPresent;
    std::array<FixedText<20>, 100> specialAwardNames;
    std::array<DateText, 100> specialAwardDates;
    std::array<std::int32_t, 100> academicSportsAwardPresent;
    std::array<FixedText<25>, 100> academicSportsAwardNames;
    std::array<DateText, 100> academicSportsAwardDates;
    std::array<std::int32_t, 100> academicSportsAwardMarkers; // 1 for a sports award
    std::int32_t pinFlag;                                     // 1 when an award's name holds "Pin"
};
static_assert(sizeof(SCOUT_AWARDS_TS) == 7504);

// A run of entries of the advancement date list: the section of a rank, whose last entry is the badge, or a run of
// further dated items.
struct DateRunTS {
    std::size_t first;
    std::size_t count;

    constexpr std::size_t Entry(std::size_t k) const { return first + k; } // counted from 0 within the run
    constexpr std::size_t Last() const { return first + count - 1; }
    constexpr std::size_t End() const { return first + count; }
    // count entries of the run from its entry k on.
    constexpr DateRunTS Part(std::size_t k, std::size_t count) const { return {first + k, count}; }
    constexpr bool operator==(const DateRunTS&) const = default;
};

// The runs of a date list, in the order that it holds them; the two layouts number them differently.
struct DateListTS {
    DateRunTS tigerTotem, tiger, bobcat, wolf, bear, webelos, arrowOfLight;
    DateRunTS tigerBeads, wolfArrowPoints, bearArrowPoints, activityBadges, compassPoints, graduation;

    constexpr std::array<DateRunTS, 13> Runs() const
    {
        return {tigerTotem, tiger,           bobcat,          wolf,           bear,          webelos,   arrowOfLight,
                tigerBeads, wolfArrowPoints, bearArrowPoints, activityBadges, compassPoints, graduation};
    }
    // True when the runs follow one another, none empty, from the list's first entry to its last.
    constexpr bool Fills(std::size_t size) const
    {
        std::size_t next = 0;
        for (const DateRunTS& run : Runs()) {
            if (run.first != next || run.count == 0)
                return false;
            next = run.End();
        }
        return next == size;
    }
};

// The date list of the layout that edition 2000's conversion writes.
inline constexpr DateListTS OldDatesTS = {
    .tigerTotem = {0, 4},
    .tiger = {4, 17},
    .bobcat = {21, 9},
    .wolf = {30, 13},
    .bear = {43, 25},
    .webelos = {68, 8},
    .arrowOfLight = {76, 11},
    .tigerBeads = {87, 12},
    .wolfArrowPoints = {99, 12},
    .bearArrowPoints = {111, 12},
    .activityBadges = {123, 20},
    .compassPoints = {143, 4},
    .graduation = {147, 1},
};

// The date list of the revised layout: the Webelos and Arrow of Light sections each gained a requirement before their
// badge, and all that follows them moved on. The sections of the advancement definitions number this list.
inline constexpr DateListTS DatesTS = {
    .tigerTotem = {0, 4},
    .tiger = {4, 17},
    .bobcat = {21, 9},
    .wolf = {30, 13},
    .bear = {43, 25},
    .webelos = {68, 9},
    .arrowOfLight = {77, 12},
    .tigerBeads = {89, 12},
    .wolfArrowPoints = {101, 12},
    .bearArrowPoints = {113, 12},
    .activityBadges = {125, 20},
    .compassPoints = {145, 4},
    .graduation = {149, 1},
};

// The sections of the definitions are the ranks' runs of this list.
static_assert(std::ranges::all_of(
    std::array{std::pair{RankTS::TigerTotem, DatesTS.tigerTotem}, std::pair{RankTS::Tiger, DatesTS.tiger},
               std::pair{RankTS::Bobcat, DatesTS.bobcat}, std::pair{RankTS::Wolf, DatesTS.wolf},
               std::pair{RankTS::Bear, DatesTS.bear}, std::pair{RankTS::Webelos, DatesTS.webelos},
               std::pair{RankTS::ArrowOfLight, DatesTS.arrowOfLight}},
    [](const auto& rank) {
        const auto [first, last] = SectionOf(rank.first);
        return first == int(rank.second.first) && last == int(rank.second.Last());
    }));

// The advancement of the scout of the same record number, in the layout that edition 2000's conversion writes; its
// date list runs as OldDatesTS. The words by rank are numbered as RankTS.
struct ADVANCEMENT_TS_OLD {
    std::int32_t movedUpFromTiger; // edition 2000's record's first word
    std::array<std::int32_t, 50> tigerElectiveCredits;
    std::array<std::int32_t, 22> wolfElectiveCredits;
    std::array<std::int32_t, 24> bearAchievementCredits;
    std::array<std::int32_t, 24> bearElectiveCredits;
    std::array<std::int32_t, BadgeSlotsTS> badgeNumbers; // of the Webelos activity badge in each slot, -1 none
    std::array<std::array<std::int32_t, 20>, BadgeSlotsTS> badgeMarks; // the requirement marks of each slot
    std::array<FixedText<50>, BadgeSlotsTS> badgeTexts;
    std::array<DateText, BadgeSlotsTS> badgeFirstDates;
    std::array<DateText, BadgeSlotsTS> badgeSecondDates;
    ADVANCEMENT_FLAGS_TS flags; // of the runs of the date list that have them, entry by entry
    char movedBlock45[45];      // carried by the move to the revised layout
    char movedBlock200[200];
    std::array<DateText, 148> dateList;
    FixedText<400> remarks;
    std::array<DateText, 4> dennerStart;
    std::array<DateText, 4> dennerEnd;
    char unused6117[3];
    SCOUT_AWARDS_TS awards;
    char unused13624[492];
    std::int32_t layoutMark; // 0
};
static_assert(
    sizeof(ADVANCEMENT_TS_OLD) == InfoOf(FileTS::AdvancementOld).size &&
    offsetof(ADVANCEMENT_TS_OLD, tigerElectiveCredits) == 4 &&
    offsetof(ADVANCEMENT_TS_OLD, wolfElectiveCredits) == 204 &&
    offsetof(ADVANCEMENT_TS_OLD, bearAchievementCredits) == 292 &&
    offsetof(ADVANCEMENT_TS_OLD, bearElectiveCredits) == 388 && offsetof(ADVANCEMENT_TS_OLD, badgeNumbers) == 484 &&
    offsetof(ADVANCEMENT_TS_OLD, badgeMarks) == 564 && offsetof(ADVANCEMENT_TS_OLD, badgeTexts) == 2164 &&
    offsetof(ADVANCEMENT_TS_OLD, badgeFirstDates) == 3164 && offsetof(ADVANCEMENT_TS_OLD, badgeSecondDates) == 3344 &&
    offsetof(ADVANCEMENT_TS_OLD, flags.ranks) == 3524 && offsetof(ADVANCEMENT_TS_OLD, flags.ranks.b) == 3556 &&
    offsetof(ADVANCEMENT_TS_OLD, flags.badges) == 3588 && offsetof(ADVANCEMENT_TS_OLD, flags.badges.b) == 3668 &&
    offsetof(ADVANCEMENT_TS_OLD, flags.compass) == 3748 && offsetof(ADVANCEMENT_TS_OLD, flags.compass.b) == 3764 &&
    offsetof(ADVANCEMENT_TS_OLD, flags.tigerBeads) == 3780 && offsetof(ADVANCEMENT_TS_OLD, flags.arrowPoints) == 3876 &&
    offsetof(ADVANCEMENT_TS_OLD, movedBlock45) == 4068 && offsetof(ADVANCEMENT_TS_OLD, movedBlock200) == 4113 &&
    offsetof(ADVANCEMENT_TS_OLD, dateList) == 4313 && offsetof(ADVANCEMENT_TS_OLD, remarks) == 5645 &&
    offsetof(ADVANCEMENT_TS_OLD, dennerStart) == 6045 && offsetof(ADVANCEMENT_TS_OLD, dennerEnd) == 6081 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.specialAwardPresent) == 6120 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.specialAwardNames) == 6520 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.specialAwardDates) == 8520 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.academicSportsAwardPresent) == 9420 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.academicSportsAwardNames) == 9820 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.academicSportsAwardDates) == 12320 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.academicSportsAwardMarkers) == 13220 &&
    offsetof(ADVANCEMENT_TS_OLD, awards.pinFlag) == 13620 && offsetof(ADVANCEMENT_TS_OLD, layoutMark) == 14116);

// The same in the revised layout, which the conversion to edition 2006 reads: the lists of credits and of badge marks
// grew, and the date list runs as DatesTS.
struct ADVANCEMENT_TS {
    std::int32_t movedUpFromTiger;
    std::array<std::int32_t, 50> tigerElectiveCredits;
    std::array<std::int32_t, 23> wolfElectiveCredits;
    std::array<std::int32_t, 24> bearAchievementCredits;
    std::array<std::int32_t, 25> bearElectiveCredits;
    std::array<std::int32_t, BadgeSlotsTS> badgeNumbers;
    std::array<std::array<std::int32_t, BadgeMarksTS>, BadgeSlotsTS> badgeMarks;
    std::array<FixedText<50>, BadgeSlotsTS> badgeTexts;
    std::array<DateText, BadgeSlotsTS> badgeFirstDates;
    std::array<DateText, BadgeSlotsTS> badgeSecondDates;
    ADVANCEMENT_FLAGS_TS flags;
    char movedBlock45[45];
    char movedBlock200[200];
    std::array<DateText, 150> dateList;
    FixedText<400> remarks;
    std::array<DateText, 4> dennerStart;
    std::array<DateText, 4> dennerEnd;
    char unused6383[1];
    SCOUT_AWARDS_TS awards;
    char unused13888[224];
    std::int32_t newWebelosHandbook;
    std::int32_t layoutMark; // 1
};
static_assert(sizeof(ADVANCEMENT_TS) == InfoOf(FileTS::Advancement).size &&
              offsetof(ADVANCEMENT_TS, wolfElectiveCredits) == 204 &&
              offsetof(ADVANCEMENT_TS, bearAchievementCredits) == 296 &&
              offsetof(ADVANCEMENT_TS, bearElectiveCredits) == 392 && offsetof(ADVANCEMENT_TS, badgeNumbers) == 492 &&
              offsetof(ADVANCEMENT_TS, badgeMarks) == 572 && offsetof(ADVANCEMENT_TS, badgeTexts) == 2412 &&
              offsetof(ADVANCEMENT_TS, badgeFirstDates) == 3412 && offsetof(ADVANCEMENT_TS, badgeSecondDates) == 3592 &&
              offsetof(ADVANCEMENT_TS, flags.ranks) == 3772 && offsetof(ADVANCEMENT_TS, flags.ranks.b) == 3804 &&
              offsetof(ADVANCEMENT_TS, flags.badges) == 3836 && offsetof(ADVANCEMENT_TS, flags.badges.b) == 3916 &&
              offsetof(ADVANCEMENT_TS, flags.compass) == 3996 && offsetof(ADVANCEMENT_TS, flags.compass.b) == 4012 &&
              offsetof(ADVANCEMENT_TS, flags.tigerBeads) == 4028 &&
              offsetof(ADVANCEMENT_TS, flags.arrowPoints) == 4124 && offsetof(ADVANCEMENT_TS, movedBlock45) == 4316 &&
              offsetof(ADVANCEMENT_TS, movedBlock200) == 4361 && offsetof(ADVANCEMENT_TS, dateList) == 4561 &&
              offsetof(ADVANCEMENT_TS, remarks) == 5911 && offsetof(ADVANCEMENT_TS, dennerStart) == 6311 &&
              offsetof(ADVANCEMENT_TS, dennerEnd) == 6347 &&
              offsetof(ADVANCEMENT_TS, awards.specialAwardPresent) == 6384 &&
              offsetof(ADVANCEMENT_TS, awards.specialAwardNames) == 6784 &&
              offsetof(ADVANCEMENT_TS, awards.specialAwardDates) == 8784 &&
              offsetof(ADVANCEMENT_TS, awards.academicSportsAwardPresent) == 9684 &&
              offsetof(ADVANCEMENT_TS, awards.academicSportsAwardNames) == 10084 &&
              offsetof(ADVANCEMENT_TS, awards.academicSportsAwardDates) == 12584 &&
              offsetof(ADVANCEMENT_TS, awards.academicSportsAwardMarkers) == 13484 &&
              offsetof(ADVANCEMENT_TS, awards.pinFlag) == 13884 &&
              offsetof(ADVANCEMENT_TS, newWebelosHandbook) == 14112 && offsetof(ADVANCEMENT_TS, layoutMark) == 14116);

// Each list's runs fill it, and the runs that have flags have one of each for every entry.
static_assert(OldDatesTS.Fills(std::tuple_size_v<decltype(ADVANCEMENT_TS_OLD::dateList)>) &&
              DatesTS.Fills(std::tuple_size_v<decltype(ADVANCEMENT_TS::dateList)>));
static_assert(std::ranges::all_of(std::array{OldDatesTS, DatesTS}, [](const DateListTS& list) {
    const ADVANCEMENT_FLAGS_TS flags{};
    return list.activityBadges.count == flags.badges.a.size() && list.compassPoints.count == flags.compass.a.size() &&
           list.tigerBeads.count == flags.tigerBeads.a.size() &&
           list.wolfArrowPoints.count == flags.arrowPoints[0].a.size() &&
           list.bearArrowPoints.count == flags.arrowPoints[1].a.size();
}));

// The fundraiser sales of one member, by the ten fundraisers of the user lists and their twelve products; the same
// layout serves the scouts' file and the adults'.
struct FUND_DATA_TS {
    std::array<std::array<DateText, 5>, 10> paymentDates;
    char unused450[2];
    std::array<std::array<std::int32_t, 5>, 10> paymentAmounts;
    std::array<std::array<std::int32_t, 12>, 10> firstProductCounts;
    std::array<std::array<std::int32_t, 12>, 10> secondProductCounts;
    char unused1612[480];
    std::int32_t kind; // 0 for a scout's, 1 for an adult's: it names the file
};
static_assert(sizeof(FUND_DATA_TS) == InfoOf(FileTS::ScoutFund).size && offsetof(FUND_DATA_TS, paymentAmounts) == 452 &&
              offsetof(FUND_DATA_TS, firstProductCounts) == 652 &&
              offsetof(FUND_DATA_TS, secondProductCounts) == 1132 && offsetof(FUND_DATA_TS, kind) == 2092);
