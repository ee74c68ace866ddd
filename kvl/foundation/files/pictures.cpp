#include "kvl/foundation/files/pictures.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>
#include <QThread>
#include <QtEndian>

#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>

namespace {

constexpr int LargestPictureMemory = 256; // MB, as much as a picture of 64 million pixels takes

// By the file's content, whatever its name says.
QImage ReadPicture(const QString& path)
{
    QFile file(MatchCase(path));
    if (!OpenExisting(file))
        return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(LargestPictureMemory);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // cameras store a portrait lying on its side
    return reader.read();
}

// The memory that the threads of one photo check share: each waits until its picture fits beside the others.
class MemoryBudget {
public:
    explicit MemoryBudget(qint64 total) : total(std::max<qint64>(total, 1)) {}

    // A picture larger than the whole budget waits for all of it, and so is decoded alone.
    qint64 Reserve(qint64 bytes)
    {
        bytes = std::clamp<qint64>(bytes, 0, total);
        std::unique_lock lock(guard);
        room.wait(lock, [&] { return reserved + bytes <= total; });
        reserved += bytes;
        return bytes;
    }

    void Release(qint64 bytes)
    {
        {
            const std::scoped_lock lock(guard);
            reserved -= bytes;
        }
        room.notify_all();
    }

private:
    const qint64 total;
    qint64 reserved = 0;
    std::mutex guard;
    std::condition_variable room;
};

// From the start-of-image marker, segment by segment and through the coded data of each scan, to the end-of-image
// marker. What follows that marker, such as a camera's trailer, is no part of the picture.
bool JpegReachesItsEnd(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype at) { return uchar(bytes[at]); };
    bool inScan = false;
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF) {
            if (!inScan)
                return false;
            const void* next = std::memchr(bytes.data() + at, 0xFF, bytes.size() - at);
            at = next ? static_cast<const char*>(next) - bytes.data() : bytes.size();
            continue;
        }
        const uchar marker = byte(at + 1);
        if (marker == 0xFF) { // fill before a marker
            ++at;
            continue;
        }
        if (inScan && (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7))) { // a coded 0xFF, or a restart
            at += 2;
            continue;
        }
        if (marker == 0xD9)
            return true;
        // Only segments with a length may follow; the others are no markers of a picture.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD8) || (marker >= 0xF0 && marker <= 0xFD) ||
            at + 3 >= bytes.size())
            return false;
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (length < 2)
            return false;
        at += 2 + length;
        inScan = marker == 0xDA;
    }
    return false;
}

// As long as the file header says the file is, and long enough for the rows that the picture's header declares.
bool BmpReachesItsEnd(QByteArrayView bytes)
{
    constexpr qsizetype FileHeader = 14, CoreHeader = 12, InfoHeader = 40;
    if (bytes.size() < FileHeader + CoreHeader)
        return false;
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.data() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.data() + at); };
    const qint64 declared = u32(2), offset = u32(10), header = u32(14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, stored = 0;
    if (header == CoreHeader) {
        width = u16(18), height = u16(20), bits = u16(24);
    } else if (header >= InfoHeader && bytes.size() >= FileHeader + InfoHeader) {
        width = qAbs(qint64(qint32(u32(18)))), height = qAbs(qint64(qint32(u32(22))));
        bits = u16(28), compression = u32(30), stored = u32(34);
    } else {
        return false;
    }
    constexpr qint64 Plain = 0, Masked = 3, MaskedWithAlpha = 6;
    qint64 pixels = stored; // run-length coded rows are as long as the header says they are
    if (compression == Plain || compression == Masked || compression == MaskedWithAlpha) {
        const qint64 row = (width * bits + 31) / 32 * 4;
        if (height > 0 && row > LargestPhoto / height)
            return false;
        pixels = row * height;
    }
    return bytes.size() >= std::max(declared, offset + pixels);
}

// A decoder fills what is missing of a cut JPEG or BMP, so a picture that decodes is not yet a whole one.
bool ReachesItsEnd(QFile& file)
{
    if (file.size() < 2)
        return true; // no picture at all, which the decoder finds
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    const QByteArrayView bytes(mapped, file.size());
    const bool whole = bytes.startsWith("\xFF\xD8") ? JpegReachesItsEnd(bytes)
                       : bytes.startsWith("BM")     ? BmpReachesItsEnd(bytes)
                                                    : true;
    file.unmap(const_cast<uchar*>(mapped));
    return whole;
}

// A JPEG whose coded data stops short is filled in by the decoder, which says so only as a warning.
thread_local bool watchingDecoder = false;
thread_local bool decoderFoundItShort = false;
QtMessageHandler otherHandler = nullptr;

void WatchDecoder(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (watchingDecoder && text.contains("premature end", Qt::CaseInsensitive)) {
        decoderFoundItShort = true;
        return;
    }
    if (otherHandler)
        otherHandler(type, context, text);
}

// Not larger than a photo may be, whole to its end, and decoded within the memory that a photo may take and the
// budget has room for, with no word from the decoder that it ended early.
bool IsWholePhoto(const QString& path, MemoryBudget& budget)
{
    QFile file(MatchCase(path));
    if (!OpenExisting(file) || file.size() > LargestPhoto || !ReachesItsEnd(file))
        return false;
    QImageReader reader(&file);
    reader.setAllocationLimit(LargestPictureMemory);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    constexpr qint64 BytesPerPixel = 4;
    const qint64 reserved = budget.Reserve(size.isValid() ? BytesPerPixel * size.width() * size.height()
                                                          : qint64(LargestPictureMemory) << 20);
    watchingDecoder = true;
    decoderFoundItShort = false;
    const bool decoded = !reader.read().isNull();
    watchingDecoder = false;
    budget.Release(reserved);
    return decoded && !decoderFoundItShort;
}

bool Fail(const QString& text)
{
    Message(text);
    return false;
}

} // namespace

bool LoadPictureFile(const QString& path, QImage& picture, bool showError)
{
    picture = path.isEmpty() ? QImage() : ReadPicture(path);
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

qsizetype FirstBrokenPhoto(const QStringList& paths)
{
    // Decoding is most of a restore's work on its photos, and each share of them is decoded on a thread of its own.
    MemoryBudget budget(PhotoCheckMemory);
    otherHandler = qInstallMessageHandler(WatchDecoder);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(otherHandler); });
    const auto firstBroken = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (!IsWholePhoto(paths[i], budget))
                return i;
        return to;
    };
    const qsizetype shares = std::clamp<qsizetype>(QThread::idealThreadCount(), 1, 8);
    std::vector<std::future<qsizetype>> checks;
    for (qsizetype share = 0; share < shares; ++share)
        checks.push_back(std::async(std::launch::async, firstBroken, paths.size() * share / shares,
                                    paths.size() * (share + 1) / shares));
    for (qsizetype share = 0; share < shares; ++share)
        if (const qsizetype broken = checks[share].get(); broken < paths.size() * (share + 1) / shares)
            return broken;
    return paths.size();
}

QSize FitPicture(QSize picture, QSize bounds)
{
    return picture.isEmpty() ? bounds : picture.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

void DrawPicture(QPainter& painter, const QImage& picture, const QRectF& area)
{
    if (picture.isNull())
        return;
    QRectF fitted({}, QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitted, picture);
    painter.restore();
}

bool ResampleImage(const QString& source, const QString& target, int maxWidth, int maxHeight)
{
    constexpr int Quality = 92;
    if (!QFileInfo::exists(MatchCase(source)))
        return Fail("Unable to locate image file");
    const QImage picture = ReadPicture(source);
    if (picture.isNull())
        return Fail("Unable to load image file.");

    // What was transparent becomes paper.
    QImage copy(FitPicture(picture.size(), {maxWidth, maxHeight}), QImage::Format_RGB888);
    copy.fill(Qt::white);
    QPainter(&copy).drawImage(0, 0, picture.scaled(copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    SafeFile file(MatchCase(target));
    if (!copy.save(&file, QFileInfo(target).suffix().toLatin1(), Quality) || !file.Commit())
        return Fail("Unable to copy image file.");
    return true;
}

bool CDib::Read(QIODevice& file)
{
    return load(&file, "BMP") || Fail("Unable to read picture file.");
}

bool CDib::Write(QIODevice& file) const
{
    return save(&file, "BMP") || Fail("write error");
}
