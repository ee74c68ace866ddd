#include "lanternova/comms/webden/webden_set.h"

#include "kvl/services/webden.h"
#include "lanternova/data/store/backup_sets.h"

QStringList WebdenSiteSet()
{
    return {DataBackup.FileName(), ArchiveBackup.FileName(), DataPhotoBackup.FileName(), ArchivePhotoBackup.FileName()};
}

bool WebdenStatusListed(const QStringList& listed)
{
    return listed.contains(WebdenStatusFile, Qt::CaseInsensitive) ||
           listed.contains(QString(WebdenStatusFile) + ".new") || listed.contains(QString(WebdenStatusFile) + ".old");
}
