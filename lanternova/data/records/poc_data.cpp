#include "lanternova/data/records/poc_data.h"

#include "lanternova/data/records/member_checks.h"

bool POC_DATA::CheckLinks()
{
    CheckHouseholdLink(householdLink);
    KeepBelow(adultLink, MaxAdults, NoRecord);
    return true;
}

bool POC_DATA::AfterRead()
{
    CheckPhoneTypes(phones);
    KeepBelow(category, POCCategoryCount, NoRecord);
    KeepBelow(kind, int(POCKind::Organization) + 1);
    return true;
}
