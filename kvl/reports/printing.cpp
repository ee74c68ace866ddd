#include "kvl/reports/printing.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/reports/painter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

std::function<bool()> AnyPrinterSetUp = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };

namespace {

constexpr int EmptySide = -1;

// The paper chosen last, for sheets and for envelopes.
std::optional<QPageSize> chosenSheet;
std::optional<QPageSize> chosenEnvelope;

std::optional<QPageSize>& ChosenPaper()
{
    return Report.kind == PageKind::Envelope ? chosenEnvelope : chosenSheet;
}

// A page laid out for another paper is made smaller where it would not fit, and centred across the sheet, so that
// its margins stay even.
void FitToPaper(QPainter& painter, const QPrinter& printer)
{
    const QSizeF page = QSizeF(GetPageWidth(100, false), GetPageHeight(100, false)) / 100 * printer.resolution();
    const QSizeF paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    const double scale = std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
    painter.translate((paper.width() - page.width() * scale) / 2, 0);
    painter.scale(scale, scale);
}

bool PrintJob(QPrinter& printer, const PageNumbers& pages)
{
    bool printed = false;
    {
        const WaitCursor waiting;
        QPainter painter;
        printed = painter.begin(&printer);
        for (std::size_t index = 0; printed && index < pages.size(); ++index) {
            printed = index == 0 || printer.newPage();
            if (printed && pages[index] != EmptySide) {
                painter.save();
                FitToPaper(painter, printer);
                PaintPage(painter, pages[index], printer.resolution());
                painter.restore();
            }
        }
        printed = painter.isActive() && painter.end() && printed && printer.printerState() != QPrinter::Error;
    }
    if (!printed)
        Error("Unable to print the report. Please check your printer and try again.");
    return printed;
}

PageNumbers ChosenPages(const QPrinter& printer, int currentPage)
{
    if (printer.printRange() == QPrinter::CurrentPage)
        return {currentPage};
    PageNumbers pages = AllPages();
    if (printer.printRange() == QPrinter::PageRange)
        std::erase_if(pages, [&](int page) { return !printer.pageRanges().contains(page + 1); });
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

} // namespace

bool PrintPages(QPrinter& printer, const PageNumbers& pages)
{
    printer.setFullPage(true);
    if (!Report.Duplex() || !Report.settings.nonDuplexPrinter || pages.size() < 2)
        return PrintJob(printer, pages);
    PageNumbers fronts;
    PageNumbers backs;
    for (std::size_t index = 0; index < pages.size(); ++index)
        (index % 2 == 0 ? fronts : backs).push_back(pages[index]);
    // The last sheet goes through as well, so that the sheets of a further copy stay in step.
    backs.resize(fronts.size(), EmptySide);
    return PrintJob(printer, fronts) &&
           OKCancel("When the front sides have been printed, flip the paper over and reinsert it in the printer. Then "
                    "click OK to print the back sides.",
                    "Duplex Printing") &&
           PrintJob(printer, backs);
}

void SetUpPaper(QPrinter& printer)
{
    // Size and orientation each on their own: a printer refuses a whole layout whose margins are narrower than those
    // it can print, and would stay on its own paper.
    const QPageLayout report = PaperLayout();
    printer.setFullPage(true);
    printer.setPageSize(ChosenPaper().value_or(report.pageSize()));
    printer.setPageOrientation(report.orientation());
}

void KeepPaperChoice(const QPrinter& printer)
{
    ChosenPaper() = printer.pageLayout().pageSize();
}

void PrintReport(int currentPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Report.title);
    SetUpPaper(printer);
    printer.setDuplex(Report.Duplex() && !Report.settings.nonDuplexPrinter ? QPrinter::DuplexAuto
                                                                           : QPrinter::DuplexNone);
    printer.setColorMode(Report.settings.printInColor ? QPrinter::Color : QPrinter::GrayScale);
    QPrintDialog dialog(&printer, FrontWindow());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, int(Report.pages.size()));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    KeepPaperChoice(printer);
    const PageNumbers pages = ChosenPages(printer, currentPage);
    if (pages.empty())
        Message("The report has no pages in that range.");
    else if (printer.outputFileName().isEmpty())
        PrintPages(printer, pages);
    else // a second pass would replace the first one's file
        PrintJob(printer, pages);
}
