#pragma once

#include "kvl/foundation/text/entries.h"

#include <QTreeWidget>

#include <functional>

// A list of rows, each standing for a number. Tabs in a row's text become columns.
class CListBox : public QTreeWidget {
public:
    static constexpr int Nothing = std::numeric_limits<int>::min();

    CListBox();

    // Rows added from now on take their place by text, without regard to case.
    void SetSorted() { sorted = true; }
    void SetHeadings(const QStringList& headings);
    void SetRows(int rows);

    // Gives the new row's position.
    int Add(const QString& text, int data = 0);
    // At that position, whether sorted or not.
    void Insert(int row, const QString& text, int data = 0);
    // A row of these cells, each shown as it is: a tab in a cell does not start a column. The value goes with the
    // row wherever the row moves, and nothing is read back from the cells' text.
    int AddRow(const QStringList& cells, int data, const QVariant& value);
    void SetEntries(const Entries& entries);
    // As many rows as numbers in data, in that order, and with that many cells at most; each row's text is the line
    // that line(place) gives, asked for when the row is first shown or read, for a list of hundreds of rows shows
    // twenty. line keeps what it writes from. The list is not sorted.
    void SetLines(const std::vector<int>& data, int cells, std::function<QString(int line)> line);
    void Remove(int row) { delete topLevelItem(row); }
    int Count() const { return topLevelItemCount(); }

    QString TextAt(int row) const;
    void SetTextAt(int row, const QString& text);
    int DataAt(int row) const;
    // What AddRow was given; nothing for other rows.
    QVariant ValueAt(int row) const;
    // The first row that stands for a number; -1 when there is none.
    int GetItemDataIndex(int data) const;

    // The selected row, or the first of them; -1 when there is none.
    int CurrentRow() const;
    int CurrentData() const { return DataAt(CurrentRow()); }
    QString CurrentText() const { return TextAt(CurrentRow()); }
    // Makes a row the only selected one and shows it; -1 selects nothing.
    void SelectRow(int row);
    // Selects the row that stands for a number. A list of many selections keeps the others.
    bool SelectItemData(int data, bool fallbackToFirst = false);
    bool ItemDataSelected(int data) const;
    int ItemsSelected() const { return int(SelectedRows().size()); }
    // In list order.
    std::vector<int> SelectedRows() const;
    std::vector<int> SelectedData() const;

    // Lays the rows out now if a change has left that for later, so that the scroll bar knows their number.
    void LayOutRows() { executeDelayedItemsLayout(); }

    // Enter, like a double click, runs this instead of the dialog's default button.
    std::function<void()> activate;

    QSize sizeHint() const override { return minimumSize(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A row of a line alone is laid as it was painted before, when nothing that it shows has changed.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Gives each heading the size that Qt measures for its text, measured once for a text in a font.
    void MeasureHeadings();
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Only the frame and the current row show the focus, where Qt would draw every row again.
    void RepaintFocus(const std::function<void()>& change);
    // Gives the list as many columns as the text has cells, if it has fewer.
    void Fit(const QString& text);
    void Fill(QTreeWidgetItem* item, const QString& text);
    // Inserts the item where its text belongs; gives its row.
    int Place(QTreeWidgetItem* item, const QString& text);

    bool sorted = false;
};
