/*
 * Decides which households still get a label and prints name and address through the output
 * fields. The set of claimed households lasts as long as the Mailing, so successive walks with one
 * object share it.
 */
#include "lanternova/reports/labels/mailing.h"

#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/data/records/adult_data.h"

Mailing::Mailing(const LabelOutputFields& output, bool onePerHousehold, AddressChoice address)
    : output(output), onePerHousehold(onePerHousehold), address(address)
{
}

bool Mailing::Claim(int household)
{
    // insert().second is false for a household already in the set. Members without a household
    // skip the set, so they don't block one another.
    return !onePerHousehold || household == NoRecord || households.insert(household).second;
}

bool Mailing::ClaimLinked(int householdLink)
{
    return Claim(IsHouseholdLink(householdLink) ? HouseholdOfLink(householdLink) : NoRecord);
}

void Mailing::Print(const QStringList& names, const ADDRESS& home, const ADDRESS& mailing) const
{
    output.Print(names + ReportAddress(address, home, mailing));
}

void Mailing::PrintAdults(const std::vector<int>& adults)
{
    WalkMembers(MemberKind::Adult, adults, [this](int) {
        if (ClaimLinked(AdultData.householdLink))
            Print({BuildFullName(AdultData.name, false, true)}, AdultData.homeAddress, AdultData.mailingAddress);
    });
}
