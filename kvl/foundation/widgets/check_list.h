#pragma once

#include "kvl/foundation/text/entries.h"
#include "kvl/foundation/widgets/field.h"

#include <QListWidget>

struct CheckListOptions {
    bool multiColumn = false;
    bool sorted = false;
    bool singleSelection = true;
    bool linkedChecks = false; // entries that stand for the same number are ticked together
    int rows = 10;
};

// A list with a check box on each entry. OnChange runs after the user ticked or cleared one.
class CCheckListControl : public Control<CCheckListControl, QListWidget> {
public:
    explicit CCheckListControl(const QString& caption, const Entries& entries = {}, CheckListOptions options = {});

    // Of a list with several columns. Above 0 it is pixels; below 0, so many columns share the list's width; with 0
    // as many as the texts allow, and at least minColumns.
    CCheckListControl& SetColumnWidth(int width, int minColumns = 1);

    void SetEntries(const Entries& entries) const;
    // All by the number that an entry stands for.
    void SetCheck(int data, bool on = true) const;
    bool IsChecked(int data) const;
    // In list order.
    std::vector<int> CheckedData() const;
};
