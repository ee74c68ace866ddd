#include "lanternova/data/dialogs/select_den.h"

#include "kvl/foundation/dialogs/selection.h"
#include "lanternova/data/records/unit_info.h"

Entries DenEntries()
{
    Entries entries;
    for (const int den : DefinedDens())
        entries.push_back({DenDisplayName(den), den});
    return entries;
}

int SelectDen(bool offerUnassigned)
{
    CGetSelection picker{.caption = "Den Assignment",
                         .prompt = "Select Den",
                         .items = DenEntries(),
                         .itemName = "den",
                         .helpTopic = "04.03a",
                         .sortedFrom = CGetSelection::Unsorted,
                         .selected = UnassignedDen};
    if (offerUnassigned)
        picker.items.insert(picker.items.begin(), {DenDisplayName(UnassignedDen), UnassignedDen});
    return picker.DoModal() == CGetSelection::Selected ? picker.selected : UnassignedDen;
}
