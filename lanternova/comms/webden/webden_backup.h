#pragma once

#include "lanternova/comms/webden/webden_commit.h"

#include <QMap>
#include <QStringList>

class WebdenSite;

// Which of the site's copies make one whole backup, when an upload or its clean-up was stopped (see WebdenSetOnSite).
// It is read from the backup note inside each archive, which names the backup and its archives; a copy whose note
// cannot be read, or names another backup, is never taken.
struct WebdenBackupCopies {
    QString failed;                // the archive whose download failed, after the leader gave up trying again
    QMap<QString, QString> copies; // of each archive of the backup that was found, the site's copy that holds it;
                                   // empty when no copy of the data holds a backup whose archives are there
};

// Downloads into the work folder, each under its own name, the copies that make one backup: that of the newest copy
// of the data whose archives are all there, else of the newest whose record archives are, without its photos. With
// photos unset, the photo archives are passed over.
WebdenBackupCopies FindWebdenBackup(WebdenSite& site, const QStringList& listed, bool photos);

// The same for the site's data file under its own name, as a program that keeps no commit left it: each other archive
// of its backup from whichever copy holds it, and none of another backup. No copies when that data file has no note.
WebdenBackupCopies FindSiteDataBackup(WebdenSite& site, const QStringList& listed, bool photos);

// Downloads into the work folder, each under its own name, the files that the commit names (the photos only with
// photos set), each from the site's copy whose size and digest are the commit's. A file of records that no copy
// holds is named in missing, and nothing is taken; a photo file in leftOut, since the records come without it.
struct WebdenCommittedCopies {
    WebdenBackupCopies backup;
    QString missing;
    QStringList leftOut;
};
WebdenCommittedCopies FindCommittedBackup(WebdenSite& site, const QStringList& listed, const WebdenCommit& commit,
                                          bool photos);

// The leader who holds the lock puts the site's whole backup in place, from wherever its archives are, and clears
// what stopped uploads left. A site in order is left as it is, and so is one whose backup cannot be read (an older
// backup without notes, or another encryption password): nothing is put in place that is not shown to belong. The
// site is looked at first, from its listing.
bool SettleWebdenSite(WebdenSite& site, const QStringList& listed);
// The same, by the site as it was just read: its names, its commit and whether its commit is damaged.
bool SettleWebdenSite(WebdenSite& site, const QStringList& listed, const std::optional<WebdenCommit>& commit,
                      bool damaged);
