#pragma once

#include "tests/support/file_snapshot.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own on a folder, with the files that it held, seen only by this process, which the
// test fills up.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder(folder)
    {
        const FileSnapshot files = SnapshotOf(folder);
        qint64 size = 1 << 20;
        for (const QByteArray& content : files)
            size += content.size() + 4096;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=" + QByteArray::number(size)) != 0)
            return;
        mounted = true;
        PutBack(files, folder);
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool Mounted() const { return mounted; }
    // Takes all the room that is left, but for the bytes given.
    void Fill(qint64 leaving = 0) const
    {
        const int file = ::open(QFile::encodeName(folder + "/filler"), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const QByteArray block(4096, 'x');
        while (::write(file, block.constData(), block.size()) > 0) {
        }
        while (::write(file, "x", 1) > 0) {
        }
        if (leaving > 0)
            static_cast<void>(::ftruncate(file, std::max<off_t>(::lseek(file, 0, SEEK_END) - leaving, 0)));
        ::close(file);
    }
    void Empty() const { QFile::remove(folder + "/filler"); }

private:
    QString folder;
    bool mounted = false;
};
