/*
 * Lays structs over the raw bytes of edition 2000's member files, so that the conversion can name
 * a field instead of computing its offset. An index gives the count and order of the members; a
 * scout or an adult is then split over a general and a personal record, and the full name needs
 * both. Smaller structs hold groups that recur, such as vehicles and insurance. Texts may start at
 * odd offsets while the 16-bit words lie at even ones, so no padding arises. Ranges named unused
 * carry their own offset in the name.
 */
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
    // The last position in use, and the bound of loops such as the one in CheckDensUploaded. The
    // arrays have room for positions up to 200.
    std::int16_t count;
    // Entry 0 belongs to no position, hence one entry more than there are members. The value is a
    // record number: order[1] is that of the first scout by name.
    std::array<std::int16_t, Members2000 + 1> order;
    // Goes by position, not by record number: entry p belongs to the scout whose record is
    // order[p]. CheckDensUploaded takes 0 as out at a den, as it is not negative.
    std::array<std::int16_t, Members2000 + 1> denCheckOut;
    // Fills the record to its full size: 806 bytes before it and 5428 here make 6234. A field
    // carved out of this range must shorten it by as many bytes.
    char unused806[5428];
};
// As gives the record's bytes as this struct, so the size must be exactly that of the file's
// record. A wrong length further up shows here when compiling, not as shifted data.
static_assert(sizeof(SCOUT_INDEX_2000) == InfoOf(File2000::ScoutIndex).size && offsetof(SCOUT_INDEX_2000, order) == 2 &&
              offsetof(SCOUT_INDEX_2000, denCheckOut) == 404);

// Starts like the scouts' index, with the count and the order, but has no check-out words and
// another length: 404 and 6432 bytes make 6836. The check below holds it against both files that
// use it.
struct MEMBER_INDEX_2000 {
    std::int16_t count;
    std::array<std::int16_t, Members2000 + 1> order;
    char unused404[6432];
};
static_assert(sizeof(MEMBER_INDEX_2000) == InfoOf(File2000::AdultIndex).size &&
              sizeof(MEMBER_INDEX_2000) == InfoOf(File2000::POCIndex).size && offsetof(MEMBER_INDEX_2000, order) == 2);
using ADULT_INDEX_2000 = MEMBER_INDEX_2000;
using POC_INDEX_2000 = MEMBER_INDEX_2000;

// The words come first and the texts after them. The parts of the address are members of the
// record itself, with 27 unused bytes between the second line and the city.
struct POC_DATA_2000 {
    std::int16_t category;
    // Just the third and fourth phones have a kind in the record. ConvertPOC supplies a fixed one
    // for the first two.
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
    // The extension makes this phone 24 bytes long where the others take 19: it starts at 834 and
    // the next at 858. The four can therefore not be an array.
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

// The words of a household person in the scout's record.
struct PERSON_WORDS_2000 {
    // Seven words make 14 bytes, so the three persons of a scout take 42, from offset 8 up to 50.
    std::int16_t relation;
    std::int16_t guardian;
    std::int16_t sex;
    // An old 9 is thus code 0, 11 is code 1 and 13 is code 2: 13 less 9 is 4, and half of that is
    // 2.
    std::int16_t occupationCode; // 9 and two for each code of edition TS
    // The record has no word for the kind of the person's first phone.
    std::int16_t phone2Kind;
    std::int16_t phone3Kind;
    std::int16_t scoutnetComplete;
};
static_assert(sizeof(PERSON_WORDS_2000) == 14 && offsetof(PERSON_WORDS_2000, scoutnetComplete) == 12);

// The texts of a household person in the scout's record.
struct PERSON_TEXTS_2000 {
    // These lengths fit the two parents. The alternate relative's texts differ, with 21 bytes for
    // the ssn and 3 for the licence state, and are therefore spelled out in the scout's record.
    FixedText<12> ssn;
    FixedText<20> driversLicense;
    FixedText<12> licenseState;
    FixedText<30> employer;
    FixedText<30> occupation;
};
static_assert(sizeof(PERSON_TEXTS_2000) == 104 && offsetof(PERSON_TEXTS_2000, driversLicense) == 12 &&
              offsetof(PERSON_TEXTS_2000, licenseState) == 32 && offsetof(PERSON_TEXTS_2000, employer) == 44 &&
              offsetof(PERSON_TEXTS_2000, occupation) == 74);

// The texts of up to three vehicles, each kind of text for all three together; the years are apart.
struct VEHICLE_TEXTS_2000 {
    // One index picks the same vehicle in each array. The second vehicle, index 1, has its texts
    // at offsets 3, 21 and 57.
    std::array<FixedText<3>, 3> yearTexts;
    std::array<FixedText<12>, 3> makes;
    // The three start at 45, 57 and 69. Twenty-two bytes from the last reach offset 91, beyond the
    // 81 of this struct, so the fields placed after it in a record matter to the reading.
    std::array<FixedText<12>, 3> models; // each read on over 22 bytes, into the model and the licence plate
};
static_assert(sizeof(VEHICLE_TEXTS_2000) == 81 && offsetof(VEHICLE_TEXTS_2000, makes) == 9 &&
              offsetof(VEHICLE_TEXTS_2000, models) == 45);

struct INSURANCE_2000 {
    // Grouped by kind of cover, not by vehicle: the second vehicle has its three amounts at
    // offsets 5, 20 and 35.
    std::array<FixedText<5>, 3> perPerson;
    std::array<FixedText<5>, 3> perAccident;
    std::array<FixedText<5>, 3> property;
};
static_assert(sizeof(INSURANCE_2000) == 45 && offsetof(INSURANCE_2000, perAccident) == 15 &&
              offsetof(INSURANCE_2000, property) == 30);

// The scout with his household. The words of a text of notes count its lines.
struct SCOUT_GENERAL_2000 {
    std::int16_t boysLife;
    std::int16_t longNoteLines;
    // Holds bytes 4 and 5 so that phoneKind stays at 6. The number in the name is not the offset
    // in this record.
    std::int16_t unread388;
    std::int16_t phoneKind;
    // Only the words of the three persons form an array. Their texts and phones follow much
    // further down as separate members.
    std::array<PERSON_WORDS_2000, 3> persons; // the parents and the alternate relative
    char unused50[127];
    // One byte shorter than the record's other dates. Widening it to 10 would push the vehicle
    // years off offset 186.
    FixedText<9> serviceStarDate;
    // Each has the type that ConvertVehicle takes for its year, beside the texts of the vehicles.
    std::array<FixedText<3>, 3> vehicleYears;
    // The last name is not in this record but in SCOUT_PERSONAL_2000, which has a first name too,
    // in 12 bytes instead of 16.
    FixedText<16> first;
    FixedText<2> initial;
    FixedText<4> suffix;
    ADDRESS_2000 mailingAddress;
    PHONE_2000 householdPhone;
    PHONE_2000 phone;
    char unused344[10];
    FixedText<12> ssn;
    char unused366[23];
    FixedText<10> birthDate;
    FixedText<10> healthForm;
    char unused409[2];
    FixedText<3> grade;
    char unused414[35];
    std::array<FixedText<67>, 4> otherValues;
    VEHICLE_TEXTS_2000 vehicles;
    char unused798[6];
    INSURANCE_2000 insurance;
    PERSON_TEXTS_2000 parent1;
    PHONE_EXT_2000 parent1Phone1;
    PHONE_2000 parent1Phone2;
    PHONE_2000 parent1Phone3;
    PERSON_TEXTS_2000 parent2;
    PHONE_EXT_2000 parent2Phone1;
    // Parent 2 has this byte between the first and second phone where parent 1 has none: the
    // second phone lies 129 bytes after the start of the texts, against 128. One struct for both
    // parents would not fit.
    char unused1143[1];
    PHONE_2000 parent2Phone2;
    PHONE_2000 parent2Phone3;
    // The alternate relative has a name, address, home phone, remarks and e-mail in this record,
    // which the parents' blocks above lack.
    FixedText<16> altLast;
    FixedText<19> altFirst;
    ADDRESS_2000 altHomeAddress;
    FixedText<21> altSsn;
    FixedText<20> altDriversLicense;
    FixedText<3> altLicenseState;
    PHONE_2000 altHomePhone;
    FixedText<67> altRemarks;
    FixedText<30> altEmployer;
    FixedText<30> altOccupation;
    PHONE_EXT_2000 altPhone1;
    FixedText<38> altEmail;
    PHONE_2000 altPhone2;
    PHONE_2000 altPhone3;
    FixedText<10> eligibleWebelos;
    FixedText<10> becameTiger;
    FixedText<10> becameCub;
    FixedText<10> becameWebelos;
    FixedText<10> becameBoyScout;
    char unused1646[42];
    // Runs to the end of the record: 1688 and 1000 bytes make 2688. Its line count is
    // longNoteLines, at the other end.
    FixedText<1000> longNote;
};
static_assert(
    sizeof(SCOUT_GENERAL_2000) == InfoOf(File2000::ScoutGeneral).size &&
    offsetof(SCOUT_GENERAL_2000, longNoteLines) == 2 && offsetof(SCOUT_GENERAL_2000, unread388) == 4 &&
    offsetof(SCOUT_GENERAL_2000, phoneKind) == 6 && offsetof(SCOUT_GENERAL_2000, persons) == 8 &&
    offsetof(SCOUT_GENERAL_2000, serviceStarDate) == 177 && offsetof(SCOUT_GENERAL_2000, vehicleYears) == 186 &&
    offsetof(SCOUT_GENERAL_2000, first) == 195 && offsetof(SCOUT_GENERAL_2000, initial) == 211 &&
    offsetof(SCOUT_GENERAL_2000, suffix) == 213 && offsetof(SCOUT_GENERAL_2000, mailingAddress) == 217 &&
    offsetof(SCOUT_GENERAL_2000, householdPhone) == 306 && offsetof(SCOUT_GENERAL_2000, phone) == 325 &&
    offsetof(SCOUT_GENERAL_2000, ssn) == 354 && offsetof(SCOUT_GENERAL_2000, birthDate) == 389 &&
    offsetof(SCOUT_GENERAL_2000, healthForm) == 399 && offsetof(SCOUT_GENERAL_2000, grade) == 411 &&
    offsetof(SCOUT_GENERAL_2000, otherValues) == 449 && offsetof(SCOUT_GENERAL_2000, vehicles) == 717 &&
    offsetof(SCOUT_GENERAL_2000, insurance) == 804 && offsetof(SCOUT_GENERAL_2000, parent1) == 849 &&
    offsetof(SCOUT_GENERAL_2000, parent1Phone1) == 953 && offsetof(SCOUT_GENERAL_2000, parent1Phone2) == 977 &&
    offsetof(SCOUT_GENERAL_2000, parent1Phone3) == 996 && offsetof(SCOUT_GENERAL_2000, parent2) == 1015 &&
    offsetof(SCOUT_GENERAL_2000, parent2Phone1) == 1119 && offsetof(SCOUT_GENERAL_2000, parent2Phone2) == 1144 &&
    offsetof(SCOUT_GENERAL_2000, parent2Phone3) == 1163 && offsetof(SCOUT_GENERAL_2000, altLast) == 1182 &&
    offsetof(SCOUT_GENERAL_2000, altFirst) == 1198 && offsetof(SCOUT_GENERAL_2000, altHomeAddress) == 1217 &&
    offsetof(SCOUT_GENERAL_2000, altSsn) == 1306 && offsetof(SCOUT_GENERAL_2000, altDriversLicense) == 1327 &&
    offsetof(SCOUT_GENERAL_2000, altLicenseState) == 1347 && offsetof(SCOUT_GENERAL_2000, altHomePhone) == 1350 &&
    offsetof(SCOUT_GENERAL_2000, altRemarks) == 1369 && offsetof(SCOUT_GENERAL_2000, altEmployer) == 1436 &&
    offsetof(SCOUT_GENERAL_2000, altOccupation) == 1466 && offsetof(SCOUT_GENERAL_2000, altPhone1) == 1496 &&
    offsetof(SCOUT_GENERAL_2000, altEmail) == 1520 && offsetof(SCOUT_GENERAL_2000, altPhone2) == 1558 &&
    offsetof(SCOUT_GENERAL_2000, altPhone3) == 1577 && offsetof(SCOUT_GENERAL_2000, eligibleWebelos) == 1596 &&
    offsetof(SCOUT_GENERAL_2000, becameTiger) == 1606 && offsetof(SCOUT_GENERAL_2000, becameCub) == 1616 &&
    offsetof(SCOUT_GENERAL_2000, becameWebelos) == 1626 && offsetof(SCOUT_GENERAL_2000, becameBoyScout) == 1636 &&
    offsetof(SCOUT_GENERAL_2000, longNote) == 1688);

// The scout's names, e-mail, parents' names and address, in a form that other programs exchanged.
struct SCOUT_PERSONAL_2000 {
    // The scout's last name and e-mail are found here and not in the general record, so a
    // conversion needs both records of the same scout.
    FixedText<16> last;
    FixedText<12> first;
    FixedText<28> line1;
    FixedText<56> line2;
    FixedText<38> email;
    FixedText<10> joinedUnit;
    char unused160[30];
    // The names of the parents are here, while their texts, words and phones are in
    // SCOUT_GENERAL_2000.
    FixedText<16> parent1Last;
    FixedText<20> parent1First;
    FixedText<16> parent2Last;
    FixedText<12> parent2First;
    FixedText<18> city;
    FixedText<3> state;
    FixedText<11> zip;
    FixedText<3> country;
    char unused289[223];
};
static_assert(sizeof(SCOUT_PERSONAL_2000) == InfoOf(File2000::ScoutPersonal).size &&
              offsetof(SCOUT_PERSONAL_2000, first) == 16 && offsetof(SCOUT_PERSONAL_2000, line1) == 28 &&
              offsetof(SCOUT_PERSONAL_2000, line2) == 56 && offsetof(SCOUT_PERSONAL_2000, email) == 112 &&
              offsetof(SCOUT_PERSONAL_2000, joinedUnit) == 150 && offsetof(SCOUT_PERSONAL_2000, parent1Last) == 190 &&
              offsetof(SCOUT_PERSONAL_2000, parent1First) == 206 && offsetof(SCOUT_PERSONAL_2000, parent2Last) == 226 &&
              offsetof(SCOUT_PERSONAL_2000, parent2First) == 242 && offsetof(SCOUT_PERSONAL_2000, city) == 254 &&
              offsetof(SCOUT_PERSONAL_2000, state) == 272 && offsetof(SCOUT_PERSONAL_2000, zip) == 275 &&
              offsetof(SCOUT_PERSONAL_2000, country) == 286);

struct ADULT_GENERAL_2000 {
    std::int16_t boysLife;
    // A position is spread over arrays of four: its den here, its code next and its title among
    // the texts, under the same index.
    std::array<std::int16_t, 4> positionDens; // counted from 1, 0 none
    std::array<std::int16_t, 4> positionCodes;
    // Keeps bytes 18 and 19 occupied so that longNoteLines stays at 20.
    std::int16_t unread796;
    std::int16_t longNoteLines;
    std::int16_t sex;
    std::int16_t phone3Kind;
    std::int16_t phone4Kind;
    char unused28[176];
    FixedText<16> first;
    FixedText<2> initial;
    FixedText<10> birthDate;
    FixedText<10> becameLeader;
    char unused242[10];
    FixedText<12> ssn;
    FixedText<20> driversLicense;
    FixedText<3> licenseState;
    std::array<FixedText<66>, 4> otherValues;
    // Needed beside the codes, as PositionCodeTS answers for some codes that the position is to be
    // found by its title.
    std::array<FixedText<19>, 4> positionTitles;
    // Twenty names and then twenty dates, 400 bytes and 200, with the courses stored in the same
    // way after them.
    std::array<FixedText<20>, 20> awards;
    std::array<FixedText<10>, 20> awardDates;
    std::array<FixedText<20>, 20> courses;
    std::array<FixedText<10>, 20> courseDates;
    std::array<FixedText<10>, 4> serviceFrom;
    std::array<FixedText<10>, 4> serviceTo;
    PHONE_2000 phone1;
    PHONE_EXT_2000 phone2;
    PHONE_2000 phone3;
    PHONE_2000 phone4;
    // The same structs as the scout's, but the years follow the texts here where the scout's come
    // long before them.
    VEHICLE_TEXTS_2000 vehicles;
    std::array<FixedText<3>, 3> vehicleYears;
    INSURANCE_2000 insurance;
    // One byte longer than the scout's. With 2123 bytes before it the total is 3124, an even
    // number, so the words in the struct cause no padding at the end.
    FixedText<1001> longNote;
};
static_assert(sizeof(ADULT_GENERAL_2000) == InfoOf(File2000::AdultGeneral).size &&
              offsetof(ADULT_GENERAL_2000, positionDens) == 2 && offsetof(ADULT_GENERAL_2000, positionCodes) == 10 &&
              offsetof(ADULT_GENERAL_2000, unread796) == 18 && offsetof(ADULT_GENERAL_2000, longNoteLines) == 20 &&
              offsetof(ADULT_GENERAL_2000, sex) == 22 && offsetof(ADULT_GENERAL_2000, phone3Kind) == 24 &&
              offsetof(ADULT_GENERAL_2000, phone4Kind) == 26 && offsetof(ADULT_GENERAL_2000, first) == 204 &&
              offsetof(ADULT_GENERAL_2000, initial) == 220 && offsetof(ADULT_GENERAL_2000, birthDate) == 222 &&
              offsetof(ADULT_GENERAL_2000, becameLeader) == 232 && offsetof(ADULT_GENERAL_2000, ssn) == 252 &&
              offsetof(ADULT_GENERAL_2000, driversLicense) == 264 &&
              offsetof(ADULT_GENERAL_2000, licenseState) == 284 && offsetof(ADULT_GENERAL_2000, otherValues) == 287 &&
              offsetof(ADULT_GENERAL_2000, positionTitles) == 551 && offsetof(ADULT_GENERAL_2000, awards) == 627 &&
              offsetof(ADULT_GENERAL_2000, awardDates) == 1027 && offsetof(ADULT_GENERAL_2000, courses) == 1227 &&
              offsetof(ADULT_GENERAL_2000, courseDates) == 1627 && offsetof(ADULT_GENERAL_2000, serviceFrom) == 1827 &&
              offsetof(ADULT_GENERAL_2000, serviceTo) == 1867 && offsetof(ADULT_GENERAL_2000, phone1) == 1907 &&
              offsetof(ADULT_GENERAL_2000, phone2) == 1926 && offsetof(ADULT_GENERAL_2000, phone3) == 1950 &&
              offsetof(ADULT_GENERAL_2000, phone4) == 1969 && offsetof(ADULT_GENERAL_2000, vehicles) == 1988 &&
              offsetof(ADULT_GENERAL_2000, vehicleYears) == 2069 && offsetof(ADULT_GENERAL_2000, insurance) == 2078 &&
              offsetof(ADULT_GENERAL_2000, longNote) == 2123);

// The adult's names, address and e-mail, in the same exchanged form as the scout's.
struct ADULT_PERSONAL_2000 {
    // Not interchangeable with the scout's layout: the first name has 18 bytes instead of 12,
    // which moves the fields after it by 6, such as the e-mail from 112 to 118.
    FixedText<16> last;
    FixedText<18> first;
    FixedText<28> line1;
    FixedText<56> line2;
    FixedText<38> email;
    FixedText<10> joinedUnit;
    FixedText<46> spouse;
    // A word among texts, which needs an even offset. The texts before it add up to 212; making
    // one of them a byte longer would also bring in a padding byte.
    std::int16_t leader;
    FixedText<18> city;
    FixedText<3> state;
    FixedText<11> zip;
    FixedText<3> country;
    char unused249[263];
};
static_assert(sizeof(ADULT_PERSONAL_2000) == InfoOf(File2000::AdultPersonal).size &&
              offsetof(ADULT_PERSONAL_2000, first) == 16 && offsetof(ADULT_PERSONAL_2000, line1) == 34 &&
              offsetof(ADULT_PERSONAL_2000, line2) == 62 && offsetof(ADULT_PERSONAL_2000, email) == 118 &&
              offsetof(ADULT_PERSONAL_2000, joinedUnit) == 156 && offsetof(ADULT_PERSONAL_2000, spouse) == 166 &&
              offsetof(ADULT_PERSONAL_2000, leader) == 212 && offsetof(ADULT_PERSONAL_2000, city) == 214 &&
              offsetof(ADULT_PERSONAL_2000, state) == 232 && offsetof(ADULT_PERSONAL_2000, zip) == 235 &&
              offsetof(ADULT_PERSONAL_2000, country) == 246);
