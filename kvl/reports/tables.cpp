/*
 * Lays out ruled tables from the shared Table settings. Headings, data rows and the rules around
 * them pass through the same cell builder, so their vertical rules fall in the same places. The
 * caller sets widths and columns first, then prints the header, then adds rows. Finished lines go
 * to the page engine, which is asked beforehand whether a heading needs a new page.
 */
#include "kvl/reports/tables.h"

#include "kvl/reports/fonts.h"
#include "kvl/reports/page_filling.h"

namespace {

constexpr int RuleLineHeight = 2;
constexpr int TitleLines = 10;
constexpr int LongestHeading = 50;

// Cells missing at the end of line.cells come out empty, so a short line still gets all its
// columns and rules; a default TableLine gives an empty row.
Cells RowCells(const TableLine& line, const TableRowStyle& style)
{
    Cells cells;
    if (Table.nameWidth > 0)
        cells.emplace_back(line.name, Left(Table.nameWidth).In(style.nameFont));
    cells.emplace_back(VerticalRule());
    for (int index = 0; const TableColumn& column : Table.columns) {
        const CellKind kind = style.turned ? CellKind::Turned : column.alignment;
        cells.emplace_back(line.cells.value(index++), CellLayout{kind, Hundredths(column.width), style.cellFont});
        cells.emplace_back(VerticalRule(column.rule));
    }
    return cells;
}

PageLine RuleLine(CellKind kind)
{
    Cells cells = RowCells({}, {});
    for (Cell& cell : cells) {
        if (cell.layout.IsText())
            cell.layout.kind = kind;
    }
    return {cells, RuleLineHeight};
}

// Turned headings stand on the last line and rise through those above it.
std::vector<TableLine> HeaderLines()
{
    const QStringList title = Table.nameWidth > 0 ? Table.title.split('\n').mid(0, TitleLines) : QStringList();
    const int lineHeight = Measured(RowCells({}, {FontSlot::DataLabel, FontSlot::DataLabel})).height;
    const std::shared_ptr<const ReportFonts> fonts = CurrentReportFonts();
    QStringList headings;
    // Without names the title is dropped, yet one line remains for the headings.
    qsizetype count = std::max<qsizetype>(title.size(), 1);
    for (const TableColumn& column : Table.columns) {
        const QString heading = headings.emplace_back(column.heading.left(LongestHeading));
        const int turnedHeight = int(fonts->Width(heading, FontSlot::DataLabel)) + CharWidth;
        // With a turned height of 95 and lines of 17, 95 / 17 + 1 gives 6 lines; spelled downward,
        // "Wolf" needs 4.
        if (!Table.across)
            count = std::max<qsizetype>(count, Table.vertical ? turnedHeight / lineHeight + 1 : heading.size());
    }
    std::vector<TableLine> lines;
    for (qsizetype row = 0; row < count; ++row) {
        TableLine& line = lines.emplace_back(TableLine{title.value(row)});
        // Past a heading's end mid() gives an empty string, so shorter spelled headings have blank
        // cells below them.
        for (const QString& heading : headings)
            line.cells << (!Table.vertical && !Table.across ? heading.mid(row, 1)
                           : row == count - 1               ? heading
                                                            : QString());
    }
    return lines;
}

} // namespace

TableColumn& TABLE_HEADER::Add(const CellText& heading)
{
    columns.push_back(standard);
    columns.back().heading = heading;
    return columns.back();
}

void ResetTable()
{
    Table = {};
    SetTableWidth(1);
}

void SetTableWidth(CellWidth width)
{
    // No column gets narrower than a line is high, whatever the caller asks for.
    Table.standard.width = std::max(width.hundredths, LineHeight());
    for (TableColumn& column : Table.columns)
        column.width = Table.standard.width;
}

void SetTableWidth(int nameWidth, int columns, int widest)
{
    // If the page has 750 hundredths and the names take 250, ten columns get 50 each, or less when
    // widest is smaller. A share that is too small is raised by the other overload.
    // Table.nameWidth is not set here.
    const int share = (GetPageWidth() - CharsToInches(nameWidth)) / std::max(columns, 1);
    SetTableWidth(Hundredths(std::min(share, CharsToInches(widest))));
}

void SetTableAlignment(CellKind alignment)
{
    Table.standard.alignment = alignment;
    for (TableColumn& column : Table.columns)
        column.alignment = alignment;
}

void PrintTableHeader(bool body)
{
    if (Table.columns.empty())
        return;
    const bool turned = Table.vertical && !Table.across;
    PageLines lines;
    if (Table.enclose)
        lines.push_back(RuleLine(CellKind::TopRule));
    for (const TableLine& line : HeaderLines())
        lines.push_back(Measured(RowCells(line, {FontSlot::DataLabel, FontSlot::DataLabel, true, turned})));
    lines.push_back(RuleLine(CellKind::BottomRule));

    if (!Page.started || HeadingNeedsNewPage(lines, 1))
        BreakPage(false);
    // When the page already ends with this very header, it is not repeated.
    if (!PageEndsWith(lines))
        PlaceLines(lines);
    Page.hasBody = Page.hasBody || body;
    Report.hasTurnedHeadings = Report.hasTurnedHeadings || turned;
}

void EncloseTableHeader()
{
    AddLines({RuleLine(CellKind::TopRule)}, false);
}

void TableData(const std::vector<TableLine>& lines, const TableRowStyle& style)
{
    Block block;
    for (const TableLine& line : lines)
        block.lines.push_back(RowCells(line, style));
    // A row with a line that fails the check is left out whole.
    if (!CheckLineLengths(block))
        return;
    PageLines row = Measured(block);
    if (style.closed)
        row.push_back(RuleLine(CellKind::BottomRule));
    AddLines(row, style.body);
}

void TableSectionHeader(const QString& text)
{
    int width = CharsToInches(Table.nameWidth);
    for (const TableColumn& column : Table.columns)
        width += column.width;
    const PageLines lines{Measured(Cells{{text, Left(Hundredths(width)).Bold()}, VerticalRule()}),
                          {{BottomRule(Hundredths(width)), VerticalRule()}, RuleLineHeight}};
    // Asked before anything is placed, so the text and its rule move to the new page together.
    if (HeadingNeedsNewPage(lines, 1))
        BreakPage();
    AddLines(lines, false);
}
