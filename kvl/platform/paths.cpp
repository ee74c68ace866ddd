/*
 * Finds the folders and files that the program works with. ProgramFolder creates its folder when
 * missing through MakePrivateFolder, which goes up the path to the nearest folder that exists and
 * makes the rest from there down. MatchCase likewise settles the parent before it looks for the
 * last name; like FileNamesIn it reads with readdir, and a folder that can't be opened counts as
 * empty.
 */
#include "kvl/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

QString ProgramFolder()
{
    // Set but empty counts as unset; a relative value is resolved against the current directory.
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

namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

QString MatchCase(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || QFileInfo::exists(path))
        return path;
    // The parent is settled first: when /data/Maps/a.txt is missing but /data/maps/A.TXT exists,
    // the inner call gives /data/maps, and that folder is then searched for the name.
    const QString folder = MatchCase(path.left(slash)) + '/';
    const QString name = path.mid(slash + 1);
    const QByteArray encoded = QFile::encodeName(name);
    const bool ascii = std::ranges::all_of(encoded, [](char c) { return uchar(c) < 0x80; });
    // Every new file comes through here, and QDirIterator is several times slower in a folder of photos. An ASCII
    // name matches only an ASCII name of its length, which is compared without decoding it.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(QFile::encodeName(folder)), ::closedir);
    while (const dirent* entry = entries ? ::readdir(entries.get()) : nullptr) {
        const QByteArrayView found(entry->d_name);
        if (ascii && std::ranges::all_of(found, [](char c) { return uchar(c) < 0x80; })) {
            if (std::ranges::equal(found, encoded, {}, AsciiLower, AsciiLower))
                return folder + QFile::decodeName(entry->d_name);
        } else if (name.compare(QFile::decodeName(entry->d_name), Qt::CaseInsensitive) == 0) {
            return folder + QFile::decodeName(entry->d_name);
        }
    }
    // No match: the name keeps its case, below a parent that may have been corrected.
    return folder + name;
}

QStringList FileNamesIn(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(QFile::encodeName(folder)), ::closedir);
    while (const dirent* entry = entries ? ::readdir(entries.get()) : nullptr) {
        struct stat details {};
        // A link counts as what it leads to, as it does in a listing of files.
        const bool file =
            entry->d_type == DT_REG ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
             ::fstatat(::dirfd(entries.get()), entry->d_name, &details, 0) == 0 && S_ISREG(details.st_mode));
        // A link that leads nowhere fails fstatat and is left out.
        if (file)
            names << QFile::decodeName(entry->d_name);
    }
    return names;
}

bool MakePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    MakePrivateFolder(path.left(std::max<qsizetype>(path.lastIndexOf('/'), 0)));
    // A parent that could not be made shows up here as mkdir's own error. The folder is looked at
    // again because another process may have made it meanwhile.
    const int error = ::mkdir(QFile::encodeName(path), 0700) == 0 ? 0 : errno;
    if (QFileInfo(path).isDir())
        return true;
    errno = error; // for LackedRoom
    return false;
}
