#include "kvl/reports/painter.h"

#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>

#include <tuple>

namespace {

constexpr double Unit = UnitsPerHundredth;

// The font slot whose font and pen the painter was last given for a text, or NoTextSlot, so that a run of texts in
// one font sets them once: each font set anew makes the next text look its font up again.
using TextSlot = int;
constexpr TextSlot NoTextSlot = -1;

void PaintText(QPainter& painter, const PlacedLine& line, const PlacedCell& cell, const ReportFonts& fonts,
               const PageFrame& frame, TextSlot& current)
{
    constexpr double AboveTheRule = 3;
    const FontSlot slot = cell.layout.font;
    const double capHeight = fonts.CapHeight(slot) * cell.fontScale;
    const QTransform page = painter.transform();
    if (current != int(slot)) {
        painter.setFont(fonts.Font(slot));
        painter.setPen(fonts.Color(slot));
        current = int(slot);
    }
    if (cell.layout.kind == CellKind::Turned) {
        painter.translate((cell.left + (cell.width + capHeight) / 2) * Unit,
                          (line.top + line.height - AboveTheRule) * Unit);
        painter.rotate(-90);
    } else {
        // All texts of a line share a baseline, with room for descenders under it.
        const double baseline = line.top + line.height - std::min(line.height, frame.titleLineHeight) * 0.22;
        painter.translate(cell.textLeft * Unit, baseline * Unit);
    }
    painter.scale(cell.fontScale * cell.squeeze, cell.fontScale);
    // On a screen from the glyphs laid out once for each text: a matrix repeats its few marks hundreds of times. A
    // printer and PDF are given the text itself, which a search of the file finds.
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
        for (const QGlyphRun& run : fonts.Glyphs(cell.text, slot))
            painter.drawGlyphRun(QPointF(), run);
    } else {
        painter.drawText(QPointF(), cell.text);
    }
    if (fonts.Underlined(slot)) {
        const double size = fonts.Font(slot).pixelSize();
        const double pixel =
            painter.paintEngine()->type() == QPaintEngine::Raster ? 1 / (page.m11() * cell.fontScale) : 0;
        painter.setPen(QPen(fonts.Color(slot), std::max(size / 18, pixel), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(0, size / 5, fonts.Width(cell.text, slot) * Unit, size / 5));
        current = NoTextSlot;
    }
    painter.setTransform(page);
}

// The rules of a screen's page, each filled once the next rule along it has been seen not to go on from it, so that a
// column's rule down a table, and a table's rule across its columns, are one fill each instead of one for each line
// or column: a table's rules are most of what a page fills. Only where nothing of colour or picture lies near them,
// since what is drawn after a rule blends over it; a black text over a black rule, or under it, leaves it black.
class JoinedRules {
public:
    explicit JoinedRules(QPainter& painter) : painter(painter) { goingOn.reserve(Reserved); }

    void Add(const QLineF& rule, double thickness)
    {
        const bool down = rule.dx() == 0;
        const Key key{down, down ? rule.x1() : rule.y1(), thickness};
        const auto going = std::ranges::lower_bound(goingOn, key, {}, &Going::key);
        if (going == goingOn.end() || going->key != key) {
            goingOn.insert(going, {key, rule});
            return;
        }
        if (going->rule.p2() != rule.p1()) {
            FillRule(painter, going->rule, thickness);
            going->rule.setP1(rule.p1());
        }
        going->rule.setP2(rule.p2());
    }

    void Fill()
    {
        for (const auto& [key, rule] : goingOn)
            FillRule(painter, rule, std::get<2>(key));
        goingOn.clear();
    }

private:
    // The rule's direction, its place across that and its thickness.
    using Key = std::tuple<bool, double, double>;
    struct Going {
        Key key;
        QLineF rule;
    };
    // A table's columns, with room to spare.
    static constexpr std::size_t Reserved = 128;

    QPainter& painter;
    std::vector<Going> goingOn; // in the order of their keys
};

// When every font is black (they are unless the leader gave one a colour) and the page has no picture.
bool RulesMayJoin(const std::vector<PlacedLine>& lines, const ReportFonts& fonts)
{
    for (int slot = 0; slot < StoredFonts::Slots; ++slot) {
        if (fonts.Color(FontSlot(slot)) != QColor(Qt::black))
            return false;
    }
    return std::ranges::none_of(lines, [](const PlacedLine& line) {
        return std::ranges::any_of(
            line.cells, [](const PlacedCell& cell) { return cell.layout.IsPicture() && !cell.text.isEmpty(); });
    });
}

void PaintRule(QPainter& painter, const PlacedLine& line, const PlacedCell& cell, TextSlot& current,
               JoinedRules* joined)
{
    const CellKind kind = cell.layout.kind;
    const double y = line.top + (kind == CellKind::BottomRule   ? line.height
                                 : kind == CellKind::MiddleRule ? line.height / 2.0
                                                                : 0);
    const QPointF start(cell.left, y);
    const QPointF end = start + (kind == CellKind::VerticalRule ? QPointF(0, line.height) : QPointF(cell.width, 0));
    // On a screen a rule is sharp, and never thinner than a pixel.
    const bool onScreen = painter.paintEngine()->type() == QPaintEngine::Raster;
    const double pixel = onScreen ? 1 / painter.deviceTransform().m11() : 0;
    const double thickness = std::max(RuleThickness(cell.layout) * Unit, cell.layout.weight > 1 ? 2 * pixel : pixel);
    const QLineF rule(start * Unit, end * Unit);
    if (onScreen && joined) {
        joined->Add(rule, thickness);
    } else if (onScreen) {
        FillRule(painter, rule, thickness);
    } else {
        painter.setPen(QPen(Qt::black, thickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(rule);
        current = NoTextSlot;
    }
}

void PaintPicture(QPainter& painter, const PlacedLine& line, const PlacedCell& cell)
{
    constexpr double Padding = 2;
    constexpr int PixelsPerHundredth = 3;
    if (cell.text.isEmpty())
        return;
    const QRectF box =
        QRectF(cell.left, line.top, cell.width, line.height).adjusted(Padding, Padding, -Padding, -Padding);
    QImageReader reader(cell.text);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A camera's picture would make a print job huge.
    const int most = int(std::max(box.width(), box.height())) * PixelsPerHundredth;
    if (const QSize size = reader.size(); size.width() > most || size.height() > most)
        reader.setScaledSize(size.scaled(most, most, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QPointF corner(box.center().x() - size.width() / 2, box.bottom() - size.height());
    painter.drawImage(QRectF(corner * Unit, size * Unit), image);
}

// The rows of a page that a painter is clipped to, in hundredths of an inch from the corner of the margins, with
// what reaches into them from beside them.
struct Rows {
    double top;
    double bottom;
};

// Whether a text in a line that reaches the rows may reach them itself: a turned one rises far above its line.
bool MayReach(const PlacedLine& line, const PlacedCell& cell, const Rows& rows)
{
    if (cell.layout.kind != CellKind::Turned)
        return true;
    const double baseline = line.top + line.height;
    return baseline > rows.top && baseline - cell.textWidth < rows.bottom;
}

void PaintLines(QPainter& painter, const std::vector<PlacedLine>& lines, const ReportFonts& fonts,
                const PageFrame& frame, double pixelsPerInch, const Rows* rows = nullptr)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerInch / UnitsPerInch, pixelsPerInch / UnitsPerInch);
    painter.translate(frame.left * Unit, frame.top * Unit);
    TextSlot current = NoTextSlot;
    JoinedRules rules(painter);
    JoinedRules* joined = RulesMayJoin(lines, fonts) ? &rules : nullptr;
    for (const PlacedLine& line : lines) {
        for (const PlacedCell& cell : line.cells) {
            if (cell.layout.IsText()) {
                if (!rows || MayReach(line, cell, *rows))
                    PaintText(painter, line, cell, fonts, frame, current);
            } else if (cell.layout.IsPicture()) {
                PaintPicture(painter, line, cell);
            } else {
                PaintRule(painter, line, cell, current, joined);
            }
        }
    }
    rules.Fill();
    painter.restore();
}

} // namespace

void FillRule(QPainter& painter, const QLineF& rule, double thickness)
{
    // Across the rule the pen's stroke takes the pixels whose centres lie past one edge and up to the other;
    // along it the fill ends where the stroke does.
    const QTransform& world = painter.transform();
    const bool vertical = rule.dx() == 0;
    const QPointF from = world.map(rule.p1());
    const double middle = vertical ? from.x() : from.y();
    const double half = thickness * (vertical ? world.m11() : world.m22()) / 2;
    const QTransform back = world.inverted();
    const auto edge = [&](double side) {
        const double pixel = std::floor(middle + side + 0.5);
        return vertical ? back.map(QPointF(pixel, 0)).x() : back.map(QPointF(0, pixel)).y();
    };
    painter.fillRect(vertical ? QRectF(QPointF(edge(-half), rule.y1()), QPointF(edge(half), rule.y2()))
                              : QRectF(QPointF(rule.x1(), edge(-half)), QPointF(rule.x2(), edge(half))),
                     Qt::black);
}

void PaintPage(QPainter& painter, int page, double pixelsPerInch)
{
    const std::shared_ptr<const ReportFonts> fonts = CurrentReportFonts();
    const PageFrame frame;
    PaintLines(painter, LayOut(ShownLines(page), *fonts, frame), *fonts, frame, pixelsPerInch);
}

PageContent::PageContent(int page)
    : lines(ShownLines(page)), fonts(Report.fonts), inColor(Report.settings.printInColor != 0)
{
}

void PaintRows(QPainter& painter, const PageContent& page, const ReportFonts& fonts, double pixelsPerInch, int top,
               int bottom)
{
    // In hundredths of an inch from the corner of the margins. A text reaches above and below its line, by less
    // than twice the largest font's size; a turned one rises from it as far as it is long.
    const double reach = 2 * std::ranges::max(page.fonts.size) / Unit;
    const Rows rows{top * 100 / pixelsPerInch - page.frame.top - reach,
                    bottom * 100 / pixelsPerInch - page.frame.top + reach};
    std::vector<bool> wanted;
    for (int lineTop = 0; const PageLine& line : page.lines) {
        const bool turned = std::ranges::any_of(
            line.cells, [](const Cell& cell) { return cell.layout.kind == CellKind::Turned && !cell.text.isEmpty(); });
        wanted.push_back(turned || (lineTop < rows.bottom && lineTop + line.height > rows.top));
        lineTop += line.height;
    }
    PaintLines(painter, LayOut(page.lines, fonts, page.frame, &wanted), fonts, page.frame, pixelsPerInch, &rows);
}

QSize PageImageSize(double pixelsPerInch)
{
    const QSizeF inches = QSizeF(GetPageWidth(100, false), GetPageHeight(100, false)) / 100;
    return (inches * pixelsPerInch).toSize().expandedTo({1, 1});
}

bool PagePictureFits(double pixelsPerInch)
{
    constexpr double MostPixels = 64 << 20; // of four bytes each
    const QSizeF pixels = QSizeF(GetPageWidth(100, false), GetPageHeight(100, false)) / 100 * pixelsPerInch;
    return pixels.width() * pixels.height() <= MostPixels; // and not a number that compares false
}

QImage PageImage(int page, double pixelsPerInch)
{
    if (!PagePictureFits(pixelsPerInch))
        return {};
    QImage image(PageImageSize(pixelsPerInch), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, pixelsPerInch);
    return image;
}

QPageLayout PaperLayout()
{
    const QSizeF inches = QSizeF(GetPageWidth(100, false), GetPageHeight(100, false)) / 100;
    const bool wide = inches.width() > inches.height();
    return {QPageSize(wide ? inches.transposed() : inches, QPageSize::Inch),
            wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}
