#include "kvl/foundation/files/data_file.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <map>
#include <memory>
#include <unistd.h>

namespace {

FullDiskNotes* fullDiskNotes = nullptr; // the innermost that lives

// What a file system keeps back, in bytes, and what a file's replacement needs beside it.
constexpr qint64 MinimumFreeSpace = 64 * 1024;

int heldFileReaders = 0;
// A work that reads many members' records visits only a few dozen record files again and again, and each member's
// own files once; more than these are not kept open.
constexpr size_t MostHeldFiles = 64;
std::map<QString, std::unique_ptr<QFile>> heldFiles; // by path, open for reading while a HeldFileReads lives
std::vector<QString> heldOrder;                      // the paths of heldFiles, oldest first
std::map<QString, QString> heldPaths;                // the paths that were found for them, by what named them

// The file's name on the disk, whose case may differ. A file that is held open is not looked for again.
QString PathOf(const RecordPlace& place)
{
    if (!heldFileReaders)
        return BuildPath(place.name, place.folder, FileSet);
    const QString named = place.folder + '/' + place.name + '/' + QString::number(int(FileSet));
    if (const auto known = heldPaths.find(named); known != heldPaths.end() && heldFiles.contains(known->second))
        return known->second;
    return heldPaths[named] = BuildPath(place.name, place.folder, FileSet);
}

void LetGo(const QString& path)
{
    if (heldFiles.erase(path))
        std::erase(heldOrder, path);
}

QFile* HeldFile(const QString& path)
{
    if (const auto held = heldFiles.find(path); held != heldFiles.end())
        return held->second.get();
    auto file = std::make_unique<QFile>(path);
    if (!OpenExisting(*file, QIODevice::ReadOnly))
        return nullptr;
    if (heldOrder.size() >= MostHeldFiles)
        LetGo(heldOrder.front());
    heldOrder.push_back(path);
    return heldFiles.emplace(path, std::move(file)).first->second.get();
}

// Straight into the record, which is left as it was unless the read succeeds.
FileResult ReadRecordBytes(const QString& path, qint64 position, std::span<std::byte> record)
{
    const auto readAt = [&] {
        QByteArray bytes(record.size(), Qt::Uninitialized);
        const FileResult result = ReadAt(path, position, bytes);
        if (result == FileResult::Done)
            std::memcpy(record.data(), bytes.constData(), record.size());
        return result;
    };
    QFile* file = heldFileReaders ? HeldFile(path) : nullptr;
    if (!file)
        return readAt(); // which tells why
    // One buffer for all the reads, so that its memory is at hand.
    static std::vector<std::byte> buffer;
    buffer.resize(std::max(buffer.size(), record.size()));
    if (position < 0 || ::pread(file->handle(), buffer.data(), record.size(), position) != qint64(record.size()))
        return FileResult::Failed;
    std::memcpy(record.data(), buffer.data(), record.size());
    return FileResult::Done;
}

bool Refused(const RecordPlace& place)
{
    return place.report && DataFilesDamaged && !RepairDataFiles;
}

bool Fail(const RecordPlace& place, const QString& path, const QString& caption, bool show = !RepairDataFiles)
{
    if (show && place.tell)
        Error(path, caption);
    if (place.report)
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
    const FileResult result = ReadRecordBytes(path, place.number * qint64(record.size()), record);
    if (result == FileResult::CannotOpen)
        return FailToOpen(place, path);
    if (result == FileResult::Failed)
        return Fail(place, path, "Unable to Read File", place.report && !RepairDataFiles);
    return true;
}

// A full disk is no damage, and the user can do something about it. Afterwards LackedRoom says which it was.
bool FailToWrite(const RecordPlace& place, const QString& path, qint64 size, bool whole = false)
{
    const int error = errno;
    const bool lacked = LackedRoom();
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    const bool noRoom = lacked || (disk.isValid() && disk.bytesAvailable() < size + MinimumFreeSpace);
    if (!noRoom)
        Fail(place, path, "Unable to Write File");
    else if (whole && fullDiskNotes)
        fullDiskNotes->Note(path);
    else
        Fail(place,
             Format("There is no room left on the disk for %s.\n\nThis change was not saved. Please make room on the "
                    "disk before you go on.",
                    path),
             "Disk Full");
    errno = noRoom ? ENOSPC : error;
    return false;
}

bool Write(const RecordPlace& place, const QString& path, QByteArrayView bytes)
{
    // Files copied from a disc arrive read-only.
    TurnOffReadOnlyFlag(path);
    const FileResult result = WriteAt(path, place.number * bytes.size(), bytes);
    if (result != FileResult::Done)
        LetGo(path);
    if (result == FileResult::CannotOpen)
        return FailToOpen(place, path);
    return result == FileResult::Done || FailToWrite(place, path, bytes.size());
}

bool Replace(const RecordPlace& place, const QString& path, QByteArrayView content)
{
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return FailToOpen(place, path);
    LetGo(path); // which is replaced by another file
    return ReplaceFile(path, content) || FailToWrite(place, path, content.size(), true);
}

} // namespace

bool DataFile(FileOperation operation, const RecordPlace& place, std::span<std::byte> record)
{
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
    return wholeFile ? Replace(place, path, bytes) : Write(place, path, bytes);
}

bool CreateRecords(const RecordPlace& place, std::span<const std::byte> record, int count)
{
    if (!place.inSet || count <= 0)
        return true;
    const QByteArray content = QByteArrayView(record.data(), record.size()).toByteArray().repeated(count);
    return !Refused(place) && Replace(place, BuildPath(place.name, place.folder, FileSet), content);
}

FullDiskNotes::FullDiskNotes() : outer(std::exchange(fullDiskNotes, this)) {}

FullDiskNotes::~FullDiskNotes()
{
    fullDiskNotes = outer;
}

HeldFileReads::HeldFileReads()
{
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
                   GetProductName()));
    DataFilesDamaged = true;
    return false;
}
