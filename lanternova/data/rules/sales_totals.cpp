#include "lanternova/data/rules/sales_totals.h"

#include "kvl/foundation/text/format.h"

SalesTotals ComputeSalesTotals(const FUND_DATA& record, int fundraiser)
{
    const Fundraiser& def = UserList.fundraisers[fundraiser];
    SalesTotals totals;
    for (int item = 0; item < MaxProducts; ++item) {
        if (def.products[item].IsEmpty())
            continue;
        const auto quantity = std::int64_t(record.ordered[fundraiser][item]) - record.returned[fundraiser][item];
        totals.quantities[item] = quantity;
        totals.amounts[item] = quantity * def.retailPrices[item];
        totals.quantity += quantity;
        totals.sales += totals.amounts[item];
        totals.wholesaleCost += quantity * def.wholesalePrices[item];
    }
    for (const std::int32_t amount : record.paymentAmounts[fundraiser])
        totals.paid += amount;
    return totals;
}

QString DisplayMoney(std::int64_t cents)
{
    return Format("%s$%d.%02d", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
}
