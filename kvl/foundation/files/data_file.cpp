#include "kvl/foundation/files/data_file.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <map>

namespace {

// What a file system keeps back, in bytes, and what a file's replacement needs beside it.
constexpr qint64 MinimumFreeSpace = 64 * 1024;

int wholeFileReaders = 0;
std::map<QString, QByteArray> wholeFiles; // by path, while a WholeFileReads lives
std::map<QString, QString> wholePaths;    // the paths that were found for them, by what named them

// The file's name on the disk, whose case may differ. A file that is held whole is not looked for again.
QString PathOf(const RecordPlace& place)
{
    if (!wholeFileReaders)
        return BuildPath(place.name, place.folder, FileSet);
    const QString named = place.folder + '/' + place.name + '/' + QString::number(int(FileSet));
    if (const auto known = wholePaths.find(named); known != wholePaths.end() && wholeFiles.contains(known->second))
        return known->second;
    return wholePaths[named] = BuildPath(place.name, place.folder, FileSet);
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
    if (!wholeFileReaders)
        return readAt();
    auto file = wholeFiles.find(path);
    if (file == wholeFiles.end()) {
        std::optional<QByteArray> content = ReadWholeFile(path);
        if (!content)
            return readAt(); // which tells why
        file = wholeFiles.emplace(path, std::move(*content)).first;
    }
    if (position < 0 || position + qint64(record.size()) > file->second.size())
        return FileResult::Failed;
    std::memcpy(record.data(), file->second.constData() + position, record.size());
    return FileResult::Done;
}

void Written(const QString& path, qint64 position, QByteArrayView bytes)
{
    const auto file = wholeFiles.find(path);
    if (file == wholeFiles.end())
        return;
    if (position >= 0 && position + bytes.size() <= file->second.size())
        file->second.replace(position, bytes.size(), bytes.toByteArray());
    else
        wholeFiles.erase(file);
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

// A full disk is no damage, and the user can do something about it.
bool FailToWrite(const RecordPlace& place, const QString& path, qint64 size)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (!disk.isValid() || disk.bytesAvailable() >= size + MinimumFreeSpace)
        return Fail(place, path, "Unable to Write File");
    return Fail(place,
                Format("There is no room left on the disk for %s.\n\nThis change was not saved. Please make room on "
                       "the disk before you go on.",
                       path),
                "Disk Full");
}

bool Write(const RecordPlace& place, const QString& path, QByteArrayView bytes)
{
    // Files copied from a disc arrive read-only.
    TurnOffReadOnlyFlag(path);
    const FileResult result = WriteAt(path, place.number * bytes.size(), bytes);
    if (result == FileResult::Done)
        Written(path, place.number * bytes.size(), bytes);
    else
        wholeFiles.erase(path);
    if (result == FileResult::CannotOpen)
        return FailToOpen(place, path);
    return result == FileResult::Done || FailToWrite(place, path, bytes.size());
}

bool Replace(const RecordPlace& place, const QString& path, QByteArrayView content)
{
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return FailToOpen(place, path);
    wholeFiles.erase(path);
    return ReplaceFile(path, content) || FailToWrite(place, path, content.size());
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

WholeFileReads::WholeFileReads()
{
    ++wholeFileReaders;
}

WholeFileReads::~WholeFileReads()
{
    if (--wholeFileReaders == 0) {
        wholeFiles.clear();
        wholePaths.clear();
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
