#pragma once

#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/person_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition TS's member records, as far as the converter reads or writes them: a struct whose bytes are
// the record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// A field that no part of the conversion knows the use of is named for what the conversion makes of it.

// The layouts of edition TS's name indexes: the current position, the count and the record numbers in name order,
// positions 0 to the capacity; then, by record number, the names that the lists show.
struct SCOUT_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, ScoutsTS + 1> order;
    std::array<FixedText<20>, ScoutsTS> lastNames;
    std::array<FixedText<16>, ScoutsTS> nicknames;
    char unused10012[4096];
};
static_assert(sizeof(SCOUT_INDEX_TS) == InfoOf(FileTS::ScoutIndex).size && offsetof(SCOUT_INDEX_TS, count) == 4 &&
              offsetof(SCOUT_INDEX_TS, order) == 8 && offsetof(SCOUT_INDEX_TS, lastNames) == 1012 &&
              offsetof(SCOUT_INDEX_TS, nicknames) == 6012);

struct ADULT_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, AdultsTS + 1> order;
    std::array<std::int32_t, AdultsTS> unused1012;
    std::array<FixedText<20>, AdultsTS> lastNames;
    std::array<FixedText<16>, AdultsTS> nicknames;
    char unused11012[4096];
};
static_assert(sizeof(ADULT_INDEX_TS) == InfoOf(FileTS::AdultIndex).size && offsetof(ADULT_INDEX_TS, order) == 8 &&
              offsetof(ADULT_INDEX_TS, lastNames) == 2012 && offsetof(ADULT_INDEX_TS, nicknames) == 7012);

struct POC_INDEX_TS {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, POCsTS + 1> order;
    std::array<std::int32_t, POCsTS> categories; // a copy of each record's category word
    std::array<FixedText<20>, POCsTS> lastNames;
    std::array<FixedText<16>, POCsTS> nicknames;
    char unused8812[1024];
};
static_assert(sizeof(POC_INDEX_TS) == InfoOf(FileTS::POCIndex).size && offsetof(POC_INDEX_TS, order) == 8 &&
              offsetof(POC_INDEX_TS, categories) == 812 && offsetof(POC_INDEX_TS, lastNames) == 1612 &&
              offsetof(POC_INDEX_TS, nicknames) == 5612);

// Offsets of edition TS that more than one part of the conversion knows.
namespace AtTS {
inline constexpr std::size_t IndexPosition = offsetof(SCOUT_INDEX_TS, position);
inline constexpr std::size_t IndexCount = offsetof(SCOUT_INDEX_TS, count);
inline constexpr std::size_t IndexOrder =
    offsetof(SCOUT_INDEX_TS, order); // position p at 8 + 4p, p = 1 to the capacity
inline constexpr std::size_t ScoutIndexLast = offsetof(SCOUT_INDEX_TS, lastNames);
inline constexpr std::size_t ScoutIndexNick = offsetof(SCOUT_INDEX_TS, nicknames);
inline constexpr std::size_t AdultIndexLast = offsetof(ADULT_INDEX_TS, lastNames);
inline constexpr std::size_t AdultIndexNick = offsetof(ADULT_INDEX_TS, nicknames);
inline constexpr std::size_t POCIndexCategory = offsetof(POC_INDEX_TS, categories);
inline constexpr std::size_t POCIndexLast = offsetof(POC_INDEX_TS, lastNames);
inline constexpr std::size_t POCIndexNick = offsetof(POC_INDEX_TS, nicknames);
inline constexpr std::size_t ScoutHousehold = 380;
inline constexpr std::size_t HouseholdScoutCount = 1696;
inline constexpr std::size_t HouseholdScouts = 1700; // 10 record numbers
inline constexpr std::size_t HouseholdNumber = 1740;
inline constexpr std::size_t AdultPositions = 1320;    // 4 position numbers
inline constexpr std::size_t AdultPositionDens = 1336; // 4 dens, 24 none
inline constexpr std::size_t AdultPositionTitles = 1352;
inline constexpr std::size_t AdultPositionDates = 1452;
inline constexpr std::size_t FundKind = 2092;
inline constexpr std::size_t AdvancementLayout = 14116; // 1 for the revised layout
inline constexpr std::size_t OldBadgeNumbers = 484;
inline constexpr std::size_t BadgeNumbers = 492; // revised
inline constexpr std::size_t BadgeMarks = 572;   // revised: 23 ints for each slot
inline constexpr std::size_t OldSpecialAwards = 6120;
} // namespace AtTS

using NAME_TS = NAME_2006;

// Its phones and addresses are the current ones (PHONE_NUMBER, ADDRESS).
struct POC_DATA_TS {
    NAME_TS name;
    FixedText<16> spouse;
    ADDRESS address;
    char unused177[1];
    std::array<PHONE_NUMBER, 4> phones;
    FixedText<50> email;
    FixedText<30> organisation;
    FixedText<30> occupation;
    FixedText<30> employer;
    FixedText<402> notes;
    std::int32_t category; // counted from 1 in the point-of-contact categories
    std::array<FixedText<15>, 4> skills;
    std::int32_t householdLink; // -1 none, as is the other link
    std::int32_t adultLink;
    char unused904[256];
};
static_assert(sizeof(POC_DATA_TS) == InfoOf(FileTS::POCData).size && offsetof(POC_DATA_TS, spouse) == 64 &&
              offsetof(POC_DATA_TS, address) == 80 && offsetof(POC_DATA_TS, phones) == 178 &&
              offsetof(POC_DATA_TS, email) == 290 && offsetof(POC_DATA_TS, organisation) == 340 &&
              offsetof(POC_DATA_TS, occupation) == 370 && offsetof(POC_DATA_TS, employer) == 400 &&
              offsetof(POC_DATA_TS, notes) == 430 && offsetof(POC_DATA_TS, category) == 832 &&
              offsetof(POC_DATA_TS, skills) == 836 && offsetof(POC_DATA_TS, householdLink) == 896 &&
              offsetof(POC_DATA_TS, adultLink) == 900);
