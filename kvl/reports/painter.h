#pragma once

#include "kvl/reports/page_layout.h"

#include <QImage>
#include <QPageLayout>

class QLineF;
class QPainter;

// Draws a page of the report for the screen, the printer and PDF alike; the paper's corner is the painter's origin.
void PaintPage(QPainter& painter, int page, double pixelsPerInch);

// All that painting a page of the report reads, taken from it at once, so that the page can be painted away from
// the report (on other threads) while the report goes on.
struct PageContent {
    explicit PageContent(int page);

    std::vector<PageLine> lines;
    PageFrame frame;
    StoredFonts fonts;
    bool inColor = false;
};
// Paints the device's rows from top to bottom of a screen's page as PaintPage does, onto a painter clipped to them:
// what lies further off is left out.
void PaintRows(QPainter& painter, const PageContent& page, const ReportFonts& fonts, double pixelsPerInch, int top,
               int bottom);
// None where the picture would be too large to have (PagePictureFits).
QImage PageImage(int page, double pixelsPerInch);
// A rule across or down a screen's page: the pixels that a black pen of that width and flat ends strokes, filled,
// since a scaled pen never takes the raster engine's fast path and a page has thousands of rules. An end that
// falls on exactly half a pixel may end a pixel apart from the stroke's.
void FillRule(QPainter& painter, const QLineF& rule, double thickness);
// In pixels, as PageImage makes it.
QSize PageImageSize(double pixelsPerInch);
// Whether a screen's picture of a page at that density takes no more than 256 MB: a report whose page settings are
// spoilt can ask for terabytes, which the system may promise and then fail to give as the picture is painted. A page
// too large for a picture is drawn straight onto the view.
bool PagePictureFits(double pixelsPerInch);

// The report's paper, without margins.
QPageLayout PaperLayout();
