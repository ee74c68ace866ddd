#include "kvl/reports/page_view.h"

#include "kvl/reports/page_picture.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <array>

namespace {

constexpr int Border = 16;
constexpr int ScrollStep = 24;
constexpr double ActualSize = 96;
constexpr int ShadowLayers = 5;

std::map<int, std::unique_ptr<PagePicture>> paintedAhead; // of the report being built, until a view takes them

// The paper's shadow is so many layers of faint black, each a pixel wider all round and two pixels lower than the
// paper; layer 0 is none.
QRect ShadowLayer(const QRect& paper, int layer)
{
    return layer == 0 ? QRect() : paper.adjusted(-layer, 2 - layer, layer, 2 + layer);
}

// The background under as many layers of the shadow as each index, as Qt blends them: filling each ring of the shadow
// in its own colour takes a fraction of blending five layers over the background. Those of the last background.
const std::array<QColor, ShadowLayers + 1>& Shades(const QColor& background)
{
    static QColor blended;
    static std::array<QColor, ShadowLayers + 1> shades;
    if (std::exchange(blended, background) == background && shades[0].isValid())
        return shades;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(background);
    QPainter painter(&pixel);
    for (QColor& shade : shades) {
        shade = pixel.pixelColor(0, 0);
        painter.fillRect(pixel.rect(), QColor(0, 0, 0, 14));
    }
    return shades;
}

} // namespace

void PaintFirstPagesAhead()
{
    paintedAhead.clear();
    if (PagePicture::Helpers() == 0 || LastPageView.pixelsPerInch <= 0)
        return;
    for (int number = 0; number < std::min(FirstPagesShown(), int(Report.pages.size())); ++number)
        paintedAhead[number] = std::make_unique<PagePicture>(number, LastPageView.pixelsPerInch);
}

void ForgetPagesPaintedAhead()
{
    paintedAhead.clear();
}

PageView::PageView()
{
    setAccessibleName("Report page");
    setFrameShape(NoFrame);
    setMinimumSize(320, 240);
    // The paint fills every pixel of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setSingleStep(ScrollStep);
}

PageView::~PageView() = default;

int PageView::PagesShown() const
{
    return Report.zoom == ZoomTwoPages ? std::min(int(Report.pages.size()), 2) : 1;
}

double PageView::PixelsPerInch() const
{
    if (Report.zoom > 0)
        return ActualSize * Report.zoom / 100;
    // Measured without the scroll bars, whose coming and going would change the fit.
    const double width = this->width() - 2 * Border;
    const double besideBar = width - verticalScrollBar()->sizeHint().width();
    if (Report.zoom == ZoomTextWidth)
        return std::min(100 * besideBar / GetPageWidth(), 4 * ActualSize);
    if (Report.zoom == ZoomPageWidth)
        return 100 * besideBar / GetPageWidth(100, false);
    const double each = (width - (PagesShown() - 1) * Border) / PagesShown() - 1;
    return 100 * std::min(each / GetPageWidth(100, false), (height() - 2.0 * Border - 1) / GetPageHeight(100, false));
}

QSize PageView::PaperSize() const
{
    return (QSizeF(GetPageWidth(100, false), GetPageHeight(100, false)) * PixelsPerInch() / 100).toSize();
}

QSize PageView::ContentSize() const
{
    return {PagesShown() * (PaperSize().width() + Border) + Border, PaperSize().height() + 2 * Border};
}

void PageView::ShowPage(int number)
{
    page = std::clamp(number, 0, int(Report.pages.size()) - 1);
    images.clear();
    painting.clear();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    PaintAhead();
    if (pageChanged)
        pageChanged();
}

void PageView::Refresh()
{
    painting.clear();
    Arrange();
    PaintAhead();
}

void PageView::Arrange()
{
    images.clear();
    setHorizontalScrollBarPolicy(Report.zoom > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const QSize hidden = (ContentSize() - viewport()->size()).expandedTo({0, 0});
    horizontalScrollBar()->setRange(0, hidden.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, hidden.height());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setValue(Report.zoom == ZoomTextWidth ? int(Report.Margins().left * PixelsPerInch() / 100)
                                                                 : hidden.width() / 2);
    viewport()->update();
}

void PageView::PaintBeforeShown(const QWidget& window)
{
    std::map<int, std::unique_ptr<PagePicture>> ahead = std::exchange(paintedAhead, {});
    asked = {window.size(), window.windowState()};
    if (asked.window != LastPageView.window || asked.state != LastPageView.state)
        return;
    resize(LastPageView.view);
    painting = std::move(ahead); // those at another density are painted again
    PaintAhead();
}

void PageView::PaintAhead()
{
    if (PagePicture::Helpers() == 0)
        return;
    const double pixelsPerInch = PixelsPerInch() * devicePixelRatioF();
    for (int number = page; number < std::min(page + PagesShown(), int(Report.pages.size())); ++number) {
        std::unique_ptr<PagePicture>& picture = painting[number];
        if (images[number].isNull() && (!picture || picture->PixelsPerInch() != pixelsPerInch))
            picture = std::make_unique<PagePicture>(number, pixelsPerInch);
    }
}

QImage PageView::PaintedAhead(int number)
{
    const auto found = painting.find(number);
    if (found == painting.end() || !found->second)
        return {};
    const std::unique_ptr<PagePicture> picture = std::move(found->second);
    painting.erase(found);
    if (picture->PixelsPerInch() != PixelsPerInch() * devicePixelRatioF())
        return {};
    QImage image = picture->Take();
    image.setDevicePixelRatio(devicePixelRatioF());
    return image;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QSize spare = (viewport()->size() - ContentSize()).expandedTo({0, 0}) / 2;
    QRect paper({Border + spare.width() - horizontalScrollBar()->value(),
                 Border + spare.height() - verticalScrollBar()->value()},
                PaperSize());
    struct Sheet {
        int number;
        QRect paper;
        QRect sheet;
        bool straight;
    };
    std::vector<Sheet> sheets;
    QRegion background(viewport()->rect());
    LastPageView = {asked.window, asked.state, size(), PixelsPerInch() * devicePixelRatioF()};
    for (int number = page; number < std::min(page + PagesShown(), int(Report.pages.size())); ++number) {
        QImage& image = images[number];
        if (image.isNull())
            image = PaintedAhead(number);
        // A page not shown before, and not painted ahead, is drawn straight onto the view, which makes its first
        // paint sooner, and its picture is made for the paints after it. On a screen of more pixels than points,
        // always the picture.
        const bool straight = image.isNull() && devicePixelRatioF() == 1;
        if (image.isNull() && !straight)
            image = Picture(number);
        const QRect sheet(paper.topLeft(),
                          straight ? PageImageSize(PixelsPerInch()) : image.deviceIndependentSize().toSize());
        sheets.push_back({number, paper, sheet, straight});
        background -= ShadowLayer(paper, ShadowLayers) | sheet;
        paper.translate(paper.width() + Border, 0);
    }
    // Each pixel is filled once: the paper, then the background and the shadow beside it in their own colours. A
    // page drawn straight onto the view is clipped to its paper only where another paper is near; elsewhere what the
    // page draws beyond its paper is covered by the background, which is cheaper than a clip for each text.
    bool keep = false;
    std::vector<ScreenPiece> pieces;
    for (const auto& [number, paper, sheet, straight] : sheets) {
        if (straight) {
            painter.save();
            if (sheets.size() > 1)
                painter.setClipRect(sheet);
            painter.fillRect(sheet, Qt::white);
            painter.translate(sheet.topLeft());
            PaintPage(painter, number, PixelsPerInch());
            painter.restore();
            keep = true;
        } else {
            pieces.push_back({paper, &images[number]});
        }
    }
    const QColor colour = ColorOf(Report.background);
    for (const QRect& part : background)
        pieces.push_back({part, nullptr, colour});
    const std::array<QColor, ShadowLayers + 1>& shades = Shades(colour);
    for (const Sheet& shown : sheets) {
        for (int layer = ShadowLayers; layer >= 1; --layer) {
            const QRegion ring =
                QRegion(ShadowLayer(shown.paper, layer)) - ShadowLayer(shown.paper, layer - 1) - shown.sheet;
            for (const QRect& part : ring)
                pieces.push_back({part, nullptr, shades[ShadowLayers + 1 - layer]});
        }
    }
    PaintPieces(painter, pieces);
    if (keep)
        QTimer::singleShot(0, this, [this] { KeepPictures(); });
    if (painted)
        painted();
}

QImage PageView::Picture(int number) const
{
    QImage image = PageImage(number, PixelsPerInch() * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    return image;
}

void PageView::KeepPictures()
{
    for (int number = page; number < std::min(page + PagesShown(), int(Report.pages.size())); ++number) {
        if (images[number].isNull())
            images[number] = Picture(number);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    Arrange();
}

bool PageView::TurnAtEdge(int direction)
{
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() != (direction > 0 ? bar->maximum() : 0))
        return false;
    if (direction > 0 ? page + PagesShown() < std::ssize(Report.pages) : page > 0) {
        ShowPage(page + direction * PagesShown());
        bar->setValue(direction > 0 ? 0 : bar->maximum());
    }
    return true;
}

void PageView::wheelEvent(QWheelEvent* event)
{
    // A touch pad sends many small steps; it takes a whole notch to turn the page.
    wheelTravel += event->angleDelta().y();
    const int notches = wheelTravel / QWheelEvent::DefaultDeltasPerStep;
    wheelTravel %= QWheelEvent::DefaultDeltasPerStep;
    if (event->modifiers() & Qt::ControlModifier) {
        if (notches != 0 && zoomAsked)
            zoomAsked(notches);
    } else if (notches == 0 || !TurnAtEdge(notches > 0 ? -1 : 1)) {
        QAbstractScrollArea::wheelEvent(event);
    }
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int direction = key == Qt::Key_PageDown || key == Qt::Key_Down ? 1
                          : key == Qt::Key_PageUp || key == Qt::Key_Up   ? -1
                                                                         : 0;
    if (key == Qt::Key_Home || key == Qt::Key_End)
        ShowPage(key == Qt::Key_Home ? 0 : int(Report.pages.size()) - PagesShown());
    else if ((key == Qt::Key_Left || key == Qt::Key_Right) && !horizontalScrollBar()->isVisible())
        ShowPage(page + (key == Qt::Key_Left ? -1 : 1));
    else if (direction == 0 || !TurnAtEdge(direction))
        QAbstractScrollArea::keyPressEvent(event);
}
