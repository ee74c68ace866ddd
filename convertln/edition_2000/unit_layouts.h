#pragma once

#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition 2000's unit records, as far as the converter reads them: a struct whose bytes are the
// record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// Edition 2000 named none of its fields: each is named for the field of edition TS that the conversion fills from it.
// A text runs to the next field; edition 2000 let its texts fill their fields.

// The pack's general information.
struct PACK_GENERAL_2000 {
    std::int16_t meetingDay;
    std::int16_t meetingFrequency;
    std::int16_t specialNeeds; // counted from 1, and 1 for none
    std::int16_t kept36;
    std::int16_t ldsUnit;
    char unused10[157];
    FixedText<71> organization;
    FixedText<27> councilName;
    FixedText<27> district;
    FixedText<10> originalCharterDate;
    FixedText<27> mailRecipient;
    ADDRESS_2000 address1;
    char unused418[5];
    FixedText<10> charterExpiration;
    FixedText<66> remarks;
    FixedText<10> meetingTime;
    FixedText<30> meetingPlace;
    ADDRESS_2000 address3;
    PHONE_EXT_2000 phone2;
    char unused652[27];
    ADDRESS_2000 address2;
    PHONE_EXT_2000 phone1;
    FixedText<1000> specialNeedsDescription;
};
static_assert(sizeof(PACK_GENERAL_2000) == InfoOf(File2000::PackGeneral).size &&
              offsetof(PACK_GENERAL_2000, meetingFrequency) == 2 && offsetof(PACK_GENERAL_2000, specialNeeds) == 4 &&
              offsetof(PACK_GENERAL_2000, kept36) == 6 && offsetof(PACK_GENERAL_2000, ldsUnit) == 8 &&
              offsetof(PACK_GENERAL_2000, organization) == 167 && offsetof(PACK_GENERAL_2000, councilName) == 238 &&
              offsetof(PACK_GENERAL_2000, district) == 265 && offsetof(PACK_GENERAL_2000, originalCharterDate) == 292 &&
              offsetof(PACK_GENERAL_2000, mailRecipient) == 302 && offsetof(PACK_GENERAL_2000, address1) == 329 &&
              offsetof(PACK_GENERAL_2000, charterExpiration) == 423 && offsetof(PACK_GENERAL_2000, remarks) == 433 &&
              offsetof(PACK_GENERAL_2000, meetingTime) == 499 && offsetof(PACK_GENERAL_2000, meetingPlace) == 509 &&
              offsetof(PACK_GENERAL_2000, address3) == 539 && offsetof(PACK_GENERAL_2000, phone2) == 628 &&
              offsetof(PACK_GENERAL_2000, address2) == 679 && offsetof(PACK_GENERAL_2000, phone1) == 768 &&
              offsetof(PACK_GENERAL_2000, specialNeedsDescription) == 792);

// The den of each scout, by record number: counted from 1, 0 for none.
struct SCOUT_DENS_2000 {
    std::array<std::int16_t, Members2000> dens;
    char unused400[14808];
};
static_assert(sizeof(SCOUT_DENS_2000) == InfoOf(File2000::ScoutDens).size);

// The lists and the dens, and the labels of the members' further fields.
struct DEFINITIONS_2000 {
    char unused0[2];
    std::array<std::int16_t, Dens2000> denLevels;
    char unused50[2636];
    std::array<FixedText<20>, 40> specialAwards;
    char unused3486[1580];
    std::array<FixedText<20>, 20> adultAwards;
    char unused5466[432];
    std::array<FixedText<32>, 20> pocCategories;
    char unused6538[14];
    std::array<FixedText<14>, Dens2000> denTexts;
    char unused6888[8];
    std::array<FixedText<8>, Dens2000> denNames;
    char unused7088[400];
    std::array<FixedText<10>, 4> scoutLabels;
    std::array<FixedText<10>, 4> adultLabels;
};
static_assert(sizeof(DEFINITIONS_2000) == InfoOf(File2000::Definitions).size &&
              offsetof(DEFINITIONS_2000, denLevels) == 2 && offsetof(DEFINITIONS_2000, specialAwards) == 2686 &&
              offsetof(DEFINITIONS_2000, adultAwards) == 5066 && offsetof(DEFINITIONS_2000, pocCategories) == 5898 &&
              offsetof(DEFINITIONS_2000, denTexts) == 6552 && offsetof(DEFINITIONS_2000, denNames) == 6896 &&
              offsetof(DEFINITIONS_2000, scoutLabels) == 7488 && offsetof(DEFINITIONS_2000, adultLabels) == 7528);

inline constexpr int ActivityTypes2000 = 10;

struct ACTIVITY_TYPES_2000 {
    char unused0[186];
    std::array<char, ActivityTypes2000> codes; // of the activities of each type
    std::array<FixedText<6>, ActivityTypes2000> abbreviations;
};
static_assert(sizeof(ACTIVITY_TYPES_2000) == InfoOf(File2000::ActivityTypes).size &&
              offsetof(ACTIVITY_TYPES_2000, codes) == 186 && offsetof(ACTIVITY_TYPES_2000, abbreviations) == 196);

// The activities of the pack or of a den, entry p for p = 1 to the count. Amounts are whole units.
template <int Entries, std::size_t Unused>
struct ACTIVITY_LIST_2000 {
    std::int16_t count;
    std::array<std::int16_t, Entries> secondValues; // entry p at p - 1
    std::array<std::int16_t, Entries + 1> secondAmounts;
    std::array<std::int16_t, Entries + 1> amounts;
    std::array<std::int16_t, Entries + 1> attendance; // the record of the attendance file
    char unusedBeforeDates[Unused];
    std::array<FixedText<10>, Entries + 1> dates;
    std::array<char, Entries + 1> typeCodes;
    std::array<FixedText<16>, Entries + 1> texts;
    std::array<FixedText<50>, Entries + 1> descriptions;
    char unusedLast[1];

    static constexpr int capacity = Entries;
    std::int16_t SecondValue(int p) const { return secondValues[std::size_t(p - 1)]; }
};

using PACK_ACTIVITIES_2000 = ACTIVITY_LIST_2000<PackActivities2000, 614>;
static_assert(sizeof(PACK_ACTIVITIES_2000) == InfoOf(File2000::PackActivities).size &&
              offsetof(PACK_ACTIVITIES_2000, secondValues) == 2 &&
              offsetof(PACK_ACTIVITIES_2000, secondAmounts) == 602 && offsetof(PACK_ACTIVITIES_2000, amounts) == 1204 &&
              offsetof(PACK_ACTIVITIES_2000, attendance) == 1806 && offsetof(PACK_ACTIVITIES_2000, dates) == 3022 &&
              offsetof(PACK_ACTIVITIES_2000, typeCodes) == 6032 && offsetof(PACK_ACTIVITIES_2000, texts) == 6333 &&
              offsetof(PACK_ACTIVITIES_2000, descriptions) == 11149);

using DEN_ACTIVITIES_2000 = ACTIVITY_LIST_2000<DenActivities2000, 246>;
static_assert(sizeof(DEN_ACTIVITIES_2000) == InfoOf(File2000::DenActivities).size &&
              offsetof(DEN_ACTIVITIES_2000, secondValues) == 2 && offsetof(DEN_ACTIVITIES_2000, secondAmounts) == 202 &&
              offsetof(DEN_ACTIVITIES_2000, amounts) == 404 && offsetof(DEN_ACTIVITIES_2000, attendance) == 606 &&
              offsetof(DEN_ACTIVITIES_2000, dates) == 1054 && offsetof(DEN_ACTIVITIES_2000, typeCodes) == 2064 &&
              offsetof(DEN_ACTIVITIES_2000, texts) == 2165 && offsetof(DEN_ACTIVITIES_2000, descriptions) == 3781);

// The attendance of one activity: 0 absent, a credit of v - 156 units above 155, else a marker.
struct ATTEND_2000 {
    std::array<std::int16_t, Members2000> scouts; // by record number
    std::array<std::int16_t, Members2000> adults;
};
static_assert(sizeof(ATTEND_2000) == InfoOf(File2000::Attend).size && offsetof(ATTEND_2000, adults) == 400);

// The charter renewal.
struct CHARTER_2000 {
    RECHARTER_FEES_TS fees;
    char unused16[50];
    std::int16_t leaderTrained;
    std::int16_t kept64;
    std::int16_t qualityUnit;
    std::int16_t bulkDelivery;
    char unused74[22];
    std::int16_t feesGiven; // 0: the fees are edition TS's own
    std::int16_t printTransmittal;
    char unused100[121];
    FixedText<9> effectiveDate;
    FixedText<9> oldExpireDate;
    FixedText<5> unitNumber;
    FixedText<3> unitTerm;
    FixedText<9> newExpireDate;
};
static_assert(sizeof(CHARTER_2000) == InfoOf(File2000::Charter).size && offsetof(CHARTER_2000, leaderTrained) == 66 &&
              offsetof(CHARTER_2000, kept64) == 68 && offsetof(CHARTER_2000, qualityUnit) == 70 &&
              offsetof(CHARTER_2000, bulkDelivery) == 72 && offsetof(CHARTER_2000, feesGiven) == 96 &&
              offsetof(CHARTER_2000, printTransmittal) == 98 && offsetof(CHARTER_2000, effectiveDate) == 221 &&
              offsetof(CHARTER_2000, oldExpireDate) == 230 && offsetof(CHARTER_2000, unitNumber) == 239 &&
              offsetof(CHARTER_2000, unitTerm) == 244 && offsetof(CHARTER_2000, newExpireDate) == 247);
