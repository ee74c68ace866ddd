/*
 * Fills the fundraiser list, reads a member's sales record and formats cents for the fundraiser
 * reports.
 */
#include "lanternova/reports/fundraisers/fundraiser_fields.h"

#include "lanternova/data/rules/sales_totals.h"

FundraiserList::FundraiserList() : List("Select Fundraiser")
{
    Sorted().Rows(8).MinChars(30);
    Rule([this] { return !NoneSelected("Fundraiser", *this); });
}

void FundraiserList::Fill() const
{
    Get()->clear();
    // An entry carries its slot number as data, so Chosen() gives an index into
    // UserList.fundraisers even though unnamed slots are skipped.
    for (int fundraiser = 0; fundraiser < MaxFundraisers; ++fundraiser) {
        if (!UserList.fundraisers[fundraiser].name.IsEmpty())
            Get()->Add(UserList.fundraisers[fundraiser].name, fundraiser);
    }
    Get()->SelectItemData(UserList.fundraiserInProgress, true);
}

bool ReadFund(MemberKind kind, int number, FUND_DATA& fund)
{
    return fund.Read(kind == MemberKind::Scout ? FundKind::Scout : FundKind::Adult, number);
}

QString Money(std::int64_t cents, bool showZero)
{
    return cents == 0 && !showZero ? QString() : DisplayMoney(cents);
}
