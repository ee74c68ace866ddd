#pragma once

#include "kvl/reports/engine.h"

#include <initializer_list>

// The council forms are laid out in numbered codes, one for each TAB-separated text of a line: the digits K P F WWW
// give the kind (0 text, 1 a rule), the placement (left, right, centred, as a table cell), the font slot and the
// width, in characters, or in hundredths of an inch when the code is negative. The line ends at a code of 0.

CellLayout CodedLayout(int code);
// The texts of a TAB-separated line, each in the layout of its code.
Cells CodedCells(const QString& line, std::initializer_list<int> codes);
inline Block& AddCoded(Block& block, const QString& line, std::initializer_list<int> codes)
{
    return block.Add(CodedCells(line, codes));
}
// One right-aligned field in the label font, from margin to margin.
int PageWideCode();
