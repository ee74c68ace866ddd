#include "kvl/platform/instance_lock.h"

#include "kvl/platform/paths.h"

#include <cerrno>
#include <sys/file.h>

bool InstanceLock::Claim(const QString& name, std::function<void()> onSecondStart)
{
    if (file.isOpen())
        return true;
    file.setFileName(ProgramFolder() + '/' + name + ".lock");
    if (!file.open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Writing to the file is the knock on the first copy's door.
        file.write("\n");
        file.close();
        return false;
    }
    watcher.addPath(file.fileName());
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &watcher, std::move(onSecondStart));
    return true;
}
