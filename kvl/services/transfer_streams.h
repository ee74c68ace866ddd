#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>

#include <cstddef>
#include <utility>

// The callbacks through which the network library reads what a transfer sends and hands over what it receives. Each
// returns what it took; anything else ends the transfer as failed.

namespace TransferStreams {

// Into a std::pair<QByteArray, qsizetype>: the answer and the most that it may be.
size_t ToBuffer(char* data, size_t size, size_t count, void* target);

// A file that the server sends, counted against the most that it may be.
struct LimitedSink {
    QIODevice* device;
    qint64 room;
    bool exceeded = false;
};
size_t ToLimitedDevice(char* data, size_t size, size_t count, void* target);

// From a QIODevice.
size_t FromDevice(char* data, size_t size, size_t count, void* source);

// What an upload sent, or what reading it back received: its digest and its length.
struct Digest {
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 bytes = 0;
};

struct SentFile {
    QIODevice* device;
    Digest sent;
};
size_t FromDeviceCounted(char* data, size_t size, size_t count, void* source);

// A copy read back, which may not be longer than what was sent.
struct ReadBack {
    Digest kept;
    qint64 room;
    bool exceeded = false;
};
size_t ToDigest(char* data, size_t size, size_t count, void* target);

size_t Discard(char*, size_t size, size_t count, void*);

} // namespace TransferStreams
