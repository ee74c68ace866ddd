/*
 * Sets up the shared Table and prints rows into it. BeginScoutMatrix has to come before the rows,
 * as it resets the table.
 */
#include "lanternova/reports/advancement/advancement_matrix.h"

#include "kvl/foundation/text/format.h"

void BeginScoutMatrix(const std::vector<MatrixColumn>& columns, const MatrixLayout& layout)
{
    ResetTable();
    Table.nameWidth = layout.nameWidth;
    Table.vertical = layout.vertical;
    Table.title = layout.title;
    for (const MatrixColumn& column : columns)
        Table.Add(column.heading).rule = column.heavy ? HeavyRule : 0;
    if (layout.share)
        SetTableWidth(layout.nameWidth, int(columns.size()), layout.columnWidth);
    else
        SetTableWidth(layout.columnWidth);
}

MatrixRow& MatrixRow::Text(const QString& firstLine, const QString& secondLine)
{
    // Both lists grow with each cell, even when the second text is empty, so an index means the
    // same column in either.
    first << firstLine;
    second << secondLine;
    return *this;
}

MatrixRow& MatrixRow::Date(const CDate8& date)
{
    if (date.IsEmpty())
        return Text({});
    if (!date.IsDate())
        return Text("X");
    // March 2009 gives 03 over 09.
    return Text(Format("%02d", date.GetMonth()), Format("%02d", date.GetYear() % 100));
}

void MatrixRow::Print(const TableRowStyle& style) const
{
    const bool deep = std::ranges::any_of(second, [](const QString& text) { return !text.isEmpty(); });
    std::vector<TableLine> lines{{label.value(0), first}};
    // A longer label alone also brings a second line, then without cells.
    if (deep || label.size() > 1)
        lines.push_back({label.value(1), deep ? second : QStringList()});
    for (qsizetype line = 2; line < label.size(); ++line)
        lines.push_back({label[line], {}});
    TableData(lines, style);
}
