#pragma once

#include <QImage>
#include <QStringList>

class QPainter;

// An empty path gives no picture and counts as success; after a failure there is none either.
bool LoadPictureFile(const QString& path, QImage& picture, bool showError);
// The size in pixels, without reading the whole file; invalid when it is no picture.
QSize PictureSize(const QString& path);

// The largest size of the picture's proportions that fits the bounds.
QSize FitPicture(QSize picture, QSize bounds);
// Fitted and centred.
void DrawPicture(QPainter& painter, const QImage& picture, const QRectF& area);
// Writes a copy that fills the bounds, in the format that the target's extension names. Failures are reported.
bool ResampleImage(const QString& source, const QString& target, int maxWidth, int maxHeight);

// A picture in the BMP format. Failures are reported.
struct CDib : QImage {
    using QImage::QImage;

    bool Read(QIODevice& file);
    bool Write(QIODevice& file) const;
};
