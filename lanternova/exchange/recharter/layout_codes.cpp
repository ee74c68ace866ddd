/*
 * Turns the numbered layout codes of the council forms into cell layouts and pairs them with the
 * TAB-separated texts of a line.
 */
#include "lanternova/exchange/recharter/layout_codes.h"

CellLayout CodedLayout(int code)
{
    // For example, 20005 splits into kind 0, placement 2, font 0 and width 5: centred text, five
    // characters wide.
    const int digits = std::abs(code);
    const int kind = digits / 100000;
    const int placement = digits / 10000 % 10;
    const int font = digits / 1000 % 10;
    const CellWidth width = code < 0 ? Hundredths(digits % 1000) : CellWidth(digits % 1000);
    if (kind == 1) {
        constexpr CellLayout (*Rules[])(CellWidth, int) = {BottomRule, TopRule, MiddleRule};
        return placement < 3 ? Rules[placement](width, font) : VerticalRule(font);
    }
    constexpr CellLayout (*Texts[])(CellWidth) = {Left, Right, Centered, Left};
    return Texts[std::min(placement, 3)](width).In(FontSlot(font));
}

Cells CodedCells(const QString& line, std::initializer_list<int> codes)
{
    const QStringList texts = line.split('\t');
    Cells cells;
    auto code = codes.begin();
    for (qsizetype i = 0; i < texts.size() && code != codes.end() && *code != 0; ++i, ++code)
        cells.emplace_back(texts[i], CodedLayout(*code));
    // A line break at the end stays with the last text that is printed, so that it still leaves its blank line.
    if (!cells.empty() && line.endsWith('\n') && !cells.back().text.endsWith('\n'))
        cells.back().text += '\n';
    return cells;
}

int PageWideCode()
{
    // A page width of 750 gives -11750: right-aligned, font slot 1, 750 hundredths of an inch.
    // Only three digits are left for the width.
    return -(11000 + GetPageWidth(100, true));
}
