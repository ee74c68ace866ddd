/*
 * Groups the remembered choices of the advancement reports, one structure for a report, with
 * defaults that hold until something else is stored. The words are 32 bits wide and spare bytes
 * follow them, so a structure has a fixed size. A new option should take its four bytes from the
 * spare ones: BadgeProgressOptions stays at 84 bytes if unused shrinks from 80 to 76.
 */
#pragma once

#include "lanternova/data/records/report_option_words.h"

#include <cstdint>

// What the advancement reports remember between runs.

struct BadgeProgressOptions {
    // The numbers are what gets stored, so they must keep their meaning; a stored word may also
    // hold a number that is not listed.
    enum class Headings : std::int32_t { NumbersWithLegend = 0, FullText = 1, ShortText = 2 };

    Headings columnHeadings = Headings::NumbersWithLegend;
    char unused[80]{};
};

struct AdvancementRecordOptions {
    std::int32_t cub = 1;
    std::int32_t webelos = 1;
    std::int32_t academicSports = 1;
    std::int32_t specialAwards = 1;
    std::int32_t remarks = 0;
    std::int32_t signature = 0;
    char unused[80]{};
};

// Lacks the first two words of AdvancementRecordOptions, so academicSports is at byte 0 here and
// at byte 8 there.
struct TigerRecordOptions {
    std::int32_t academicSports = 1;
    std::int32_t specialAwards = 1;
    std::int32_t remarks = 0;
    std::int32_t signature = 0;
    char unused[80]{};
};

struct ActivityBadgeProgressOptions {
    enum class Grouping : std::int32_t { Scout = 0, Badge = 1 };

    Grouping groupBy = Grouping::Scout;
    std::int32_t includeComplete = 0;
    std::int32_t includeRemaining = 1;
    std::int32_t blankLine = 0;
    std::int32_t separatePages = 0;
    char unused[80]{};
};

struct ScoutsHavingNeedingOptions {
    std::int32_t includeTigers = 0;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct DenRecordOptions {
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ActivityBadgeMatrixOptions {
    enum class Order : std::int32_t { Alphabetically = 0, ByDen = 1 };

    Order sort = Order::Alphabetically;
    std::int32_t separatePages = 0;
    std::int32_t includeRank = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct ActivityBadgeProgressMatrixOptions {
    std::int32_t includePhone = 0;
    std::int32_t includeEmail = 0;
    char unused[80]{};
};

// Which parts of an award not yet earned are listed.
enum class SubRequirements : std::int32_t { Remaining = 0, Complete = 1 };

// Rank Award Details keeps its choice here too.
struct ActivityBadgeDetailsOptions {
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[164]{};
};

struct AcademicSportsDetailsOptions {
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[80]{};
};
