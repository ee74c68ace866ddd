/*
 * Runs a command through its gate, guard and handler, and builds the rows that hold submenus.
 */
#include "lanternova/shell/command_table.h"

#include "lanternova/common/member_filters.h"
#include "lanternova/data/records/unit_info.h"

Command& Command::OnlyLDS()
{
    return ShownIf([] { return UnitInfo.ldsUnit != 0; });
}

void Command::Execute() const
{
    if (CheckOptionAvailable(gate) && (!guard || guard()))
        run();
    // Reached also when the gate or the guard refuses.
    SwitchFiltersOff();
}

Command Submenu(const char* caption, std::vector<Command> items)
{
    Command submenu;
    submenu.caption = caption;
    submenu.items = std::move(items);
    return submenu;
}
