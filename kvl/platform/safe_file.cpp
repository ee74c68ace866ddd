#include "kvl/platform/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList FlushedTogether; // the folders of the living FlushTogether

bool IsFlushedTogether(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return std::ranges::any_of(
        FlushedTogether, [&](const QString& folder) { return clean == folder || clean.startsWith(folder + '/'); });
}

// QFile::close hides the error that some file systems report only then; closing a duplicate shows it.
bool FlushToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0 && ::close(::dup(file.handle())) == 0;
}

} // namespace

bool LackedRoom()
{
    return errno == ENOSPC || errno == EDQUOT;
}

bool OpenExisting(QFile& file, QIODevice::OpenMode mode)
{
    return QFileInfo(file).isFile() && file.open(mode | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

SafeFile::SafeFile(const QString& target) : QFile(target + ".~new"), target(target)
{
    ::unlink(encodeName(fileName())); // left by a run that was killed
    failed = target.isEmpty() || !open(ReadWrite | NewOnly | Unbuffered, ReadOwner | WriteOwner);
}

SafeFile::~SafeFile()
{
    if (!committed)
        ::unlink(encodeName(fileName()));
}

qint64 SafeFile::writeData(const char* data, qint64 size)
{
    const qint64 written = QFile::writeData(data, size);
    failed = failed || written != size;
    return written;
}

bool SafeFile::Commit(bool flushFolder)
{
    const bool later = IsFlushedTogether(target);
    if (later && isOpen())
        ::sync_file_range(handle(), 0, 0, SYNC_FILE_RANGE_WRITE); // begun now, waited for by FlushTogether
    failed = failed || !isOpen() || !(later ? flush() : FlushToDisk(*this));
    close();
    committed = !failed && (flushFolder ? RenameOver(fileName(), target)
                                        : ::rename(encodeName(fileName()), encodeName(target)) == 0);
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
    while (const qint64 size = source.read(block.data(), block.size()))
        if (size < 0 || !copy.isOpen() || copy.write(block.constData(), size) != size)
            return false;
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
    if (IsFlushedTogether(path))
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

FlushTogether::FlushTogether(const QStringList& folders)
{
    std::vector<dev_t> devices;
    for (const QString& folder : folders) {
        this->folders << QDir::cleanPath(folder);
        // The folder itself may be made later, on its parent's file system.
        const int opened =
            ::open(QFile::encodeName(QFileInfo(this->folders.last()).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat details {};
        const bool known = opened >= 0 && ::fstat(opened, &details) == 0;
        everyFolder = everyFolder && known;
        if (known && std::ranges::find(devices, details.st_dev) == devices.end()) {
            devices.push_back(details.st_dev);
            fileSystems.push_back(opened);
        } else if (opened >= 0) {
            ::close(opened);
        }
    }
    FlushedTogether += this->folders;
}

FlushTogether::~FlushTogether()
{
    for (const QString& folder : folders)
        FlushedTogether.removeOne(folder);
    std::ranges::for_each(fileSystems, ::close);
}

bool FlushTogether::Flush() const
{
    // Flushing each file on its own made the disk empty its cache once for each, a tenth of a millisecond or more.
    // A file system's flush also reports the write errors since the folder was opened.
    return everyFolder && std::ranges::all_of(fileSystems, [](int folder) { return ::syncfs(folder) == 0; });
}
