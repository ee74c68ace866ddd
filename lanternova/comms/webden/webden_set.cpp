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
           listed.contains(QString(WebdenStatusFile) + ".new") || listed.contains(QString(WebdenStatusFile) + ".old") ||
           std::ranges::any_of(listed, WebdenTakenAside);
}

bool WebdenSiteHoldsData(const QStringList& listed)
{
    // Copies without a lock record are what a first upload left that never finished: the site is still empty.
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    return onSite.Has(WebdenSiteDataFile) ||
           (WebdenStatusListed(listed) && !onSite.Copies(WebdenSiteDataFile, true).isEmpty());
}
