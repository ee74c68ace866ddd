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

// A vehicle as edition TS kept it. The year that edition 2000 gave as a number is the first word.
struct VEHICLE_TS {
    std::int32_t year;
    FixedText<3> yearText;
    FixedText<12> make;
    FixedText<12> model; // edition 2000 wrote a text of 22 here, on over the licence plate
    FixedText<10> licensePlate;
    FixedText<5> insurancePerPerson;
    FixedText<5> insurancePerAccident;
    FixedText<5> propertyInsurance;
};
static_assert(sizeof(VEHICLE_TS) == 56 && offsetof(VEHICLE_TS, yearText) == 4 && offsetof(VEHICLE_TS, make) == 7 &&
              offsetof(VEHICLE_TS, model) == 19 && offsetof(VEHICLE_TS, licensePlate) == 31 &&
              offsetof(VEHICLE_TS, insurancePerPerson) == 41 && offsetof(VEHICLE_TS, insurancePerAccident) == 46 &&
              offsetof(VEHICLE_TS, propertyInsurance) == 51);

// The medical fields of a scout or an adult, named as the program names those that the conversion fills from them.
struct MEDICAL_TS {
    FixedText<30> emergencyContact;
    FixedText<20> emergencyPhone; // a phone as a text, "(area) number" from edition 2000
    FixedText<30> doctor;
    FixedText<20> doctorPhone;
    FixedText<30> insuranceCompany;
    FixedText<20> policyNumber;
    std::array<DateText, 3> healthForms;
    FixedText<70> allergies;
    FixedText<150> shortNote;
    FixedText<1003> longNote;
    std::int32_t healthFormOnFile;
    std::int32_t longNoteLines; // its lines less one
};
static_assert(sizeof(MEDICAL_TS) == 1408 && offsetof(MEDICAL_TS, emergencyPhone) == 30 &&
              offsetof(MEDICAL_TS, doctor) == 50 && offsetof(MEDICAL_TS, doctorPhone) == 80 &&
              offsetof(MEDICAL_TS, insuranceCompany) == 100 && offsetof(MEDICAL_TS, policyNumber) == 130 &&
              offsetof(MEDICAL_TS, healthForms) == 150 && offsetof(MEDICAL_TS, allergies) == 177 &&
              offsetof(MEDICAL_TS, shortNote) == 247 && offsetof(MEDICAL_TS, longNote) == 397 &&
              offsetof(MEDICAL_TS, healthFormOnFile) == 1400 && offsetof(MEDICAL_TS, longNoteLines) == 1404);

// The further fields of a scout or an adult: four texts, four checks and a text of further information.
struct OTHER_FIELDS_TS {
    std::array<FixedText<30>, 4> texts;
    std::array<std::int32_t, 4> checks;
    FixedText<400> information; // lines of a label, two blanks and a value
};
static_assert(sizeof(OTHER_FIELDS_TS) == 536);

// Its phones and addresses are the current ones (PHONE_NUMBER, ADDRESS).
struct SCOUT_DATA_TS {
    NAME_TS name;
    std::array<PHONE_NUMBER, 2> phones;
    FixedText<50> email;
    DateText birthDate;
    FixedText<12> ssn;
    FixedText<3> grade;
    FixedText<30> school;
    DateText eligibleWebelos;
    DateText becameTiger;
    DateText becameCub;
    DateText becameWebelos;
    DateText becameBoyScout;
    DateText serviceStarDate; // the earliest of several dates of edition 2000
    char unused278[102];
    std::int32_t household; // -1 none
    std::int32_t boysLife;
    std::int32_t unread388; // written from edition 2000, carried no further
    std::int32_t photoKind;
    char unused396[212];
    FixedText<20> bsaId;
    std::array<std::int32_t, 5> charterStatus;
    FixedText<12> joinedUnit;
    MEDICAL_TS medical;
    OTHER_FIELDS_TS otherFields;
};
static_assert(sizeof(SCOUT_DATA_TS) == InfoOf(FileTS::ScoutData).size && offsetof(SCOUT_DATA_TS, phones) == 64 &&
              offsetof(SCOUT_DATA_TS, email) == 120 && offsetof(SCOUT_DATA_TS, birthDate) == 170 &&
              offsetof(SCOUT_DATA_TS, ssn) == 179 && offsetof(SCOUT_DATA_TS, grade) == 191 &&
              offsetof(SCOUT_DATA_TS, school) == 194 && offsetof(SCOUT_DATA_TS, eligibleWebelos) == 224 &&
              offsetof(SCOUT_DATA_TS, becameBoyScout) == 260 && offsetof(SCOUT_DATA_TS, serviceStarDate) == 269 &&
              offsetof(SCOUT_DATA_TS, household) == 380 && offsetof(SCOUT_DATA_TS, boysLife) == 384 &&
              offsetof(SCOUT_DATA_TS, unread388) == 388 && offsetof(SCOUT_DATA_TS, photoKind) == 392 &&
              offsetof(SCOUT_DATA_TS, bsaId) == 608 && offsetof(SCOUT_DATA_TS, charterStatus) == 628 &&
              offsetof(SCOUT_DATA_TS, joinedUnit) == 648 && offsetof(SCOUT_DATA_TS, medical) == 660 &&
              offsetof(SCOUT_DATA_TS, otherFields.texts) == 2068 &&
              offsetof(SCOUT_DATA_TS, otherFields.checks) == 2188 &&
              offsetof(SCOUT_DATA_TS, otherFields.information) == 2204);

// A person of a household: the parents and the alternate relative.
struct PERSON_TS {
    NAME_TS name;
    std::array<PHONE_NUMBER, 3> phones;
    FixedText<50> email;
    FixedText<12> ssn;
    FixedText<20> driversLicense;
    FixedText<3> licenseState;
    FixedText<30> occupation;
    FixedText<33> employer;
    std::int32_t relation; // to the scout
    std::int32_t guardian;
    std::int32_t sex;
    std::int32_t occupationCode;
    std::int32_t scoutnetComplete;
    std::int32_t adultLink; // -1 none, as is the other link
    std::int32_t pocLink;
    std::int32_t tigerAdult;
};
static_assert(sizeof(PERSON_TS) == 328 && offsetof(PERSON_TS, phones) == 64 && offsetof(PERSON_TS, email) == 148 &&
              offsetof(PERSON_TS, ssn) == 198 && offsetof(PERSON_TS, driversLicense) == 210 &&
              offsetof(PERSON_TS, licenseState) == 230 && offsetof(PERSON_TS, occupation) == 233 &&
              offsetof(PERSON_TS, employer) == 263 && offsetof(PERSON_TS, relation) == 296 &&
              offsetof(PERSON_TS, guardian) == 300 && offsetof(PERSON_TS, sex) == 304 &&
              offsetof(PERSON_TS, occupationCode) == 308 && offsetof(PERSON_TS, scoutnetComplete) == 312 &&
              offsetof(PERSON_TS, adultLink) == 316 && offsetof(PERSON_TS, pocLink) == 320 &&
              offsetof(PERSON_TS, tigerAdult) == 324);

struct PARENT_DATA_TS {
    PERSON_TS parent1;
    PERSON_TS parent2;
    PHONE_NUMBER householdPhone;
    std::array<VEHICLE_TS, 2> vehicles;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    char unused990[2];
    PERSON_TS altRelative;
    PHONE_NUMBER altHomePhone;
    FixedText<16> altSpouse;
    FixedText<80> altRemarks;
    ADDRESS altHomeAddress;
    ADDRESS altMailingAddress;
    char unused1638[2];
    VEHICLE_TS altVehicle;
    std::int32_t scoutCount;
    std::array<std::int32_t, 10> scouts; // -1 in the free places
    std::int32_t recordNumber;           // its own
    std::array<DateText, 3> birthDates;  // of the two parents and the alternate relative
    char unused1771[101];
};
static_assert(sizeof(PARENT_DATA_TS) == InfoOf(FileTS::ParentData).size && offsetof(PARENT_DATA_TS, parent2) == 328 &&
              offsetof(PARENT_DATA_TS, householdPhone) == 656 && offsetof(PARENT_DATA_TS, vehicles) == 684 &&
              offsetof(PARENT_DATA_TS, homeAddress) == 796 && offsetof(PARENT_DATA_TS, mailingAddress) == 893 &&
              offsetof(PARENT_DATA_TS, altRelative) == 992 && offsetof(PARENT_DATA_TS, altHomePhone) == 1320 &&
              offsetof(PARENT_DATA_TS, altSpouse) == 1348 && offsetof(PARENT_DATA_TS, altRemarks) == 1364 &&
              offsetof(PARENT_DATA_TS, altHomeAddress) == 1444 && offsetof(PARENT_DATA_TS, altMailingAddress) == 1541 &&
              offsetof(PARENT_DATA_TS, altVehicle) == 1640 && offsetof(PARENT_DATA_TS, scoutCount) == 1696 &&
              offsetof(PARENT_DATA_TS, scouts) == 1700 && offsetof(PARENT_DATA_TS, recordNumber) == 1740 &&
              offsetof(PARENT_DATA_TS, birthDates) == 1744);

// The current positions: the number of each in the position list of the user lists, its den (24 none), its title and
// the date it began.
struct POSITIONS_TS {
    std::array<std::int32_t, 4> number;
    std::array<std::int32_t, 4> den;
    std::array<FixedText<25>, 4> title;
    std::array<DateText, 4> date;
};
static_assert(sizeof(POSITIONS_TS) == 168 && offsetof(POSITIONS_TS, title) == 32 &&
              offsetof(POSITIONS_TS, date) == 132);

struct ADULT_DATA_TS {
    NAME_TS name;
    FixedText<16> spouse;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    std::array<PHONE_NUMBER, 4> phones;
    FixedText<50> email;
    DateText birthDate;
    FixedText<12> ssn;
    DateText joinedUnit;
    DateText becameLeader;
    FixedText<20> driversLicense;
    FixedText<3> licenseState;
    FixedText<30> occupation;
    FixedText<30> employer;
    char unused558[102];
    std::array<VEHICLE_TS, 2> vehicles;
    std::int32_t sex;
    std::int32_t occupationCode;
    std::int32_t householdLink; // -1 none, as is the other link
    std::int32_t pocLink;
    std::int32_t leader;
    std::int32_t boysLife;
    std::int32_t unread796; // written from edition 2000, carried no further
    std::int32_t photoKind;
    char unused804[212];
    FixedText<20> bsaId;
    std::array<std::int32_t, 5> charterStatus;
    std::array<DateText, 8> serviceFrom; // the prior service
    std::array<DateText, 8> serviceTo;
    std::array<FixedText<5>, 8> serviceUnits;
    std::array<FixedText<6>, 8> serviceLevels;
    std::array<FixedText<4>, 8> serviceCouncils;
    POSITIONS_TS positions;
    std::array<FixedText<25>, 15> historyTitles;
    std::array<DateText, 15> historyFrom;
    std::array<DateText, 15> historyTo;
    std::array<FixedText<30>, 50> courses;
    std::array<DateText, 50> courseDates;
    char unused4083[1];
    std::array<std::int32_t, 50> awardsPresented; // 1 where the award has a name
    std::array<FixedText<20>, 50> awards;
    std::array<DateText, 50> awardDates;
    char unused5734[2];
    MEDICAL_TS medical;
    OTHER_FIELDS_TS otherFields;
};
static_assert(sizeof(ADULT_DATA_TS) == InfoOf(FileTS::AdultData).size && offsetof(ADULT_DATA_TS, spouse) == 64 &&
              offsetof(ADULT_DATA_TS, homeAddress) == 80 && offsetof(ADULT_DATA_TS, mailingAddress) == 177 &&
              offsetof(ADULT_DATA_TS, phones) == 274 && offsetof(ADULT_DATA_TS, email) == 386 &&
              offsetof(ADULT_DATA_TS, birthDate) == 436 && offsetof(ADULT_DATA_TS, ssn) == 445 &&
              offsetof(ADULT_DATA_TS, joinedUnit) == 457 && offsetof(ADULT_DATA_TS, becameLeader) == 466 &&
              offsetof(ADULT_DATA_TS, driversLicense) == 475 && offsetof(ADULT_DATA_TS, licenseState) == 495 &&
              offsetof(ADULT_DATA_TS, occupation) == 498 && offsetof(ADULT_DATA_TS, employer) == 528 &&
              offsetof(ADULT_DATA_TS, vehicles) == 660 && offsetof(ADULT_DATA_TS, sex) == 772 &&
              offsetof(ADULT_DATA_TS, occupationCode) == 776 && offsetof(ADULT_DATA_TS, householdLink) == 780 &&
              offsetof(ADULT_DATA_TS, pocLink) == 784 && offsetof(ADULT_DATA_TS, leader) == 788 &&
              offsetof(ADULT_DATA_TS, boysLife) == 792 && offsetof(ADULT_DATA_TS, unread796) == 796 &&
              offsetof(ADULT_DATA_TS, photoKind) == 800 && offsetof(ADULT_DATA_TS, bsaId) == 1016 &&
              offsetof(ADULT_DATA_TS, charterStatus) == 1036 && offsetof(ADULT_DATA_TS, serviceFrom) == 1056 &&
              offsetof(ADULT_DATA_TS, serviceTo) == 1128 && offsetof(ADULT_DATA_TS, serviceUnits) == 1200 &&
              offsetof(ADULT_DATA_TS, serviceLevels) == 1240 && offsetof(ADULT_DATA_TS, serviceCouncils) == 1288 &&
              offsetof(ADULT_DATA_TS, positions) == 1320 && offsetof(ADULT_DATA_TS, historyTitles) == 1488 &&
              offsetof(ADULT_DATA_TS, historyFrom) == 1863 && offsetof(ADULT_DATA_TS, historyTo) == 1998 &&
              offsetof(ADULT_DATA_TS, courses) == 2133 && offsetof(ADULT_DATA_TS, courseDates) == 3633 &&
              offsetof(ADULT_DATA_TS, awardsPresented) == 4084 && offsetof(ADULT_DATA_TS, awards) == 4284 &&
              offsetof(ADULT_DATA_TS, awardDates) == 5284 && offsetof(ADULT_DATA_TS, medical) == 5736 &&
              offsetof(ADULT_DATA_TS, otherFields.texts) == 7144 &&
              offsetof(ADULT_DATA_TS, otherFields.checks) == 7264 &&
              offsetof(ADULT_DATA_TS, otherFields.information) == 7280);

// One word for each household record, as edition 2006 kept it.
using PARENT_INDEX_TS = PARENT_INDEX_2006;
static_assert(sizeof(PARENT_INDEX_TS) == InfoOf(FileTS::ParentIndex).size);
