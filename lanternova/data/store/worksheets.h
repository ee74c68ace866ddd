#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <QStringList>

#include <array>
#include <cstdint>

// The saved designs of the general purpose worksheets, one file each in the custom folder, named by the design.

inline constexpr char AdultWorksheetFiles[] = "*.gpa";
inline constexpr int WorksheetColumns = 10;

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
    std::array<FixedText<30>, WorksheetColumns> items; // as the column's list shows them; empty for none
    char unused504[84]{};

    // By the design's name. Neither shows a message. A file that is missing, short or unreadable leaves the record
    // as it was; a write replaces the file only when the new one is complete.
    bool Read(const QString& name);
    [[nodiscard]] bool Write(const QString& name) const;
};
static_assert(sizeof(ADULT_WORKSHEET) == 588 && offsetof(ADULT_WORKSHEET, headers) == 50 &&
              offsetof(ADULT_WORKSHEET, includeHomePhone) == 172 && offsetof(ADULT_WORKSHEET, columns) == 192 &&
              offsetof(ADULT_WORKSHEET, items) == 204);

// The names of the saved designs, sorted without regard to case.
QStringList WorksheetNames(const QString& files);
// The name that a typed one is saved under: up to its first dot, without the characters that file names cannot
// have. Empty when nothing is left.
QString WorksheetName(const QString& typed);
[[nodiscard]] bool DeleteWorksheet(const QString& name, const QString& files);
