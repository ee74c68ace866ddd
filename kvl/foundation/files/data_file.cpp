#include "kvl/foundation/files/data_file.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/program_exit.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/window_thread.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

FullDiskNotes* fullDiskNotes = nullptr; // the innermost that lives

// What a file system keeps back, in bytes, and what a file's replacement needs beside it.
constexpr qint64 MinimumFreeSpace = 64 * 1024;

int heldFileReaders = 0;
int heldFileWriters = 0;
// A work that reads many members' records visits only a few dozen record files again and again, and each member's
// own files once; more than these are not kept open.
constexpr size_t MostHeldFiles = 64;

struct HeldFile {
    std::unique_ptr<QFile> file;
    bool writable = false;
    std::optional<RecordPlace> unflushed; // the first write that has not reached the disk, which a failure names
    qint64 size = 0;                      // and its size
    // The record last read or written, which a write of the same record is compared with.
    qint64 lastPosition = -1;
    std::vector<std::byte> last;
    // Where reads are not held for writing and go forward through the file, the bytes from a record on, which the
    // reads after it that fall within take from here; any write to the file drops them.
    qint64 readAt = -1; // the last read's position
    std::vector<std::byte> ahead;
    qint64 aheadAt = -1;
};
// A work that reads a file's records in the order of their numbers reads a few at a time: a read from the disk costs
// more than copying what it reads. Reads in another order read only their record, as before.
constexpr qint64 ReadAheadBytes = 64 * 1024;
std::map<QString, HeldFile> heldFiles; // by path, open while a HeldFileReads lives
std::vector<QString> heldOrder;        // the paths of heldFiles, oldest first
std::vector<QString> unflushedOrder;   // the paths of those written since their flush, in the order of those writes
// The path that was found for a file, by what named it: looked up for every read, so without a text made for it.
struct KnownPath {
    QString folder;
    QString name;
    DataSet set;
    QString path;
};
std::vector<KnownPath> heldPaths;

// One buffer for all the reads, so that its memory is at hand.
std::vector<std::byte> buffer;

// The file's name on the disk, whose case may differ. A file that is held open is not looked for again.
QString PathOf(const RecordPlace& place)
{
    if (!heldFileReaders)
        return BuildPath(place.name, place.folder, FileSet);
    const auto known = std::ranges::find_if(heldPaths, [&](const KnownPath& entry) {
        return entry.set == FileSet && entry.name == place.name && entry.folder == place.folder;
    });
    if (known == heldPaths.end()) {
        // A work that reads each member's own files names hundreds; only those still held are worth keeping.
        if (heldPaths.size() >= 2 * MostHeldFiles)
            std::erase_if(heldPaths, [](const KnownPath& entry) { return !heldFiles.contains(entry.path); });
        return heldPaths.emplace_back(place.folder, place.name, FileSet, BuildPath(place.name, place.folder, FileSet))
            .path;
    }
    if (!heldFiles.contains(known->path))
        known->path = BuildPath(place.name, place.folder, FileSet);
    return known->path;
}

bool FailToWrite(const RecordPlace& place, const QString& path, qint64 size, bool whole = false);

// Puts a held file's writes on the disk; when that fails, gives the first of them, which the failure names.
std::optional<RecordPlace> Unflushed(const QString& path, HeldFile& held)
{
    if (!held.unflushed)
        return std::nullopt;
    const RecordPlace place = *std::exchange(held.unflushed, std::nullopt);
    std::erase(unflushedOrder, path);
    return FlushToDisk(*held.file) ? std::nullopt : std::optional(place);
}

// Only the first failure is told: the database is damaged from then on.
bool FlushHeld(const QString& path, HeldFile& held, bool tell = true)
{
    const std::optional<RecordPlace> failed = Unflushed(path, held);
    return !failed || !tell || FailToWrite(*failed, path, held.size);
}

// The disk is given all of the held writes at once, and then each file is waited for in turn.
void BeginFlushes()
{
    for (const QString& path : unflushedOrder)
        ::sync_file_range(heldFiles.at(path).file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool FlushHeldWrites()
{
    BeginFlushes();
    bool flushed = true;
    for (const QString& path : std::vector(unflushedOrder))
        flushed = FlushHeld(path, heldFiles.at(path), flushed) && flushed;
    return flushed;
}

// For writes that the work left without its flush: nobody is asked anything, and a failure only marks the damage.
void FlushHeldWritesQuietly()
{
    BeginFlushes();
    for (const QString& path : std::vector(unflushedOrder)) {
        if (const std::optional<RecordPlace> failed = Unflushed(path, heldFiles.at(path));
            failed && failed->marksDamaged && !RepairDataFiles)
            DataFilesDamaged = true;
    }
}

bool LetGo(const QString& path, bool tell = true)
{
    const auto held = heldFiles.find(path);
    if (held == heldFiles.end())
        return true;
    const bool flushed = FlushHeld(path, held->second, tell);
    heldFiles.erase(held);
    std::erase(heldOrder, path);
    return flushed;
}

// Nothing when the file cannot be opened so; the caller's own transfer then tells why.
HeldFile* Held(const QString& path, bool writable)
{
    if (const auto held = heldFiles.find(path); held != heldFiles.end()) {
        if (held->second.writable || !writable)
            return &held->second;
        LetGo(path); // to be opened again for writing
    }
    auto file = std::make_unique<QFile>(path);
    if (writable)
        TurnOffReadOnlyFlag(path); // files copied from a disc arrive read-only
    if (!OpenExisting(*file, writable ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        return nullptr;
    if (heldOrder.size() >= MostHeldFiles)
        LetGo(heldOrder.front());
    heldOrder.push_back(path);
    return &(heldFiles[path] = {std::move(file), writable});
}

// The one record of a file (the pack's lists, the unit's record) is read rarely, and holds mostly empty slots. Each
// whole page of memory that already holds what it is to hold is left alone, and one that is to hold only zeros is
// given back to the system where it can be: a page of the program's own memory then reads as zeros, and costs nothing
// until it is written again. Memory that is not the program's alone (a file's pages, shared memory) keeps its bytes,
// and is written.
bool AllZeros(const std::byte* bytes, std::size_t size)
{
    return bytes[0] == std::byte{} && std::memcmp(bytes, bytes + 1, size - 1) == 0;
}

void CopyIntoOneRecord(std::span<std::byte> record, const std::byte* stored)
{
    static const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::byte* const to = record.data();
    const std::size_t size = record.size();
    const std::size_t head = std::min(size, (page - reinterpret_cast<std::uintptr_t>(to) % page) % page);
    std::memcpy(to, stored, head);
    std::size_t at = head;
    for (; at + page <= size; at += page) {
        std::byte* const into = to + at;
        const std::byte* const from = stored + at;
        if (std::memcmp(into, from, page) != 0 &&
            (!AllZeros(from, page) || ::madvise(into, page, MADV_DONTNEED) != 0 || !AllZeros(into, page)))
            std::memcpy(into, from, page);
    }
    std::memcpy(to + at, stored + at, size - at);
}

// Straight into the record, which is left as it was unless the read succeeds. Where only the head of a record is
// read, the read fails, as a read of the whole would, when the file does not hold the whole record (its bytes). The
// record is unscrambled as it is taken from what was read, where the place says that it is stored scrambled.
FileResult ReadRecordBytes(const RecordPlace& place, const QString& path, qint64 position, std::span<std::byte> record,
                           qint64 bytesOfRecord)
{
    const qint64 size = qint64(record.size());
    const bool head = bytesOfRecord > size;
    const auto take = [&](const void* stored) {
        if (place.scrambled)
            DecryptRecordFrom(record, static_cast<const std::byte*>(stored), place.number);
        else if (place.first == 0 && place.last == 0)
            CopyIntoOneRecord(record, static_cast<const std::byte*>(stored));
        else
            std::memcpy(record.data(), stored, record.size());
    };
    const auto readAt = [&] {
        QByteArray bytes(record.size(), Qt::Uninitialized);
        FileResult result = ReadAt(path, position, bytes);
        if (result == FileResult::Done && head && QFileInfo(path).size() < position + bytesOfRecord)
            result = FileResult::Failed;
        if (result == FileResult::Done)
            take(bytes.constData());
        return result;
    };
    HeldFile* held = heldFileReaders ? Held(path, false) : nullptr;
    if (!held)
        return readAt(); // which tells why
    if (head && held->file->size() < position + bytesOfRecord)
        return FileResult::Failed;
    // A head is read alone: the records between the heads would be read ahead for nothing.
    if (!heldFileWriters && position >= 0 && !head) {
        std::vector<std::byte>& ahead = held->ahead;
        const bool within =
            held->aheadAt >= 0 && position >= held->aheadAt && position + size <= held->aheadAt + qint64(ahead.size());
        const bool forward = position > held->readAt && position - held->readAt <= ReadAheadBytes;
        held->readAt = position;
        if (!within && forward) {
            ahead.resize(std::clamp(held->file->size() - position, size, std::max(size, ReadAheadBytes)));
            const qint64 got = ::pread(held->file->handle(), ahead.data(), ahead.size(), position);
            held->aheadAt = got >= size ? position : -1;
            ahead.resize(std::max<qint64>(got, 0));
        }
        // Otherwise the record alone is read below, which fails as it always has.
        if (held->aheadAt >= 0 && (within || forward)) {
            take(ahead.data() + (position - held->aheadAt));
            held->lastPosition = -1;
            return FileResult::Done;
        }
    }
    // A held file's records are all of one size; the shared buffer only grows, so that it is never filled anew.
    std::vector<std::byte>& bytes = heldFileWriters ? held->last : buffer;
    bytes.resize(heldFileWriters ? record.size() : std::max(buffer.size(), record.size()));
    held->lastPosition = -1;
    if (position < 0 || ::pread(held->file->handle(), bytes.data(), record.size(), position) != qint64(record.size()))
        return FileResult::Failed;
    take(bytes.data());
    if (heldFileWriters)
        held->lastPosition = position;
    return FileResult::Done;
}

bool Refused(const RecordPlace& place)
{
    return place.marksDamaged && DataFilesDamaged && !RepairDataFiles;
}

bool Fail(const RecordPlace& place, const QString& path, const QString& caption, bool show = !RepairDataFiles)
{
    if (show && place.tell)
        Error(path, caption);
    if (place.marksDamaged)
        FatalError();
    return false;
}

bool FailToOpen(const RecordPlace& place, const QString& path)
{
    // The preferences are simply created when they are missing.
    const bool preferences = place.name.compare("Preferences.kvl", Qt::CaseInsensitive) == 0;
    return Fail(place, path, "Unable to Open File", !RepairDataFiles && !preferences);
}

bool Read(const RecordPlace& place, const QString& path, std::span<std::byte> record)
{
    const qint64 size = place.recordSize > 0 ? place.recordSize : qint64(record.size());
    const FileResult result = ReadRecordBytes(place, path, place.number * size, record, size);
    if (result == FileResult::CannotOpen)
        return FailToOpen(place, path);
    if (result == FileResult::Failed)
        return Fail(place, path, "Unable to Read File", place.marksDamaged && !RepairDataFiles);
    return true;
}

// A full disk is no damage, and the user can do something about it. Afterwards LackedRoom says which it was.
bool FailToWrite(const RecordPlace& place, const QString& path, qint64 size, bool whole)
{
    const int error = errno;
    const bool lacked = LackedRoom();
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    const bool noRoom = lacked || (disk.isValid() && disk.bytesAvailable() < size + MinimumFreeSpace);
    if (!noRoom)
        Fail(place, path, "Unable to Write File");
    else if (fullDiskNotes && (whole || fullDiskNotes->Stops())) {
        fullDiskNotes->Note(path);
        if (fullDiskNotes->Stops() && place.marksDamaged)
            DataFilesDamaged = true;
    } else
        Fail(place,
             Format("There is no room left on the disk for %s.\n\nThis change was not saved. Please make room on the "
                    "disk before you go on.",
                    path),
             "Disk Full");
    errno = noRoom ? ENOSPC : error;
    return false;
}

bool WriteAlone(const RecordPlace& place, const QString& path, QByteArrayView bytes)
{
    if (const auto held = heldFiles.find(path); held != heldFiles.end())
        held->second.aheadAt = -1;
    // Files copied from a disc arrive read-only.
    TurnOffReadOnlyFlag(path);
    const FileResult result = WriteAt(path, place.number * bytes.size(), bytes);
    if (result != FileResult::Done)
        LetGo(path);
    if (result == FileResult::CannotOpen)
        return FailToOpen(place, path);
    return result == FileResult::Done || FailToWrite(place, path, bytes.size());
}

// On the held file, flushed later; a record that is already stored so is left alone.
bool Write(const RecordPlace& place, const QString& path, QByteArrayView bytes)
{
    HeldFile* held = heldFileWriters ? Held(path, true) : nullptr;
    if (!held)
        return WriteAlone(place, path, bytes);
    held->aheadAt = -1;
    const int handle = held->file->handle();
    const qint64 position = place.number * qint64(bytes.size());
    std::vector<std::byte>& stored = held->last;
    if (held->lastPosition != position || qsizetype(stored.size()) != bytes.size()) {
        stored.resize(bytes.size());
        held->lastPosition = ::pread(handle, stored.data(), bytes.size(), position) == bytes.size() ? position : -1;
    }
    if (held->lastPosition == position && std::memcmp(stored.data(), bytes.data(), bytes.size()) == 0)
        return true;
    held->lastPosition = -1;
    if (::pwrite(handle, bytes.data(), bytes.size(), position) != bytes.size()) {
        LetGo(path, false); // this failure is the one told
        return FailToWrite(place, path, bytes.size());
    }
    std::memcpy(stored.data(), bytes.data(), bytes.size());
    held->lastPosition = position;
    if (!held->unflushed) {
        held->unflushed = place;
        held->size = bytes.size();
        unflushedOrder.push_back(path);
    }
    return true;
}

bool Replace(const RecordPlace& place, const QString& path, QByteArrayView content, bool sameStays = false)
{
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return FailToOpen(place, path);
    if (heldFileWriters) {
        // The records that this file may point to reach the disk before it does.
        if (!FlushHeldWrites())
            return false;
        if (const auto stored = ReadWholeFile(path); sameStays && stored && *stored == content)
            return true;
    }
    LetGo(path); // which is replaced by another file
    return ReplaceFile(path, content) || FailToWrite(place, path, content.size(), true);
}

} // namespace

void FatalError()
{
    OnWindowThread("The record files' failure");
    if (RepairDataFiles)
        return;
    DataFilesDamaged = true;
    ReportAborted = true;
    if (YesNo("A problem has occurred that is preventing you from working with these data files. "
              "Would you like to exit the program at this time?",
              "Fatal Error"))
        ExitProgram();
    Message("You will only have access to the 'File/Restore' and 'File/Repair' menu items until this problem is "
            "resolved.",
            "Database Error");
}

bool DataFile(FileOperation operation, const RecordPlace& place, std::span<std::byte> record)
{
    OnWindowThread("A record file");
    if (!place.inSet)
        return true;
    if (Refused(place))
        return false;
    const QString path = PathOf(place);
    if (place.number < place.first || place.number > place.last)
        return Fail(place, path, Format("Record Out of Range: %d", place.number), true);
    if (operation == FileOperation::Read)
        return Read(place, path, record);
    const QByteArrayView bytes(record.data(), record.size());
    const bool wholeFile = place.number == 0 && (operation == FileOperation::Create || place.last == 0);
    return wholeFile ? Replace(place, path, bytes, operation == FileOperation::Write) : Write(place, path, bytes);
}

bool CreateRecords(const RecordPlace& place, std::span<const std::byte> record, int count)
{
    OnWindowThread("A record file");
    if (!place.inSet || count <= 0)
        return true;
    const QByteArray content = QByteArrayView(record.data(), record.size()).toByteArray().repeated(count);
    return !Refused(place) && Replace(place, BuildPath(place.name, place.folder, FileSet), content);
}

FullDiskNotes::FullDiskNotes(Then then) : then(then), outer(std::exchange(fullDiskNotes, this)) {}

FullDiskNotes::~FullDiskNotes()
{
    fullDiskNotes = outer;
}

bool StoppedByFullDisk()
{
    return fullDiskNotes && fullDiskNotes->Stops() && !fullDiskNotes->Unwritten().isEmpty();
}

bool NoteFullDisk(const QString& path)
{
    if (!LackedRoom() || !fullDiskNotes || !fullDiskNotes->Stops())
        return false;
    fullDiskNotes->Note(path);
    return true;
}

HeldFileReads::HeldFileReads()
{
    OnWindowThread("The record files' held reads");
    ++heldFileReaders;
}

HeldFileReads::~HeldFileReads()
{
    if (--heldFileReaders == 0) {
        heldFiles.clear();
        heldOrder.clear();
        heldPaths.clear();
    }
}

void HeldFileReads::LetGoOfReadAhead()
{
    for (auto& [path, held] : heldFiles) {
        std::vector<std::byte>().swap(held.ahead);
        held.aheadAt = -1;
    }
}

HeldFileWrites::HeldFileWrites()
{
    OnWindowThread("The record files' held writes");
    ++heldFileWriters;
}

HeldFileWrites::~HeldFileWrites()
{
    if (--heldFileWriters > 0)
        return;
    FlushHeldWritesQuietly();
    for (auto& [path, held] : heldFiles)
        held.lastPosition = -1; // which writes without the scope would not keep up
}

bool HeldFileWrites::Flush()
{
    return FlushHeldWrites();
}

bool CheckFileVersion(int recordVersion, int programVersion)
{
    if (recordVersion <= programVersion)
        return true;
    // The repair takes such a record for a damaged one, and speaks of its file once.
    if (RepairDataFiles)
        return false;
    Message(Format("You are running an older version of %s that does not recognize this newer file format.\n\n"
                   "You must install the latest update patch from the Hollowcrest website before you can work with "
                   "this data.",
                   RunningProgram().productName));
    DataFilesDamaged = true;
    return false;
}
