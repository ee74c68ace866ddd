#include "kvl/foundation/widgets/focus_frames.h"

#include "kvl/foundation/widgets/whole_pixels.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A frame for each width of list open at once, each a few tens of kilobytes.
constexpr int KeptFrames = 8;

// The base style's outline and fill of a focus frame.
QColor HighlightedOutline(const QColor& highlight)
{
    QColor outline = highlight.darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

} // namespace

FocusFrames::FocusFrames() : home(QThread::currentThread()), kept(KeptFrames) {}

FocusFrames::~FocusFrames() = default;

// The base style's two steps, the fill of a rounded shape and then its outline, each drawn on its own as the base
// draws both: a shape drawn with a brush and no pen is the fill of the same shape with both, and one with a pen and no
// brush its outline.
void FocusFrames::Step(QPainter& painter, const QRect& frame, const QRect& shape, const QColor& highlight, Part part)
{
    QColor fill = HighlightedOutline(highlight);
    fill.setAlpha(80);
    const QColor outline = fill.darker(120);
    fill.setAlpha(30);
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, fill.lighter(160));
    gradient.setColorAt(1, fill);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(0.5, 0.5);
    painter.setPen(part == Part::Fill ? QPen(Qt::NoPen) : QPen(outline));
    painter.setBrush(part == Part::Fill ? QBrush(gradient) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(shape.adjusted(0, 0, -1, -1), 1, 1);
}

FocusFrames::Layers FocusFrames::Make(const Key& key)
{
    const auto layer = [&](Part part) {
        QImage picture(key.size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QRect frame(QPoint(0, 0), key.size);
        Step(painter, frame, frame, key.highlight, part);
        return picture;
    };
    return {layer(Part::Fill), layer(Part::Outline)};
}

bool FocusFrames::Draw(const QStyle& base, const QStyleOption& option, QPainter* painter)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
    if (!frame || !(frame->state & QStyle::State_KeyboardFocusChange) || !base.inherits("QFusionStyle") ||
        frame->rect.width() <= 2 * Corner || frame->rect.height() <= 2 * Corner || QThread::currentThread() != home)
        return false;
    // Laid over pixel for pixel, with nothing that changes the brush's place, and inside the device, where the base's
    // outline is not cut short.
    if (!PaintsWholePixels(painter) || painter->hasClipping() || painter->brushOrigin() != QPointF())
        return false;
    const QTransform device = painter->deviceTransform();
    const QPaintDevice& pixels = *painter->paintEngine()->paintDevice();
    if (!QRect(0, 0, pixels.width(), pixels.height()).contains(device.mapRect(frame->rect)))
        return false;

    const QColor highlight = frame->palette.color(QPalette::Highlight);
    Key key{frame->rect.size(), highlight};
    const Layers* layers = kept.object(key);
    if (!layers) {
        auto made = std::make_unique<Layers>(Make(key));
        layers = made.get();
        kept.insert(key, made.release());
    }
    // Where the rounded corners are, the base blends some pixels twice in one step, which a picture laid over once
    // cannot give to the last bit, and the gradient's colour at a pixel there follows its place: there each step is
    // drawn where the base draws it, as a small frame of the same corner, under the same gradient.
    const QRect& whole = frame->rect;
    const int width = whole.width();
    const int height = whole.height();
    const QRect bands[] = {{Corner, 0, width - 2 * Corner, Corner},
                           {0, Corner, width, height - 2 * Corner},
                           {Corner, height - Corner, width - 2 * Corner, Corner}};
    const QSize small(std::min(width, CornerFrame), std::min(height, CornerFrame));
    const int right = whole.right() + 1 - small.width();
    const int bottom = whole.bottom() + 1 - small.height();
    const QRect shapes[] = {{whole.topLeft(), small},
                            {QPoint(right, whole.top()), small},
                            {QPoint(whole.left(), bottom), small},
                            {QPoint(right, bottom), small}};
    const QPoint corners[] = {{0, 0},
                              {small.width() - Corner, 0},
                              {0, small.height() - Corner},
                              {small.width() - Corner, small.height() - Corner}};
    for (const auto& [part, layer] : {std::pair{Part::Fill, &layers->fill}, {Part::Outline, &layers->outline}}) {
        for (const QRect& band : bands)
            painter->drawImage(band.topLeft() + whole.topLeft(), *layer, band);
        for (int corner = 0; corner < 4; ++corner) {
            painter->save();
            painter->setClipRect(QRect(shapes[corner].topLeft() + corners[corner], QSize(Corner, Corner)));
            Step(*painter, whole, shapes[corner], highlight, part);
            painter->restore();
        }
    }
    return true;
}
