#pragma once

#include <QFile>

#include <optional>

// A file that takes the place of another only when it is complete. It is written beside its target; Commit
// flushes it to the disk and renames it. Without a successful Commit the target stays as it was.
class SafeFile : public QFile {
public:
    // Opens the new file for writing; when that fails, so do the writes and Commit.
    explicit SafeFile(const QString& target);
    ~SafeFile() override;

    // False when any write failed, so callers need not check each one. Whoever commits many files to one folder
    // may flush that once, afterwards.
    [[nodiscard]] bool Commit(bool flushFolder = true);

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString target;
    bool failed = false;
    bool committed = false;
    int error = 0; // of the first call that failed, which LackedRoom reads after the cleaning up
};

// Puts what was written on an open file on the disk. QFile::close hides the error that some file systems report only
// then, so this closes a duplicate to see it. Within the folders of a FlushTogether the file is only started on its
// way, and within those of a LeaveUnflushed not even that.
[[nodiscard]] bool FlushToDisk(QFile& file);

// Whether the write that has just failed found its disk full. Ask at once, before any other call.
bool LackedRoom();

// Opens a regular file; a pipe or device of that name, which could block for ever, is refused.
[[nodiscard]] bool OpenExisting(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
// The whole content of a file; nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path);
[[nodiscard]] bool ReplaceFile(const QString& path, QByteArrayView content);
// Copies a file with its date. The target is replaced only by a complete copy.
[[nodiscard]] bool CopyOver(const QString& from, const QString& to);
// Renames a file or folder in one step, replacing a file of the new name.
[[nodiscard]] bool RenameOver(const QString& from, const QString& to);
// Makes the names in a folder outlast a power cut. Not every file system can.
void FlushFolder(const QString& path);

// Folders named in one of the lists below for as long as the object that names them lives.
class FolderMark {
protected:
    FolderMark(QStringList& marked, const QStringList& folders);
    ~FolderMark();
    FolderMark(const FolderMark&) = delete;
    FolderMark& operator=(const FolderMark&) = delete;

    const QStringList folders;

private:
    QStringList& marked;
};

// For a set of files that is complete or worthless as a whole. While one lives, the files written or committed within
// its folders are only started on their way to the disk, and Flush waits for all of them at once: every file and folder
// within, and the folders' own names.
class FlushTogether : FolderMark {
public:
    explicit FlushTogether(const QStringList& folders);

    [[nodiscard]] bool Flush() const;
};

// For work files that are erased when the work ends, and that nothing reads after a power cut. While one lives, what
// is written within its folders is never waited for on the disk, nor are the folders' names.
class LeaveUnflushed : FolderMark {
public:
    explicit LeaveUnflushed(const QStringList& folders);
};

enum class FileResult { Done, CannotOpen, Failed };

// One positioned transfer in an existing file. A short read fails; a write is on the disk when it is done, as
// FlushToDisk puts it there.
FileResult ReadAt(const QString& path, qint64 position, QByteArray& bytes);
FileResult WriteAt(const QString& path, qint64 position, QByteArrayView bytes);
