#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QPainter;

// Whether the painter draws on the raster engine's own pixels one for one: at whole device pixels, with no opacity or
// composition of its own, so that a picture laid over them blends each pixel as the drawing that made it blended it.
bool PaintsWholePixels(QPainter* painter);

// The pixels that the painter paints a rect of on, where it paints them as they are: on the raster engine's picture, at
// whole pixels, blending as drawn; none for any other painter.
struct DevicePixels {
    const QImage* image = nullptr;
    QRect rect;
};
DevicePixels DevicePixelsOf(QPainter* painter, const QRect& rect);

// The one colour that every pixel of the rect has, if it has one.
std::optional<QRgb> UniformColour(const QImage& image, const QRect& rect);

// Whether nothing keeps the painter from painting every pixel of the rect, which lies on those pixels of its device.
bool PaintsWholeRect(QPainter* painter, const QRect& rect, const QRect& device);
