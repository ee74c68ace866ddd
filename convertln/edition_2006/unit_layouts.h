#pragma once

#include "convertln/edition_2006/records.h"
#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/text/person_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// The layouts of edition 2006's unit records, as far as the converter reads or writes them: a struct whose bytes are
// the record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// A field that no part of the conversion knows the use of is named for the current field that the conversion fills
// from it; one that the conversion carries without knowing where it goes is kept under its offset.

// Pack activities 0 to 499, and 500 to 599 for a den's while its file is merged in.
inline constexpr int ActivitySlots2006 = PackActivities2006 + DenActivities2006;

// The columns of the activities, the same in the pack's record and in a den's.
template <int Slots>
struct ActivityColumns2006 {
    std::array<FixedText<10>, Slots> types; // a type of the user lists
    std::array<DateText, Slots> dates;
    std::array<FixedText<30>, Slots> locations;
    std::array<FixedText<50>, Slots> remarks;
    std::array<FixedText<6>, Slots> startTimes; // "7:00", on the 12-hour clock
    std::array<FixedText<6>, Slots> endTimes;
    std::array<std::int32_t, Slots> startsBeforeNoon; // 1 before noon, else 0
    std::array<std::int32_t, Slots> endsBeforeNoon;
    std::array<std::int32_t, Slots> amounts;
    std::array<std::int32_t, Slots> onCalendar;
    std::array<std::int32_t, Slots> attendancePercents; // of the scouts, 0 to 100
};

// Calls copy(to column, from column) for each column of two activity records, in order.
template <class To, class From, class Copy>
void ForEachActivityColumn(To& to, From& from, Copy&& copy)
{
    copy(to.types, from.types);
    copy(to.dates, from.dates);
    copy(to.locations, from.locations);
    copy(to.remarks, from.remarks);
    copy(to.startTimes, from.startTimes);
    copy(to.endTimes, from.endTimes);
    copy(to.startsBeforeNoon, from.startsBeforeNoon);
    copy(to.endsBeforeNoon, from.endsBeforeNoon);
    copy(to.amounts, from.amounts);
    copy(to.onCalendar, from.onCalendar);
    copy(to.attendancePercents, from.attendancePercents);
}

// An activity record: the pack's, or one den's.
template <int Slots>
struct ActivityRecord2006 {
    std::int32_t position; // 1-based
    ActivityColumns2006<Slots> columns;
    std::int32_t count;
    std::array<std::int32_t, Slots + 1> order;
    char unused[10000];
};

// The order's entries 1 to the count hold the slot numbers in date order.
using ACTIVITY_2006 = ActivityRecord2006<ActivitySlots2006>;
static_assert(sizeof(ACTIVITY_2006) == InfoOf(File2006::Activity).size && offsetof(ACTIVITY_2006, columns) == 4 &&
              offsetof(ACTIVITY_2006, columns.dates) == 6004 && offsetof(ACTIVITY_2006, columns.locations) == 11404 &&
              offsetof(ACTIVITY_2006, columns.remarks) == 29404 &&
              offsetof(ACTIVITY_2006, columns.startTimes) == 59404 &&
              offsetof(ACTIVITY_2006, columns.endTimes) == 63004 &&
              offsetof(ACTIVITY_2006, columns.startsBeforeNoon) == 66604 &&
              offsetof(ACTIVITY_2006, columns.endsBeforeNoon) == 69004 &&
              offsetof(ACTIVITY_2006, columns.amounts) == 71404 &&
              offsetof(ACTIVITY_2006, columns.onCalendar) == 73804 &&
              offsetof(ACTIVITY_2006, columns.attendancePercents) == 76204 && offsetof(ACTIVITY_2006, count) == 78604 &&
              offsetof(ACTIVITY_2006, order) == 78608);

// Slots 500 to 599 kept as entries 0 to 99; the order holds the slot numbers.
using DEN_ACTIV_2006 = ActivityRecord2006<DenActivities2006>;
static_assert(sizeof(DEN_ACTIV_2006) == InfoOf(File2006::DenActiv).size && offsetof(DEN_ACTIV_2006, columns) == 4 &&
              offsetof(DEN_ACTIV_2006, columns.dates) == 1004 && offsetof(DEN_ACTIV_2006, columns.locations) == 1904 &&
              offsetof(DEN_ACTIV_2006, columns.remarks) == 4904 &&
              offsetof(DEN_ACTIV_2006, columns.startTimes) == 9904 &&
              offsetof(DEN_ACTIV_2006, columns.endTimes) == 10504 &&
              offsetof(DEN_ACTIV_2006, columns.startsBeforeNoon) == 11104 &&
              offsetof(DEN_ACTIV_2006, columns.endsBeforeNoon) == 11504 &&
              offsetof(DEN_ACTIV_2006, columns.amounts) == 11904 &&
              offsetof(DEN_ACTIV_2006, columns.onCalendar) == 12304 &&
              offsetof(DEN_ACTIV_2006, columns.attendancePercents) == 12704 &&
              offsetof(DEN_ACTIV_2006, count) == 13104 && offsetof(DEN_ACTIV_2006, order) == 13108);

// The attendance of one activity slot: a value neither 0 nor -42 is there, -42 is not counted.
struct ATTEND_2006 {
    std::array<std::int32_t, Scouts2006> scouts; // by record number
    std::array<std::int32_t, Adults2006> adults;
};
static_assert(sizeof(ATTEND_2006) == InfoOf(File2006::Attend).size && offsetof(ATTEND_2006, adults) == 1000);

struct UNIT_INFO_2006 {
    std::array<std::int32_t, 8> anniversaryShown;
    std::int32_t ldsUnit;
    char unused36[4];
    std::int32_t unitType;
    std::int32_t meetingDay;
    std::int32_t meetingFrequency;
    std::int32_t specialNeeds;
    std::array<std::int32_t, Scouts2006> scoutDen; // Dens2006 for none
    char unused1056[36];
    FixedText<30> councilName;
    FixedText<5> councilNumber;
    FixedText<30> district;
    FixedText<30> county;
    FixedText<50> organization;
    DateText originalCharterDate;
    DateText charterExpiration;
    FixedText<30> mailRecipient;
    ADDRESS address1;
    ADDRESS address2;
    char unused1479[1];
    PHONE_NUMBER organizationPhone;
    FixedText<40> meetingPlace;
    ADDRESS address3;
    char unused1645[1];
    PHONE_NUMBER meetingPhone;
    FixedText<10> meetingTime;
    FixedText<80> website;
    std::array<VEHICLE, 2> vehicles;
    FixedText<200> remarks;
    FixedText<1000> specialNeedsDescription;
    std::array<FixedText<30>, 100> packAwardNames;
    std::array<DateText, 100> packAwardDates;
    std::array<std::int32_t, Dens2006> denLevels;
    char unused7136[4];
    std::array<FixedText<8>, Dens2006> denNames; // "Den 1" to "Den 30" in a new record
    char unused7380[8];
    std::array<FixedText<14>, Dens2006> denTexts;
    char unused7808[14];
    std::array<FixedText<260>, Dens2006> denLongTexts;
    char unused15622[2];
    std::array<std::int32_t, Dens2006> denWords;
    std::array<std::int32_t, Dens2006> denSecondWords;
    std::array<std::array<FixedText<30>, 100>, Dens2006> denAwardNames;
    std::array<std::array<DateText, 100>, Dens2006> denAwardDates;
    FixedText<20> defaultCity;
    FixedText<3> defaultState;
    FixedText<11> defaultZip;
    FixedText<3> defaultCountry; // "US" in a new record
    FixedText<35> defaultAreaCode;
    OTHER_FIELD_LABELS adultLabels;
    OTHER_FIELD_LABELS scoutLabels;
    std::int32_t usFormats; // this and the six after it 1, 1, 3, 4, 1, 3, 4 in a new record
    std::int32_t includeAreaCode;
    std::array<std::int32_t, 2> scoutPhoneTypes;
    std::array<std::int32_t, 3> adultPhoneTypes;
    VEHICLE kept133324; // carried as its bytes
    char convertedMark; // 1 in a record that the conversion made
    char unused133401[3];
    std::int32_t photoKind;
    char unused133408[500];
};
static_assert(sizeof(UNIT_INFO_2006) == InfoOf(File2006::UnitInfo).size && offsetof(UNIT_INFO_2006, ldsUnit) == 32 &&
              offsetof(UNIT_INFO_2006, unitType) == 40 && offsetof(UNIT_INFO_2006, specialNeeds) == 52 &&
              offsetof(UNIT_INFO_2006, scoutDen) == 56 && offsetof(UNIT_INFO_2006, councilName) == 1092 &&
              offsetof(UNIT_INFO_2006, councilNumber) == 1122 && offsetof(UNIT_INFO_2006, district) == 1127 &&
              offsetof(UNIT_INFO_2006, county) == 1157 && offsetof(UNIT_INFO_2006, organization) == 1187 &&
              offsetof(UNIT_INFO_2006, originalCharterDate) == 1237 &&
              offsetof(UNIT_INFO_2006, charterExpiration) == 1246 && offsetof(UNIT_INFO_2006, mailRecipient) == 1255 &&
              offsetof(UNIT_INFO_2006, address1) == 1285 && offsetof(UNIT_INFO_2006, address2) == 1382 &&
              offsetof(UNIT_INFO_2006, organizationPhone) == 1480 && offsetof(UNIT_INFO_2006, meetingPlace) == 1508 &&
              offsetof(UNIT_INFO_2006, address3) == 1548 && offsetof(UNIT_INFO_2006, meetingPhone) == 1646 &&
              offsetof(UNIT_INFO_2006, meetingTime) == 1674 && offsetof(UNIT_INFO_2006, website) == 1684 &&
              offsetof(UNIT_INFO_2006, vehicles) == 1764 && offsetof(UNIT_INFO_2006, remarks) == 1916 &&
              offsetof(UNIT_INFO_2006, specialNeedsDescription) == 2116 &&
              offsetof(UNIT_INFO_2006, packAwardNames) == 3116 && offsetof(UNIT_INFO_2006, packAwardDates) == 6116 &&
              offsetof(UNIT_INFO_2006, denLevels) == 7016 && offsetof(UNIT_INFO_2006, denNames) == 7140 &&
              offsetof(UNIT_INFO_2006, denTexts) == 7388 && offsetof(UNIT_INFO_2006, denLongTexts) == 7822 &&
              offsetof(UNIT_INFO_2006, denWords) == 15624 && offsetof(UNIT_INFO_2006, denSecondWords) == 15744 &&
              offsetof(UNIT_INFO_2006, denAwardNames) == 15864 && offsetof(UNIT_INFO_2006, denAwardDates) == 105864 &&
              offsetof(UNIT_INFO_2006, defaultCity) == 132864 && offsetof(UNIT_INFO_2006, defaultState) == 132884 &&
              offsetof(UNIT_INFO_2006, defaultZip) == 132887 && offsetof(UNIT_INFO_2006, defaultCountry) == 132898 &&
              offsetof(UNIT_INFO_2006, defaultAreaCode) == 132901 && offsetof(UNIT_INFO_2006, adultLabels) == 132936 &&
              offsetof(UNIT_INFO_2006, scoutLabels) == 133116 && offsetof(UNIT_INFO_2006, usFormats) == 133296 &&
              offsetof(UNIT_INFO_2006, adultPhoneTypes) == 133312 && offsetof(UNIT_INFO_2006, kept133324) == 133324 &&
              offsetof(UNIT_INFO_2006, convertedMark) == 133400 && offsetof(UNIT_INFO_2006, photoKind) == 133404);

// The fees of the charter renewal, in cents, alike in edition 2000's record, edition TS's and edition 2006's.
struct RECHARTER_FEES_2006 {
    std::int32_t registrationFee;
    std::int32_t transferFee;
    std::int32_t magazineFee;
    std::int32_t charterFee;
};
static_assert(sizeof(RECHARTER_FEES_2006) == 16);

// The members that the charter renewal counts, alike in edition TS's record and in edition 2006's.
struct RECHARTER_COUNTS_2006 {
    std::int32_t paidAdults;
    std::int32_t transferAdults;
    std::int32_t adultsNonRegistering;
    std::int32_t adultsMultiple;
    std::int32_t adultSubscriptions;
    std::int32_t paidYouth;
    std::int32_t transferYouth;
    std::int32_t youthMultiple;
    std::int32_t youthSubscriptions;
};
static_assert(sizeof(RECHARTER_COUNTS_2006) == 36);

struct RECHARTER_INFO_2006 {
    RECHARTER_FEES_2006 fees; // 1000, 100, 1200 and 2000 in a new record
    std::array<std::int32_t, 2> unused16;
    RECHARTER_COUNTS_2006 counts;
    std::int32_t kept60;
    std::int32_t unitType;
    std::int32_t leaderTrained;
    std::int32_t qualityUnit;
    std::int32_t bulkDelivery;
    std::int32_t useMailingAddress;
    std::int32_t printTransmittal;
    DateText effectiveDate;
    DateText oldExpireDate;
    DateText newExpireDate;
    FixedText<5> unitNumber;
    FixedText<3> unitTerm;
    DateText awardsReportedThrough;
    DateText awardsNeededDate;
    DateText boardOfReviewDate;
    DateText selectionDate;
    char unused159[17005];
};
static_assert(
    sizeof(RECHARTER_INFO_2006) == InfoOf(File2006::RecharterInfo).size &&
    offsetof(RECHARTER_INFO_2006, counts.paidAdults) == 24 &&
    offsetof(RECHARTER_INFO_2006, counts.adultSubscriptions) == 40 &&
    offsetof(RECHARTER_INFO_2006, counts.paidYouth) == 44 &&
    offsetof(RECHARTER_INFO_2006, counts.transferYouth) == 48 &&
    offsetof(RECHARTER_INFO_2006, counts.youthSubscriptions) == 56 && offsetof(RECHARTER_INFO_2006, kept60) == 60 &&
    offsetof(RECHARTER_INFO_2006, useMailingAddress) == 80 && offsetof(RECHARTER_INFO_2006, printTransmittal) == 84 &&
    offsetof(RECHARTER_INFO_2006, effectiveDate) == 88 && offsetof(RECHARTER_INFO_2006, oldExpireDate) == 97 &&
    offsetof(RECHARTER_INFO_2006, newExpireDate) == 106 && offsetof(RECHARTER_INFO_2006, unitNumber) == 115 &&
    offsetof(RECHARTER_INFO_2006, unitTerm) == 120 && offsetof(RECHARTER_INFO_2006, awardsReportedThrough) == 123 &&
    offsetof(RECHARTER_INFO_2006, awardsNeededDate) == 132 && offsetof(RECHARTER_INFO_2006, boardOfReviewDate) == 141 &&
    offsetof(RECHARTER_INFO_2006, selectionDate) == 150);

inline constexpr int AccessEntries2006 = 32;

// Entry 0 is the administrator's, with every right.
struct DB_ACCESS_2006 {
    char unused0[20];
    std::array<FixedText<20>, AccessEntries2006> passwords; // encoded
    char unused660[128];
    FixedText<288> lastBackup;
    std::array<std::int32_t, Scouts2006> scoutsOut; // not 0 while the scout's data is out with a den
    char unused2076[8448];
    std::array<std::int32_t, AccessEntries2006> unused10524; // -1 in a new record
    std::array<std::int32_t, AccessEntries2006> dens;        // -1: not restricted to a den
    std::array<std::int32_t, AccessEntries2006> mayWrite;    // 0: read only
    char unused10908[1000];
    std::array<std::array<std::int32_t, AccessEntries2006>, 6> allowFields; // the protected fields
};
static_assert(sizeof(DB_ACCESS_2006) == InfoOf(File2006::DBAccess).size && offsetof(DB_ACCESS_2006, passwords) == 20 &&
              offsetof(DB_ACCESS_2006, lastBackup) == 788 && offsetof(DB_ACCESS_2006, scoutsOut) == 1076 &&
              offsetof(DB_ACCESS_2006, unused10524) == 10524 && offsetof(DB_ACCESS_2006, dens) == 10652 &&
              offsetof(DB_ACCESS_2006, mayWrite) == 10780 && offsetof(DB_ACCESS_2006, allowFields) == 11908);

// The three texts that the current permit keeps in its pack number.
struct PACK_NUMBER_2006 {
    FixedText<5> number;
    FixedText<20> second;
    FixedText<30> third;
};
static_assert(sizeof(PACK_NUMBER_2006) == 55 && offsetof(PACK_NUMBER_2006, second) == 5 &&
              offsetof(PACK_NUMBER_2006, third) == 25);

struct SAFETY_TRAINING_2006 {
    DateText safeSwim;
    DateText safetyAfloat;
    DateText climbOnSafely;
};

struct TOUR_PERMIT_2006 {
    std::int32_t permitType;
    char unused4[8];
    std::int32_t tourLeader; // -1 in a new record, as are the other links
    std::int32_t assistantLeader;
    std::array<std::int32_t, 2> safetyAdult;
    std::int32_t cprAdult;
    char unused32[40];
    std::int32_t totalMiles;
    std::int32_t includeCellPhones;
    char unused124[4];
    std::int32_t swimming;
    std::int32_t climbing;
    std::array<std::int32_t, 10> waypointReserved;
    std::array<std::int32_t, 10> transport;
    PACK_NUMBER_2006 packNumber;
    DateText departureDate;
    DateText returnDate;
    FixedText<20> tripType;
    std::array<SAFETY_TRAINING_2006, 2> safetyTraining;
    FixedText<25> cprAgency;
    DateText cprDate;
    FixedText<400> remarks;
    std::array<DateText, 10> waypointDate;
    std::array<FixedText<30>, 10> waypointFrom;
    std::array<FixedText<30>, 10> waypointTo;
    std::array<FixedText<30>, 10> waypointOvernight;
    FixedText<100> transportText;
    std::array<FixedText<20>, 100> driverLast;
    std::array<FixedText<16>, 100> driverFirst;
    char unused5443[1];
    std::array<PHONE_NUMBER, 100> driverPhone;
    std::array<FixedText<20>, 100> driverLicense;
    std::array<VEHICLE, 100> driverVehicle;
    std::array<std::int32_t, 100> driverPassengers;
    char unused18244[1000];
};
static_assert(sizeof(TOUR_PERMIT_2006) == InfoOf(File2006::TourPermit).size &&
              offsetof(TOUR_PERMIT_2006, tourLeader) == 12 && offsetof(TOUR_PERMIT_2006, cprAdult) == 28 &&
              offsetof(TOUR_PERMIT_2006, totalMiles) == 72 && offsetof(TOUR_PERMIT_2006, climbing) == 88 &&
              offsetof(TOUR_PERMIT_2006, waypointReserved) == 92 && offsetof(TOUR_PERMIT_2006, transport) == 132 &&
              offsetof(TOUR_PERMIT_2006, packNumber) == 172 && offsetof(TOUR_PERMIT_2006, departureDate) == 227 &&
              offsetof(TOUR_PERMIT_2006, returnDate) == 236 && offsetof(TOUR_PERMIT_2006, tripType) == 245 &&
              offsetof(TOUR_PERMIT_2006, safetyTraining) == 265 && offsetof(TOUR_PERMIT_2006, cprAgency) == 319 &&
              offsetof(TOUR_PERMIT_2006, cprDate) == 344 && offsetof(TOUR_PERMIT_2006, remarks) == 353 &&
              offsetof(TOUR_PERMIT_2006, waypointDate) == 753 && offsetof(TOUR_PERMIT_2006, waypointFrom) == 843 &&
              offsetof(TOUR_PERMIT_2006, waypointTo) == 1143 && offsetof(TOUR_PERMIT_2006, waypointOvernight) == 1443 &&
              offsetof(TOUR_PERMIT_2006, transportText) == 1743 && offsetof(TOUR_PERMIT_2006, driverLast) == 1843 &&
              offsetof(TOUR_PERMIT_2006, driverFirst) == 3843 && offsetof(TOUR_PERMIT_2006, driverPhone) == 5444 &&
              offsetof(TOUR_PERMIT_2006, driverLicense) == 8244 && offsetof(TOUR_PERMIT_2006, driverVehicle) == 10244 &&
              offsetof(TOUR_PERMIT_2006, driverPassengers) == 17844);

// Amounts are in cents.
struct FUNDRAISER_2006 {
    FixedText<30> name; // empty in a free slot
    std::array<FixedText<21>, 60> products;
    char unused1290[82];
    std::array<std::int32_t, 60> wholesalePrices;
    std::array<std::int32_t, 60> retailPrices;
    std::int32_t wholesalePricing;
    std::int32_t allowReturns;
    char unused1860[960];
};
static_assert(sizeof(FUNDRAISER_2006) == 2820 && offsetof(FUNDRAISER_2006, products) == 30 &&
              offsetof(FUNDRAISER_2006, wholesalePrices) == 1372 && offsetof(FUNDRAISER_2006, retailPrices) == 1612 &&
              offsetof(FUNDRAISER_2006, wholesalePricing) == 1852 && offsetof(FUNDRAISER_2006, allowReturns) == 1856);

inline constexpr int Positions2006 = 100;
inline constexpr int ActivityTypes2006 = 24;

struct USER_LIST_2006 {
    std::array<FixedText<35>, 20> pocCategories;
    std::array<FixedText<30>, 100> adultSkills;
    std::array<FixedText<30>, 100> adultAwards;
    std::array<FixedText<40>, 300> trainingNames;
    std::array<FixedText<10>, 300> trainingCodes; // of the names
    std::array<std::int32_t, 300> trainingValidity;
    std::array<FixedText<20>, Positions2006> positionNames; // entry 0 empty
    std::array<FixedText<3>, Positions2006> positionCodes;
    std::array<FixedText<3>, Positions2006> committeeCodes;
    std::array<FixedText<30>, 100> scoutSpecialAwards;
    std::array<FixedText<10>, ActivityTypes2006> activityTypeNames;
    std::array<FixedText<8>, ActivityTypes2006> activityTypeUnits;  // of the credit
    std::array<std::int32_t, ActivityTypes2006> activityTypeColors; // 0x00BBGGRR
    char unused29028[64];
    std::array<std::int32_t, ActivityTypes2006> activityTypeMinimumPercents;
    std::array<FUNDRAISER_2006, 50> fundraisers;
    char unused170188[10004];
};
static_assert(sizeof(USER_LIST_2006) == InfoOf(File2006::UserList).size &&
              offsetof(USER_LIST_2006, adultSkills) == 700 && offsetof(USER_LIST_2006, adultAwards) == 3700 &&
              offsetof(USER_LIST_2006, trainingNames) == 6700 && offsetof(USER_LIST_2006, trainingCodes) == 18700 &&
              offsetof(USER_LIST_2006, trainingValidity) == 21700 && offsetof(USER_LIST_2006, positionNames) == 22900 &&
              offsetof(USER_LIST_2006, positionCodes) == 24900 && offsetof(USER_LIST_2006, committeeCodes) == 25200 &&
              offsetof(USER_LIST_2006, scoutSpecialAwards) == 25500 &&
              offsetof(USER_LIST_2006, activityTypeNames) == 28500 &&
              offsetof(USER_LIST_2006, activityTypeUnits) == 28740 &&
              offsetof(USER_LIST_2006, activityTypeColors) == 28932 &&
              offsetof(USER_LIST_2006, activityTypeMinimumPercents) == 29092 &&
              offsetof(USER_LIST_2006, fundraisers) == 29188);

// The first bytes of edition 2006's "Preferences.kvl", as far as its Webden settings go; the converter reads nothing
// else of them. Its texts may fill their width.
struct PREFERENCES_2006 {
    char unused0[1640];
    std::int32_t webdenPassive;
    FixedText<30> webdenUserId;
    FixedText<22> webdenPassword; // encoded with the edition's password key
    std::int32_t webdenPort;
    char unused1700[140];
    FixedText<50> webdenServer;
    FixedText<950> webdenPath; // to its terminator
};
static_assert(sizeof(PREFERENCES_2006) == 2840 && offsetof(PREFERENCES_2006, webdenPassive) == 1640 &&
              offsetof(PREFERENCES_2006, webdenUserId) == 1644 && offsetof(PREFERENCES_2006, webdenPassword) == 1674 &&
              offsetof(PREFERENCES_2006, webdenPort) == 1696 && offsetof(PREFERENCES_2006, webdenServer) == 1840 &&
              offsetof(PREFERENCES_2006, webdenPath) == 1890);
