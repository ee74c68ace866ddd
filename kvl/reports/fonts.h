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

// A report's fonts, for measuring and drawing; the current report's unless given others. Lengths are in hundredths
// of an inch. What it was made from is its own: one made for another thread reads nothing of the report.
class ReportFonts {
public:
    ReportFonts() : ReportFonts(Report.fonts, Report.settings.printInColor != 0) {}
    ReportFonts(const StoredFonts& stored, bool inColor);

    const StoredFonts& Stored() const { return stored; }
    bool InColor() const { return inColor; }
    // Without its underline, which in most faces would touch the letters; the painter draws a finer one.
    const QFont& Font(FontSlot slot) const { return fonts[std::size_t(slot)]; }
    bool Underlined(FontSlot slot) const { return stored.font[std::size_t(slot)].underline; }
    double Width(const QString& text, FontSlot slot) const;
    // The text's glyphs as QPainter::drawText places them, from the origin on the baseline.
    const QList<QGlyphRun>& Glyphs(const QString& text, FontSlot slot) const;
    double CapHeight(FontSlot slot) const { return capHeights[std::size_t(slot)]; }
    double Points(FontSlot slot) const { return stored.size[std::size_t(slot)] / 10.0; }
    // Of a line in that font, without spacing.
    int Height(FontSlot slot) const { return stored.Height(int(slot)); }
    // Black unless printing in colour is on.
    QColor Color(FontSlot slot) const;
    // The texts measured or laid out so far.
    qsizetype Kept() const;

private:
    StoredFonts stored;
    bool inColor;
    std::vector<QFont> fonts;
    std::vector<QFontMetricsF> metrics;
    std::vector<double> capHeights;
    // A page's texts repeat (a matrix's markers), and each is measured once: measuring shapes the text.
    mutable std::vector<QHash<QString, double>> widths;
    // And laid out once for drawing.
    mutable std::vector<QHash<QString, QList<QGlyphRun>>> glyphs;
};

// Whether the fonts were made from these settings.
bool MadeFrom(const ReportFonts& fonts, const StoredFonts& stored, bool inColor);

// The current report's fonts on the window thread, kept from one use to the next with what they have measured: a
// page's texts are measured as it is built and again as it is painted, and a report built again has the same texts.
// New ones once the report's fonts or colour have changed.
std::shared_ptr<const ReportFonts> CurrentReportFonts();
