/*
 * Edits the dens in two tables side by side, bound to the dialog's own copies of the number, level
 * and name lists. Save swaps these copies with UnitInfo and lets DenChanges carry the effects over
 * to the members' records.
 */
#include "lanternova/unit/define_dens.h"

#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/advancement_defs.h"

CDefineDens::CDefineDens() : FormDialog("Define Dens", "04.02")
{
    // MaxDens has to be even, or the last den would get no row.
    constexpr int DensPerColumn = MaxDens / 2;
    const auto column = [this](int first) {
        std::vector<std::vector<Item>> rows{{Label("Den #"), Label("Level"), Label("Name")}};
        for (int den = first; den < first + DensPerColumn; ++den) {
            rows.push_back({
                Text("", numbers[den]).Name(Format("Den # %d", den + 1)).Chars(8),
                Combo("", EntriesFrom(ADVANCEMENT_DEFS::DenLevelNames), levels[den]).Name(Format("Level %d", den + 1)),
                Text("", names[den]).Name(Format("Name %d", den + 1)).MinChars(14),
            });
        }
        return Grid(rows);
    };
    SetContent(Row{column(0), Gap(16), column(DensPerColumn)});
    SetButtons("OK", "Close");
}

bool CDefineDens::Save()
{
    const auto exchange = [this] {
        std::swap(numbers, UnitInfo.denNumber);
        std::swap(levels, UnitInfo.denLevel);
        std::swap(names, UnitInfo.denName);
    };
    exchange();
    if (changes.SaveDefinitions())
        return true;
    // A second swap restores UnitInfo and also gives the dialog back what the user entered.
    exchange();
    return false;
}
