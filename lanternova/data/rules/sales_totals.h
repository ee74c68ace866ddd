#pragma once

#include "lanternova/data/records/fund_data.h"

// What a member's sales in one fundraiser come to, in cents. Items without a name do not count.
struct SalesTotals {
    std::array<std::int64_t, MaxProducts> quantities{}; // ordered less returned
    std::array<std::int64_t, MaxProducts> amounts{};
    std::int64_t quantity = 0;
    std::int64_t sales = 0;
    std::int64_t wholesaleCost = 0;
    std::int64_t paid = 0;

    std::int64_t Profit() const { return Less(sales, wholesaleCost); }
    std::int64_t Balance() const { return Less(sales, paid); }

private:
    static std::int64_t Less(std::int64_t a, std::int64_t b)
    {
        std::int64_t result;
        return __builtin_sub_overflow(a, b, &result) ? (b < 0 ? INT64_MAX : INT64_MIN) : result;
    }
};

SalesTotals ComputeSalesTotals(const FUND_DATA& record, int fundraiser);
// A sum of amounts that stops at the ends of the range, as damaged records can make them.
std::int64_t AddCents(std::int64_t a, std::int64_t b);

// As CCash shows it, also beyond what a field can hold: "$12.50", "-$3.05".
QString DisplayMoney(std::int64_t cents);
