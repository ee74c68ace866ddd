/*
 * Tests whether a painter's pixels can be handled one for one, and finds and compares them.
 * DevicePixelsOf relies on PaintsWholePixels for a non-null engine and device, and a result with
 * an image meets what UniformColour needs: a non-empty rect inside a 32-bit picture. Clipping is
 * left to PaintsWholeRect.
 */
#include "kvl/foundation/widgets/whole_pixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstring>

bool PaintsWholePixels(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QTransform device = painter->deviceTransform();
    return engine && engine->type() == QPaintEngine::Raster && engine->paintDevice() &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0 &&
           device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
           device.dy() == std::floor(device.dy());
}

DevicePixels DevicePixelsOf(QPainter* painter, const QRect& rect)
{
    if (rect.isEmpty() || !PaintsWholePixels(painter) ||
        painter->paintEngine()->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(painter->paintEngine()->paintDevice());
    // Only a whole-pixel shift is left here, so the size stays: (2,3) moved by (10,20) lands at
    // (12,23).
    const QRect at = painter->deviceTransform().mapRect(rect);
    if (image->depth() != 32 || !image->rect().contains(at))
        return {};
    return {image, at};
}

// Each pixel of its first line the same as the next, and each line the same as the first.
std::optional<QRgb> UniformColour(const QImage& image, const QRect& rect)
{
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(rect.top())) + rect.left();
    const std::size_t bytes = std::size_t(rect.width()) * sizeof(QRgb);
    // The line is compared with itself one pixel on: at width 4, pixels 0 to 2 against 1 to 3; at
    // width 1, nothing.
    if (std::memcmp(first, first + 1, bytes - sizeof(QRgb)) != 0)
        return std::nullopt;
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
        if (std::memcmp(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + rect.left(), first, bytes) != 0)
            return std::nullopt;
    }
    return *first;
}

bool PaintsWholeRect(QPainter* painter, const QRect& rect, const QRect& device)
{
    const QRegion system = painter->paintEngine()->systemClip();
    // The painter's clip is in logical coordinates, the system clip in device pixels, where an
    // empty region means no clip.
    return (!painter->hasClipping() || painter->clipRegion().contains(rect)) &&
           (system.isEmpty() || QRegion(device).subtracted(system).isEmpty());
}
