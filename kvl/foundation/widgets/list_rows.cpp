#include "kvl/foundation/widgets/list_rows.h"

#include "kvl/foundation/widgets/whole_pixels.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// Kilobytes of rows: the twenty rows of a wide list take about one thousand.
constexpr int KeptKilobytes = 3072;

QCache<RowLook, QImage>& Kept()
{
    static QCache<RowLook, QImage> kept(KeptKilobytes);
    return kept;
}

} // namespace

void PaintRow(QPainter* painter, const QRect& rect, RowLook look, const std::function<void()>& paint)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return paint();
    const DevicePixels device = DevicePixelsOf(painter, rect);
    const std::optional<QRgb> under = device.image ? UniformColour(*device.image, device.rect) : std::nullopt;
    // Over a colour that shows through, the picture would be blended over it once more where it is laid.
    if (!under || qAlpha(*under) != 255)
        return paint();
    look.numbers.insert(look.numbers.end(),
                        {qint64(*under), qint64(device.image->format()), qint64(painter->renderHints()), rect.width(),
                         rect.height(), qint64(device.image->devicePixelRatio() * 1000)});
    if (const QImage* pixels = Kept().object(look))
        return painter->drawImage(rect.topLeft(), *pixels);
    paint();
    if (PaintsWholeRect(painter, rect, device.rect)) {
        auto pixels = std::make_unique<QImage>(device.image->copy(device.rect));
        pixels->setDevicePixelRatio(1);
        const int cost = std::max(1, int(pixels->sizeInBytes() / 1024));
        Kept().insert(std::move(look), pixels.release(), cost);
    }
}
