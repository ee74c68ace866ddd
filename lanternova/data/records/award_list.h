#pragma once

#include "lanternova/data/records/record.h"

// The special awards of a scout or an adult: in name order, those of one name newest first, free slots last.
struct SpecialAwardList {
    static constexpr int Capacity = 100;

    std::array<std::int32_t, Capacity> presented{};
    std::array<FixedText<30>, Capacity> name;
    std::array<DateText, Capacity> date;

    // False when the list is full.
    bool Add(const QString& award, const QString& earned, bool wasPresented);
    void Remove(int slot);
    int Count() const;
    // The name is matched without regard to case; an empty date matches any.
    bool Has(const QString& award, const QString& earned = {}) const { return Find(award, earned) != NoRecord; }
    int Find(const QString& award, const QString& earned = {}) const;
    // Needed only after the columns were changed directly.
    void Sort();
};
static_assert(sizeof(SpecialAwardList) == 4300 && offsetof(SpecialAwardList, date) == 3400);
