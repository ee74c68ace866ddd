#pragma once

#include "convertln/edition_2006/records.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition 2006's advancement and fundraiser sales records, as far as the converter reads or writes
// them: a struct whose bytes are the record's, which ByteRecord::As gives. Their sizes and offsets are a file format,
// held by the checks below each. A field that no part of the conversion knows the use of is named for the field of
// the current record that it becomes.

// The belt loops and pins of one kind of subject, for each entry i of edition 2006's academics or sports: the belt
// loop's at 2i, the pin's at 2i + 1.
struct SUBJECT_AWARDS_2006 {
    std::array<DateText, 60> dates;
    std::array<std::array<std::uint8_t, 40>, 60> marks;
    std::array<std::int32_t, 60> presented; // the word of each
};
static_assert(sizeof(SUBJECT_AWARDS_2006) == 3180 && offsetof(SUBJECT_AWARDS_2006, marks) == 540 &&
              offsetof(SUBJECT_AWARDS_2006, presented) == 2940);

// The advancement of the scout of the same record number. The ranks go Bobcat, Tiger, Wolf, Bear, Webelos and Arrow
// of Light in the words by rank; the elective awards are the Tiger beads, then the Wolf and the Bear arrow points.
struct ADVANCEMENT_2006 {
    std::int32_t version; // of the record's layout: 0, and a record of a later one cannot be read
    std::int32_t movedUpFromTiger;
    char unused8[4];
    std::array<std::int32_t, 6> rankReported;
    char unused36[8];
    std::array<std::int32_t, 6> rankPresented;
    char unused68[4];
    std::array<std::int32_t, 20> activityBadgeReported; // one word per Webelos activity badge
    std::array<std::int32_t, 20> activityBadgePresented;
    std::array<std::int32_t, 4> compassReported; // one word per entry of the compass point dates
    std::array<std::int32_t, 4> compassPresented;
    std::array<std::array<std::int32_t, 12>, 6> electiveAwards; // reported, then presented, for each
    char unused552[245];
    std::array<DateText, 9> bobcatRequirementDates; // the last one: the badge
    std::array<DateText, 17> tigerRequirementDates;
    std::array<DateText, 13> wolfRequirementDates;
    std::array<DateText, 25> bearRequirementDates;
    std::array<DateText, 8> webelosRequirementDates;
    std::array<DateText, 13> arrowOfLightRequirementDates;
    std::array<std::array<std::uint8_t, 40>, 85> requirementPartMarks; // of the dates above, in their order
    std::array<std::array<DateText, 12>, 3> electiveAwardDates;
    // The requirement marks.
    std::array<std::int16_t, 50> tigerElectiveCredits;
    std::array<std::int16_t, 50> wolfElectiveCredits;
    std::array<std::int16_t, 24> bearAchievementCredits;
    std::array<std::int16_t, 50> bearElectiveCredits;
    std::array<std::array<std::array<std::int16_t, 24>, 50>, 3> electivePartCounts;
    std::array<DateText, 20> activityBadgeDates; // in the badge order of the edition's definitions
    std::array<std::array<std::uint8_t, 40>, 20> activityBadgeRequirementMarks; // 1 for a requirement marked
    std::array<DateText, 4> compassPointDates;
    DateText graduationDate;
    FixedText<400> remarks;
    std::array<DateText, 4> dennerStart; // carried byte for byte
    std::array<DateText, 4> dennerEnd;
    char unused14331[1];
    std::array<std::int32_t, 100> specialAwardValues;
    std::array<FixedText<30>, 100> specialAwardNames;
    std::array<DateText, 100> specialAwardDates;
    // The academics and sports earned before a date that the scout's record keeps (all of them when it is empty),
    // and those earned on or after it.
    SUBJECT_AWARDS_2006 academicsBefore;
    SUBJECT_AWARDS_2006 sportsBefore;
    SUBJECT_AWARDS_2006 academicsOnOrAfter;
    SUBJECT_AWARDS_2006 sportsOnOrAfter;
    std::int32_t letterPresented;
    std::int32_t newWebelosHandbook; // 1 in a new record
    std::array<DateText, 8> faithInGodDates;
    char unused31432[2320];
    FixedText<20> reserved; // "10" in a new record
};
static_assert(
    sizeof(ADVANCEMENT_2006) == InfoOf(File2006::Advancement).size &&
    offsetof(ADVANCEMENT_2006, movedUpFromTiger) == 4 && offsetof(ADVANCEMENT_2006, rankReported) == 12 &&
    offsetof(ADVANCEMENT_2006, rankPresented) == 44 && offsetof(ADVANCEMENT_2006, activityBadgeReported) == 72 &&
    offsetof(ADVANCEMENT_2006, activityBadgePresented) == 152 && offsetof(ADVANCEMENT_2006, compassReported) == 232 &&
    offsetof(ADVANCEMENT_2006, compassPresented) == 248 && offsetof(ADVANCEMENT_2006, electiveAwards) == 264 &&
    offsetof(ADVANCEMENT_2006, bobcatRequirementDates) == 797 &&
    offsetof(ADVANCEMENT_2006, tigerRequirementDates) == 878 &&
    offsetof(ADVANCEMENT_2006, wolfRequirementDates) == 1031 &&
    offsetof(ADVANCEMENT_2006, bearRequirementDates) == 1148 &&
    offsetof(ADVANCEMENT_2006, webelosRequirementDates) == 1373 &&
    offsetof(ADVANCEMENT_2006, arrowOfLightRequirementDates) == 1445 &&
    offsetof(ADVANCEMENT_2006, requirementPartMarks) == 1562 &&
    offsetof(ADVANCEMENT_2006, electiveAwardDates) == 4962 &&
    offsetof(ADVANCEMENT_2006, tigerElectiveCredits) == 5286 &&
    offsetof(ADVANCEMENT_2006, wolfElectiveCredits) == 5386 &&
    offsetof(ADVANCEMENT_2006, bearAchievementCredits) == 5486 &&
    offsetof(ADVANCEMENT_2006, bearElectiveCredits) == 5534 && offsetof(ADVANCEMENT_2006, electivePartCounts) == 5634 &&
    offsetof(ADVANCEMENT_2006, activityBadgeDates) == 12834 &&
    offsetof(ADVANCEMENT_2006, activityBadgeRequirementMarks) == 13014 &&
    offsetof(ADVANCEMENT_2006, compassPointDates) == 13814 && offsetof(ADVANCEMENT_2006, graduationDate) == 13850 &&
    offsetof(ADVANCEMENT_2006, remarks) == 13859 && offsetof(ADVANCEMENT_2006, dennerStart) == 14259 &&
    offsetof(ADVANCEMENT_2006, dennerEnd) == 14295 && offsetof(ADVANCEMENT_2006, specialAwardValues) == 14332 &&
    offsetof(ADVANCEMENT_2006, specialAwardNames) == 14732 && offsetof(ADVANCEMENT_2006, specialAwardDates) == 17732 &&
    offsetof(ADVANCEMENT_2006, academicsBefore) == 18632 && offsetof(ADVANCEMENT_2006, sportsBefore) == 21812 &&
    offsetof(ADVANCEMENT_2006, academicsOnOrAfter) == 24992 && offsetof(ADVANCEMENT_2006, sportsOnOrAfter) == 28172 &&
    offsetof(ADVANCEMENT_2006, letterPresented) == 31352 && offsetof(ADVANCEMENT_2006, newWebelosHandbook) == 31356 &&
    offsetof(ADVANCEMENT_2006, faithInGodDates) == 31360 && offsetof(ADVANCEMENT_2006, reserved) == 33752);

// The fundraiser sales of the scout or adult of the same record number, by the 50 fundraisers of the user lists and
// their products. The amounts are in cents.
struct FUND_DATA_2006 {
    std::array<std::array<DateText, 5>, 50> paymentDates; // five for each fundraiser
    std::array<FixedText<20>, 50> prize;
    std::array<FixedText<80>, 50> remarks;
    char unused7250[2];
    std::array<std::array<std::int32_t, 5>, 50> paymentAmounts; // one for each date
    std::array<std::array<std::int32_t, 24>, 50> ordered;
    std::array<std::array<std::int32_t, 24>, 50> returned; // a second quantity of each product
    char unused17852[500];
    std::int32_t kind; // 0 for a scout's ("ScoutFund"), 1 for an adult's
};
static_assert(sizeof(FUND_DATA_2006) == InfoOf(File2006::ScoutFund).size &&
              sizeof(FUND_DATA_2006) == InfoOf(File2006::AdultFund).size && offsetof(FUND_DATA_2006, prize) == 2250 &&
              offsetof(FUND_DATA_2006, remarks) == 3250 && offsetof(FUND_DATA_2006, paymentAmounts) == 7252 &&
              offsetof(FUND_DATA_2006, ordered) == 8252 && offsetof(FUND_DATA_2006, returned) == 13052 &&
              offsetof(FUND_DATA_2006, kind) == 18352);
