#pragma once

#include "kvl/reports/fonts.h"

// Where everything on a finished page lies, for the painter and the file writers alike.
// Lengths are in hundredths of an inch, from the corner of the margins.

struct PlacedCell : Cell {
    double left = 0;
    double width = 0;
    // Of a text:
    double textLeft = 0;
    double textWidth = 0;
    double fontScale = 1;
    double squeeze = 1; // narrows it further, to keep clear of its neighbour
};

struct PlacedLine {
    int top = 0;
    int height = 0;
    std::vector<PlacedCell> cells; // without the blank ones
};

// Pages of the report, counted from 0. All of them, once the steps left are run.
using PageNumbers = std::vector<int>;
PageNumbers AllPages();

// A page's lines, with the count text and the page's note after the date.
std::vector<PageLine> ShownLines(int page);
// The same with turned headings spelled downward, for files that cannot turn text.
std::vector<PageLine> UnturnedLines(int page);

// What laying a page out and painting it take from the report beside its lines and fonts: the current report's
// unless given.
struct PageFrame {
    int width = GetPageWidth();
    int left = Report.Margins().left;
    int top = Report.Margins().top;
    int right = Report.Margins().right;
    std::optional<int> labelWidth = Report.IsLabels() ? std::optional(Report.Labels().width) : std::nullopt;
    int titleLineHeight = LineHeight(FontSlot::Title);
};

// Lines wider than the margins allow are scaled down together. Where it is said which lines are wanted, the others
// are left without their cells.
std::vector<PlacedLine> LayOut(const std::vector<PageLine>& lines, const ReportFonts& fonts,
                               const PageFrame& frame = {}, const std::vector<bool>* wanted = nullptr);

inline double RuleThickness(const CellLayout& rule)
{
    return 0.6 + 0.6 * rule.weight;
}
