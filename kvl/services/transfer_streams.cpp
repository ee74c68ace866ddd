/*
 * Carries one chunk per call between libcurl and a buffer, a device or a digest. Receivers with a
 * limit test it before they store anything, so nothing beyond it is ever kept, and return 0 to
 * refuse a chunk, which libcurl treats as a write error. Readers return CURL_READFUNC_ABORT when
 * the device fails, because 0 would mean the end of the file and pass a cut upload off as whole.
 */
#include "kvl/services/transfer_streams.h"

#include <curl/curl.h>

namespace TransferStreams {

size_t ToBuffer(char* data, size_t size, size_t count, void* target)
{
    auto& [buffer, limit] = *static_cast<std::pair<QByteArray, qsizetype>*>(target);
    if (buffer.size() + qsizetype(size * count) > limit)
        return 0;
    buffer.append(data, qsizetype(size * count));
    return size * count;
}

size_t ToLimitedDevice(char* data, size_t size, size_t count, void* target)
{
    auto& sink = *static_cast<LimitedSink*>(target);
    const qint64 bytes = qint64(size * count);
    // Once set, exceeded stays set, and it tells a file too long from a failed write. With room
    // 10, a chunk of 10 fits and leaves 0; one byte more is refused.
    sink.exceeded = sink.exceeded || bytes > sink.room;
    if (sink.exceeded)
        return 0;
    sink.room -= bytes;
    return sink.device->write(data, bytes) == bytes ? size * count : 0;
}

size_t FromDevice(char* data, size_t size, size_t count, void* source)
{
    const qint64 read = static_cast<QIODevice*>(source)->read(data, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

size_t FromDeviceCounted(char* data, size_t size, size_t count, void* source)
{
    auto& file = *static_cast<SentFile*>(source);
    const qint64 read = file.device->read(data, qint64(size * count));
    if (read < 0)
        return CURL_READFUNC_ABORT;
    // Only the bytes read are hashed, since the last chunk seldom fills the buffer.
    file.sent.hash.addData(QByteArrayView(data, read));
    file.sent.bytes += read;
    return size_t(read);
}

size_t ToDigest(char* data, size_t size, size_t count, void* target)
{
    auto& back = *static_cast<ReadBack*>(target);
    const qint64 bytes = qint64(size * count);
    back.exceeded = back.exceeded || bytes > back.room - back.kept.bytes;
    if (back.exceeded)
        return 0;
    back.kept.hash.addData(QByteArrayView(data, bytes));
    back.kept.bytes += bytes;
    return size * count;
}

size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

} // namespace TransferStreams
