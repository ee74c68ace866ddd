/*
 * Adds up one fundraiser of a member's record, product by product, and formats sums of cents as
 * money. Money sums go through AddCents and Times, which stop at the ends of the 64-bit range
 * instead of wrapping round.
 */
#include "lanternova/data/rules/sales_totals.h"

#include "kvl/foundation/text/format.h"

namespace {

// Damaged counts and prices may be anything that the fields hold; their sums stop at the ends of the range.
std::int64_t Times(std::int64_t a, std::int64_t b)
{
    std::int64_t result;
    // A product that overflows has no zero factor, so unequal signs mean the lower end.
    return __builtin_mul_overflow(a, b, &result) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : result;
}

} // namespace

std::int64_t AddCents(std::int64_t a, std::int64_t b)
{
    std::int64_t result;
    // A sum overflows only when both terms have the same sign, so the sign of one tells which end
    // was passed.
    return __builtin_add_overflow(a, b, &result) ? (b < 0 ? INT64_MIN : INT64_MAX) : result;
}

SalesTotals ComputeSalesTotals(const FUND_DATA& record, int fundraiser)
{
    const Fundraiser& def = UserList.fundraisers[fundraiser];
    SalesTotals totals;
    for (int item = 0; item < MaxProducts; ++item) {
        if (def.products[item].IsEmpty())
            continue;
        // Widened before subtracting; more returned than ordered gives a negative quantity and
        // negative amounts.
        const auto quantity = std::int64_t(record.ordered[fundraiser][item]) - record.returned[fundraiser][item];
        totals.quantities[item] = quantity;
        totals.amounts[item] = Times(quantity, def.retailPrices[item]);
        totals.quantity += quantity;
        totals.sales = AddCents(totals.sales, totals.amounts[item]);
        totals.wholesaleCost = AddCents(totals.wholesaleCost, Times(quantity, def.wholesalePrices[item]));
    }
    for (const std::int32_t amount : record.paymentAmounts[fundraiser])
        totals.paid += amount;
    return totals;
}

QString DisplayMoney(std::int64_t cents)
{
    // The sign is written apart because -5 / 100 is 0 and would lose it: -5 cents gives "-$0.05".
    return Format("%s$%d.%02d", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
}
