#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The layouts that a pack designs and keeps under a name, one record to a file in the custom folder. They travel in
// backups, so their bytes are a file format. A file is hostile input: Valid says whether its options can be used.

inline constexpr int CustomColumns = 6;
inline constexpr int CustomLines = 3;

// A custom list of scouts (".crs") or adults (".cra"). Items are kept by their names, as the pickers show them.
struct CUSTOM_REPORT_LAYOUT {
    FixedText<50> title;
    std::array<std::array<FixedText<30>, CustomColumns>, CustomLines> items; // by report line, then column
    char zero590[2]{};
    std::int32_t doubleSpace = 0;
    std::int32_t alwaysPortrait = 0;
    std::int32_t sortBy = 0;        // scouts only
    std::int32_t separatePages = 0; // scouts only
    char unused608[80]{};

    bool Valid() const;
};
static_assert(sizeof(CUSTOM_REPORT_LAYOUT) == 688 && offsetof(CUSTOM_REPORT_LAYOUT, items) == 50 &&
              sizeof(CUSTOM_REPORT_LAYOUT::items[0]) == 180 && offsetof(CUSTOM_REPORT_LAYOUT, zero590) == 590 &&
              offsetof(CUSTOM_REPORT_LAYOUT, doubleSpace) == 592 && offsetof(CUSTOM_REPORT_LAYOUT, sortBy) == 600 &&
              offsetof(CUSTOM_REPORT_LAYOUT, separatePages) == 604);

inline constexpr int WorksheetColumns = 10;

// A sign-up worksheet (".gps"). Items are kept by their names.
struct WORKSHEET_LAYOUT {
    FixedText<50> title;
    std::array<FixedText<12>, WorksheetColumns> headings;
    char zero170[2]{};
    std::int32_t includeHomePhone = 0;
    std::int32_t includeCellPhone = 0;
    std::int32_t includeEmail = 0;
    std::int32_t reserved184 = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t columns = 0; // 0 five, 1 ten, -1 neither (a column runs to the end of the line)
    std::int32_t separatePages = 0;
    std::int32_t sortBy = 0;
    std::array<FixedText<30>, WorksheetColumns> items;
    char unused504[84]{};

    bool Valid() const;
};
static_assert(sizeof(WORKSHEET_LAYOUT) == 588 && offsetof(WORKSHEET_LAYOUT, headings) == 50 &&
              offsetof(WORKSHEET_LAYOUT, includeHomePhone) == 172 && offsetof(WORKSHEET_LAYOUT, doubleSpace) == 188 &&
              offsetof(WORKSHEET_LAYOUT, columns) == 192 && offsetof(WORKSHEET_LAYOUT, sortBy) == 200 &&
              offsetof(WORKSHEET_LAYOUT, items) == 204);

// An adult worksheet (".gpa"). Items are kept by their names, as the column's list shows them; empty for none.
struct ADULT_WORKSHEET {
    FixedText<50> title;
    std::array<FixedText<12>, WorksheetColumns> headers;
    char unused170[2]{};
    std::int32_t includeHomePhone = 0;
    std::int32_t includeCellPhone = 0;
    std::int32_t includeEmail = 0;
    std::int32_t reserved = 0;
    std::int32_t doubleSpace = 0;
    std::int32_t columns = 0; // 0 five, 1 ten, -1 neither
    char unused196[8]{};
    std::array<FixedText<30>, WorksheetColumns> items;
    char unused504[84]{};

    bool Valid() const;
};
static_assert(sizeof(ADULT_WORKSHEET) == 588 && offsetof(ADULT_WORKSHEET, headers) == 50 &&
              offsetof(ADULT_WORKSHEET, includeHomePhone) == 172 && offsetof(ADULT_WORKSHEET, columns) == 192 &&
              offsetof(ADULT_WORKSHEET, items) == 204);

inline constexpr int MatrixColumns = 65;

// A check-off matrix (".gpm").
struct MATRIX_LAYOUT {
    FixedText<50> title;
    std::array<FixedText<16>, MatrixColumns> headings; // in list order; unused ones empty
    char zero1090[2]{};
    std::int32_t includeScouts = 0;
    std::int32_t includeAdults = 0;
    std::int32_t reserved1100 = 0;
    std::int32_t includePhone = 0;
    std::int32_t columns = 0;
    std::int32_t reserved1112 = 0;

    bool Valid() const;
};
static_assert(sizeof(MATRIX_LAYOUT) == 1116 && offsetof(MATRIX_LAYOUT, headings) == 50 &&
              offsetof(MATRIX_LAYOUT, includeScouts) == 1092 && offsetof(MATRIX_LAYOUT, includePhone) == 1104 &&
              offsetof(MATRIX_LAYOUT, columns) == 1108);
