#include "kvl/reports/fonts.h"

#include <QTextLayout>

QFont FontOf(const StoredFont& stored)
{
    QFont font(stored.face.IsEmpty() || stored.face == "Arial" ? "Liberation Sans" : stored.face.Text());
    font.setWeight(QFont::Weight(stored.weight > 0 ? std::min(stored.weight, 1000) : StoredFont::Normal));
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeOut);
    return font;
}

QColor ColorOf(std::uint32_t stored)
{
    return {int(stored & 0xFF), int(stored >> 8 & 0xFF), int(stored >> 16 & 0xFF)};
}

ReportFonts::ReportFonts()
{
    for (int slot = 0; slot < StoredFonts::Slots; ++slot) {
        QFont& font = fonts.emplace_back(FontOf(Report.fonts.font[slot]));
        font.setPixelSize(std::max(Report.fonts.size[slot], 1));
        font.setUnderline(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without ligatures, a search of the PDF finds every word.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
        capHeights.push_back(metrics.emplace_back(font).capHeight() / UnitsPerHundredth);
    }
    widths.resize(fonts.size());
    glyphs.resize(fonts.size());
}

double ReportFonts::Width(const QString& text, FontSlot slot) const
{
    QHash<QString, double>& measured = widths[std::size_t(slot)];
    if (const auto found = measured.constFind(text); found != measured.cend())
        return *found;
    return *measured.insert(text, metrics[std::size_t(slot)].horizontalAdvance(text) / UnitsPerHundredth);
}

const QList<QGlyphRun>& ReportFonts::Glyphs(const QString& text, FontSlot slot) const
{
    QHash<QString, QList<QGlyphRun>>& laidOut = glyphs[std::size_t(slot)];
    if (const auto found = laidOut.constFind(text); found != laidOut.cend())
        return *found;
    QTextLayout layout(text, Font(slot));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight); // as the painter's
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return *laidOut.insert(text, std::move(runs));
}

QColor ReportFonts::Color(FontSlot slot) const
{
    return Report.settings.printInColor ? ColorOf(Report.fonts.color[std::size_t(slot)]) : Qt::black;
}
