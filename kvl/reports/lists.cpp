/*
 * Prints a list down one set of columns, then down the next, over as many pages as it needs. The
 * constructor settles the layout in a fixed order: the items, the column widths, the number of
 * sets and then the gap, each needed by the next. Print takes the result as it is, and PrintPage
 * prints what fits from the front of the remaining items and returns the rest.
 */
#include "kvl/reports/lists.h"

#include <QScopedValueRollback>

namespace {

using Items = std::span<const ListedItem>;

class ListPrinter {
public:
    ListPrinter(std::vector<ListColumn> listColumns, std::vector<ListedItem> listItems, const ListOptions& options)
        : columns(std::move(listColumns)), items(std::move(listItems)), options(options)
    {
        while (options.dropEmptyTail && !items.empty() && items.back().texts.value(0).isEmpty())
            items.pop_back();
        for (int index = 0; ListColumn & column : columns) {
            if (column.layout.width.hundredths == 0)
                column.layout.width = NaturalWidth(index);
            setWidth += column.layout.width.hundredths;
            ++index;
        }
        sets = options.sets > 0 ? options.sets : SetsThatFit();
        // The gap stands before, between and after the sets: two sets of 300 on a width of 750
        // leave 150 / 3 = 50. Sets too wide for the page get no gap.
        gap = std::max((GetPageWidth() - sets * setWidth) / (sets + 1), 0);
    }

    // Rounds up, so that 10 items in 3 sets need 4 rows.
    int RowsFor(std::size_t count) const { return (int(count) + sets - 1) / sets; }

    bool Print() const
    {
        if (items.empty() || columns.empty())
            return false;
        const bool titled = !options.title.isEmpty();
        const bool headed = std::ranges::any_of(columns, [](auto& column) { return !column.heading.isEmpty(); });
        // The title and column headings are in force just while the list prints, so that pages
        // begun meanwhile carry them; both old values return on leaving.
        const QScopedValueRollback subtitle(Header.subtitle,
                                            titled ? PageHeading{.text = options.title} : Header.subtitle);
        const QScopedValueRollback heading(Column, headed ? COLUMN_HEADER{Headings()} : Column);
        // An open page with a body must have 2 lines left, and 2 more each for a title and for
        // column headings, so 6 with both.
        if (!Page.started || (Page.hasBody && LinesOnPage() < 2 + 2 * titled + 2 * headed)) {
            BreakPage();
        } else {
            if (titled)
                PrintSubtitle();
            if (headed)
                PrintColHeader();
        }
        // PrintPage takes at least one item each time, as room and sets are at least 1, so this
        // loop ends.
        for (Items rest = PrintPage(items); !rest.empty(); rest = PrintPage(rest))
            BreakPage();
        BlankLine();
        return true;
    }

private:
    // Counts characters: the heading "Date" asks for 4 + 2 = 6 and a text of 8 for 9, so the
    // column gets 9. Heading items don't count, as their text may run across the whole set.
    int NaturalWidth(int column) const
    {
        const QString& heading = columns[column].heading;
        qsizetype width = heading.isEmpty() ? 1 : heading.size() + 2;
        for (const ListedItem& item : items) {
            if (!item.heading)
                width = std::max(width, item.texts.value(column).size() + 1);
        }
        return int(width);
    }

    // Small lists get an even block where the page has the width: 4 items make 2 sets of 2 rows, 6
    // make 3 sets of 2, and 9 make 3 of 3. Other counts are limited by the width and the number of
    // items. The result is at least 1, even for an empty list, since it is a divisor elsewhere.
    int SetsThatFit() const
    {
        const int count = int(items.size());
        const int balanced = count == 4 ? 2 : count == 5 || count == 6 || count == 9 ? 3 : count;
        return std::max(std::min(GetPageWidth() / std::max(setWidth, 1), balanced), 1);
    }

    // Its width is not exact, so that all the list's lines are scaled alike on a page that is too wide.
    CellLayout Space(int width) const
    {
        CellLayout layout;
        layout.width.hundredths = width;
        return layout;
    }

    Cells Headings() const
    {
        Cells cells;
        for (int set = 0; set < sets; ++set) {
            cells.emplace_back(Space(gap));
            for (const ListColumn& column : columns)
                cells.emplace_back(column.heading, column.layout);
        }
        return cells;
    }

    void AppendItem(Cells& cells, const ListedItem& item) const
    {
        if (item.heading) {
            // Unless the item names a font, a heading takes the slot after the first column's, but
            // none past Title.
            const auto next = FontSlot(std::min(int(columns[0].layout.font) + 1, int(FontSlot::Title)));
            cells.emplace_back(item.texts.value(0), Space(setWidth).In(item.font.value_or(next)));
        } else {
            for (int index = 0; const ListColumn& column : columns)
                cells.emplace_back(item.texts.value(index++), column.layout.In(item.font.value_or(column.layout.font)));
        }
        // Whatever the trailer's own width, it gets the gap's, or the sets to its right would
        // shift on this line.
        cells.push_back(item.trailer.value_or(Cell(CellLayout{})));
        cells.back().layout.width = Space(gap).width;
    }

    // index % rows is the row within a set. With 10 rows and 2 barred, a heading may not stand in
    // row 8 or 9.
    bool HeadingIsBarred(Items part, int rows) const
    {
        for (int index = 0; index < std::ssize(part); ++index) {
            if (part[index].heading && index % rows >= rows - options.barredRows)
                return true;
        }
        return false;
    }

    // Gives the items that are left.
    Items PrintPage(Items rest) const
    {
        FontSlot tallest = FontSlot::Data;
        for (const ListColumn& column : columns)
            tallest = LineHeight(column.layout.font) > LineHeight(tallest) ? column.layout.font : tallest;
        const int room = std::max(LinesOnPage(tallest), 1);
        std::size_t count = std::min(rest.size(), std::size_t(room) * sets);
        // Steps back from the first item that does not fit to the nearest heading, and ends the
        // page before it. With room for 20 and headings at 0, 8 and 16, it prints 16. If the only
        // heading is at 0, the group is longer than the page and is cut at 20.
        if (options.keepGroups && count < rest.size()) {
            std::size_t heading = count;
            while (heading > 0 && !rest[heading].heading)
                --heading;
            count = heading > 0 ? heading : count;
        }
        int rows = RowsFor(count);
        // A longer set moves its foot below the heading. With 12 items in 3 sets, a heading at
        // index 3 and 1 barred row, 4 rows become 5 and item 4 comes under the heading. This stops
        // when the page is full, even if a heading is still barred.
        while (rows < room && HeadingIsBarred(rest.first(count), rows))
            ++rows;
        // Reads across what is filled downward: with 5 rows, the first line holds items 0, 5 and
        // 10. Added rows can outnumber the items, hence the smaller of the two.
        for (std::size_t row = 0; row < std::min<std::size_t>(rows, count); ++row) {
            Cells cells{Space(gap)};
            for (std::size_t index = row; index < count; index += rows)
                AppendItem(cells, rest[index]);
            PrintLine(std::move(cells));
        }
        return rest.subspan(count);
    }

    std::vector<ListColumn> columns;
    std::vector<ListedItem> items;
    ListOptions options;
    int setWidth = 0;
    int sets = 1;
    int gap = 0;
};

} // namespace

bool PrintListCols(std::vector<ListColumn> columns, std::vector<ListedItem> items, const ListOptions& options)
{
    return ListPrinter(std::move(columns), std::move(items), options).Print();
}
