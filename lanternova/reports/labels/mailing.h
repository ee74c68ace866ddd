#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "lanternova/common/label_settings.h"

#include <set>

// One run of mailing labels or envelopes, which knows the households that have theirs.
class Mailing {
public:
    Mailing(const LabelOutputFields& output, bool onePerHousehold, AddressChoice address = AddressChoice::Home);

    // Whether a member of this household, which may be NoRecord, is to get a label; it then has one.
    bool Claim(int household);
    // The same by an adult's or a POC's family link.
    bool ClaimLinked(int householdLink);

    void Print(const QStringList& names, const ADDRESS& home, const ADDRESS& mailing) const;
    void PrintAdults(const std::vector<int>& adults);

private:
    const LabelOutputFields& output;
    bool onePerHousehold;
    AddressChoice address;
    std::set<int> households;
};
