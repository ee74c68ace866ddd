/*
 * Keeps the headings, items and column count of a worksheet in step with each other. The shared
 * state is restOfLine: ItemChosen and DropItemWithoutHeading set or clear it, and it takes effect
 * on the columns when UpdateColumns runs after them.
 */
#include "lanternova/common/worksheet_dialog.h"

namespace {

constexpr int FewColumns = 5;

} // namespace

void WorksheetDialog::ItemChosen(int column, bool runsOn, const QString& name)
{
    if (runsOn) {
        restOfLine = column;
        return;
    }
    headings[column].Set(name);
    if (restOfLine == column)
        restOfLine = -1;
}

bool WorksheetDialog::DropItemWithoutHeading(int column)
{
    if (!headings[column].IsEmpty())
        return false;
    items[column].Set(0);
    if (restOfLine == column)
        restOfLine = -1;
    return true;
}

void WorksheetDialog::UpdateColumns(Radio& columnCount)
{
    int filled = 0;
    for (int column = 0; column < std::ssize(headings); ++column) {
        const bool after = restOfLine >= 0 && column > restOfLine;
        if (after) {
            headings[column].Set({});
            items[column].Set(0);
        }
        headings[column].SetEnabled(!after);
        items[column].SetEnabled(!after);
        // Gaps count too: headings in columns 0 and 6 alone give 7, which is more than five and
        // selects ten columns.
        if (!headings[column].IsEmpty())
            filled = column + 1;
    }
    columnCount.Offer(restOfLine < 0, 0);
    if (restOfLine < 0 && filled > FewColumns)
        columnCount.Set(1);
}
