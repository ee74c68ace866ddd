#pragma once

#include "kvl/reports/cells.h"
#include "kvl/reports/report_settings.h"

#include <functional>
#include <optional>
#include <span>

// The report being built: one at a time, page by page, kept in memory until the next begins. A builder runs
//
//     StartReport(...); Header.title = ...; Column.main = {...}; StartPage();
//     BuildReportLines(block); ...; return EndReport();
//
// See also tables.h, lists.h, labels.h, paragraphs.h and person_lines.h.

enum class PageKind { Portrait = 0, Landscape = 1, Envelope = 2 };
enum class SaveFormat { None = 0, Text = 1, RichText = 2, HTML = 3, PDF = 4, ScoutNET = 5 };

struct ReportRecipient {
    QString name;
    QString address;
};

// Whose page it is, for saving and mailing one file per member. A page without a name goes to nobody.
struct PageMember {
    QString name;
    int id = 0; // tells members of one name apart
    std::vector<ReportRecipient> recipients;
    bool hasAddress = false; // an address of his, ticked for reports or not
    QString tag;             // beside the name in his file's name, where the name has lost its letters
};

struct PageLine {
    Cells cells;
    int height = 0;
};

struct REPORT_PAGE {
    QString note; // shown after the date
    PageMember member;
    std::vector<PageLine> lines;
    int heightUsed = 0;
    bool started = false;
    bool hasDateLine = false;
    bool hasBody = false; // a page of headings alone is dropped
};

struct CURRENT_REPORT {
    QString title;          // of the window, the e-mail and the saved file; the header's title when empty
    QString countText;      // shown after the date on the first page
    bool perMember = false; // each page belongs to one member
    QString key;            // begins the name of each member's file
    bool offerScoutNET = false;
    bool spaceTableLines = true; // the paper saver narrows the lines of tables too
    SaveFormat lastSave = SaveFormat::None;

    StoredPageSettings settings;
    StoredFonts fonts = StoredFonts::Standard();
    StoredPlacement placement;
    int zoom = ZoomWholePage;
    QString defaultTitle;
    bool useSavedPlacement = false;
    std::uint32_t background = 0x606000;

    PageKind kind = PageKind::Portrait;
    bool pageNumbers = false;
    int pageNumber = 0;
    bool hasTurnedHeadings = false;
    std::vector<REPORT_PAGE> pages;
    // Those of the report before, let go of when this one has ended or shown its first pages: letting go of a long
    // report's pages takes as long as building a page.
    std::vector<REPORT_PAGE> lastPages;

    int labelLines = 0; // 0 for a report of pages
    bool awardLabels = false;
    int labelsDone = 0;
    int startPosition = 0; // 0 when none was asked for
    Block labelRow;

    bool IsLabels() const { return labelLines != 0; }
    const StoredLabels& Labels() const { return awardLabels ? settings.awardLabels : settings.mailingLabels; }
    const StoredMargins& Margins() const { return IsLabels() ? Labels().margins : settings.margins; }
    bool Duplex() const { return settings.duplex && !IsLabels() && kind != PageKind::Envelope; }
};

// A line of the page heading; assign a text to it.
struct PageHeading {
    FontSlot font = FontSlot::Subtitle;
    QString text;
    int blankLines = 1; // after it
    bool once = false;  // reset after it has been printed, so that later pages do not repeat it

    PageHeading& operator=(const CellText& newText) { return text = newText, *this; }
};

struct REPORT_HEADER {
    static constexpr int ContactLines = 4;

    QString date;        // today's when the report begins; without it a page has no date line
    QStringList contact; // at the right of the first page and of each page that FormFeed starts
    PageHeading title{FontSlot::Title};
    PageHeading continued; // printed with " (cont)"
    PageHeading subtitle;
    PageHeading group;
};

// Cells in the data font are printed in the heading fonts. An upper cell without a width takes the main one's layout.
struct COLUMN_HEADER {
    Cells main;
    Cells top;
    Cells middle;
    int blankLines = 1;
    bool once = false;
};

inline CURRENT_REPORT Report;
inline REPORT_HEADER Header;
inline COLUMN_HEADER Column;
inline REPORT_PAGE Page;

// Begins a report under Report's settings and fonts. Label lines below 0 mean award card labels. False when the user
// has been told why not, or has cancelled.
bool InitializeReport(bool pageNumbers, int labelLines, PageKind kind);
// True when there is something to show.
bool EndReport(bool tellWhenEmpty = true);

// A report of many pages is ended in steps, each printing some more (a member's rows) and saying whether more is left,
// so that the report window can show the first pages before the rest is built:
//
//     return EndReportInSteps([rows = ...]() mutable { ...; return !rows.empty(); });
//
// While FirstPagesFirst is set (by whoever shows the report in its window next) the steps stop once the pages that
// the window shows first are full, and FinishReport runs the rest; otherwise they all run at once. A step may not
// change pages already ended, nor what the first page shows beside its lines (Report.countText).
//
// A question that the report asks before it is shown (whether to go on with fewer columns, say) is given as ask: it
// is asked once those pages are built, so that they are shown as soon as it is answered. An abort on the way is told
// only after a yes, as if the steps had run after it; a no forgets the report and ends it with false.
inline bool FirstPagesFirst = false;
bool EndReportInSteps(std::function<bool()> step, bool tellWhenEmpty = true, const std::function<bool()>& ask = {});
// Whether steps are left for FinishReport.
bool ReportPending();
// Runs the steps left and ends the report, if there are any; whatever reads all of the report's pages does this
// first. False when a step has aborted the report.
bool FinishReport();
// The pages that the report window shows as it opens.
int FirstPagesShown();
// Lets go of what a report being built holds beside Report: its wait cursor, the contact lines due on its next page
// and its pages painted ahead. Each report begins with this.
void ForgetReportInProgress();

// A page number of 0 counts on. With headings, the column and table headers are printed too.
void StartPage(int pageNumber = 0, bool withHeadings = true);
void EndPage();
// Goes on with the same member on a new page, as when a page is full. After EndPage or FormFeed he is forgotten.
void BreakPage(bool withHeadings = true);
// BreakPage, when fewer lines than these are left.
void NeedLines(int count);
// Begins a new section on a new page.
void FormFeed(int pageNumber = 0, bool keepColumns = true, bool keepSubtitle = false);
// Drops what is on the page and starts it again.
void ResetPage();

// Adds the block, on a new page if need be, and empties it. A block taller than a page is split. Gives the number of
// lines added.
int BuildReportLines(Block& block, bool body = true);
void PrintLine(Cells cells, bool body = true);
void PrintLine(const Layouts& layouts, const std::vector<CellText>& texts);
// Empty lines never start a page.
void BlankLine(int count = 1);
// Takes the open page's last line away, and gives back the room it took.
void RemoveLastLine();

// False when the text is empty. A heading with no room for a line under it moves to the next page.
bool PrintTitle();
bool PrintSubtitle();
bool PrintGroup();
// Prints the group's title only while it is pending, so that a group without members shows none.
bool PrintGroup(bool& pending);
// Gives the number of heading lines.
int PrintColHeader(bool body = false);

void ResetTitle();
void ResetContinued();
void ResetSubtitle();
void ResetGroup();
void ResetColumns();

int GetPageWidth(int percent = 100, bool insideMargins = true);
int GetPageHeight(int percent = 100, bool insideMargins = true);
int CharsPerLine();
// From margin to margin.
CellWidth FullWidth();
int LineHeight(FontSlot font = FontSlot::Data);
// How many more lines of a font fit, keeping room for one line of another font and so many lines of data.
int LinesOnPage(FontSlot font = FontSlot::Data, std::optional<FontSlot> other = {}, int reserve = 0);
