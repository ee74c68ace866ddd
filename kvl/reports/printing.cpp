#include "kvl/reports/printing.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/reports/painter.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>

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

// The print dialog's page settings open on the printer's own paper, whatever the printer was given, and pass it on
// when the dialog is accepted without them being seen. This puts the report's paper in their list when they are
// first shown; when they never were, the report's paper is given to the printer again afterwards.
class PaperKeeper : public QObject {
public:
    PaperKeeper(QPrintDialog& dialog, const QPageSize& paper) : dialog(dialog), paper(paper)
    {
        qApp->installEventFilter(this);
    }
    ~PaperKeeper() override { qApp->removeEventFilter(this); }

    void Restore(QPrinter& printer) const
    {
        if (shown.isEmpty())
            printer.setPageSize(paper);
    }

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QDialog*>(object);
        if (event->type() != QEvent::Show || !window || !Within(window) || shown.contains(window))
            return false;
        auto* sizes = window->findChild<QComboBox*>("pageSizeCombo");
        if (!sizes)
            return false;
        shown.insert(window);
        for (int index = 0; index < sizes->count(); ++index)
            if (const QVariant size = sizes->itemData(index);
                size.canConvert<QPageSize>() && size.value<QPageSize>().isEquivalentTo(paper)) {
                sizes->setCurrentIndex(index);
                break;
            }
        return false;
    }

    // The page settings are a window of their own, which the dialog owns.
    bool Within(const QWidget* window) const
    {
        for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget())
            if (owner == &dialog)
                return true;
        return false;
    }

    const QPrintDialog& dialog;
    const QPageSize paper;
    QSet<QObject*> shown;
};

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
    const QPageLayout report = PaperLayout();
    printer.setFullPage(true);
    printer.setPageSize(ChosenPaper().value_or(report.pageSize()));
    printer.setPageOrientation(report.orientation());
}

void KeepPaperChoice(const QPrinter& printer)
{
    ChosenPaper() = printer.pageLayout().pageSize();
}

void ForgetPaperChoices()
{
    chosenSheet.reset();
    chosenEnvelope.reset();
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
    {
        const PaperKeeper keeper(dialog, printer.pageLayout().pageSize());
        if (RunModal(dialog) != QDialog::Accepted)
            return;
        keeper.Restore(printer);
    }
    KeepPaperChoice(printer);
    const PageNumbers pages = ChosenPages(printer, currentPage);
    if (pages.empty())
        Message("The report has no pages in that range.");
    else if (printer.outputFileName().isEmpty())
        PrintPages(printer, pages);
    else // a second pass would replace the first one's file
        PrintJob(printer, pages);
}
