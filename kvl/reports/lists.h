#pragma once

#include "kvl/reports/engine.h"

// A list in several sets of columns across the page, filled down one set before the next.
//
//     PrintListCols({{Left(4)}, {Left(27)}, {Centered(8), "Date"}},
//                   {ListHeading("Bobcat"), {{"1.", "Promise", date}}, ...}, {.sets = 2});

struct ListColumn {
    CellLayout layout; // without a width: as wide as its longest entry
    QString heading;
};

struct ListedItem {
    QStringList texts; // one for each column
    bool heading = false;
    std::optional<FontSlot> font; // in place of the columns' own
    std::optional<Cell> trailer;  // stands in the gap after the item's set
};

// A row with one text across its set.
inline ListedItem ListHeading(const QString& text)
{
    return {{text}, true};
}

struct ListOptions {
    QString title;
    int sets = 0;               // 0: as many as fit
    bool keepGroups = false;    // a page that cannot hold the rest ends before a heading
    int barredRows = 0;         // so many rows at the foot of a set may not hold a heading
    bool dropEmptyTail = false; // items at the end without a first text are left out
};

// A blank line follows the list. False, with nothing printed, when there are no items.
bool PrintListCols(std::vector<ListColumn> columns, std::vector<ListedItem> items, const ListOptions& options = {});
