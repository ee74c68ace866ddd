#pragma once

#include "kvl/foundation/text/text_lists.h"
#include "lanternova/data/records/record.h"

// For the lists that are a column of names and a column of dates.

int CountEntries(const auto& names)
{
    return std::ranges::count_if(names, [](const auto& name) { return !name.IsEmpty(); });
}

// The first slot with the name, whatever its case, and with the date unless that is empty. NoRecord when none.
int FindDatedEntry(const auto& names, const auto& dates, const QString& name, const QString& date)
{
    for (int slot = 0; slot < std::ssize(names); ++slot) {
        if (name.compare(names[slot].Text(), Qt::CaseInsensitive) == 0 && (date.isEmpty() || dates[slot] == date))
            return slot;
    }
    return NoRecord;
}
