/*
 * Edits a copy of the POC category names and puts it into UserList on saving.
 */
#include "lanternova/members/poc_categories.h"

CDefinePOCCategories::CDefinePOCCategories() : FormDialog("Define POC Categories", "08.02")
{
    std::array<std::vector<Item>, 2> columns;
    // With twenty names, i * 2 / 20 puts places 0 to 9 in the left column and 10 to 19 in the
    // right.
    for (std::size_t i = 0; i < names.size(); ++i)
        columns[i * columns.size() / names.size()].push_back(Text(Format("%d.", i + 1), names[i]).MinChars(30));
    SetContent(Stack{
        Label("Define the categories to use when grouping your points of contact."),
        Gap(4),
        Row{Stack(columns[0]), Gap(12), Stack(columns[1])},
        Gap(4),
        Label("NOTE: When points of contact (POCs) are grouped by category on reports, the categories will be printed "
              "in the same order as entered on this dialog.  If you rearrange categories on this list, you must "
              "reassign your POCs.")
            .Wrap(),
    });
}

bool CDefinePOCCategories::Save()
{
    // The new names must be in UserList before it is written, and the old ones return if writing
    // fails. Unchanged names are not written.
    const auto before = std::exchange(UserList.pocCategories, names);
    if (names == before || UserList.Write())
        return true;
    UserList.pocCategories = before;
    return false;
}
