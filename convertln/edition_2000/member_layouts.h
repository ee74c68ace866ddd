#pragma once

#include "convertln/edition_2000/records.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition 2000's member records, as far as the converter reads them: a struct whose bytes are the
// record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// Edition 2000 named none of its fields: each is named for the field of edition TS that the conversion fills from it.

// The name indexes: the count and the record numbers in name order, position p in entry p for p = 1 to 200; the
// scouts' further holds for each position whether the scout's record is at the pack (negative) or out at a den.
struct SCOUT_INDEX_2000 {
    std::int16_t count;
    std::array<std::int16_t, Members2000 + 1> order;
    std::array<std::int16_t, Members2000 + 1> denCheckOut;
    char unused806[5428];
};
static_assert(sizeof(SCOUT_INDEX_2000) == InfoOf(File2000::ScoutIndex).size && offsetof(SCOUT_INDEX_2000, order) == 2 &&
              offsetof(SCOUT_INDEX_2000, denCheckOut) == 404);

struct MEMBER_INDEX_2000 {
    std::int16_t count;
    std::array<std::int16_t, Members2000 + 1> order;
    char unused404[6432];
};
static_assert(sizeof(MEMBER_INDEX_2000) == InfoOf(File2000::AdultIndex).size &&
              sizeof(MEMBER_INDEX_2000) == InfoOf(File2000::POCIndex).size && offsetof(MEMBER_INDEX_2000, order) == 2);
using ADULT_INDEX_2000 = MEMBER_INDEX_2000;
using POC_INDEX_2000 = MEMBER_INDEX_2000;

struct POC_DATA_2000 {
    std::int16_t category;
    std::int16_t phone3Kind;
    std::int16_t phone4Kind;
    char unused6[129];
    FixedText<16> last;
    FixedText<17> first;
    FixedText<31> organisation;
    FixedText<12> spouse;
    FixedText<27> line1;
    FixedText<27> line2;
    char unused265[27];
    FixedText<18> city;
    FixedText<3> state;
    FixedText<11> zip;
    FixedText<3> country;
    FixedText<38> email;
    std::array<FixedText<15>, 4> skills;
    FixedText<390> notes;
    PHONE_2000 phone1;
    PHONE_EXT_2000 phone2;
    PHONE_2000 phone3;
    PHONE_2000 phone4;
};
static_assert(sizeof(POC_DATA_2000) == InfoOf(File2000::POCData).size && offsetof(POC_DATA_2000, phone3Kind) == 2 &&
              offsetof(POC_DATA_2000, phone4Kind) == 4 && offsetof(POC_DATA_2000, last) == 135 &&
              offsetof(POC_DATA_2000, first) == 151 && offsetof(POC_DATA_2000, organisation) == 168 &&
              offsetof(POC_DATA_2000, spouse) == 199 && offsetof(POC_DATA_2000, line1) == 211 &&
              offsetof(POC_DATA_2000, line2) == 238 && offsetof(POC_DATA_2000, city) == 292 &&
              offsetof(POC_DATA_2000, state) == 310 && offsetof(POC_DATA_2000, zip) == 313 &&
              offsetof(POC_DATA_2000, country) == 324 && offsetof(POC_DATA_2000, email) == 327 &&
              offsetof(POC_DATA_2000, skills) == 365 && offsetof(POC_DATA_2000, notes) == 425 &&
              offsetof(POC_DATA_2000, phone1) == 815 && offsetof(POC_DATA_2000, phone2) == 834 &&
              offsetof(POC_DATA_2000, phone3) == 858 && offsetof(POC_DATA_2000, phone4) == 877);
