/*
 * Takes an exclusive lock on the program folder, then keeps a file open there and watches it. A
 * later copy that meets the lock writes to that file instead, which sets off the owner's callback.
 */
#include "kvl/platform/instance_lock.h"

#include "kvl/platform/paths.h"

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::~InstanceLock()
{
    // Removed before the lock goes, so that it can't be a successor's file.
    if (door.isOpen())
        door.remove();
    if (folder >= 0)
        ::close(folder);
}

bool InstanceLock::Claim(const QString& name, std::function<void()> onSecondStart)
{
    if (door.isOpen())
        return true;
    if (folder < 0)
        folder = ::open(QFile::encodeName(ProgramFolder()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    door.setFileName(ProgramFolder() + '/' + name + ".lock");
    if (folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (door.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
            door.write("\n");
        door.close();
        return false;
    }
    if (door.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        watcher.addPath(door.fileName());
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &watcher, std::move(onSecondStart));
    }
    return true;
}
