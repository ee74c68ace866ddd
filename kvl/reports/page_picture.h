#pragma once

#include "kvl/reports/painter.h"

#include <memory>

// A screen's picture of a page, as PageImage makes it, painted in bands on other processors while the window thread
// goes on: the report window's first page is painted while the window is being built and shown. What it paints is
// taken from the report as it starts, so the report may change while it paints.
class PagePicture {
public:
    // Other processors to paint on: none on a computer of one, where a page is better painted straight.
    static int Helpers();

    PagePicture(int page, double pixelsPerInch, int helpers = Helpers());
    // Its helpers stop at their next band.
    ~PagePicture();
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    double PixelsPerInch() const;
    // Paints the bands that no helper has begun, and waits for the others. Once; none when it had helpers and none
    // had begun (the page is better painted straight), when a picture so large could not be had, or a helper failed.
    QImage Take();

    struct Bands;

private:
    std::shared_ptr<Bands> bands; // shared with the helpers, which may take up a band after it has gone
    bool helped = false;          // without helpers it is painted whole as it is taken
};

// What a view shows of its pages: a picture drawn at the corner of its rectangle, or the rectangle filled with a
// colour.
struct ScreenPiece {
    QRect rect;
    const QImage* picture = nullptr;
    QColor colour;
};
// Paints the pieces, which do not overlap, as QPainter::drawImage and fillRect do. Onto a screen's image of the same
// pixels (a window's backing store), with nothing but a shift between them, their rows are copied and filled by the
// helpers too: a page's picture is read back several times faster on several processors.
void PaintPieces(QPainter& painter, const std::vector<ScreenPiece>& pieces);
