#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "kvl/reports/tables.h"
#include "lanternova/data/store/members.h"

// A table with a row for each member:
//
//     BeginMatrix(headings, 40, 5, vertical); Table.title = "Scouts"; PrintTableHeader();
//     WalkMembers(kind, members, [&](int member) { PrintMatrixRow(MatrixLabel(kind, member), CellsOf(member)); });

// The choice of a matrix report's "Table Headers".
inline constexpr int VerticalHeaders = 0;
Radio TableHeadersChoice();

// Sets up Table. Widths are in characters. Under turned headings many columns close up, so that the print stays large.
void BeginMatrix(const QStringList& headings, int nameWidth, int columnWidth, bool vertical);

// A member's name, and under it the home phone and e-mail addresses of the records in memory.
QStringList MatrixLabel(MemberKind kind, int number, bool withPhone = false, bool withEmail = false);
// The cells stand beside the label's first line.
void PrintMatrixRow(const QStringList& label, const QStringList& cells, const TableRowStyle& style = {});
// A closing row, which ends with the last of its counts.
void PrintMatrixTotals(const QString& label, const std::vector<int>& counts);
