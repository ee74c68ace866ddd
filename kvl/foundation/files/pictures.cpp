/*
 * Reads, measures, fits, draws and rewrites pictures for the rest of the program. Loading and
 * resampling share ReadPicture, which returns a null image on failure, and the callers turn that
 * into a result or a message. FitPicture sets the size of a resampled copy.
 */
#include "kvl/foundation/files/pictures.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// By the file's content, whatever its name says.
QImage ReadPicture(const QString& path)
{
    QFile file(MatchCase(path));
    if (!OpenExisting(file))
        return {};
    // Within the memory that the library allows every picture as it loads (LargestPictureMemory).
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // cameras store a portrait lying on its side
    return reader.read();
}

} // namespace

bool LoadPictureFile(const QString& path, QImage& picture, bool showError)
{
    picture = path.isEmpty() ? QImage() : ReadPicture(path);
    // A null picture is a failure only when a path was given.
    const bool failed = picture.isNull() && !path.isEmpty();
    if (failed && showError)
        Error(Format("Unable to open '%s'.", path), "File Error");
    return !failed;
}

QSize PictureSize(const QString& path)
{
    QFile file(MatchCase(path));
    return OpenExisting(file) ? QImageReader(&file).size() : QSize();
}

QSize FitPicture(QSize picture, QSize bounds)
{
    // A picture of 3000 x 2000 in bounds of 640 x 480 becomes 640 x 426. A very flat one would
    // round to a height of 0, so each side is kept at 1 or more. An empty size has no proportions
    // and takes the bounds as they are.
    return picture.isEmpty() ? bounds : picture.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

void DrawPicture(QPainter& painter, const QImage& picture, const QRectF& area)
{
    if (picture.isNull())
        return;
    QRectF fitted({}, QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    // Saved and restored so that the smoothing hint does not stay on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitted, picture);
    painter.restore();
}

bool ResampleImage(const QString& source, const QString& target, int maxWidth, int maxHeight)
{
    constexpr int Quality = 92;
    if (!QFileInfo::exists(MatchCase(source)))
        return Tell(Noticed("Unable to locate image file"));
    const QImage picture = ReadPicture(source);
    if (picture.isNull())
        return Tell(Noticed("Unable to load image file."));

    // What was transparent becomes paper.
    QImage copy(FitPicture(picture.size(), {maxWidth, maxHeight}), QImage::Format_RGB888);
    // A new QImage holds undefined pixels, so the fill must come before the drawing.
    copy.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the copy is no longer being
    // painted on when it is saved.
    QPainter(&copy).drawImage(0, 0, picture.scaled(copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    SafeFile file(MatchCase(target));
    // Commit runs only after the whole picture was encoded without error.
    if (!copy.save(&file, QFileInfo(target).suffix().toLatin1(), Quality) || !file.Commit())
        return Tell(Noticed("Unable to copy image file."));
    return true;
}

bool CDib::Read(QIODevice& file)
{
    return load(&file, "BMP") || Tell(Noticed("Unable to read picture file."));
}

bool CDib::Write(QIODevice& file) const
{
    return save(&file, "BMP") || Tell(Noticed("write error"));
}
