/*
 * Shows a check list and a completion date for each section that has requirements, and below them
 * a plain date for each section that has none. The dates are tied to the record directly, while
 * OnLoad and OnStore copy the ticks between the lists and the record's flags.
 */
#include "lanternova/advancement/ranks/faith_in_god.h"

#include "lanternova/advancement/ranks/award_row.h"

CAdvFaithInGod::CAdvFaithInGod() : ItemDialog(AdvancementItem::FaithInGod)
{
    Cells sections;
    Cells closing;
    for (int section = 0; const auto& [name, first, count] : AdvancementDefs.faithInGodSections) {
        Date date(count ? "Completed:" : name + ':', Advancement.faithInGodDates[section]);
        // The index has already chosen this section's date above. Raised by one, it equals the
        // number of sections on the last one, which takes the shorter set of keys.
        date.Keys(++section == FaithInGodSections ? EarnedKeys : RequirementKeys);
        if (count == 0) {
            closing.push_back(date);
            continue;
        }
        Entries entries;
        for (int requirement = first; requirement < first + count; ++requirement)
            entries.push_back({AdvancementDefs.faithInGodRequirements[requirement], requirement});
        lists.push_back(CCheckListControl(name, entries, {.rows = 13}).MinChars(23));
        sections.push_back(Stack{lists.back(), date.Name(name + " Completed")});
    }
    SetContent(Stack{Row(sections), Separator(), Row(closing)});
}

void CAdvFaithInGod::OnLoad()
{
    for (const CCheckListControl& list : lists) {
        for (int requirement = 0; requirement < FaithInGodRequirements; ++requirement)
            list.SetCheck(requirement, Advancement.faithInGodFlags[requirement]);
    }
}

void CAdvFaithInGod::OnStore()
{
    // The lists report only what is ticked, so without clearing the flags first a requirement that
    // was unticked would stay set.
    Advancement.faithInGodFlags = {};
    for (const CCheckListControl& list : lists) {
        for (const int requirement : list.CheckedData())
            Advancement.faithInGodFlags[requirement] = 1;
    }
}
