#pragma once

#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/text/outcome.h"

#include <functional>
#include <optional>
#include <set>

// Archives come from other computers and are not trusted. Nothing is written outside the target folder, and a file
// appears there only when it is whole and its checksum is right. Nothing is shown or asked: what went wrong comes back
// with the leader's words, and a question comes back for the caller to ask, who unpacks again with the answer. The
// files unpacked before a failure stay, so unpack into an empty folder whatever has to arrive whole.

// Picks the entries to unpack by their names, such as "Transfer\Photo\3.jpg"; the others are passed over.
using EntryFilter = std::function<bool(const QString& name)>;
// The most bytes that an entry may expand to. An entry that comes to more is damaged.
using EntryLimit = std::function<qint64(const QString& name)>;
// Where no caller knows better: larger than any picture or layout of a pack.
inline constexpr qint64 LargestEntry = 64 << 20;

inline constexpr char TruncatedArchive[] = "This set of files has become damaged (truncated) and is unusable.";

// CannotOpen and Truncated are notices, the others but the questions warnings. CutEntry is truncated and has lost an
// entry's header too, which the words name. The questions: Damaged, an entry that the leader may do without (a photo
// or a layout, never a data file), and ForeignHeader.
enum class UnpackFault { None, CannotOpen, Truncated, CutEntry, BadEntry, DamagedData, NoRoom, Damaged, ForeignHeader };
struct Unpacking : Reported<UnpackFault> {
    int entry = -1; // the damaged one's place in the archive, counted from 0
};
// The leader's answers so far: Yes to another header, and the damaged entries to pass over.
struct UnpackAnswers {
    bool anyHeader = false;
    std::set<int> passOver;
};

// The description, "backup" or "transfer", is for the words.
Unpacking UnpackArchive(const QString& archive, const QString& folder, const QString& header,
                        const QString& description, const UnpackAnswers& answers, const EntryFilter& accept = {},
                        const EntryLimit& limit = {});

// One small entry, read without unpacking the others and without a message; nothing when the archive lacks it or
// cannot be read. The header is passed over by its length.
std::optional<QByteArray> ReadArchiveEntry(const QString& archive, int headerSize, const QString& name, qint64 limit);

// Whether every entry's header and data lie within the archive, which ends where its last entry does: an archive cut
// short is not. Nothing is unpacked and nothing is said. The header is passed over by its length.
bool IsWholeArchive(const QString& archive, int headerSize);

// The counterpart of PackFileList, whose header is a format's name.
Unpacking UnpackFileList(const QString& header, const QString& archive, const QString& folder,
                         const QString& description, const UnpackAnswers& answers);
