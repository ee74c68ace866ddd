#include "kvl/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <dirent.h>
#include <sys/stat.h>

QString ProgramFolder()
{
    QString folder = qEnvironmentVariable("LANTERNOVA_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lanternova";
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    MakePrivateFolder(folder);
    return folder;
}

QString ShippedFile(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lanternova/" + name);
}

QString MatchCase(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || QFileInfo::exists(path))
        return path;
    const QString folder = MatchCase(path.left(slash)) + '/';
    const QString name = path.mid(slash + 1);
    // Every new file comes through here, and QDirIterator is several times slower in a folder of photos.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(QFile::encodeName(folder)), ::closedir);
    while (const dirent* entry = entries ? ::readdir(entries.get()) : nullptr) {
        if (name.compare(QFile::decodeName(entry->d_name), Qt::CaseInsensitive) == 0)
            return folder + QFile::decodeName(entry->d_name);
    }
    return folder + name;
}

bool MakePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    MakePrivateFolder(path.left(std::max<qsizetype>(path.lastIndexOf('/'), 0)));
    ::mkdir(QFile::encodeName(path), 0700);
    return QFileInfo(path).isDir();
}
