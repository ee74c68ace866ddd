/*
 * Paints the given pages into a PDF held in memory and returns its bytes, calling done, if there
 * is one, after each page.
 */
#include "kvl/reports/writers.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/reports/painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

QByteArray ReportAsPDF(const PageNumbers& pages, const PageDone& done)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(Report.title);
    writer.setCreator(RunningProgram().productName);
    writer.setResolution(UnitsPerInch);
    writer.setPageLayout(PaperLayout());
    QPainter painter(&writer);
    for (const int page : pages) {
        if (page != pages.front())
            writer.newPage();
        PaintPage(painter, page, UnitsPerInch);
        if (done)
            done();
    }
    // Ending the painter completes the document, so the buffer is read only after this.
    painter.end();
    return buffer.data();
}
