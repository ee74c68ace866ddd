#include "kvl/foundation/widgets/whole_pixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

bool PaintsWholePixels(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QTransform device = painter->deviceTransform();
    return engine && engine->type() == QPaintEngine::Raster && engine->paintDevice() &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0 &&
           device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
           device.dy() == std::floor(device.dy());
}
