/*
 * Builds the den choices, each with its number as data; the whole pack comes first unless the user
 * is restricted to one den.
 */
#include "lanternova/exchange/delimited/exchange_choices.h"

#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"

Entries PackDenEntries()
{
    if (DBAccess.IsDenRestricted())
        return {{DBAccess.CurrentDenName(), DBAccess.CurrentDen()}};
    Entries entries{{DenDisplayName(WholePack), WholePack}};
    for (const int den : DefinedDens())
        entries.push_back({DenDisplayName(den), den});
    return entries;
}
