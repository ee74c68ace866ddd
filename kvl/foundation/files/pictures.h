#pragma once

#include <QImage>
#include <QStringList>

class QPainter;

// An empty path gives no picture and counts as success; after a failure there is none either.
bool LoadPictureFile(const QString& path, QImage& picture, bool showError);
// The size in pixels, without reading the whole file; invalid when it is no picture.
QSize PictureSize(const QString& path);

// The most that a member's photo may be on the disk: far more than any camera's picture.
inline constexpr qint64 LargestPhoto = 64 << 20;
// The first of these files that is no whole photo (larger than a photo may be, a JPEG or BMP that stops short of the
// end its header promises, or a picture that does not decode to its end within the memory that a photo may take), by
// its place in the list; the list's size when all are whole. Photos that come from other computers are checked so
// before they join a pack. No message.
qsizetype FirstBrokenPhoto(const QStringList& paths);
// The memory in which the check decodes its photos at once, however many threads share the work: what a laptop of
// 4 GB can spare. A photo that needs more is decoded alone.
inline qint64 PhotoCheckMemory = qint64(512) << 20;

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
