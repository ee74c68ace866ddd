#pragma once

#include "convertln/edition_2006/records.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/person_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition 2006's member records, as far as the converter reads or writes them: a struct whose bytes are
// the record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// A field that no part of the conversion knows the use of is named for what the conversion makes of it.

// The layouts of edition 2006's name indexes: the current position, the count and the order, entry n for n = 0 to the
// capacity, whose entries 1 to the count hold the record numbers in name order; then columns by record number.
struct SCOUT_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Scouts2006 + 1> order;
    std::array<std::int32_t, Scouts2006> words; // one for each scout, kept when the index is cleared
    std::array<FixedText<20>, Scouts2006> lastNames;
    std::array<FixedText<16>, Scouts2006> firstNames;
    std::array<FixedText<2>, Scouts2006> initials;
    std::array<FixedText<5>, Scouts2006> suffixes;
    char kept12762[10002]; // kept when the index is cleared
};
static_assert(sizeof(SCOUT_INDEX_2006) == InfoOf(File2006::ScoutIndex).size && offsetof(SCOUT_INDEX_2006, count) == 4 &&
              offsetof(SCOUT_INDEX_2006, order) == 8 && offsetof(SCOUT_INDEX_2006, words) == 1012 &&
              offsetof(SCOUT_INDEX_2006, lastNames) == 2012 && offsetof(SCOUT_INDEX_2006, firstNames) == 7012 &&
              offsetof(SCOUT_INDEX_2006, initials) == 11012 && offsetof(SCOUT_INDEX_2006, suffixes) == 11512 &&
              offsetof(SCOUT_INDEX_2006, kept12762) == 12762);

struct ADULT_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Adults2006 + 1> order;
    std::array<std::int32_t, Adults2006> words; // one for each adult, cleared with the names
    std::array<FixedText<20>, Adults2006> lastNames;
    std::array<FixedText<16>, Adults2006> firstNames;
    std::array<FixedText<2>, Adults2006> initials;
    std::array<FixedText<5>, Adults2006> suffixes;
    char kept25512[10000]; // kept when the index is cleared
};
static_assert(sizeof(ADULT_INDEX_2006) == InfoOf(File2006::AdultIndex).size &&
              offsetof(ADULT_INDEX_2006, words) == 2012 && offsetof(ADULT_INDEX_2006, lastNames) == 4012 &&
              offsetof(ADULT_INDEX_2006, firstNames) == 14012 && offsetof(ADULT_INDEX_2006, initials) == 22012 &&
              offsetof(ADULT_INDEX_2006, suffixes) == 23012 && offsetof(ADULT_INDEX_2006, kept25512) == 25512);

struct POC_INDEX_2006 {
    std::int32_t position;
    std::int32_t count;
    std::array<std::int32_t, Adults2006 + 1> order;
    std::array<std::int32_t, Adults2006> words; // -1 in a new index
    char unused4012[2000];
    std::array<FixedText<20>, Adults2006> lastNames;
    std::array<FixedText<16>, Adults2006> firstNames;
    std::array<FixedText<5>, Adults2006> suffixes;
    std::array<FixedText<2>, Adults2006> initials;
    char unused27512[25000];
};
static_assert(sizeof(POC_INDEX_2006) == InfoOf(File2006::POCIndex).size && offsetof(POC_INDEX_2006, words) == 2012 &&
              offsetof(POC_INDEX_2006, lastNames) == 6012 && offsetof(POC_INDEX_2006, firstNames) == 16012 &&
              offsetof(POC_INDEX_2006, suffixes) == 24012 && offsetof(POC_INDEX_2006, initials) == 26512);

namespace At2006 {
inline constexpr std::size_t IndexCount = offsetof(SCOUT_INDEX_2006, count);
inline constexpr std::size_t IndexOrder = offsetof(SCOUT_INDEX_2006, order); // entry n at 8 + 4n, n = 0 to the capacity
inline constexpr std::size_t ScoutHousehold = 308;
} // namespace At2006

// A name as edition 2006 kept it; edition TS kept the same.
struct NAME_2006 {
    FixedText<5> title;
    FixedText<16> first;
    FixedText<2> initial;
    FixedText<20> last;
    FixedText<5> suffix;
    FixedText<16> nickname;
};
static_assert(sizeof(NAME_2006) == 64 && offsetof(NAME_2006, first) == 5 && offsetof(NAME_2006, initial) == 21 &&
              offsetof(NAME_2006, last) == 23 && offsetof(NAME_2006, suffix) == 43 &&
              offsetof(NAME_2006, nickname) == 48);

// Its phones and addresses are the current ones (PHONE_NUMBER, ADDRESS).
struct POC_DATA_2006 {
    NAME_2006 name;
    FixedText<16> spouse;
    ADDRESS address;
    char unused177[1];
    std::array<PHONE_NUMBER, 4> phones;
    FixedText<60> email;
    FixedText<30> position;
    FixedText<30> occupation;
    FixedText<30> employer;
    FixedText<400> remarks;
    std::int32_t kindIndex; // of the point-of-contact categories; -1 in a new record
    std::array<FixedText<30>, 20> skills;
    std::int32_t householdLink; // -1 in a new record, as are the other links
    std::int32_t adultLink;
    std::int32_t otherLink;
    std::int32_t kind; // person or organisation
    char unused1460[500];
};
static_assert(sizeof(POC_DATA_2006) == InfoOf(File2006::POCData).size && offsetof(POC_DATA_2006, spouse) == 64 &&
              offsetof(POC_DATA_2006, address) == 80 && offsetof(POC_DATA_2006, phones) == 178 &&
              offsetof(POC_DATA_2006, email) == 290 && offsetof(POC_DATA_2006, position) == 350 &&
              offsetof(POC_DATA_2006, occupation) == 380 && offsetof(POC_DATA_2006, employer) == 410 &&
              offsetof(POC_DATA_2006, remarks) == 440 && offsetof(POC_DATA_2006, kindIndex) == 840 &&
              offsetof(POC_DATA_2006, skills) == 844 && offsetof(POC_DATA_2006, householdLink) == 1444 &&
              offsetof(POC_DATA_2006, adultLink) == 1448 && offsetof(POC_DATA_2006, otherLink) == 1452 &&
              offsetof(POC_DATA_2006, kind) == 1456);
