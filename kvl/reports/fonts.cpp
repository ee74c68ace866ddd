/*
 * Turns stored font settings into Qt fonts with their metrics, and measures and lays out texts
 * with them. Each slot has its own caches of widths and glyph runs, which fill as texts are asked
 * for. CurrentReportFonts hands out one shared set until the report's settings change or the
 * caches have grown too large, and then makes a new one; holders of the old set keep it alive
 * through their pointer.
 */
#include "kvl/reports/fonts.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <cstring>

namespace {

// Some pages' worth.
constexpr qsizetype MostKeptTexts = 5000;

std::shared_ptr<const ReportFonts> current;

} // namespace

// An empty face counts as Arial, and both are drawn in Liberation Sans. A weight of 0 or less
// becomes normal, and one above 1000 is cut to 1000, the most that QFont takes.
QFont FontOf(const StoredFont& stored)
{
    QFont font(stored.face.IsEmpty() || stored.face == "Arial" ? "Liberation Sans" : stored.face.Text());
    font.setWeight(QFont::Weight(stored.weight > 0 ? std::min(stored.weight, 1000) : StoredFont::Normal));
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeOut);
    return font;
}

// The lowest byte is red, then green, then blue: 0x606000 gives red 0, green 96, blue 96.
QColor ColorOf(std::uint32_t stored)
{
    return {int(stored & 0xFF), int(stored >> 8 & 0xFF), int(stored >> 16 & 0xFF)};
}

ReportFonts::ReportFonts(const StoredFonts& stored, bool inColor) : stored(stored), inColor(inColor)
{
    for (int slot = 0; slot < StoredFonts::Slots; ++slot) {
        QFont& font = fonts.emplace_back(FontOf(stored.font[slot]));
        font.setPixelSize(std::max(stored.size[slot], 1));
        font.setUnderline(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without ligatures, a search of the PDF finds every word.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
        // The metrics keep the font as it is at this moment, so every setting that affects
        // measuring must be made before this line.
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

// The reference points into the slot's cache, where a later insertion may move it: use it before
// asking for another text.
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
    return inColor ? ColorOf(stored.color[std::size_t(slot)]) : Qt::black;
}

// A text both measured and drawn counts twice, and again for each further slot.
qsizetype ReportFonts::Kept() const
{
    qsizetype kept = 0;
    for (std::size_t slot = 0; slot < fonts.size(); ++slot)
        kept += widths[slot].size() + glyphs[slot].size();
    return kept;
}

// Also false once the caches hold more than the limit, even if the settings match: this is how
// CurrentReportFonts comes to start again with empty ones.
bool MadeFrom(const ReportFonts& fonts, const StoredFonts& stored, bool inColor)
{
    // As stored: a face's name compared as text would be converted at each comparison.
    return std::memcmp(&fonts.Stored(), &stored, sizeof(StoredFonts)) == 0 && fonts.InColor() == inColor &&
           fonts.Kept() <= MostKeptTexts;
}

std::shared_ptr<const ReportFonts> CurrentReportFonts()
{
    if (current && MadeFrom(*current, Report.fonts, Report.settings.printInColor != 0))
        return current;
    // Fonts go before the application does.
    if (!current)
        qAddPostRoutine([] { current.reset(); });
    return current = std::make_shared<const ReportFonts>();
}
