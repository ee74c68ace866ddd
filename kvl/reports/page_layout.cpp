/*
 * Works out where each cell of a page lies, and how far its text must shrink to stay clear of its
 * neighbours. ShownLines and UnturnedLines prepare copies of a page's lines, and LayOut turns such
 * lines into positions. It finds one scale for the whole page, then has PlaceCells set each line
 * from left to right. There each text is first fitted to its own cell, and three passes over the
 * line then narrow the texts that would still collide.
 */
#include "kvl/reports/page_layout.h"

#include <numeric>

namespace {

constexpr double SmallestFontScale = 0.65; // below this, texts are narrowed only where they would collide
constexpr double NarrowestText = 0.35;
constexpr double Clearance = 3;
constexpr double LabelGutter = 20;

// Texts in these two fonts are not scaled with the page. PageScale stops at the first of them in a
// line, and SpansMargins rejects a line that has one.
bool KeepsItsSize(const Cell& cell)
{
    return cell.layout.font == FontSlot::MailLabel || cell.layout.font == FontSlot::Paragraph;
}

bool IsVertical(const Cell& cell)
{
    return cell.layout.kind == CellKind::VerticalRule;
}

// A title, the date line or a rule that was made to reach from margin to margin.
bool SpansMargins(const Cells& cells, const PageFrame& frame)
{
    int total = 0;
    for (const Cell& cell : cells) {
        if (IsVertical(cell) || KeepsItsSize(cell) || (!cell.layout.width.exact && cell.layout.width.hundredths > 0))
            return false;
        total += cell.layout.width.hundredths;
    }
    // Such a line already fits, so the page's scale would only pull it away from the margins. A
    // total of 0 means that no cell has a width of its own; otherwise the total must come within
    // one character of the full width.
    return total <= frame.width && (total == 0 || total > frame.width - CharWidth);
}

// The widest line decides for the page: if its last cell that is not blank ends at 1000 on a width
// of 750, the scale is 0.75. Blank cells count when something follows them, but not at the end of
// a line.
double PageScale(const std::vector<PageLine>& lines, const PageFrame& frame)
{
    double scale = 1;
    for (const PageLine& line : lines) {
        int right = 0;
        for (const Cell& cell : line.cells) {
            if (KeepsItsSize(cell))
                break;
            right += cell.layout.width.hundredths;
            if (!cell.IsBlank() && right > 0)
                scale = std::min(scale, double(frame.width) / right);
        }
    }
    return scale;
}

void Narrow(PlacedCell& cell, double room)
{
    if (cell.textWidth <= room || cell.textWidth <= 0)
        return;
    // A text of 200 with room for 150 gets the factor 0.75. Several calls may narrow the same
    // text, so the limit applies to the product: once squeeze is 0.5, the factor stops at 0.35 /
    // 0.5 = 0.7. The text can therefore stay wider than the room. The inner minimum keeps the
    // lower bound from passing the upper one.
    const double factor = std::clamp(room / cell.textWidth, std::min(NarrowestText / cell.squeeze, 1.0), 1.0);
    cell.squeeze *= factor;
    cell.textWidth *= factor;
}

void PlaceText(PlacedCell& cell, double scale, bool ruled, const ReportFonts& fonts, const PageFrame& frame)
{
    const CellKind kind = cell.layout.kind;
    cell.text.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
    // On a page scaled below 0.65 the cells shrink further than their texts, which makes the
    // narrowing below and in the later passes necessary.
    cell.fontScale = std::max(scale, SmallestFontScale);
    // A turned text has its line height across the cell, so that height is what must fit the
    // width.
    if (kind == CellKind::Turned)
        cell.fontScale = std::min(cell.fontScale, cell.width / fonts.Height(cell.layout.font));
    cell.textWidth = fonts.Width(cell.text, cell.layout.font) * cell.fontScale;
    // A twelfth of the width in cells narrower than 36: 2 on each side of a cell of 24.
    const double padding = ruled ? std::min(Clearance, cell.width / 12) : 0;
    // Beside a rule a text must stay within its cell. Elsewhere a centred one may spread to twice
    // the cell's width, but not past the left margin: a cell of 60 at 10 allows 2 * 10 + 60 = 80,
    // not 120. Texts that keep their size get just the cell.
    if (kind != CellKind::Turned && ruled && cell.width > 0)
        Narrow(cell, cell.width - 2 * padding);
    else if (kind == CellKind::Centered)
        Narrow(cell,
               std::max(cell.width, KeepsItsSize(cell) ? 0 : std::min(2 * cell.left + cell.width, 2.0 * cell.width)));
    if (frame.labelWidth) // the next label is another's, even where it is empty
        Narrow(cell, *frame.labelWidth - LabelGutter);
    // Negative when the text is wider than its cell; a centred text then sticks out equally on
    // both sides. Right stops two characters short of the edge, or less where a rule leaves no
    // space for that, while RightEdge goes up to the padding.
    const double spare = cell.width - cell.textWidth;
    cell.textLeft = cell.left + (kind == CellKind::Centered    ? spare / 2
                                 : kind == CellKind::RightEdge ? spare - padding
                                 : kind == CellKind::Right
                                     ? spare - std::min(2 * CharWidth * scale, ruled ? spare - padding : cell.width)
                                     : padding);
}

// Narrows each centred text that would reach into a neighbour that is not empty.
void KeepCentered(std::vector<PlacedCell>& cells)
{
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (cell->layout.kind != CellKind::Centered)
            continue;
        // The text must stay centred, so the nearer neighbour limits both halves: with the middle
        // at 100 and a neighbour's cell ending at 70, the room is 2 * 30 - 6 = 54.
        const double middle = cell->left + cell->width / 2;
        if (cell != cells.begin() && cell[-1].layout.IsText())
            Narrow(*cell, 2 * (middle - cell[-1].left - cell[-1].width) - 2 * Clearance);
        if (cell + 1 != cells.end() && cell[1].layout.IsText())
            Narrow(*cell, 2 * (cell[1].left - middle) - 2 * Clearance);
        cell->textLeft = middle - cell->textWidth / 2;
    }
}

// Narrows each left-aligned text that would run into what follows it, or off the paper.
void KeepApart(std::vector<PlacedCell>& cells, const PageFrame& frame)
{
    // A text may use half of the right margin: with a width of 750 and a margin of 50 it can reach
    // 775. The added Clearance is taken off again below.
    double obstacle = frame.width + frame.right / 2.0 + Clearance;
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        // A text that ends inside its cell is left alone. One that runs over is asked to give way
        // to the obstacle, but not to less than the middle of its cell.
        if (cell->layout.kind == CellKind::Left &&
            cell->textLeft + cell->textWidth > cell->left + cell->width - Clearance)
            Narrow(*cell, std::max(obstacle, cell->left + cell->width / 2) - Clearance - cell->textLeft);
        obstacle = cell->layout.IsText() ? cell->textLeft - Clearance : cell->left; // a wider gap between two texts
    }
}

// Narrows each right-aligned text that would reach back into what comes before it, or off the paper.
void KeepRightApart(std::vector<PlacedCell>& cells)
{
    double obstacle = -Clearance; // the margin
    for (PlacedCell& cell : cells) {
        const bool right = cell.layout.kind == CellKind::Right || cell.layout.kind == CellKind::RightEdge;
        if (right && cell.textLeft < obstacle + Clearance) {
            // The right end stays where it is, so that figures remain aligned, and the text
            // shrinks towards it. It need not retreat past the middle of its cell.
            const double end = cell.textLeft + cell.textWidth;
            Narrow(cell, end - std::min(obstacle + Clearance, cell.left + cell.width / 2));
            cell.textLeft = end - cell.textWidth;
        }
        obstacle = cell.layout.IsText() ? cell.textLeft + cell.textWidth : cell.left + cell.width;
    }
}

std::vector<PlacedCell> PlaceCells(const Cells& cells, double pageScale, const ReportFonts& fonts,
                                   const PageFrame& frame)
{
    const double lineScale = SpansMargins(cells, frame) ? 1 : pageScale;
    std::vector<PlacedCell> placed;
    placed.reserve(cells.size());
    double left = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        const double scale = KeepsItsSize(cell) ? 1 : lineScale;
        const double width = cell.layout.width.hundredths * scale;
        if (!cell.IsBlank()) {
            PlacedCell& added = placed.emplace_back(PlacedCell{cell, left, width});
            // Only a text beside a rule keeps clear of it; one further off lines up with the texts above and below.
            const bool ruled = (index > 0 && IsVertical(cells[index - 1])) ||
                               (index + 1 < cells.size() && IsVertical(cells[index + 1]));
            // Positions of later cells come from the cell's own width, so a rule of width 0 can be
            // stretched over the whole frame without moving them.
            if (cell.layout.IsText())
                PlaceText(added, scale, ruled, fonts, frame);
            else if (cell.layout.IsHorizontalRule() && width == 0)
                added.left = 0, added.width = frame.width;
        }
        left += width;
    }
    // The order matters: the second pass measures against where the centred texts finally begin,
    // and the third against where the left-aligned ones end after narrowing.
    KeepCentered(placed);
    KeepApart(placed, frame);
    KeepRightApart(placed);
    return placed;
}

} // namespace

PageNumbers AllPages()
{
    // Has to come before the pages are counted, as the steps still to run can add some.
    FinishReport();
    PageNumbers pages(Report.pages.size());
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

std::vector<PageLine> ShownLines(int number)
{
    const REPORT_PAGE& page = Report.pages[number];
    // A copy, so that the notes are not added to the report's own lines again at each call. A page
    // with a date line must have it as the first cell of its first line.
    std::vector<PageLine> lines = page.lines;
    for (const QString& note : {number == 0 ? Report.countText : QString(), page.note}) {
        if (page.hasDateLine && !note.isEmpty())
            lines[0].cells[0].text += "   " + note;
    }
    return lines;
}

std::vector<PageLine> UnturnedLines(int page)
{
    std::vector<PageLine> lines;
    for (const PageLine& line : ShownLines(page)) {
        // The longest turned text sets the number of rows; a line without one stays a single row.
        qsizetype rows = 1;
        for (const Cell& cell : line.cells)
            rows = std::max(rows, cell.layout.kind == CellKind::Turned ? cell.text.size() : 0);
        for (qsizetype row = 0; row < rows; ++row) {
            for (Cell& cell : lines.emplace_back(line).cells) {
                if (cell.layout.kind == CellKind::Turned) {
                    // Padding in front makes the texts end on the same row: among 4 rows, "AB"
                    // leaves two empty and puts B in the last.
                    cell.text = cell.text.rightJustified(rows).mid(row, 1);
                    cell.layout.kind = CellKind::Centered;
                } else if (row > 0) {
                    // Other texts stand in the first row alone. Their cells stay in the rows
                    // below, which keeps the columns in place.
                    cell.text.clear();
                }
            }
        }
    }
    return lines;
}

std::vector<PlacedLine> LayOut(const std::vector<PageLine>& lines, const ReportFonts& fonts, const PageFrame& frame,
                               const std::vector<bool>* wanted)
{
    // Taken from all lines, wanted or not, so that a line laid out alone lies just where it does
    // on the full page.
    const double scale = PageScale(lines, frame);
    std::vector<PlacedLine> placed;
    placed.reserve(lines.size());
    for (int top = 0; const PageLine& line : lines) {
        PlacedLine& added = placed.emplace_back(PlacedLine{top, line.height});
        // The list of wanted lines needs an entry for each line. Those not wanted still get their
        // top and height, and move the following lines down.
        if (!wanted || (*wanted)[placed.size() - 1])
            added.cells = PlaceCells(line.cells, scale, fonts, frame);
        top += line.height;
    }
    return placed;
}
