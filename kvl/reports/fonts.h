#pragma once

#include "kvl/reports/engine.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>

// Pages are drawn in tenths of a point, so that a font's stored size is its size in pixels on any device.
inline constexpr int UnitsPerInch = 720;
inline constexpr double UnitsPerHundredth = UnitsPerInch / 100.0;

// The stored face and style; the size is left to the caller.
QFont FontOf(const StoredFont& stored);
QColor ColorOf(std::uint32_t stored);

// The current report's fonts, for measuring and drawing. Lengths are in hundredths of an inch.
class ReportFonts {
public:
    ReportFonts();

    // Without its underline, which in most faces would touch the letters; the painter draws a finer one.
    const QFont& Font(FontSlot slot) const { return fonts[std::size_t(slot)]; }
    bool Underlined(FontSlot slot) const { return Report.fonts.font[std::size_t(slot)].underline; }
    double Width(const QString& text, FontSlot slot) const;
    // The text's glyphs as QPainter::drawText places them, from the origin on the baseline.
    const QList<QGlyphRun>& Glyphs(const QString& text, FontSlot slot) const;
    double CapHeight(FontSlot slot) const { return capHeights[std::size_t(slot)]; }
    double Points(FontSlot slot) const { return Report.fonts.size[std::size_t(slot)] / 10.0; }
    // Black unless printing in colour is on.
    QColor Color(FontSlot slot) const;

private:
    std::vector<QFont> fonts;
    std::vector<QFontMetricsF> metrics;
    std::vector<double> capHeights;
    // A page's texts repeat (a matrix's markers), and each is measured once: measuring shapes the text.
    mutable std::vector<QHash<QString, double>> widths;
    // And laid out once for drawing.
    mutable std::vector<QHash<QString, QList<QGlyphRun>>> glyphs;
};
