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

// The medical fields of a scout or an adult, as the program keeps them but for the wider special needs.
struct MEDICAL_2006 {
    std::array<FixedText<30>, 2> emergencyContacts;
    std::array<PHONE_NUMBER, 2> emergencyPhones;
    FixedText<30> doctor;
    PHONE_NUMBER doctorPhone;
    FixedText<30> insuranceCompany;
    PHONE_NUMBER insurancePhone;
    FixedText<20> policyNumber;
    FixedText<20> policyGroup;
    FixedText<80> medications;
    FixedText<80> allergies;
    FixedText<150> otherMedical;
    std::array<DateText, 3> healthForms;
    DateText tetanusShot;
    FixedText<1502> specialNeeds;
    std::int32_t healthFormOnFile;
    std::int32_t specialNeedsIndex; // of the program's kinds of special needs
};
static_assert(sizeof(MEDICAL_2006) == 2128 && offsetof(MEDICAL_2006, emergencyPhones) == 60 &&
              offsetof(MEDICAL_2006, doctor) == 116 && offsetof(MEDICAL_2006, doctorPhone) == 146 &&
              offsetof(MEDICAL_2006, insuranceCompany) == 174 && offsetof(MEDICAL_2006, insurancePhone) == 204 &&
              offsetof(MEDICAL_2006, policyNumber) == 232 && offsetof(MEDICAL_2006, policyGroup) == 252 &&
              offsetof(MEDICAL_2006, medications) == 272 && offsetof(MEDICAL_2006, allergies) == 352 &&
              offsetof(MEDICAL_2006, otherMedical) == 432 && offsetof(MEDICAL_2006, healthForms) == 582 &&
              offsetof(MEDICAL_2006, tetanusShot) == 609 && offsetof(MEDICAL_2006, specialNeeds) == 618 &&
              offsetof(MEDICAL_2006, healthFormOnFile) == 2120 && offsetof(MEDICAL_2006, specialNeedsIndex) == 2124);

// The user-defined fields of a member: four texts, four checks and four links.
struct OTHER_FIELDS_2006 {
    std::array<FixedText<30>, 4> texts;
    std::array<std::int32_t, 4> checks;
    std::array<FixedText<260>, 4> links;
};
static_assert(sizeof(OTHER_FIELDS_2006) == 1176 && offsetof(OTHER_FIELDS_2006, checks) == 120 &&
              offsetof(OTHER_FIELDS_2006, links) == 136);

// Its phones and addresses are the current ones (PHONE_NUMBER, ADDRESS). The fields that the table leaves unnamed
// are named as the program names those that the conversion fills from them.
struct SCOUT_DATA_2006 {
    NAME_2006 name;
    FixedText<20> bsaId;
    std::array<PHONE_NUMBER, 2> phones;
    FixedText<60> email; // one or two addresses
    DateText birthDate;
    FixedText<12> ssn;
    FixedText<3> grade;
    FixedText<30> school;
    DateText eligibleWebelos;
    DateText becameTiger;
    DateText becameCub;
    DateText becameWebelos;
    DateText becameBoyScout;
    DateText serviceStarDate;
    std::int32_t household; // -1 none
    std::int32_t boysLife;
    char unused316[4];
    std::int32_t emailReports; // of both addresses
    std::int32_t photoKind;
    char unused328[4];
    std::array<std::int32_t, 5> charterStatus;
    FixedText<12> joinedUnit;
    MEDICAL_2006 medical;
    OTHER_FIELDS_2006 otherFields;
    FixedText<900> remarks;
    FixedText<20> reserved; // "10" in a new record
};
static_assert(sizeof(SCOUT_DATA_2006) == InfoOf(File2006::ScoutData).size && offsetof(SCOUT_DATA_2006, bsaId) == 64 &&
              offsetof(SCOUT_DATA_2006, phones) == 84 && offsetof(SCOUT_DATA_2006, email) == 140 &&
              offsetof(SCOUT_DATA_2006, birthDate) == 200 && offsetof(SCOUT_DATA_2006, ssn) == 209 &&
              offsetof(SCOUT_DATA_2006, grade) == 221 && offsetof(SCOUT_DATA_2006, school) == 224 &&
              offsetof(SCOUT_DATA_2006, eligibleWebelos) == 254 && offsetof(SCOUT_DATA_2006, serviceStarDate) == 299 &&
              offsetof(SCOUT_DATA_2006, household) == 308 && offsetof(SCOUT_DATA_2006, boysLife) == 312 &&
              offsetof(SCOUT_DATA_2006, emailReports) == 320 && offsetof(SCOUT_DATA_2006, photoKind) == 324 &&
              offsetof(SCOUT_DATA_2006, charterStatus) == 332 && offsetof(SCOUT_DATA_2006, joinedUnit) == 352 &&
              offsetof(SCOUT_DATA_2006, medical) == 364 && offsetof(SCOUT_DATA_2006, otherFields) == 2492 &&
              offsetof(SCOUT_DATA_2006, remarks) == 3668 && offsetof(SCOUT_DATA_2006, reserved) == 4568);

// A person of a household: the parents and the alternate relative.
struct PERSON_2006 {
    NAME_2006 name;
    std::array<PHONE_NUMBER, 3> phones;
    FixedText<60> email; // one or two addresses
    FixedText<12> ssn;
    DateText birthDate;
    FixedText<20> driversLicense;
    FixedText<3> licenseState;
    FixedText<30> occupation;
    FixedText<30> employer;
    std::int32_t relation; // to the scout, as is the next
    std::int32_t guardian;
    std::int32_t sex;
    std::int32_t occupationCode;
    std::int32_t scoutnetComplete;
    char unused332[4];
    std::int32_t adultLink; // -1 none, as is the other link
    std::int32_t pocLink;
    char unused344[252];
    std::int32_t tigerAdult;
};
static_assert(sizeof(PERSON_2006) == 600 && offsetof(PERSON_2006, phones) == 64 &&
              offsetof(PERSON_2006, email) == 148 && offsetof(PERSON_2006, ssn) == 208 &&
              offsetof(PERSON_2006, birthDate) == 220 && offsetof(PERSON_2006, driversLicense) == 229 &&
              offsetof(PERSON_2006, licenseState) == 249 && offsetof(PERSON_2006, occupation) == 252 &&
              offsetof(PERSON_2006, employer) == 282 && offsetof(PERSON_2006, relation) == 312 &&
              offsetof(PERSON_2006, guardian) == 316 && offsetof(PERSON_2006, sex) == 320 &&
              offsetof(PERSON_2006, occupationCode) == 324 && offsetof(PERSON_2006, scoutnetComplete) == 328 &&
              offsetof(PERSON_2006, adultLink) == 336 && offsetof(PERSON_2006, pocLink) == 340 &&
              offsetof(PERSON_2006, tigerAdult) == 596);

struct PARENT_DATA_2006 {
    PERSON_2006 parent1;
    PERSON_2006 parent2;
    PHONE_NUMBER homePhone;
    std::array<VEHICLE, 2> vehicles;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    char unused1574[2];
    PERSON_2006 altRelative;
    PHONE_NUMBER altHomePhone;
    FixedText<16> altSpouse;
    FixedText<80> altRemarks;
    ADDRESS altHomeAddress;
    ADDRESS altMailingAddress;
    char unused2494[2];
    VEHICLE altVehicle;
    std::int32_t scoutCount;
    std::array<std::int32_t, 10> scouts; // -1 in the free places
    std::int32_t recordNumber;           // its own, -1 none
    char unused2620[500];
};
static_assert(sizeof(PARENT_DATA_2006) == InfoOf(File2006::ParentData).size &&
              offsetof(PARENT_DATA_2006, parent2) == 600 && offsetof(PARENT_DATA_2006, homePhone) == 1200 &&
              offsetof(PARENT_DATA_2006, vehicles) == 1228 && offsetof(PARENT_DATA_2006, homeAddress) == 1380 &&
              offsetof(PARENT_DATA_2006, mailingAddress) == 1477 && offsetof(PARENT_DATA_2006, altRelative) == 1576 &&
              offsetof(PARENT_DATA_2006, altHomePhone) == 2176 && offsetof(PARENT_DATA_2006, altSpouse) == 2204 &&
              offsetof(PARENT_DATA_2006, altRemarks) == 2220 && offsetof(PARENT_DATA_2006, altHomeAddress) == 2300 &&
              offsetof(PARENT_DATA_2006, altMailingAddress) == 2397 && offsetof(PARENT_DATA_2006, altVehicle) == 2496 &&
              offsetof(PARENT_DATA_2006, scoutCount) == 2572 && offsetof(PARENT_DATA_2006, scouts) == 2576 &&
              offsetof(PARENT_DATA_2006, recordNumber) == 2616);

// The current positions: the entry of each in the leadership positions of the user lists, its den (30 none), its
// title and the date it began.
struct POSITIONS_2006 {
    std::array<std::int32_t, 4> index;
    std::array<std::int32_t, 4> den;
    std::array<FixedText<30>, 4> title;
    std::array<DateText, 4> date;
};
static_assert(sizeof(POSITIONS_2006) == 188 && offsetof(POSITIONS_2006, title) == 32 &&
              offsetof(POSITIONS_2006, date) == 152);

struct ADULT_DATA_2006 {
    NAME_2006 name;
    FixedText<20> bsaId;
    FixedText<16> spouse;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    std::array<PHONE_NUMBER, 4> phones;
    FixedText<60> email; // one or two addresses
    DateText birthDate;
    FixedText<12> ssn;
    DateText joinedUnit;
    DateText becameLeader;
    FixedText<20> driversLicense;
    FixedText<3> licenseState;
    FixedText<30> occupation;
    FixedText<30> employer;
    std::array<VEHICLE, 2> vehicles;
    std::int32_t sex;
    std::int32_t occupationCode;
    std::int32_t householdLink; // -1 none, as is the other link
    std::int32_t pocLink;
    std::int32_t leader;
    std::int32_t boysLife;
    char unused764[4];
    std::int32_t photoKind;
    std::array<std::int32_t, 5> charterStatus;
    std::array<DateText, 8> serviceFrom; // the prior service
    std::array<DateText, 8> serviceTo;
    std::array<FixedText<5>, 8> serviceUnits;
    std::array<FixedText<9>, 8> serviceLevels;
    std::array<FixedText<4>, 8> serviceCouncils;
    POSITIONS_2006 positions;
    std::array<FixedText<30>, 15> historyTitles;
    std::array<DateText, 15> historyFrom;
    std::array<DateText, 15> historyTo;
    std::array<FixedText<10>, 100> trainingCodes;
    std::array<DateText, 100> trainingDates;
    std::array<std::int32_t, 100> awardsPresented;
    std::array<FixedText<30>, 100> awards;
    std::array<DateText, 100> awardDates;
    MEDICAL_2006 medical;
    OTHER_FIELDS_2006 otherFields;
    FixedText<900> remarks;
    FixedText<20> reserved; // "10" in a new record
};
static_assert(sizeof(ADULT_DATA_2006) == InfoOf(File2006::AdultData).size && offsetof(ADULT_DATA_2006, bsaId) == 64 &&
              offsetof(ADULT_DATA_2006, spouse) == 84 && offsetof(ADULT_DATA_2006, homeAddress) == 100 &&
              offsetof(ADULT_DATA_2006, mailingAddress) == 197 && offsetof(ADULT_DATA_2006, phones) == 294 &&
              offsetof(ADULT_DATA_2006, email) == 406 && offsetof(ADULT_DATA_2006, birthDate) == 466 &&
              offsetof(ADULT_DATA_2006, ssn) == 475 && offsetof(ADULT_DATA_2006, joinedUnit) == 487 &&
              offsetof(ADULT_DATA_2006, becameLeader) == 496 && offsetof(ADULT_DATA_2006, driversLicense) == 505 &&
              offsetof(ADULT_DATA_2006, licenseState) == 525 && offsetof(ADULT_DATA_2006, occupation) == 528 &&
              offsetof(ADULT_DATA_2006, employer) == 558 && offsetof(ADULT_DATA_2006, vehicles) == 588 &&
              offsetof(ADULT_DATA_2006, sex) == 740 && offsetof(ADULT_DATA_2006, householdLink) == 748 &&
              offsetof(ADULT_DATA_2006, pocLink) == 752 && offsetof(ADULT_DATA_2006, boysLife) == 760 &&
              offsetof(ADULT_DATA_2006, photoKind) == 768 && offsetof(ADULT_DATA_2006, charterStatus) == 772 &&
              offsetof(ADULT_DATA_2006, serviceFrom) == 792 && offsetof(ADULT_DATA_2006, serviceTo) == 864 &&
              offsetof(ADULT_DATA_2006, serviceUnits) == 936 && offsetof(ADULT_DATA_2006, serviceLevels) == 976 &&
              offsetof(ADULT_DATA_2006, serviceCouncils) == 1048 && offsetof(ADULT_DATA_2006, positions) == 1080 &&
              offsetof(ADULT_DATA_2006, historyTitles) == 1268 && offsetof(ADULT_DATA_2006, historyFrom) == 1718 &&
              offsetof(ADULT_DATA_2006, historyTo) == 1853 && offsetof(ADULT_DATA_2006, trainingCodes) == 1988 &&
              offsetof(ADULT_DATA_2006, trainingDates) == 2988 && offsetof(ADULT_DATA_2006, awardsPresented) == 3888 &&
              offsetof(ADULT_DATA_2006, awards) == 4288 && offsetof(ADULT_DATA_2006, awardDates) == 7288 &&
              offsetof(ADULT_DATA_2006, medical) == 8188 && offsetof(ADULT_DATA_2006, otherFields) == 10316 &&
              offsetof(ADULT_DATA_2006, remarks) == 11492 && offsetof(ADULT_DATA_2006, reserved) == 12392);

// One word for each household record: 1 used, 0 free.
struct PARENT_INDEX_2006 {
    std::array<std::int32_t, Scouts2006> used; // one household for each scout at most
};
static_assert(sizeof(PARENT_INDEX_2006) == InfoOf(File2006::ParentIndex).size);
