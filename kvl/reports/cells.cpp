/*
 * Pairs texts with layouts and collects the cells as the lines of a Block, whose methods return
 * the block so that calls can be chained.
 */
#include "kvl/reports/cells.h"

Cells Spread(const Layouts& layouts, const std::vector<CellText>& texts)
{
    Cells cells(layouts.begin(), layouts.end());
    auto cell = cells.begin();
    for (const QString& text : texts) {
        for (const QString& part : text.split('\t')) {
            if (cell != cells.end())
                (cell++)->text = part;
        }
    }
    return cells;
}

Block& Block::Add(Cells cells)
{
    int breaks = 0;
    const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const Cell& cell) { return !cell.text.isEmpty(); });
    // "Name\r\n\n" loses "\n", then "\r\n", and gives 2 empty lines.
    for (; last != cells.rend() && last->text.endsWith('\n'); ++breaks)
        last->text.chop(last->text.endsWith("\r\n") ? 2 : 1);
    lines.push_back(std::move(cells));
    return Blank(breaks);
}

Block& Block::Blank(int count)
{
    lines.resize(lines.size() + std::max(count, 0));
    return *this;
}

Block& Block::Append(int line, const Cell& cell)
{
    Blank(line + 1 - Count());
    lines[line].push_back(cell);
    return *this;
}
