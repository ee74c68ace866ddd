#pragma once

#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/text/outcome.h"

#include <functional>
#include <optional>

// Archives come from other computers and are not trusted. Nothing is written outside the target folder, and a file
// appears there only when it is whole and its checksum is right. Nothing is shown: what went wrong comes back with the
// leader's words, and a question goes to the caller's UnpackQuestions as the reader comes to it. The files unpacked
// before a failure stay, so unpack into an empty folder whatever has to arrive whole.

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
using Unpacking = Reported<UnpackFault>;

// Whoever unpacks answers the reader's questions, which come with their words and title, as the reader meets them:
// so the archive is read once, whatever the leader is asked.
class UnpackQuestions {
public:
    virtual ~UnpackQuestions() = default;
    // True goes on: with the other header, or past the damaged entry. False ends the unpacking with the question.
    virtual bool GoOn(const Unpacking& question) = 0;
};

// The description, "backup" or "transfer", is for the words.
Unpacking UnpackArchive(const QString& archive, const QString& folder, const QString& header,
                        const QString& description, UnpackQuestions& questions, const EntryFilter& accept = {},
                        const EntryLimit& limit = {});

// One small entry, read without unpacking the others and without a message; nothing when the archive lacks it or
// cannot be read. The header is passed over by its length.
std::optional<QByteArray> ReadArchiveEntry(const QString& archive, int headerSize, const QString& name, qint64 limit);

// Whether every entry's header and data lie within the archive, which ends where its last entry does: an archive cut
// short is not. Nothing is unpacked and nothing is said. The header is passed over by its length.
bool IsWholeArchive(const QString& archive, int headerSize);
