/*
 * Unpacks an archive into a folder, reads one entry of it into memory, or only checks that its
 * entries are all there. UnpackArchive has an ArchiveReader check the header and then take the
 * entries one after the other: the name and size are checked, the bytes expanded into a SafeFile,
 * and the file committed once its checksum is right. The archive has no directory, so an entry is
 * found only by the sizes of those before it. Both ways of expanding go through ExpandInto. An
 * Unpacking that tests true means that nothing went wrong.
 */
#include "kvl/foundation/archive/archive_reader.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/implode.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <zlib.h>

#include <QDir>

#include <map>
#include <set>

namespace {

// The question whether to go on with an archive that has this header in place of the expected one.
using HeaderQuestion = std::function<QString(const QString& found)>;

// From ExpandInto, NoRoom says only that the sink refused the bytes; Expand then settles whether
// the disk was full.
enum class Outcome { Unpacked, CannotExpand, WrongChecksum, NoRoom };

// Expands the compressed bytes of one entry, which follow in the archive, into the sink. Beyond the limit it stops.
Outcome ExpandInto(QFile& archive, const ARCHIVE_ENTRY& entry, qint64 limit, const ByteSink& sink)
{
    // Counts the compressed bytes still to come, so that no read runs on into the header of the
    // next entry.
    qint64 due = entry.compressedSize;
    qint64 room = limit;
    std::uint32_t crc = 0;
    bool refused = false;
    const auto read = [&](std::span<std::uint8_t> buffer) -> std::size_t {
        const qint64 wanted = std::min<qint64>(due, buffer.size());
        // A failed read gives -1, which would become a huge size; as 0 it counts as the end of the
        // input.
        const qint64 size = std::max<qint64>(archive.read(reinterpret_cast<char*>(buffer.data()), wanted), 0);
        due -= size;
        return size;
    };
    const auto write = [&](std::span<const std::uint8_t> bytes) {
        // Taken off before the sink sees the bytes, so nothing past the limit is written. With a
        // limit of 4096, a block of 4096 bytes leaves 0 and passes, and one more byte gives -1 and
        // stops the expansion.
        room -= std::ssize(bytes);
        if (room < 0)
            return false;
        crc = crc32(crc, bytes.data(), bytes.size());
        refused = !sink(bytes);
        return !refused;
    };
    // An empty entry has nothing to expand. Its checksum stays 0, so it passes only when the entry
    // holds 0 as well.
    if (due > 0 && !Explode(read, write))
        return refused ? Outcome::NoRoom : Outcome::CannotExpand;
    return crc == entry.crc ? Outcome::Unpacked : Outcome::WrongChecksum;
}

bool IsDataFile(const QString& name)
{
    return std::ranges::any_of(std::array{DataSet::Active, DataSet::Archive}, [&](DataSet set) {
        // The extension counts anywhere in the name, so "Unit.ln4.jpg" is a data file too when
        // ".ln4" is one of the two. Every name contains an empty extension, so one that is not set
        // has to be left out.
        return !FileExt[set].isEmpty() && name.contains(FileExt[set], Qt::CaseInsensitive);
    });
}

// Serves one archive: Open first, then Unpack, which starts where Open left the file's position.
// The questions are held by reference and have to outlive the reader.
class ArchiveReader {
public:
    ArchiveReader(const QString& path, const QString& folder, UnpackQuestions& questions, const EntryLimit& limit)
        : path(path), folder(folder), questions(questions), limit(limit), archive(MatchCase(path))
    {
    }

    Unpacking Open(const QString& header, const QString& description, const HeaderQuestion& question,
                   const QString& questionTitle)
    {
        if (!OpenExisting(archive))
            return Fail(UnpackFault::CannotOpen, Format("Unable to open %s file:\n\n%s", description, path), "Info");
        // As many bytes are read as the expected header has, so the entries of an archive with
        // another header are looked for at the same place.
        QString found = FromCodePage(archive.read(header.size()));
        if (found.size() < header.size())
            return Truncated();
        if (found == header)
            return {};
        // A foreign file may begin with any bytes, so only the characters that InString accepts
        // are put to the user.
        const Unpacking asked = Fail(
            UnpackFault::ForeignHeader,
            question(found.removeIf([](QChar c) { return !InString(c, "./-&#()® ", true, true); })), questionTitle);
        return questions.GoOn(asked) ? Unpacking{} : asked;
    }

    Unpacking Unpack(const EntryFilter& accept)
    {
        while (archive.pos() < archive.size())
            if (Unpacking outcome = UnpackNext(accept); !outcome)
                return outcome;
        // Each folder is flushed once, after the last entry, however many files it got. An
        // unpacking that fails returns before this.
        std::ranges::for_each(filled, FlushFolder);
        return {};
    }

private:
    Unpacking UnpackNext(const EntryFilter& accept)
    {
        ARCHIVE_ENTRY entry;
        if (archive.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry)
            return BadEntry(UnpackFault::CutEntry);
        // With one kind of separator, the filter, the limit and TargetOf all see the same form of
        // the name.
        const QString name = entry.name.Text().replace('/', '\\');
        // The byte after the text has to be the ending zero, or the name fills its field and may
        // have been cut.
        const bool terminated = entry.name.bytes[name.size()] == 0;
        if (!terminated || !IsSafeEntryName(name))
            return BadEntry(UnpackFault::BadEntry);
        // Kept from before the expansion, which may stop anywhere within the entry. With a header
        // of 99 bytes, the first entry's data starts at 283; if it has 500 bytes, the next entry
        // starts at 783. In 64 bits the sum cannot overflow.
        const qint64 next = archive.pos() + entry.compressedSize;
        if (next > archive.size())
            return Truncated();
        // An entry that the filter passes over counts as unpacked, and its checksum is not looked
        // at.
        const Outcome outcome = !accept || accept(name) ? Expand(entry, TargetOf(name), name) : Outcome::Unpacked;
        if (outcome != Outcome::Unpacked) {
            // A damaged entry that the leader does without leaves no file, and the reading goes on after it.
            if (const Unpacking failed = Failed(outcome, name);
                failed.fault != UnpackFault::Damaged || !questions.GoOn(failed))
                return failed;
        }
        return archive.seek(next) ? Unpacking{} : Truncated();
    }

    Outcome Expand(const ARCHIVE_ENTRY& entry, const QString& target, const QString& name)
    {
        if (folder.isEmpty() || !MakePrivateFolder(GetFolderName(target)))
            return LackedRoom() ? Outcome::NoRoom : Outcome::CannotExpand;
        // The entry is written through SafeFile and committed last, since the checksum is known
        // only after the final byte. Each return before the commit leaves the target as it was.
        SafeFile file(target);
        bool noRoom = false;
        const auto write = [&](std::span<const std::uint8_t> bytes) {
            const bool written =
                file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == std::ssize(bytes);
            // Noted at the write that failed, so that a full disk can be told from another write
            // error further down.
            noRoom = !written && LackedRoom();
            return written;
        };
        if (!file.isOpen())
            return LackedRoom() ? Outcome::NoRoom : Outcome::CannotExpand;
        const Outcome outcome = ExpandInto(archive, entry, limit ? limit(name) : LargestEntry, write);
        // The sink refused, but not for lack of room: that counts as an entry that cannot be
        // expanded.
        if (outcome != Outcome::Unpacked)
            return outcome == Outcome::NoRoom && !noRoom ? Outcome::CannotExpand : outcome;
        filled.insert(GetFolderName(target));
        if (file.Commit(false))
            return Outcome::Unpacked;
        return LackedRoom() ? Outcome::NoRoom : Outcome::CannotExpand;
    }

    // The file that an entry becomes, matching the case of one that is there. Each folder is read once, on its first
    // entry, and then knows what this archive added: reading it anew for every entry grows with the square of its size.
    QString TargetOf(const QString& name)
    {
        // For "Transfer\Photo\3.jpg" the folder is looked up as "transfer\photo" and the file as
        // "3.jpg"; if the disk has "3.JPG", that spelling is the one returned. A name without a
        // folder gives -1 here, so the whole of it is the file and the folder's key is empty.
        const qsizetype cut = name.lastIndexOf('\\');
        const QString file = name.mid(cut + 1);
        Folder& known = folders[cut < 0 ? QString() : name.left(cut).toCaseFolded()];
        if (known.path.isEmpty()) {
            known.path = JoinPath(folder, cut < 0 ? QString() : name.left(cut));
            for (const QString& present :
                 QDir(known.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                known.names.emplace(present.toCaseFolded(), present);
        }
        // An entry already in the map is not replaced, so the first spelling stays: after "A.jpg",
        // an entry "a.JPG" of the same folder also goes to "A.jpg".
        const auto [found, added] = known.names.emplace(file.toCaseFolded(), file);
        return known.path + (known.path.endsWith('/') ? "" : "/") + found->second;
    }

    // The user may do without a photo or a layout, but never without a data file.
    Unpacking Failed(Outcome outcome, const QString& name) const
    {
        if (outcome == Outcome::NoRoom)
            return Fail(UnpackFault::NoRoom, DiskFullText(JoinPath(folder, name)), "Disk Full");
        const bool data = IsDataFile(name);
        const bool checksum = outcome == Outcome::WrongChecksum;
        const QString title = checksum ? "CRC Error" : "Decompression Error";
        const QString text =
            checksum ? Format("%s appears to be damaged:\n\n%s\n%s", data ? "Data file" : "File", name, path)
                     : Format("Unable to decompress %s:\n\n%s\n%s", data ? "data file" : "file", name, path);
        if (data)
            return Fail(UnpackFault::DamagedData, text, title);
        return Fail(UnpackFault::Damaged, text + "\n\nDo you wish to continue?", title);
    }

    static Unpacking Fail(UnpackFault fault, const QString& text, const QString& title)
    {
        Unpacking outcome;
        outcome.fault = fault;
        outcome.message = text;
        outcome.title = title;
        return outcome;
    }

    static Unpacking Truncated() { return Fail(UnpackFault::Truncated, TruncatedArchive, "Info"); }

    Unpacking BadEntry(UnpackFault fault) const
    {
        return Fail(fault, Format("Unable to read file header:\n\n%s", path), "Invalid File Header");
    }

    QString path;
    QString folder;
    UnpackQuestions& questions;
    EntryLimit limit;
    // Its position is the reader's place in the archive, handed on from Open to each UnpackNext.
    QFile archive;
    std::set<QString> filled; // the folders that got files
    struct Folder {
        QString path;
        std::map<QString, QString> names; // folded, as on the disk
    };
    std::map<QString, Folder> folders; // by the entries' folder, folded
};

} // namespace

Unpacking UnpackArchive(const QString& archive, const QString& folder, const QString& header,
                        const QString& description, UnpackQuestions& questions, const EntryFilter& accept,
                        const EntryLimit& limit)
{
    const auto question = [&](const QString& found) {
        return Format("This file appears to have been made with a different program or version.\n\nFile:  %s\n\n"
                      "Your current program:\t%s\nThis file created using:\t%s\n\nContinue anyway?",
                      archive, header.trimmed(), found.trimmed());
    };
    ArchiveReader reader(archive, folder, questions, limit);
    const Unpacking opened = reader.Open(header, description, question, "File Version");
    return opened ? reader.Unpack(accept) : opened;
}

std::optional<QByteArray> ReadArchiveEntry(const QString& path, int headerSize, const QString& name, qint64 limit)
{
    QFile archive(MatchCase(path));
    if (!OpenExisting(archive) || !archive.seek(headerSize))
        return std::nullopt;
    ARCHIVE_ENTRY entry;
    // The end of the archive and a header cut short both end the loop, and both give nothing.
    while (archive.read(reinterpret_cast<char*>(&entry), sizeof entry) == sizeof entry) {
        const qint64 next = archive.pos() + entry.compressedSize;
        if (next > archive.size())
            return std::nullopt;
        // The name is compared as it is stored, with its own separators but in any letter case.
        // The first match decides, even if it turns out to be damaged.
        if (entry.name.Text().compare(name, Qt::CaseInsensitive) == 0) {
            QByteArray content;
            const auto keep = [&](std::span<const std::uint8_t> bytes) {
                content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                return true;
            };
            // A wrong checksum or a content past the limit gives nothing at all, never the part
            // read so far.
            if (ExpandInto(archive, entry, limit, keep) != Outcome::Unpacked)
                return std::nullopt;
            return content;
        }
        if (!archive.seek(next))
            return std::nullopt;
    }
    return std::nullopt;
}

bool IsWholeArchive(const QString& path, int headerSize)
{
    QFile archive(MatchCase(path));
    // A seek may succeed beyond the end of a file, so the size has to be compared as well. An
    // archive that ends right after its header counts as whole.
    if (!OpenExisting(archive) || !archive.seek(headerSize) || archive.size() < headerSize)
        return false;
    ARCHIVE_ENTRY entry;
    // Goes from header to header by the sizes alone; names and checksums are not looked at.
    while (archive.pos() < archive.size()) {
        if (archive.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry)
            return false;
        const qint64 next = archive.pos() + entry.compressedSize;
        if (next > archive.size() || !archive.seek(next))
            return false;
    }
    return true;
}
