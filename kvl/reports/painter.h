#pragma once

#include "kvl/reports/page_layout.h"

#include <QImage>
#include <QPageLayout>

class QPainter;

// Draws a page of the report for the screen, the printer and PDF alike; the paper's corner is the painter's origin.
void PaintPage(QPainter& painter, int page, double pixelsPerInch);
QImage PageImage(int page, double pixelsPerInch);
// In pixels, as PageImage makes it.
QSize PageImageSize(double pixelsPerInch);

// The report's paper, without margins.
QPageLayout PaperLayout();
