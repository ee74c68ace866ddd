#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/store/members.h"

// "Select Fundraiser": the defined fundraisers by name, the one in progress chosen, or else the first.
class FundraiserList : public List {
public:
    FundraiserList();

    void Fill() const;
    int Chosen() const { return Get()->CurrentData(); }
};

// A member's sales record of the fundraisers; false when it cannot be read.
bool ReadFund(MemberKind kind, int number, FUND_DATA& fund);

// Money as the cash fields show it; 0 empty unless shown.
QString Money(std::int64_t cents, bool showZero = false);
