/*
 * Lays the lines of a report out on pages. InitializeReport clears the state that the functions
 * share in Report, Page, Header and Column. BuildReportLines then checks and measures a block, and
 * AddLines puts it on Page, breaking the page when the room runs out. StartPage prints the
 * headings held in Header and Column, and EndPage moves a page with a body to Report.pages.
 * EndReport closes the last page, while EndReportInSteps may return after the first pages and
 * leave the remaining steps to FinishReport.
 */
#include "kvl/reports/engine.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/reports/labels.h"
#include "kvl/reports/page_filling.h"
#include "kvl/reports/page_view.h"
#include "kvl/reports/tables.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <numeric>

namespace {

constexpr int LongestLine = 600;
constexpr int PageNumberWidth = 100;
constexpr int TallestPhoto = 300;
constexpr int TallestPicture = 125; // two rows of award cards fit a landscape page

bool startingPage = false; // the heading is being printed, and must not start another page
// Set by FormFeed and used up by the next page heading, so that the contact lines appear again
// after a form feed and not on the pages between.
bool contactDue = false;
std::optional<WaitCursor> building;
// What is still to be built of a report whose first pages are ready; empty when nothing is left.
std::function<bool()> pendingSteps;

// The window's, the e-mail's and the saved file's, when the builder gave none.
void NameReport()
{
    if (Report.title.isEmpty())
        Report.title = Header.title.text.isEmpty() ? Report.defaultTitle : Header.title.text;
}

int HeightOf(const PageLines& lines)
{
    return std::accumulate(lines.begin(), lines.end(), 0, [](int sum, const auto& line) { return sum + line.height; });
}

int HeightLeft()
{
    return GetPageHeight() - Page.heightUsed;
}

int CellHeight(const CellLayout& layout)
{
    // A photo 200 wide is 175 high, and one 400 wide stops at 300 instead of 350.
    if (layout.kind == CellKind::Photo)
        return std::min(layout.width.hundredths * 7 / 8, TallestPhoto);
    if (layout.kind == CellKind::Picture)
        return std::min(layout.width.hundredths * 3 / 4, TallestPicture);
    return LineHeight(layout.font);
}

void PlaceLine(const PageLine& line)
{
    Page.lines.push_back(line);
    Page.heightUsed += line.height;
}

void PrintDateLine()
{
    if (Header.date.isEmpty())
        return;
    const bool numbered = Report.pageNumbers && Report.pageNumber > 1;
    PlaceLine(Measured(Cells{
        {Header.date, Left(Hundredths(GetPageWidth() - PageNumberWidth)).Bold()},
        {numbered ? Format("(Page %d)", Report.pageNumber) : QString(), RightEdge(Hundredths(PageNumberWidth)).Bold()},
    }));
    Page.hasDateLine = true;
}

void PrintContact()
{
    // The exchange stands first so that the flag is cleared on the first page too, where the
    // contact is printed in any case.
    if (!std::exchange(contactDue, false) && !Report.pages.empty())
        return;
    for (const QString& line : Header.contact.mid(0, Header.ContactLines)) {
        if (!line.isEmpty())
            PlaceLine(Measured(Cells{{line, RightEdge(FullWidth())}}));
    }
}

// Prints a heading here, or lets the heading of a new page do it.
void PrintHeadingLines(const PageLines& lines, int blankLines, bool body)
{
    // In the first two cases the lines are not placed here, because PrintPageHeading prints them
    // from Header and Column. A heading that already ends the page is not printed twice.
    if (!Page.started)
        StartPage();
    else if (HeadingNeedsNewPage(lines, blankLines))
        BreakPage();
    else if (!PageEndsWith(lines)) {
        PlaceLines(lines);
        BlankLine(blankLines);
    }
    // Page may be a new one by now. With body set, a heading alone is enough for EndPage to keep
    // the page.
    Page.hasBody = Page.hasBody || body;
}

bool PrintHeading(PageHeading& heading, const QString& text, CellKind kind, void (*reset)())
{
    if (heading.text.isEmpty())
        return false;
    PrintHeadingLines({Measured(Cells{{text, {kind, FullWidth(), heading.font}}})}, heading.blankLines, false);
    // Cleared only after printing, so the heading shows once and later pages go without it.
    if (heading.once)
        reset();
    return true;
}

void PrintPageHeading(bool withHeadings)
{
    // While this is set HeadingNeedsNewPage says no; otherwise a heading could break the very page
    // that is being started. The rollback restores the old value on every way out.
    const QScopedValueRollback starting(startingPage, true);
    PrintDateLine();
    PrintContact();
    const std::size_t aboveTitle = Page.lines.size();
    PrintTitle();
    PrintHeading(Header.continued, Header.continued.text + " (cont)", CellKind::Left, ResetContinued);
    PrintSubtitle();
    // A date or contact line with no title, continuation or subtitle below it is set off by one
    // empty line.
    if (aboveTitle > 0 && Page.lines.size() == aboveTitle)
        BlankLine();
    if (withHeadings) {
        PrintColHeader();
        PrintTableHeader();
    }
    PrintGroup();
}

// A heading that had nothing under it when the page was full stands on the new page alone.
void DropStrandedHeadings(std::vector<PageLine>& lines)
{
    // Lines with a rule or a picture do not count as repeated, so they stay and end the search.
    // The comparison is with Page, so the new page must have its headings before this is called.
    const auto repeated = [](const Cells& cells) {
        return std::ranges::all_of(cells, &CellLayout::IsText, &Cell::layout) &&
               std::ranges::find(Page.lines, cells, &PageLine::cells) != Page.lines.end();
    };
    while (lines.size() > 1 && (lines.back().cells.empty() || repeated(lines.back().cells)))
        lines.pop_back();
}

PageLine ColumnHeadingLine(Cells cells, FontSlot font)
{
    for (std::size_t index = 0; index < cells.size(); ++index) {
        CellLayout& layout = cells[index].layout;
        // A cell without a layout takes that of the main heading's cell at the same index, which
        // keeps the upper rows in line with the columns. Then the data font gives way to the
        // heading's, while any other font stays.
        if (layout == CellLayout{} && index < Column.main.size())
            layout = Column.main[index].layout;
        if (layout.font == FontSlot::Data)
            layout.font = font;
    }
    return Measured(std::move(cells));
}

} // namespace

PageLine Measured(Cells cells)
{
    // An empty line is as high as a line of text; otherwise the highest cell decides, so a photo
    // makes its whole line tall.
    int height = cells.empty() ? LineHeight() : 0;
    bool inTable = false;
    for (const Cell& cell : cells) {
        height = std::max(height, CellHeight(cell.layout));
        inTable = inTable || cell.layout.kind == CellKind::VerticalRule || cell.layout.kind == CellKind::Turned;
    }
    // Such a line keeps the full spacing whatever the paper saver takes from the others.
    if (inTable && !Report.spaceTableLines)
        height += Report.settings.paperSaver - NoPaperSaver;
    return {std::move(cells), height};
}

PageLines Measured(const Block& block)
{
    PageLines lines;
    for (const Cells& cells : block.lines)
        lines.push_back(Measured(cells));
    return lines;
}

bool CheckLineLengths(const Block& block)
{
    for (const Cells& cells : block.lines) {
        // One character is counted between neighbouring cells: three texts of 10 make 32. The
        // length is signed, so a line without cells starts at -1 and passes.
        qsizetype length = std::ssize(cells) - 1;
        for (const Cell& cell : cells)
            length += cell.layout.IsText() ? cell.text.size() : 0;
        if (length > LongestLine) {
            AbortReport("Report line exceeds maximum length. If this is a matrix style report, try generating the "
                        "report with fewer columns.");
        }
    }
    return !ReportAborted;
}

void PlaceLines(const PageLines& lines)
{
    std::ranges::for_each(lines, PlaceLine);
}

void AddLines(const PageLines& lines, bool body)
{
    if (!Page.started)
        StartPage();
    // Empty lines at the end are left out of the sum, so they cannot push a block to the next
    // page. BlankLine adds them afterwards, as far as there is room.
    const auto lastFilled = std::find_if(lines.rbegin(), lines.rend(), [](auto& line) { return !line.cells.empty(); });
    const PageLines filled(lines.begin(), lastFilled.base());
    const bool overflows = HeightOf(filled) > HeightLeft();
    if (overflows && Page.hasBody) {
        BreakPage();
        // BreakPage must come first: it puts the full page at the back of Report.pages, which
        // EndPage does because the page has a body, and prints the headings that the stranded ones
        // are compared with.
        DropStrandedHeadings(Report.pages.back().lines);
    }
    // A block that overflows counts as body even when it is not, or EndPage would drop the page
    // that the loop below fills and breaks.
    Page.hasBody = Page.hasBody || body || overflows;
    for (const PageLine& line : filled) {
        // The first line does not break the page, since that was decided above; it is placed even
        // when it is higher than the room left.
        if (line.height > HeightLeft() && &line != &filled.front()) {
            BreakPage();
            Page.hasBody = true;
        }
        PlaceLine(line);
    }
    BlankLine(int(lines.size() - filled.size()));
}

bool HeadingNeedsNewPage(const PageLines& lines, int blankLines)
{
    // Asks for room for the heading, its blank lines and one line below, so that it does not end
    // the page alone: 40 for the heading, 1 blank line and lines of 20 make 80.
    return !startingPage && Page.hasBody && HeightOf(lines) + (blankLines + 1) * LineHeight() > HeightLeft();
}

bool PageEndsWith(const PageLines& lines)
{
    const auto last =
        std::find_if(Page.lines.rbegin(), Page.lines.rend(), [](auto& line) { return !line.cells.empty(); });
    // The count is checked first, because std::equal would otherwise read past the top of a page
    // with fewer lines.
    return Page.lines.rend() - last >= std::ssize(lines) &&
           std::equal(lines.rbegin(), lines.rend(), last, [](auto& a, auto& b) { return a.cells == b.cells; });
}

bool InitializeReport(bool pageNumbers, int labelLines, PageKind kind)
{
    ReportAborted = false;
    Report.settings.Mend();
    Report.fonts.Mend();
    Report.pages.clear();
    Report.pageNumbers = pageNumbers;
    Report.pageNumber = 0;
    Report.kind = kind;
    // The sign selects award labels: -6 gives 6 lines and awardLabels set.
    Report.labelLines = std::abs(labelLines);
    Report.awardLabels = labelLines < 0;
    Page = {};
    Header = {.date = kind == PageKind::Envelope ? QString() : GetTodaysDate(true)};
    ResetColumns();
    ResetTable();
    if (Report.IsLabels() && !BeginLabels())
        return false;
    // A builder may give up without ending its report; the cursor must not outlast it.
    ForgetReportInProgress();
    building.emplace();
    // Fires when control is back in the event loop, which is after a builder that runs in one go.
    QTimer::singleShot(0, [] { building.reset(); });
    return true;
}

void ForgetReportInProgress()
{
    ForgetPagesPaintedAhead();
    building.reset();
    contactDue = false;
    pendingSteps = {};
}

bool EndReport(bool tellWhenEmpty)
{
    // Swapping with an empty vector frees the memory at once, where clear() would keep the
    // capacity.
    std::vector<REPORT_PAGE>().swap(Report.lastPages);
    building.reset();
    FlushLabels();
    EndPage();
    NameReport();
    if (Report.pages.empty() && tellWhenEmpty && !ReportAborted)
        Message("No data qualifies for this report.");
    return !Report.pages.empty() && !ReportAborted;
}

bool EndReportInSteps(std::function<bool()> step, bool tellWhenEmpty, const std::function<bool()>& ask)
{
    std::optional<HeldReportAbort> held;
    if (ask)
        held.emplace();
    bool more = true;
    // A step returns whether there is more to do. With FirstPagesFirst the loop also stops once
    // the pages to be shown first are finished; the page still being filled does not count.
    while (more && !ReportAborted && !(FirstPagesFirst && std::ssize(Report.pages) >= FirstPagesShown()))
        more = step();
    if (ask) {
        building.reset();
        if (FirstPagesFirst)
            PaintFirstPagesAhead();
        // A no gives up the report together with its remaining steps and the pages painted ahead.
        if (!ask()) {
            ForgetReportInProgress();
            return false;
        }
        held->Tell();
    }
    if (!more || ReportAborted) {
        const bool shown = EndReport(tellWhenEmpty);
        if (!shown)
            ForgetPagesPaintedAhead();
        return shown;
    }
    // The report is shown before EndReport has run, so it gets its name here. The page being
    // filled stays in Page, where the later steps go on with it.
    building.reset();
    NameReport();
    pendingSteps = std::move(step);
    return true;
}

bool ReportPending()
{
    return bool(pendingSteps);
}

bool FinishReport()
{
    if (!pendingSteps)
        return !ReportAborted;
    // Taken out before it runs, so ReportPending is false meanwhile and a nested call cannot run
    // the steps a second time.
    const std::function<bool()> step = std::exchange(pendingSteps, {});
    {
        const HeldFileReads reads; // the steps read the records of many members
        while (!ReportAborted && step()) {
        }
    }
    return EndReport(false);
}

int FirstPagesShown()
{
    return Report.zoom == ZoomTwoPages ? 2 : 1;
}

void StartPage(int pageNumber, bool withHeadings)
{
    if (Page.started)
        EndPage();
    // Set before the headings are printed, as PrintHeadingLines would otherwise call StartPage
    // again without end.
    Page.started = true;
    Report.pageNumber = pageNumber > 0 ? pageNumber : Report.pageNumber + 1;
    if (!Report.IsLabels())
        PrintPageHeading(withHeadings);
}

void EndPage()
{
    // A page with nothing but headings is dropped and gives its number back, so the numbering has
    // no gap.
    if (Page.hasBody)
        Report.pages.push_back(std::move(Page));
    else if (Page.started)
        --Report.pageNumber;
    Page = {};
}

void BreakPage(bool withHeadings)
{
    // A copy, because EndPage clears Page: both the finished page and the new one carry the
    // member.
    PageMember member = Page.member;
    EndPage();
    StartPage(0, withHeadings);
    Page.member = std::move(member);
}

void NeedLines(int count)
{
    // A page with headings alone is not broken, since EndPage would only drop it and the same
    // headings would follow.
    if (Page.hasBody && LinesOnPage() < count)
        BreakPage();
}

void FormFeed(int pageNumber, bool keepColumns, bool keepSubtitle)
{
    // The resets come before StartPage, which prints whatever Header and Column still hold. The
    // title is not reset and so appears on the new page as well.
    ResetContinued();
    ResetGroup();
    if (!keepSubtitle)
        ResetSubtitle();
    if (!keepColumns)
        ResetColumns();
    EndPage();
    contactDue = true;
    StartPage(pageNumber, keepColumns);
}

void ResetPage()
{
    // Without a body EndPage drops the page with its number, and StartPage begins it anew.
    Page.hasBody = false;
    StartPage();
}

int BuildReportLines(Block& block, bool body)
{
    // The caller's block is emptied in every case, even when its lines are refused, so it can be
    // filled again at once.
    const Block taken = std::exchange(block, {});
    if (taken.IsEmpty() || !CheckLineLengths(taken))
        return 0;
    AddLines(Measured(taken), body);
    return taken.Count();
}

void PrintLine(Cells cells, bool body)
{
    BuildReportLines(Block().Add(std::move(cells)), body);
}

void PrintLine(const Layouts& layouts, const std::vector<CellText>& texts)
{
    PrintLine(Spread(layouts, texts));
}

void BlankLine(int count)
{
    // The last empty line shrinks to the room left: with 10 left and lines of 16, one line of 10
    // is placed and the page is exactly full.
    for (; count > 0 && Page.started && HeightLeft() > 0; --count)
        PlaceLine({{}, std::min(LineHeight(), HeightLeft())});
}

void RemoveLastLine()
{
    if (Page.lines.empty())
        return;
    Page.heightUsed -= Page.lines.back().height;
    Page.lines.pop_back();
}

bool PrintTitle()
{
    return PrintHeading(Header.title, Header.title.text, CellKind::Centered, ResetTitle);
}

bool PrintSubtitle()
{
    return PrintHeading(Header.subtitle, Header.subtitle.text, CellKind::Centered, ResetSubtitle);
}

bool PrintGroup()
{
    return PrintHeading(Header.group, Header.group.text, CellKind::Left, ResetGroup);
}

bool PrintGroup(bool& pending)
{
    // The flag is cleared even when there is no group to print, so a group set later needs it set
    // again.
    return std::exchange(pending, false) && PrintGroup();
}

int PrintColHeader(bool body)
{
    PageLines lines;
    for (const Cells* cells : {&Column.top, &Column.middle, &Column.main}) {
        // Leaves out a row without cells as well, since all_of is true of an empty one. A rule is
        // not blank and keeps its row.
        if (!std::ranges::all_of(*cells, &Cell::IsBlank))
            lines.push_back(
                ColumnHeadingLine(*cells, cells == &Column.main ? FontSlot::ColumnHeading : FontSlot::UpperHeading));
    }
    if (!lines.empty())
        PrintHeadingLines(lines, Column.blankLines, body);
    // Only now, because a page started by PrintHeadingLines prints its heading from Column.
    if (Column.once)
        ResetColumns();
    return int(lines.size());
}

void ResetTitle()
{
    // Taken from a new REPORT_HEADER, so that the title gets back the values it starts with there.
    Header.title = REPORT_HEADER().title;
}

void ResetContinued()
{
    Header.continued = PageHeading();
}

void ResetSubtitle()
{
    Header.subtitle = PageHeading();
}

void ResetGroup()
{
    Header.group = PageHeading();
}

void ResetColumns()
{
    Column = {};
}

int GetPageWidth(int percent, bool insideMargins)
{
    int width = Report.kind == PageKind::Envelope   ? Report.settings.envelopeWidth
                : Report.kind == PageKind::Portrait ? LetterShortSide
                                                    : LetterLongSide;
    if (insideMargins)
        width = std::max(width - Report.Margins().left - Report.Margins().right, CharWidth);
    // Only the full width inside the margins is held to WidestCell: of 1000, 100 percent gives 999
    // and 50 percent gives 500.
    return insideMargins && percent == 100 ? std::min(width, WidestCell) : width * percent / 100;
}

int GetPageHeight(int percent, bool insideMargins)
{
    int height = Report.kind == PageKind::Envelope   ? Report.settings.envelopeHeight
                 : Report.kind == PageKind::Portrait ? LetterLongSide
                                                     : LetterShortSide;
    if (insideMargins)
        height = std::max(height - Report.Margins().top - Report.Margins().bottom, 0);
    return height * percent / 100;
}

int CharsPerLine()
{
    return GetPageWidth() / CharWidth;
}

CellWidth FullWidth()
{
    return Hundredths(GetPageWidth());
}

int LineHeight(FontSlot font)
{
    // Labels take no notice of the paper saver that is set.
    return Report.fonts.Height(int(font)) - (Report.IsLabels() ? NoPaperSaver : Report.settings.paperSaver);
}

int LinesOnPage(FontSlot font, std::optional<FontSlot> other, int reserve)
{
    // With 100 left, lines of 16 and a reserve of 1, 84 / 16 gives 5 lines; a full page gives 0,
    // not a negative count.
    return std::max(HeightLeft() - reserve * LineHeight() - (other ? LineHeight(*other) : 0), 0) / LineHeight(font);
}
