/*
 * Sorts mounted volumes into kinds, lists the folders where a search of one kind starts, and tells
 * the free room for a path. SearchRoots asks KindOf about each volume, and KindOf uses
 * IsSystemFolder to leave out the system's own.
 */
#include "kvl/platform/volumes.h"

#include <QDir>
#include <QStorageInfo>

#include <sys/statvfs.h>

namespace {

std::optional<VolumeKind> KindOf(const QStorageInfo& volume)
{
    static const QByteArrayList network{"nfs", "nfs4", "cifs", "smb3", "9p", "fuse.sshfs", "fuse.gvfsd-fuse"};
    const QByteArray type = volume.fileSystemType();
    const QString root = volume.rootPath();
    // The file system is looked at before the mount point, so a network share mounted under
    // "/media/" is Network, not Removable.
    if (network.contains(type))
        return VolumeKind::Network;
    if (type == "iso9660" || type == "udf")
        return VolumeKind::Disc;
    if (root.startsWith("/media/") || root.startsWith("/run/media/"))
        return VolumeKind::Removable;
    const bool disk = volume.device().startsWith("/dev/") && QFileInfo(root).isDir();
    return disk && !volume.isRoot() && !IsSystemFolder(root) ? std::optional(VolumeKind::Fixed) : std::nullopt;
}

} // namespace

QStringList SearchRoots(VolumeKind kind)
{
    QStringList roots;
    if (kind == VolumeKind::Fixed)
        roots << QDir::homePath();
    // A volume without a kind compares unequal to every kind, and a home folder that is a volume
    // of its own is not listed twice.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (KindOf(volume) == kind && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    return roots;
}

bool IsSystemFolder(const QString& folder)
{
    static const QStringList system{"proc", "sys", "dev", "boot", "etc", "usr", "snap"};
    const bool atHome = (folder + '/').startsWith(QDir::homePath() + '/'); // which may be /usr/home/...
    return !atHome && folder.startsWith('/') && system.contains(folder.section('/', 1, 1));
}

std::optional<qint64> FreeBytes(const QString& path)
{
    QString existing = QFileInfo(path).absoluteFilePath();
    // Climbs to the nearest folder that exists: when only "/home/a" is there, "/home/a/new/file"
    // is answered for "/home/a".
    while (existing.size() > 1 && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).path();
    struct statvfs volume {};
    if (path.isEmpty() || ::statvfs(QFile::encodeName(existing), &volume) != 0 || volume.f_blocks == 0)
        return std::nullopt;
    return qint64(volume.f_bavail * volume.f_frsize);
}
