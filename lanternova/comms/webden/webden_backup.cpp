#include "lanternova/comms/webden/webden_backup.h"

#include "kvl/foundation/files/file_tools.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_set.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/restore_sets.h"

#include <QFile>

namespace {

// The backup of one copy of the data, as far as the site's copies hold it.
struct Found {
    WebdenBackupCopies backup;
    bool whole = true;   // every archive that its note names, of those wanted
    bool records = true; // every archive of records that its note names
};

Found FromLead(WebdenSite& site, const WebdenSetOnSite& onSite, const QString& lead, bool photos)
{
    Found found;
    for (const QString& name : WebdenSiteSet())
        QFile::remove(JoinPath(CWebden::TempFolder(), name));
    const QString data = DataBackup.FileName();
    if (!site.Download(data, {}, lead)) {
        found.backup.failed = data;
        return found;
    }
    const std::optional<BackupNote> note = BackupNote::OfFile(DataBackup, JoinPath(CWebden::TempFolder(), data));
    if (!note) {
        found.whole = found.records = false;
        return found;
    }
    found.backup.copies[data] = lead;
    for (const BackupSet& set : {ArchiveBackup, DataPhotoBackup, ArchivePhotoBackup}) {
        const QString name = set.FileName();
        if (!note->archives.contains(name, Qt::CaseInsensitive) || (set.photos && !photos))
            continue;
        const QString local = JoinPath(CWebden::TempFolder(), name);
        // The copies of the upload that brought this data first.
        bool damaged = false;
        for (const QString& copy : onSite.Copies(name, lead.endsWith(".new"))) {
            if (!site.Download(name, {}, copy)) {
                found.backup.failed = name;
                return found;
            }
            const std::optional<BackupNote> own = BackupNote::OfFile(set, local);
            if (own && own->backup == note->backup && NoteFitsSet(set, *own)) {
                found.backup.copies[name] = copy;
                break;
            }
            damaged = damaged || (set.photos && copy == name && !own);
        }
        if (found.backup.copies.contains(name))
            continue;
        found.whole = false;
        found.records = found.records && set.photos;
        // The site's own photo file, which cannot be read, goes to the restore, which tells that the photos were not
        // brought over; a copy of another backup is left out unsaid, as the restore passes over such a file.
        if (!damaged) {
            QFile::remove(local);
        } else if (site.Download(name)) {
            found.backup.copies[name] = name;
        } else {
            found.backup.failed = name;
            return found;
        }
    }
    return found;
}

} // namespace

WebdenBackupCopies FindWebdenBackup(WebdenSite& site, const QStringList& listed, bool photos)
{
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    // The upload's copy of the data is the newest: it had all its archives on the site before it took its name.
    const QStringList leads = onSite.Copies(DataBackup.FileName(), true);
    std::optional<QString> records;
    for (const QString& lead : leads) {
        const Found found = FromLead(site, onSite, lead, photos);
        if (!found.backup.failed.isEmpty() || found.whole)
            return found.backup;
        if (found.records && !records)
            records = lead;
    }
    if (records)
        return FromLead(site, onSite, *records, photos).backup;
    return {};
}

WebdenBackupCopies FindSiteDataBackup(WebdenSite& site, const QStringList& listed, bool photos)
{
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    const Found found = FromLead(site, onSite, DataBackup.FileName(), photos);
    return found.backup.copies.contains(DataBackup.FileName()) || !found.backup.failed.isEmpty() ? found.backup
                                                                                                 : WebdenBackupCopies{};
}

WebdenCommittedCopies FindCommittedBackup(WebdenSite& site, const QStringList& listed, const WebdenCommit& commit,
                                          bool photos)
{
    WebdenCommittedCopies found;
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    for (const QString& name : WebdenSiteSet()) {
        const QString local = JoinPath(CWebden::TempFolder(), name);
        QFile::remove(local);
        const WebdenCommitFile* file = commit.File(name);
        const bool photo = name.contains("Photo");
        if (!file || (photo && !photos))
            continue;
        // The file under its own name first: on a site in order it is the one.
        for (const QString& copy : onSite.Copies(name, false)) {
            if (!site.Download(name, {}, copy)) {
                found.backup.failed = name;
                return found;
            }
            if (QFileInfo(local).size() == file->size && WebdenFileDigest(local) == file->digest) {
                found.backup.copies[name] = copy;
                break;
            }
        }
        if (found.backup.copies.contains(name))
            continue;
        QFile::remove(local);
        // The site's own photo file, which is not as it was uploaded, goes to the restore, which tells what became of
        // its photos; the records come in any case.
        if (photo && onSite.Has(name)) {
            if (!site.Download(name)) {
                found.backup.failed = name;
                return found;
            }
            found.backup.copies[name] = name;
        } else if (photo) {
            found.leftOut << name;
        } else {
            // Nothing of this backup is taken without its records.
            for (const QString& taken : found.backup.copies.keys())
                QFile::remove(JoinPath(CWebden::TempFolder(), taken));
            found.backup.copies.clear();
            found.missing = name;
            return found;
        }
    }
    return found;
}

bool SettleWebdenSite(WebdenSite& site, const QStringList& listed)
{
    if (!WebdenSetOnSite(listed, WebdenSiteSet()).Unsettled())
        return true;
    if (WebdenStatusListed(listed) && !site.ReadStatus())
        return SettleWebdenSite(site, listed, std::nullopt, false);
    const bool read = WebdenStatusListed(listed);
    return SettleWebdenSite(site, listed, read ? WebdenCommit::Of(site.Status()) : std::nullopt,
                            read && WebdenCommitDamaged(site.Status()));
}

bool SettleWebdenSite(WebdenSite& site, const QStringList& listed, const std::optional<WebdenCommit>& commit,
                      bool damaged)
{
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    if (!onSite.Unsettled())
        return true;
    // A first upload that never reached its lock record left no database: its copies are cleared away.
    if (!onSite.Has(DataBackup.FileName()) && !WebdenStatusListed(listed))
        return site.Settle(WebdenSiteSet(), {});
    // The backup that the commit names is put in place, and nothing else: not an older set, not another pack's.
    if (commit) {
        const WebdenCommittedCopies found = FindCommittedBackup(site, listed, *commit, true);
        if (!found.backup.failed.isEmpty())
            return false;
        if (found.missing.isEmpty())
            return site.Settle(WebdenSiteSet(), found.backup.copies);
    }
    // A commit whose records are gone, or a damaged one: a program that keeps no commit has changed the site, whose
    // files under their own names stay as they stand, with no staged copy put over them.
    if (onSite.Has(DataBackup.FileName()) && (commit || damaged))
        return site.Settle(WebdenSiteSet(), {});
    const WebdenBackupCopies found = FindWebdenBackup(site, listed, true);
    if (!found.failed.isEmpty())
        return false;
    return found.copies.isEmpty() || site.Settle(WebdenSiteSet(), found.copies);
}
