/*
 * Gives each set of report choices its starting values through member initialisers. Yes-or-no
 * choices are four-byte integers starting at 0 or 1, and choices among several forms are enums
 * with fixed numbers. Each struct ends in a zeroed array whose length is divisible by four, so no
 * hidden padding follows it. A new four-byte choice can go just before that array if the array
 * gives up four bytes, for example 80 becoming 76; earlier offsets and the total size then stay
 * the same. Reordering fields or renumbering an enum changes what remembered values mean.
 */
#pragma once

#include "lanternova/data/records/report_option_words.h"

#include <array>
#include <cstdint>

// What the activity, fundraiser and advancement reports remember between runs.

struct ActivitiesByTypeOptions {
    // Pack and den activities are separate switches, so one, both or neither can be on.
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t scoutMatrix = 1;
    std::int32_t adultMatrix = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    std::int32_t markerAmounts = 0; // a cell shows the amount instead of the marker
    HeadingDates dateFormat = HeadingDates::MonthDay;
    char unused[80]{};
};

// The spare array is 24 bytes here, not 80: 4 * 4 + 24 makes 40 bytes in all.
struct ActivityListOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    // Starts at 1, unlike the zeroed spare bytes. It also keeps doubleSpace at offset 12; without
    // it that field would move to offset 8.
    std::int32_t reserved = 1;
    std::int32_t doubleSpace = 0;
    char unused[24]{};
};

struct IndividualParticipationOptions {
    std::int32_t includeTotals = 1;
    std::int32_t includePercentages = 0;
    std::int32_t includeRatios = 0;
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t doubleSpace = 0;
    char unused[80]{};
};

struct ParticipationSummaryOptions {
    // None is -1, not 0, so a plain test for non-zero takes None as true and Unit as false.
    // Compare with the named values instead.
    enum class Totals : std::int32_t { None = -1, Unit = 0, Member = 1 };

    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t groupByDen = 0;
    std::int32_t separatePages = 0;
    std::int32_t includeSummary = 1;
    Totals totals = Totals::Unit;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct IndividualActivityOptions {
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    char unused[80]{};
};

struct ActivityTotalsOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    std::int32_t includeZeroAttendance = 0;
    std::int32_t groupByDen = 0;
    std::int32_t separatePages = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct UnitCalendarOptions {
    enum class Form : std::int32_t { List = 0, Calendar = 1 };

    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    // The starting form is the one numbered 1. A zeroed record would therefore mean List, while a
    // new one means Calendar.
    Form format = Form::Calendar;
    std::int32_t includeDetails = 1;
    // Keeps doubleSpace at offset 20 and alwaysPortrait at 24, and starts at 1 rather than 0.
    std::int32_t reserved = 1;
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct AttendanceMatrixOptions {
    std::int32_t packActivities = 1;
    std::int32_t denActivities = 1;
    HeadingDates dateFormat = HeadingDates::MonthDay;
    std::int32_t includeType = 1;
    std::int32_t calendarOnly = 0;
    std::int32_t includeScouts = 1;
    std::int32_t includeAdults = 1;
    std::int32_t includePhone = 1;
    std::int32_t includeEmail = 0;
    std::int32_t includeTotal = 0;
    // Holds the length itself, not the index of a choice: the third choice is 10, not 2.
    std::int32_t typeLength = 1; // the characters of the type in a heading: 1, 4 or 10
    std::int32_t alwaysPortrait = 0;
    char unused[80]{};
};

struct IndividualSalesOptions {
    std::int32_t includeSignature = 0;
    char unused[80]{};
};

struct PaymentSummaryOptions {
    std::int32_t includeScouts = 1;
    std::int32_t groupByDen = 0;
    std::int32_t includeAdults = 1;
    std::int32_t includePhone = 0;
    std::int32_t includeEmail = 0;
    std::int32_t includeDates = 1;
    std::int32_t includeZeroSales = 0;
    char unused[80]{};
};

struct SalesMatrixOptions {
    enum class Sort : std::int32_t { Alphabetically = 0, TotalSales = 1 };

    std::int32_t includeScouts = 1;
    std::int32_t groupByDen = 0;
    std::int32_t includeAdults = 1;
    std::int32_t includeUnitTotals = 1;
    std::int32_t includeZeroSales = 0;
    Sort sortBy = Sort::Alphabetically;
    char unused[80]{};
};

struct BadgeProgressOptions {
    enum class Headings : std::int32_t { NumbersWithLegend = 0, FullText = 1, ShortText = 2 };

    // One choice out of three, so the values exclude each other and are not flags to be combined.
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

// Has the last four choices of AdvancementRecordOptions without the two before them, so the
// offsets differ: remarks is at 8 here and at 16 there. The two structs cannot stand in for each
// other.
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
    // Complete and remaining are two switches here, so both can be on at once; SubRequirements
    // below allows one or the other.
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
    // Because two reports share this field, a choice made for one is also the choice of the other.
    // The struct takes 4 + 164 = 168 bytes.
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[164]{};
};

struct AcademicSportsDetailsOptions {
    // Uses the same enum but is a field of its own, so it can differ from the choice above.
    SubRequirements subRequirements = SubRequirements::Remaining;
    char unused[80]{};
};
