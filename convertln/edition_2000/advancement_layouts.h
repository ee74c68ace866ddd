#pragma once

#include "convertln/edition_2000/records.h"
#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts of edition 2000's advancement files, as far as the converter reads them: a struct whose bytes are the
// record's, which ByteRecord::As gives. Their sizes and offsets are a file format, held by the checks below each.
// Edition 2000 named none of these fields; each is named for the field of edition TS that it becomes. Its texts may
// fill their width: they are read with EditionRecord::Text.

// A date of eight digits in a field of ten.
struct DateEntry2000 {
    DateText date;
    char unused9[1];
};
static_assert(sizeof(DateEntry2000) == 10);

// The advancement of the scout of the same record number. The dates go to the runs of the date list of edition TS's
// advancement in its older layout (OldDatesTS) that the comments name.
struct ADVANCEMENT_2000 {
    std::int16_t movedUpFromTiger;
    std::array<std::int16_t, 22> wolfElectiveCredits;
    std::array<std::int16_t, 24> bearElectiveCredits;
    std::array<std::int16_t, 24> bearAchievementCredits;
    std::array<std::int16_t, 5> badgeNumbers; // of the Webelos activity badges, counted from 1; 0 for none
    char unused152[260];
    std::array<DateText, 5> badgeDates;
    std::array<FixedText<40>, 5> badgeTexts;
    DateEntry2000 bobcatBadge;                          // Bobcat's badge; its requirements are complete
    std::array<DateEntry2000, 13> wolfDates;            // Wolf
    std::array<DateEntry2000, 10> wolfArrowPoints;      // the Wolf arrow points
    std::array<DateEntry2000, 25> bearDates;            // Bear
    std::array<DateEntry2000, 10> bearArrowPoints;      // the Bear arrow points
    std::array<DateEntry2000, 20> activityBadgeDates;   // the activity badges
    std::array<DateEntry2000, 8> webelosDates;          // Webelos
    std::array<DateEntry2000, 5> arrowOfLightDates;     // Arrow of Light: its first five
    DateEntry2000 arrowOfLightTwice;                    // its seventh and eighth
    std::array<DateEntry2000, 3> arrowOfLightLastDates; // its last three
    DateEntry2000 graduation;                           // the graduation
    std::array<DateEntry2000, 4> compassPoints;         // the compass points
    std::array<FixedText<71>, 3> remarks;               // lines of one text
    std::array<DateEntry2000, 4> dennerStart;
    std::array<DateEntry2000, 4> dennerEnd;
};
static_assert(
    sizeof(ADVANCEMENT_2000) == InfoOf(File2000::Advancement).size &&
    offsetof(ADVANCEMENT_2000, wolfElectiveCredits) == 2 && offsetof(ADVANCEMENT_2000, bearElectiveCredits) == 46 &&
    offsetof(ADVANCEMENT_2000, bearAchievementCredits) == 94 && offsetof(ADVANCEMENT_2000, badgeNumbers) == 142 &&
    offsetof(ADVANCEMENT_2000, badgeDates) == 412 && offsetof(ADVANCEMENT_2000, badgeTexts) == 457 &&
    offsetof(ADVANCEMENT_2000, bobcatBadge) == 657 && offsetof(ADVANCEMENT_2000, wolfDates) == 667 &&
    offsetof(ADVANCEMENT_2000, wolfArrowPoints) == 797 && offsetof(ADVANCEMENT_2000, bearDates) == 897 &&
    offsetof(ADVANCEMENT_2000, bearArrowPoints) == 1147 && offsetof(ADVANCEMENT_2000, activityBadgeDates) == 1247 &&
    offsetof(ADVANCEMENT_2000, webelosDates) == 1447 && offsetof(ADVANCEMENT_2000, arrowOfLightDates) == 1527 &&
    offsetof(ADVANCEMENT_2000, arrowOfLightTwice) == 1577 &&
    offsetof(ADVANCEMENT_2000, arrowOfLightLastDates) == 1587 && offsetof(ADVANCEMENT_2000, graduation) == 1617 &&
    offsetof(ADVANCEMENT_2000, compassPoints) == 1627 && offsetof(ADVANCEMENT_2000, remarks) == 1667 &&
    offsetof(ADVANCEMENT_2000, dennerStart) == 1880 && offsetof(ADVANCEMENT_2000, dennerEnd) == 1920);

// The special awards of the scout of the same record number.
struct SPECIAL_AWARDS_2000 {
    std::array<FixedText<20>, 60> names;
    std::array<DateEntry2000, 60> dates;
};
static_assert(sizeof(SPECIAL_AWARDS_2000) == InfoOf(File2000::SpecialAwards).size &&
              offsetof(SPECIAL_AWARDS_2000, dates) == 1200);

// The academic and sports awards of the scout of the same record number.
struct ACADEMIC_SPORTS_AWARDS_2000 {
    std::array<FixedText<16>, 60> names;
    std::array<DateEntry2000, 60> dates;
    std::array<char, 60> kinds; // 'S' for sports
};
static_assert(sizeof(ACADEMIC_SPORTS_AWARDS_2000) == InfoOf(File2000::Sports).size &&
              offsetof(ACADEMIC_SPORTS_AWARDS_2000, dates) == 960 &&
              offsetof(ACADEMIC_SPORTS_AWARDS_2000, kinds) == 1560);

// The Tiger certificate and emblem dates of the scout of the same record number.
struct TIGER_2000 {
    char unused0[236];
    DateEntry2000 certificate;
    DateText emblem;
    char unused255[1];
};
static_assert(sizeof(TIGER_2000) == InfoOf(File2000::Tiger).size && offsetof(TIGER_2000, certificate) == 236 &&
              offsetof(TIGER_2000, emblem) == 246);
