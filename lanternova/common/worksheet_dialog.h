#pragma once

#include "lanternova/common/report_dialog.h"

// The option dialog of a worksheet. Each column has a heading and a database item, item 0 being none; a column whose
// item runs to the end of the line leaves no room for those after it.
class WorksheetDialog : public ReportDialog {
protected:
    using ReportDialog::ReportDialog;

    // The heading takes the item's name, unless the item runs to the end of the line.
    void ItemChosen(int column, bool runsOn, const QString& name);
    // A column never keeps an item without a heading. True when it had to let one go.
    bool DropItemWithoutHeading(int column);
    // Clears and disables the columns after the one that runs on. Five or ten columns are a choice only without such
    // a column (choice 0 five, 1 ten), and ten are chosen when the headings fill more than five.
    void UpdateColumns(Radio& columnCount);

    std::vector<Text> headings;
    std::vector<Combo> items;
    int restOfLine = -1; // the column whose line runs to the end of the row
};
