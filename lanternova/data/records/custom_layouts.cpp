/*
 * Decides whether a layout's options can be used: switches must be exactly 0 or 1, and choices
 * must lie in their range. Titles, headings, items and reserved words are not looked at.
 */
#include "lanternova/data/records/custom_layouts.h"

namespace {

bool IsFlag(std::int32_t value)
{
    return value == 0 || value == 1;
}

bool Within(std::int32_t value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

bool CUSTOM_REPORT_LAYOUT::Valid() const
{
    return IsFlag(doubleSpace) && IsFlag(alwaysPortrait) && Within(sortBy, 0, 2) && IsFlag(separatePages);
}

bool WORKSHEET_LAYOUT::Valid() const
{
    return IsFlag(includeHomePhone) && IsFlag(includeCellPhone) && IsFlag(includeEmail) && IsFlag(doubleSpace) &&
           Within(columns, -1, 1) && IsFlag(separatePages) && Within(sortBy, 0, 2);
}

bool ADULT_WORKSHEET::Valid() const
{
    return IsFlag(includeHomePhone) && IsFlag(includeCellPhone) && IsFlag(includeEmail) && IsFlag(doubleSpace) &&
           columns <= 1; // any negative: neither, as files written before said it
}

bool MATRIX_LAYOUT::Valid() const
{
    // The upper limit keeps the count within headings: 65 passes, 66 does not.
    return IsFlag(includeScouts) && IsFlag(includeAdults) && IsFlag(includePhone) && Within(columns, 0, MatrixColumns);
}
