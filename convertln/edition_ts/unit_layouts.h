#pragma once

#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/person_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition TS's unit records, as far as the converter reads or writes them: a struct whose bytes are
// the record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// A field that no part of the conversion knows the use of is named for the field of edition 2006 that the
// conversion fills from it; one that the conversion writes or carries without knowing where it goes is kept under
// its offset.

// The columns of the activities, the same in the pack's record and in a den's.
template <int Slots>
struct ActivityColumnsTS {
    std::array<FixedText<10>, Slots> types;
    std::array<DateText, Slots> dates;
    std::array<FixedText<12>, Slots> times; // "7-830pm", as the leader typed them
    std::array<FixedText<20>, Slots> shortTexts;
    std::array<FixedText<50>, Slots> descriptions;
    std::array<std::int32_t, Slots> credits; // in tenths
    std::array<std::int32_t, Slots> secondValues;
};

// An activity record: the pack's, or one den's. The order's positions 1 to the count hold the activity numbers by
// date and type, and the free numbers after them.
template <int Slots>
struct ActivityRecordTS {
    std::int32_t position;
    ActivityColumnsTS<Slots> columns;
    std::int32_t count;
    std::array<std::int32_t, Slots + 1> order;
    char unused[8192];
};

// Pack activities 0 to 199 in the file, and a den's 200 to 299 while its file is merged in.
using ACTIVITY_TS = ActivityRecordTS<ActivitySlotsTS>;
static_assert(sizeof(ACTIVITY_TS) == InfoOf(FileTS::Activity).size && offsetof(ACTIVITY_TS, columns) == 4 &&
              offsetof(ACTIVITY_TS, columns.dates) == 3004 && offsetof(ACTIVITY_TS, columns.times) == 5704 &&
              offsetof(ACTIVITY_TS, columns.shortTexts) == 9304 &&
              offsetof(ACTIVITY_TS, columns.descriptions) == 15304 && offsetof(ACTIVITY_TS, columns.credits) == 30304 &&
              offsetof(ACTIVITY_TS, columns.secondValues) == 31504 && offsetof(ACTIVITY_TS, count) == 32704 &&
              offsetof(ACTIVITY_TS, order) == 32708);

// The activities 200 to 299 of one den, in slots 0 to 99; the order holds the activity numbers.
using DEN_ACTIV_TS = ActivityRecordTS<DenActivitiesTS>;
static_assert(sizeof(DEN_ACTIV_TS) == InfoOf(FileTS::DenActiv).size && offsetof(DEN_ACTIV_TS, columns) == 4 &&
              offsetof(DEN_ACTIV_TS, columns.dates) == 1004 && offsetof(DEN_ACTIV_TS, columns.times) == 1904 &&
              offsetof(DEN_ACTIV_TS, columns.shortTexts) == 3104 &&
              offsetof(DEN_ACTIV_TS, columns.descriptions) == 5104 &&
              offsetof(DEN_ACTIV_TS, columns.credits) == 10104 &&
              offsetof(DEN_ACTIV_TS, columns.secondValues) == 10504 && offsetof(DEN_ACTIV_TS, count) == 10904 &&
              offsetof(DEN_ACTIV_TS, order) == 10908);

// The attendance of one activity: 0 absent, a credit in tenths, or a marker below zero.
struct ATTEND_TS {
    std::array<std::int32_t, ScoutsTS> scouts; // by record number
    std::array<std::int32_t, AdultsTS> adults;
};
static_assert(sizeof(ATTEND_TS) == InfoOf(FileTS::Attend).size && offsetof(ATTEND_TS, adults) == 1000);

// The labels of the four further texts and check boxes of a member.
struct LABELS_TS {
    std::array<FixedText<15>, 4> text;
    std::array<FixedText<15>, 4> check;
};
static_assert(sizeof(LABELS_TS) == 120);

struct UNIT_INFO_TS {
    std::array<std::int32_t, 8> anniversaryShown;
    std::int32_t ldsUnit;
    std::int32_t kept36;               // written from edition 2000, carried no further
    std::int32_t denLevelInstallation; // not 0: the set belongs to a den
    char unused44[4];
    std::int32_t unitType; // 0 from edition 2000
    std::int32_t meetingDay;
    std::int32_t meetingFrequency;
    std::int32_t specialNeeds;
    std::array<std::int32_t, ScoutsTS> scoutDen;  // NoDenTS for none
    std::array<std::int32_t, ScoutsTS> heldByDen; // not 0 while a den holds the scout's record
    char unused2064[36];
    FixedText<30> councilName;
    FixedText<5> councilNumber;
    FixedText<30> district;
    DateText originalCharterDate;
    DateText charterExpiration;
    FixedText<30> mailRecipient;
    ADDRESS address1;
    char unused2310[40];
    ADDRESS address2;
    char unused2447[1];
    PHONE_NUMBER phone1;
    FixedText<40> meetingPlace;
    ADDRESS address3; // its country decides the address format
    char unused2613[1];
    PHONE_NUMBER phone2;
    FixedText<10> meetingTime;
    FixedText<80> website;
    VEHICLE_TS vehicle;
    FixedText<200> remarks;
    FixedText<1100> specialNeedsDescription;
    std::array<FixedText<20>, 20> packAwardNames;
    std::array<DateText, 20> packAwardDates;
    std::array<std::int32_t, DensTS> denLevels;
    char unused4764[4];
    std::array<FixedText<8>, DensTS> denNames; // "Den 1" to "Den 24" in a new record
    char unused4960[8];
    std::array<FixedText<14>, DensTS> denTexts;
    char unused5304[14];
    std::array<FixedText<100>, DensTS> denLongTexts;
    char unused7718[2];
    std::array<std::int32_t, DensTS> denWords;
    std::array<std::int32_t, DensTS> denSecondWords;
    std::array<std::array<FixedText<20>, 10>, DensTS> denAwardNames;
    std::array<std::array<DateText, 10>, DensTS> denAwardDates;
    FixedText<20> defaultCity;
    FixedText<3> defaultState;
    FixedText<11> defaultZip;
    FixedText<3> defaultCountry; // "US" in a new record
    FixedText<5> defaultAreaCode;
    LABELS_TS adultLabels;
    LABELS_TS scoutLabels;
    char unused15154[2];
    std::int32_t addressFormat; // 1 for "US" and "PR" addresses; this and the six after it 1, 1, 3, 4, 1, 3, 4 new
    std::int32_t includeAreaCode;
    std::array<std::int32_t, 2> scoutPhoneTypes;
    std::array<std::int32_t, 3> adultPhoneTypes;
    std::int32_t kept15184; // 1 from edition 2000, carried no further
    std::int32_t photoKind;
    FixedText<30> county;
    FixedText<262> organization;
};
static_assert(sizeof(UNIT_INFO_TS) == InfoOf(FileTS::UnitInfo).size && offsetof(UNIT_INFO_TS, ldsUnit) == 32 &&
              offsetof(UNIT_INFO_TS, kept36) == 36 && offsetof(UNIT_INFO_TS, denLevelInstallation) == 40 &&
              offsetof(UNIT_INFO_TS, unitType) == 48 && offsetof(UNIT_INFO_TS, specialNeeds) == 60 &&
              offsetof(UNIT_INFO_TS, scoutDen) == 64 && offsetof(UNIT_INFO_TS, heldByDen) == 1064 &&
              offsetof(UNIT_INFO_TS, councilName) == 2100 && offsetof(UNIT_INFO_TS, councilNumber) == 2130 &&
              offsetof(UNIT_INFO_TS, district) == 2135 && offsetof(UNIT_INFO_TS, originalCharterDate) == 2165 &&
              offsetof(UNIT_INFO_TS, charterExpiration) == 2174 && offsetof(UNIT_INFO_TS, mailRecipient) == 2183 &&
              offsetof(UNIT_INFO_TS, address1) == 2213 && offsetof(UNIT_INFO_TS, address2) == 2350 &&
              offsetof(UNIT_INFO_TS, phone1) == 2448 && offsetof(UNIT_INFO_TS, meetingPlace) == 2476 &&
              offsetof(UNIT_INFO_TS, address3) == 2516 && offsetof(UNIT_INFO_TS, phone2) == 2614 &&
              offsetof(UNIT_INFO_TS, meetingTime) == 2642 && offsetof(UNIT_INFO_TS, website) == 2652 &&
              offsetof(UNIT_INFO_TS, vehicle) == 2732 && offsetof(UNIT_INFO_TS, remarks) == 2788 &&
              offsetof(UNIT_INFO_TS, specialNeedsDescription) == 2988 &&
              offsetof(UNIT_INFO_TS, packAwardNames) == 4088 && offsetof(UNIT_INFO_TS, packAwardDates) == 4488 &&
              offsetof(UNIT_INFO_TS, denLevels) == 4668 && offsetof(UNIT_INFO_TS, denNames) == 4768 &&
              offsetof(UNIT_INFO_TS, denTexts) == 4968 && offsetof(UNIT_INFO_TS, denLongTexts) == 5318 &&
              offsetof(UNIT_INFO_TS, denWords) == 7720 && offsetof(UNIT_INFO_TS, denSecondWords) == 7816 &&
              offsetof(UNIT_INFO_TS, denAwardNames) == 7912 && offsetof(UNIT_INFO_TS, denAwardDates) == 12712 &&
              offsetof(UNIT_INFO_TS, defaultCity) == 14872 && offsetof(UNIT_INFO_TS, defaultState) == 14892 &&
              offsetof(UNIT_INFO_TS, defaultZip) == 14895 && offsetof(UNIT_INFO_TS, defaultCountry) == 14906 &&
              offsetof(UNIT_INFO_TS, defaultAreaCode) == 14909 && offsetof(UNIT_INFO_TS, adultLabels) == 14914 &&
              offsetof(UNIT_INFO_TS, scoutLabels) == 15034 && offsetof(UNIT_INFO_TS, addressFormat) == 15156 &&
              offsetof(UNIT_INFO_TS, kept15184) == 15184 && offsetof(UNIT_INFO_TS, photoKind) == 15188 &&
              offsetof(UNIT_INFO_TS, county) == 15192 && offsetof(UNIT_INFO_TS, organization) == 15222);

using RECHARTER_FEES_TS = RECHARTER_FEES_2006;
using RECHARTER_COUNTS_TS = RECHARTER_COUNTS_2006;

struct RECHARTER_INFO_TS {
    RECHARTER_FEES_TS fees; // 700, 100, 900 and 2000 in a new record
    RECHARTER_COUNTS_TS counts;
    std::int32_t kept52;
    std::int32_t unitType; // 0 from edition 2000
    std::int32_t leaderTrained;
    std::int32_t kept64; // written from edition 2000, carried no further
    std::int32_t qualityUnit;
    std::int32_t bulkDelivery;
    std::int32_t printTransmittal;
    char unused80[1];
    DateText effectiveDate;
    DateText oldExpireDate;
    DateText newExpireDate;
    FixedText<5> unitNumber;
    FixedText<3> unitTerm;
    DateText awardsReportedThrough;
    DateText awardsNeededDate;
    DateText boardOfReviewDate;
    char unused143[1];
};
static_assert(sizeof(RECHARTER_INFO_TS) == InfoOf(FileTS::RecharterInfo).size &&
              offsetof(RECHARTER_INFO_TS, counts.paidAdults) == 16 &&
              offsetof(RECHARTER_INFO_TS, counts.youthSubscriptions) == 48 &&
              offsetof(RECHARTER_INFO_TS, kept52) == 52 && offsetof(RECHARTER_INFO_TS, unitType) == 56 &&
              offsetof(RECHARTER_INFO_TS, leaderTrained) == 60 && offsetof(RECHARTER_INFO_TS, kept64) == 64 &&
              offsetof(RECHARTER_INFO_TS, qualityUnit) == 68 && offsetof(RECHARTER_INFO_TS, bulkDelivery) == 72 &&
              offsetof(RECHARTER_INFO_TS, printTransmittal) == 76 && offsetof(RECHARTER_INFO_TS, effectiveDate) == 81 &&
              offsetof(RECHARTER_INFO_TS, oldExpireDate) == 90 && offsetof(RECHARTER_INFO_TS, newExpireDate) == 99 &&
              offsetof(RECHARTER_INFO_TS, unitNumber) == 108 && offsetof(RECHARTER_INFO_TS, unitTerm) == 113 &&
              offsetof(RECHARTER_INFO_TS, awardsReportedThrough) == 116 &&
              offsetof(RECHARTER_INFO_TS, awardsNeededDate) == 125 &&
              offsetof(RECHARTER_INFO_TS, boardOfReviewDate) == 134);

// Prices are in cents.
struct FUNDRAISER_TS {
    FixedText<21> name; // empty in a free slot
    std::array<FixedText<21>, 12> products;
    char unused273[3];
    std::array<std::int32_t, 12> costs;
    std::array<std::int32_t, 12> prices;
    std::int32_t wholesalePricing; // 1 in the built-in first fundraiser
    std::int32_t allowReturns;
};
static_assert(sizeof(FUNDRAISER_TS) == 380 && offsetof(FUNDRAISER_TS, products) == 21 &&
              offsetof(FUNDRAISER_TS, costs) == 276 && offsetof(FUNDRAISER_TS, prices) == 324 &&
              offsetof(FUNDRAISER_TS, wholesalePricing) == 372 && offsetof(FUNDRAISER_TS, allowReturns) == 376);

inline constexpr int PositionsTS = 100; // numbered from 1; 41 on are free for the pack's own
inline constexpr int FirstAddedPositionTS = 41;
inline constexpr int ActivityTypesTS = 15;

struct USER_LIST_TS {
    FixedText<35> unused0;
    std::array<FixedText<35>, 20> pocCategories; // numbered from 1
    std::array<FixedText<20>, 100> adultAwards;
    std::array<FixedText<30>, 50> trainingNames;
    std::array<FixedText<20>, PositionsTS> positionNames; // by number
    std::array<FixedText<3>, PositionsTS> positionCodes;
    std::array<FixedText<3>, PositionsTS> committeeNumbers;
    std::array<FixedText<20>, 100> specialAwards;
    std::array<FixedText<20>, 20> academics;
    std::array<FixedText<20>, 30> sports;
    std::array<FixedText<10>, ActivityTypesTS> activityTypeNames;
    std::array<FixedText<8>, ActivityTypesTS> activityTypeUnits; // of the credit
    char unused10105[3];
    std::array<FUNDRAISER_TS, 10> fundraisers;
    char unused13908[4];
    std::array<FixedText<100>, 20> requirementLists; // the labels of the requirements, separated by commas
    char unused15912[300];
};
static_assert(sizeof(USER_LIST_TS) == InfoOf(FileTS::UserList).size && offsetof(USER_LIST_TS, pocCategories) == 35 &&
              offsetof(USER_LIST_TS, adultAwards) == 735 && offsetof(USER_LIST_TS, trainingNames) == 2735 &&
              offsetof(USER_LIST_TS, positionNames) == 4235 && offsetof(USER_LIST_TS, positionCodes) == 6235 &&
              offsetof(USER_LIST_TS, committeeNumbers) == 6535 && offsetof(USER_LIST_TS, specialAwards) == 6835 &&
              offsetof(USER_LIST_TS, academics) == 8835 && offsetof(USER_LIST_TS, sports) == 9235 &&
              offsetof(USER_LIST_TS, activityTypeNames) == 9835 && offsetof(USER_LIST_TS, activityTypeUnits) == 9985 &&
              offsetof(USER_LIST_TS, fundraisers) == 10108 && offsetof(USER_LIST_TS, requirementLists) == 13912);
