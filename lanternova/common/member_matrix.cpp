/*
 * Fills the shared Table with one row for each member. BeginMatrix resets Table, so a title or
 * other setting must be given after it and before the header is printed. MatrixLabel takes its
 * phone and e-mail lines from the records in memory, so the member has to be read first.
 */
#include "lanternova/common/member_matrix.h"

#include "lanternova/common/member_lines.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QScopedValueRollback>

Radio TableHeadersChoice()
{
    return Radio("Table Headers", {"Vertical (printing)", "Horizontal (saving to file)"});
}

void BeginMatrix(const QStringList& headings, int nameWidth, int columnWidth, bool vertical)
{
    ResetTable();
    Table.nameWidth = nameWidth;
    Table.vertical = vertical;
    if (vertical)
        SetTableWidth(nameWidth, int(headings.size()), columnWidth);
    else
        SetTableWidth(columnWidth);
    for (const QString& heading : headings)
        Table.Add(heading);
}

QStringList MatrixLabel(MemberKind kind, int number, bool withPhone, bool withEmail)
{
    const bool scout = kind == MemberKind::Scout;
    QStringList lines{ReportName(kind, number)};
    // An empty phone still takes a line when phones are asked for, while empty e-mail addresses
    // are left out.
    if (const PHONE_NUMBER& phone = scout ? ParentData.homePhone : AdultData.phones[0]; withPhone)
        lines << "   " + (phone.IsEmpty() ? QString() : ReportPhone(phone).simplified());
    for (const QString& address : ReportEmails(withEmail, scout ? ScoutData.email : AdultData.email)) {
        if (!address.isEmpty())
            lines << "   " + address;
    }
    return lines;
}

void PrintMatrixRow(const QStringList& label, const QStringList& cells, const TableRowStyle& style)
{
    std::vector<TableLine> lines;
    // lines is empty only for the first text, so the cells go there; an empty label would print no
    // cells.
    for (const QString& text : label)
        lines.push_back({text, lines.empty() ? cells : QStringList()});
    TableData(lines, style);
}

void PrintMatrixTotals(const QString& label, const std::vector<int>& counts)
{
    QStringList cells;
    for (const int count : counts)
        cells << QString::number(count);
    NeedLines(2); // a new page is headed by all the columns
    // The cut to the counts holds for this row alone, as the rollback restores the columns on
    // return.
    const QScopedValueRollback columns(Table.columns);
    Table.columns.resize(counts.size());
    PrintMatrixRow({label}, cells, {.nameFont = FontSlot::DataLabel});
}
