/*
 * Prints mailing labels by gathering a row of them side by side in Report.labelRow and placing it
 * on the page once its last column is filled. Report.labelsDone counts the places used, skipped
 * ones included, and decides the column, the end of a row and the end of a page. BeginLabels has
 * to run first, as it resets both, and FlushLabels last, for a row left incomplete. Envelopes use
 * none of this and take a page each.
 */
#include "kvl/reports/labels.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/reports/page_filling.h"

namespace {

// A single column counts as a strip of 11 labels, whatever number down is stored.
int LabelsPerPage()
{
    constexpr int OnAStrip = 11;
    const StoredLabels& sheet = Report.Labels();
    return sheet.across == 1 ? OnAStrip : sheet.across * sheet.down;
}

CellLayout LabelCell(int column, bool centered)
{
    const StoredLabels& sheet = Report.Labels();
    if (centered)
        return Centered(Hundredths(sheet.width)).In(FontSlot::MailLabel);
    // A left-aligned last column gets no more than the page has left: with a page width of 800 and
    // three labels of 278, it gets 800 - 556 = 244.
    const int toMargin = GetPageWidth() - column * sheet.width;
    const bool last = column == sheet.across - 1;
    return Left(Hundredths(last ? std::min(sheet.width, toMargin) : sheet.width)).In(FontSlot::MailLabel);
}

} // namespace

bool CheckLabelSettings(int lines)
{
    return lines * LineHeight(FontSlot::MailLabel) <= Report.Labels().height;
}

bool BeginLabels()
{
    if (!CheckLabelSettings(Report.labelLines)) {
        Message(
            "Data will not fit on current label size.  Either select larger labels or a smaller font and try again.",
            "Label Size");
        return false;
    }
    Report.title = "Mailing Labels";
    Report.labelsDone = Report.startPosition = 0;
    Report.labelRow = {};
    if (Report.Labels().across > 1) {
        const std::optional<int> start = GetLabelStart(Report.Labels().down, Report.Labels().across);
        if (!start)
            return false;
        Report.startPosition = *start;
    }
    StartPage();
    // With start 5, four empty labels bring labelsDone to 4, so the first real one takes the fifth
    // place. Starts 0 and 1 skip nothing.
    while (Report.labelsDone + 1 < Report.startPosition)
        PrintLabel({});
    return true;
}

void PrintLabel(const QStringList& lines, bool centered)
{
    const int across = Report.Labels().across;
    const CellLayout layout = LabelCell(Report.labelsDone % across, centered);
    // Missing lines are added as empty cells, so that the next label's cells still land in their
    // own column.
    for (int line = 0; line < Report.labelLines; ++line)
        Report.labelRow.Append(line, {lines.value(line), layout});
    // The places skipped on the first sheet do not make a report.
    Page.hasBody = Page.hasBody || Report.labelsDone + 1 >= Report.startPosition;
    // The row goes out before the page can break. A page holds whole rows, so none is pending at
    // the break.
    if (++Report.labelsDone % across == 0)
        FlushLabels();
    if (Report.labelsDone % LabelsPerPage() == 0)
        BreakPage();
}

void FlushLabels()
{
    if (Report.labelRow.IsEmpty())
        return;
    PlaceLines(Measured(std::exchange(Report.labelRow, {})));
    // One empty line fills up the label's height: with a height of 100 and 4 lines of 17, it is 32
    // high. BeginLabels has checked that this is not negative.
    PlaceLines({{{}, Report.Labels().height - Report.labelLines * LineHeight(FontSlot::MailLabel)}});
}

void PrintEnvelope(const QStringList& returnAddress, const QStringList& address)
{
    StartPage();
    for (const QString& line : returnAddress) {
        if (!line.isEmpty())
            PlaceLines({Measured(Cells{{line, Left(FullWidth()).In(FontSlot::MailLabel)}})});
    }
    do
        BlankLine();
    while (std::ssize(Page.lines) < LinesOnPage());
    // The empty first cell of each address line moves the text right by its own width.
    const CellLayout half = Left(Hundredths(GetPageWidth(50))).In(FontSlot::MailLabel);
    for (const QString& line : address)
        PlaceLines({Measured(Cells{half, {line, half}})});
    Page.hasBody = true;
    EndPage();
}
