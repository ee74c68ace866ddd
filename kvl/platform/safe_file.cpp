/*
 * Replaces files whole, or reads and writes them in place, and carries the changes to the disk. A
 * SafeFile collects its bytes under a temporary name beside the target, and Commit flushes it and
 * renames it over the target; ReplaceFile and CopyOver are built on that. Two shared lists of
 * folders, filled by living FolderMark objects and guarded by one mutex, tell FlushToDisk and
 * FlushFolder where to hold back. A SafeFile that failed leaves the cause in errno for LackedRoom.
 */
#include "kvl/platform/safe_file.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

QStringList FlushedTogether; // the folders of the living FlushTogether
QStringList Unflushed;       // and of the living LeaveUnflushed
std::mutex marks;            // over both: a file may be written on any thread

bool IsWithin(const QStringList& folders, const QString& path)
{
    // Cleaned like the marks, so the two compare as text; the added slash keeps a mark on /a/b
    // from covering /a/bc.
    const QString clean = QDir::cleanPath(path);
    const std::scoped_lock lock(marks);
    return std::ranges::any_of(
        folders, [&](const QString& folder) { return clean == folder || clean.startsWith(folder + '/'); });
}

bool IsFlushedTogether(const QString& path)
{
    return IsWithin(FlushedTogether, path);
}

QStringList CleanPaths(const QStringList& folders)
{
    QStringList clean;
    for (const QString& folder : folders)
        clean << QDir::cleanPath(folder);
    return clean;
}

} // namespace

bool FlushToDisk(QFile& file)
{
    // Looked at first: a file under both kinds of mark is handed to the kernel and no more.
    if (IsWithin(Unflushed, file.fileName()))
        return file.flush();
    if (IsFlushedTogether(file.fileName())) {
        if (!file.flush())
            return false;
        ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE); // begun now, waited for by FlushTogether
        return true;
    }
    // Closing a duplicate brings out write errors that some file systems report only at close,
    // while the file itself stays open.
    return file.flush() && ::fsync(file.handle()) == 0 && ::close(::dup(file.handle())) == 0;
}

bool LackedRoom()
{
    // Reads errno as it stands, so it must be asked before another call can change it.
    return errno == ENOSPC || errno == EDQUOT;
}

bool OpenExisting(QFile& file, QIODevice::OpenMode mode)
{
    // Unbuffered, so a write's result is the system's own and not that of a buffer emptied later.
    return QFileInfo(file).isFile() && file.open(mode | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

SafeFile::SafeFile(const QString& target) : QFile(target + ".~new"), target(target)
{
    ::unlink(encodeName(fileName())); // left by a run that was killed
    failed = target.isEmpty() || !open(ReadWrite | NewOnly | Unbuffered, ReadOwner | WriteOwner);
    if (failed)
        error = errno;
}

SafeFile::~SafeFile()
{
    if (committed)
        return;
    ::unlink(encodeName(fileName()));
    // The unlink may have changed errno; the caller gets the stored failure back.
    if (error)
        errno = error;
}

qint64 SafeFile::writeData(const char* data, qint64 size)
{
    const qint64 written = QFile::writeData(data, size);
    // The first failure's cause is kept and failed never clears, so a later write that succeeds
    // can't make Commit accept a file with a gap.
    if (written != size && !failed)
        error = errno;
    failed = failed || written != size;
    return written;
}

bool SafeFile::Commit(bool flushFolder)
{
    // The bytes are flushed before the rename, so a crash can't leave the target's name on
    // half-written content, unless a mark holds the flush back.
    if (!failed && (!isOpen() || !FlushToDisk(*this))) {
        failed = true;
        error = errno;
    }
    close();
    committed = !failed && (flushFolder ? RenameOver(fileName(), target)
                                        : ::rename(encodeName(fileName()), encodeName(target)) == 0);
    if (!committed && !error)
        error = errno;
    if (!committed)
        errno = error;
    return committed;
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!OpenExisting(file, QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

bool ReplaceFile(const QString& path, QByteArrayView content)
{
    SafeFile file(path);
    return file.isOpen() && file.write(content.data(), content.size()) == content.size() && file.Commit();
}

bool CopyOver(const QString& from, const QString& to)
{
    QFile source(from);
    if (!OpenExisting(source))
        return false;
    SafeFile copy(to);
    QByteArray block(256 * 1024, Qt::Uninitialized);
    // At the end read gives 0 and the loop stops; an error gives -1, which enters the body and
    // fails. A source of 600 KB passes as 256, 256 and 88.
    while (const qint64 size = source.read(block.data(), block.size()))
        if (size < 0 || !copy.isOpen() || copy.write(block.constData(), size) != size)
            return false;
    // Set after the last write, which would move the time.
    copy.setFileTime(source.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
    return copy.Commit();
}

bool RenameOver(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return false;
    FlushFolder(QFileInfo(to).absolutePath());
    return true;
}

void FlushFolder(const QString& path)
{
    if (IsFlushedTogether(path) || IsWithin(Unflushed, path))
        return;
    const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

FileResult ReadAt(const QString& path, qint64 position, QByteArray& bytes)
{
    QFile file(path);
    if (!OpenExisting(file, QIODevice::ReadOnly))
        return FileResult::CannotOpen;
    // A short read fails: 16 bytes asked for at position 100 of a 110-byte file bring only 10.
    const bool read = file.seek(position) && file.read(bytes.data(), bytes.size()) == bytes.size();
    return read ? FileResult::Done : FileResult::Failed;
}

FileResult WriteAt(const QString& path, qint64 position, QByteArrayView bytes)
{
    QFile file(path);
    if (!OpenExisting(file, QIODevice::ReadWrite))
        return FileResult::CannotOpen;
    const bool written = file.seek(position) && file.write(bytes.data(), bytes.size()) == bytes.size();
    return written && FlushToDisk(file) ? FileResult::Done : FileResult::Failed;
}

FolderMark::FolderMark(QStringList& marked, const QStringList& folders) : folders(CleanPaths(folders)), marked(marked)
{
    const std::scoped_lock lock(marks);
    marked += this->folders;
}

FolderMark::~FolderMark()
{
    const std::scoped_lock lock(marks);
    // Takes out one entry for each folder, so another living mark on the same folder stays in
    // force.
    for (const QString& folder : folders)
        marked.removeOne(folder);
}

FlushTogether::FlushTogether(const QStringList& folders) : FolderMark(FlushedTogether, folders) {}

bool FlushTogether::Flush() const
{
    const auto flush = [](const QString& path, int flags) {
        const int file = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | flags);
        const bool flushed = file >= 0 && ::fsync(file) == 0;
        return file >= 0 && ::close(file) == 0 && flushed;
    };
    for (const QString& folder : folders) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext())
            if (!flush(files.next(), O_NOFOLLOW))
                return false;
        QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            if (!flush(folders.next(), O_DIRECTORY))
                return false;
        // The folder itself comes last, then its parent, which holds the folder's own name.
        if (!flush(folder, O_DIRECTORY) || !flush(QFileInfo(folder).path(), O_DIRECTORY))
            return false;
    }
    return true;
}

LeaveUnflushed::LeaveUnflushed(const QStringList& folders) : FolderMark(Unflushed, folders) {}
