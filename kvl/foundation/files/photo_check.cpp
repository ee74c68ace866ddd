#include "kvl/foundation/files/photo_check.h"

#include "kvl/platform/paths.h"
#include "kvl/platform/process_heap.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/worker.h"

#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The process's own, which a photo check's threads would otherwise set together while others read it: set once as
// the library loads, before any thread starts.
[[maybe_unused]] const bool AllocationLimitSet = [] {
    QImageReader::setAllocationLimit(LargestPictureMemory);
    return true;
}();

// The memory that the threads of one photo check share: each waits until its picture fits beside the others. What a
// picture took must go back to the system when it is freed, or the budget counts memory that is not there: while the
// budget lives, every block of a picture's size has pages of its own.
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
    const PicturesOwnPages pages;
    const qint64 total;
    qint64 reserved = 0;
    std::mutex guard;
    std::condition_variable room;
};

// From the start-of-image marker, segment by segment and through the coded data of each scan, to the end-of-image
// marker. What follows that marker, such as a camera's trailer, is no part of the picture. Between the segments the
// decoder passes over stray bytes, as some cameras and editors leave them, and markers without parameters.
bool JpegReachesItsEnd(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype at) { return uchar(bytes[at]); };
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byte(at) != 0xFF) {
            const void* next = std::memchr(bytes.data() + at, 0xFF, bytes.size() - at);
            at = next ? static_cast<const char*>(next) - bytes.data() : bytes.size();
            continue;
        }
        const uchar marker = byte(at + 1);
        if (marker == 0xFF) { // fill before a marker
            ++at;
            continue;
        }
        // A coded 0xFF, a restart, or a marker that stands alone.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9)
            return true;
        // Only segments with a length may follow; the others are no markers of a picture.
        if (marker < 0xC0 || marker == 0xD8 || (marker >= 0xF0 && marker <= 0xFD) || at + 3 >= bytes.size())
            return false;
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (length < 2)
            return false;
        at += 2 + length;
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

// The sub-blocks of a GIF, from their first size byte through the empty block that ends them.
class GifBlocks {
public:
    GifBlocks(QByteArrayView bytes, qsizetype& at) : bytes(bytes), at(at) {}

    // Moves past the empty block that ends them; false when they run beyond the file.
    bool Skip()
    {
        while (int size = NextBlock())
            at += size;
        return ended;
    }

    // The pixels that an image's coded data gives up to its end code, which may be missing once all are given; the
    // blocks are passed over to their end. -1 when they run beyond the file, or hold a code that no coder writes.
    qint64 CountPixels(int rootBits)
    {
        if (rootBits < 2 || rootBits > 8)
            return -1;
        constexpr int MostCodes = 4096;
        const int clear = 1 << rootBits, end = clear + 1;
        std::vector<qint64> length(MostCodes, 1); // each code's pixels; a root's is one
        int bits = rootBits + 1, next = clear + 2, previous = -1;
        qint64 pixels = 0;
        quint32 held = 0;
        int heldBits = 0;
        for (int left = NextBlock(); left > 0; left = left > 0 ? left : NextBlock()) {
            held |= quint32(uchar(bytes[at++])) << heldBits;
            --left;
            for (heldBits += 8; heldBits >= bits;) {
                const int code = int(held & ((1u << bits) - 1));
                held >>= bits;
                heldBits -= bits;
                if (code == clear) {
                    bits = rootBits + 1, next = clear + 2, previous = -1;
                    continue;
                }
                if (code == end) {
                    at += left;
                    return Skip() ? pixels : -1;
                }
                if (code > next || (previous < 0 && code >= clear))
                    return -1;
                if (previous >= 0 && next < MostCodes)
                    length[next++] = length[previous] + 1;
                pixels += length[code];
                previous = code;
                if (next == 1 << bits && bits < 12)
                    ++bits;
            }
        }
        return ended ? pixels : -1;
    }

private:
    // The size of the block that starts here, whose data then follows; 0 at the end of the blocks or of the file.
    int NextBlock()
    {
        if (at >= bytes.size())
            return 0;
        const int size = uchar(bytes[at++]);
        if (size == 0) {
            ended = true;
            return 0;
        }
        if (at + size <= bytes.size())
            return size;
        at = bytes.size();
        return 0;
    }

    QByteArrayView bytes;
    qsizetype& at;
    bool ended = false;
};

// From the screen's description through every extension and every image, all of whose pixels its coded data gives,
// to the trailer.
bool GifReachesItsEnd(QByteArrayView bytes)
{
    constexpr qsizetype Header = 6, Screen = 7, Descriptor = 9;
    constexpr uchar Extension = 0x21, Image = 0x2C, Trailer = 0x3B, HasColourTable = 0x80;
    const auto colourTable = [&](qsizetype flagsAt) {
        const uchar flags = uchar(bytes[flagsAt]);
        return flags & HasColourTable ? 3 * (qsizetype(2) << (flags & 7)) : 0;
    };
    if (bytes.size() < Header + Screen)
        return false;
    qsizetype at = Header + Screen + colourTable(Header + 4);
    while (at < bytes.size()) {
        const uchar kind = uchar(bytes[at++]);
        if (kind == Trailer)
            return true;
        if (kind == Extension && at < bytes.size()) {
            ++at; // its label
            if (!GifBlocks(bytes, at).Skip())
                return false;
        } else if (kind == Image && at + Descriptor < bytes.size()) {
            const auto u16 = [&](qsizetype from) { return qint64(qFromLittleEndian<quint16>(bytes.data() + from)); };
            const qint64 pixels = u16(at + 4) * u16(at + 6);
            at += Descriptor + colourTable(at + 8);
            if (at >= bytes.size())
                return false;
            const int rootBits = uchar(bytes[at++]);
            if (GifBlocks(bytes, at).CountPixels(rootBits) < pixels)
                return false;
        } else {
            return false;
        }
    }
    return false;
}

bool ReachesItsEnd(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return true; // no picture at all, which the decoder finds
    return bytes.startsWith("\xFF\xD8")                               ? JpegReachesItsEnd(bytes)
           : bytes.startsWith("BM")                                   ? BmpReachesItsEnd(bytes)
           : bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a") ? GifReachesItsEnd(bytes)
                                                                      : true;
}

// The decoder's faults come back here rather than ending the program, and its warnings are counted rather than
// printed. The manager comes first, as the decoder knows only it.
struct JpegFaults {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
    int cutShort;
};

[[noreturn]] void LeaveDecoder(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JpegFaults*>(decoder->err)->leave, 1);
}

// The decoder goes on past the end of a cut picture's data, and past a marker that ends the data early, and fills
// in what is missing: those two warnings are how it says that the picture is not whole.
void CountWarning(j_common_ptr decoder, int level)
{
    auto* faults = reinterpret_cast<JpegFaults*>(decoder->err);
    if (level >= 0)
        return;
    ++faults->manager.num_warnings;
    if (faults->manager.msg_code == JWRN_JPEG_EOF || faults->manager.msg_code == JWRN_HIT_MARKER)
        ++faults->cutShort;
}

// Each component has been in a scan, as the decoder keeps a component's table from its first, and in a picture coded
// in several scans each coefficient has its last bit. A picture cut short after one of its scans and given its end
// marker back gives no other sign.
bool EveryPartCoded(const jpeg_decompress_struct& decoder)
{
    for (int component = 0; component < decoder.num_components; ++component) {
        if (!decoder.comp_info[component].quant_table)
            return false;
        if (decoder.progressive_mode)
            for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
                if (decoder.coef_bits[component][coefficient] != 0)
                    return false;
    }
    return true;
}

// The memory in which the decoder keeps the coefficients of a picture coded in several scans until the last: two
// bytes for every sample, each component rounded up to whole groups of its blocks.
qint64 CoefficientMemory(jpeg_decompress_struct& decoder)
{
    if (!jpeg_has_multiple_scans(&decoder))
        return 0;
    const auto roundUp = [](qint64 count, qint64 group) { return (count + group - 1) / group * group; };
    qint64 bytes = 0;
    for (int component = 0; component < decoder.num_components; ++component) {
        const jpeg_component_info& info = decoder.comp_info[component];
        bytes += qint64(sizeof(JBLOCK)) * roundUp(info.width_in_blocks, info.h_samp_factor) *
                 roundUp(info.height_in_blocks, info.v_samp_factor);
    }
    return bytes;
}

// An eighth of the width and height is the least that the decoder gives, and still reads every byte of the coded
// data. Nothing here may need destroying, since a fault jumps back to the start.
PhotoCheck JpegCheck(QByteArrayView bytes, MemoryBudget& budget)
{
    jpeg_decompress_struct decoder{};
    JpegFaults faults{};
    decoder.err = jpeg_std_error(&faults.manager);
    faults.manager.error_exit = LeaveDecoder;
    faults.manager.emit_message = CountWarning;
    volatile qint64 reserved = 0;
    if (setjmp(faults.leave)) {
        jpeg_destroy_decompress(&decoder);
        budget.Release(reserved);
        return PhotoCheck::Damaged;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK)
        LeaveDecoder(reinterpret_cast<j_common_ptr>(&decoder));
    // As many pixels as a picture that the other decoders take, in as many components as a photo has: grey, colour
    // or the four inks of a printer's colour.
    constexpr qint64 MostPixels = (qint64(LargestPictureMemory) << 20) / 4;
    if (qint64(decoder.image_width) * decoder.image_height > MostPixels ||
        (decoder.num_components != 1 && decoder.num_components != 3 && decoder.num_components != 4))
        LeaveDecoder(reinterpret_cast<j_common_ptr>(&decoder));
    if (decoder.arith_code) {
        jpeg_destroy_decompress(&decoder);
        return PhotoCheck::Unconfirmed;
    }
    decoder.scale_num = 1;
    decoder.scale_denom = 8;
    decoder.dct_method = JDCT_IFAST;
    decoder.do_fancy_upsampling = FALSE;
    reserved = budget.Reserve(CoefficientMemory(decoder));
    jpeg_start_decompress(&decoder);
    JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                  decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height)
        jpeg_read_scanlines(&decoder, row, 1);
    const bool coded = EveryPartCoded(decoder);
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    budget.Release(reserved);
    return faults.cutShort == 0 && coded ? PhotoCheck::Whole : PhotoCheck::Damaged;
}

// Other kinds are decoded whole, within the memory that a photo may take and the budget has room for.
bool DecodesWhole(QFile& file, MemoryBudget& budget)
{
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    constexpr qint64 BytesPerPixel = 4;
    const qint64 reserved = budget.Reserve(size.isValid() ? BytesPerPixel * size.width() * size.height()
                                                          : qint64(LargestPictureMemory) << 20);
    const bool decoded = !reader.read().isNull();
    budget.Release(reserved);
    return decoded;
}

PhotoCheck Check(const QString& path, MemoryBudget& budget)
{
    QFile file(MatchCase(path));
    if (!OpenExisting(file) || file.size() > LargestPhoto)
        return PhotoCheck::Damaged;
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (file.size() > 0 && !mapped)
        return PhotoCheck::Damaged;
    const QByteArrayView bytes(mapped, file.size());
    PhotoCheck check = PhotoCheck::Damaged;
    if (ReachesItsEnd(bytes))
        check = bytes.startsWith("\xFF\xD8") ? JpegCheck(bytes, budget)
                : DecodesWhole(file, budget) ? PhotoCheck::Whole
                                             : PhotoCheck::Damaged;
    if (mapped)
        file.unmap(const_cast<uchar*>(mapped));
    return check;
}

} // namespace

PhotoCheck CheckPhoto(const QString& path)
{
    MemoryBudget budget(PhotoCheckMemory);
    return Check(path, budget);
}

QList<qsizetype> BrokenPhotos(const QStringList& paths)
{
    // Decoding is most of a restore's work on its photos. Each thread takes the next photo that none has taken: the
    // photos of one size lie together in the list (a camera's among the small ones that the program made), and shares
    // of it cut in advance left a few threads with all the large ones.
    MemoryBudget budget(PhotoCheckMemory);
    std::atomic<qsizetype> next = 0;
    const auto brokenAmong = [&] {
        QList<qsizetype> broken;
        for (qsizetype i = next++; i < paths.size(); i = next++)
            if (Check(paths[i], budget) != PhotoCheck::Whole)
                broken << i;
        return broken;
    };
    const qsizetype threads = std::min<qsizetype>(std::clamp(QThread::idealThreadCount(), 1, 8), paths.size());
    std::vector<Worker<QList<qsizetype>>> checks;
    for (qsizetype thread = 0; thread < threads; ++thread)
        checks.push_back(StartWork(brokenAmong));
    QList<qsizetype> broken;
    for (auto& check : checks)
        broken << check.Get();
    std::ranges::sort(broken);
    return broken;
}
