#pragma once

#include "kvl/foundation/archive/archive_format.h"

#include <functional>
#include <optional>

// Archives come from other computers and are not trusted. Nothing is written outside the target folder, and a file
// appears there only when it is whole and its checksum is right. Failures are shown to the user. The files unpacked
// before one stay, so unpack into an empty folder whatever has to arrive whole.

// Picks the entries to unpack by their names, such as "Transfer\Photo\3.jpg"; the others are passed over.
using EntryFilter = std::function<bool(const QString& name)>;
// The most bytes that an entry may expand to. An entry that comes to more is damaged.
using EntryLimit = std::function<qint64(const QString& name)>;
// Where no caller knows better: larger than any picture or layout of a pack.
inline constexpr qint64 LargestEntry = 64 << 20;

// The description, "backup" or "transfer", is for a message. Another header than the expected one brings a question.
bool UncompressZIPFile(const QString& archive, const QString& folder, const QString& header, const QString& description,
                       const EntryFilter& accept = {}, const EntryLimit& limit = {});
// Earlier editions differ only in their header, which may be shorter.
inline bool UncompressOldZIPFile(const QString& archive, const QString& folder, const QString& header,
                                 const QString& description, const EntryFilter& accept = {})
{
    return UncompressZIPFile(archive, folder, header, description, accept);
}

// One small entry, read without unpacking the others and without a message; nothing when the archive lacks it or
// cannot be read. The header is passed over by its length.
std::optional<QByteArray> ReadArchiveEntry(const QString& archive, int headerSize, const QString& name, qint64 limit);

// Whether every entry's header and data lie within the archive, which ends where its last entry does: an archive cut
// short is not. Nothing is unpacked and nothing is said. The header is passed over by its length.
bool IsWholeArchive(const QString& archive, int headerSize);

// The counterpart of ZipFileList.
bool UnzipFileList(const QString& header, const QString& archive, const QString& folder, const QString& description);
