/*
 * Chooses which files of the site make up the backup to bring over, downloads them, and settles
 * with the leader what happens when that cannot be done. DownloadWebdenCopies first asks
 * ChooseBackupCopies for a matching set of copies, and falls back on the files under their own
 * names only when that gives neither copies nor a failure. The other functions turn a missing
 * database or a refused download into one answer: whether the program goes on with the local
 * files. They share the flag WebdenDownloaded, which WebdenDownloadRefused reads before clearing,
 * so its value on entry decides the outcome there.
 */
#include "lanternova/comms/webden/webden_site_data.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/services/webden.h"
#include "lanternova/comms/webden/webden_backup.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_set.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/restore_sets.h"

#include <QFile>

namespace {

// The copies of the backup that the commit names or that a stopped upload left; none when the site's files under
// their own names are the backup.
WebdenBackupCopies ChooseBackupCopies(WebdenSite& site, const QStringList& listed, const WebdenSetOnSite& onSite,
                                      const std::optional<WebdenCommit>& commit, bool damaged, bool photos)
{
    // Without a commit this is an empty result whose missing list is empty too, which is why the
    // next test asks for the commit as well.
    const WebdenCommittedCopies committed =
        commit ? FindCommittedBackup(site, listed, *commit, photos) : WebdenCommittedCopies{};
    if (commit && committed.missing.isEmpty()) {
        for (const QString& name : committed.leftOut)
            site.Say(Format("The photos were not brought over: the Webden site no longer holds %s as it was uploaded "
                            "last. The photos on this computer are as they were.",
                            name),
                     "Webden Database");
        return committed.backup;
    }
    // A failed download ends the choice here: going on to the site's own files could bring over a
    // different backup than the committed one.
    if (!committed.backup.failed.isEmpty())
        return committed.backup;
    // A site whose committed records are gone, or whose commit is damaged, was changed by a program that keeps no
    // commit (an older build's upload, a hand copy, a host's restore of a file): its own files are taken as they
    // stand, and no staged copy over them, which may be older.
    if (onSite.Has(DataBackup.FileName()) && (commit || damaged)) {
        // A damaged commit comes here without a value, so this notice is not given for it.
        if (commit)
            site.Say("The Webden database on the FTP site has been changed by a program that keeps no record of "
                     "its uploads (an older version of Lanternova, a copy made by hand, or a restore by the site's "
                     "host), so its files have been read as they stand now.",
                     "Webden Database");
        // Its archives only of the same backup as its data.
        const WebdenBackupCopies found = FindSiteDataBackup(site, listed, photos);
        // With no copies found nothing is reported, as the caller then takes the files under their
        // own names. If only the data was found while an archive is also on the site, the archive
        // is named as left out; photo files are named only when photos were asked for.
        for (const QString& name : WebdenSiteSet())
            if (!found.copies.isEmpty() && !found.copies.contains(name) && onSite.Has(name) &&
                (photos || !name.contains("Photo")))
                site.Say(Format("%s on the Webden site belongs to another upload than its data, so it has not been "
                                "brought over, and %s on this computer are as they were.",
                                name, name.contains("Photo") ? "the photos" : "the archives"),
                         "Webden Database");
        return found;
    }
    // Reached with no commit and no damage, or when the data file is not on the site under its own
    // name.
    if (onSite.Unsettled())
        return FindWebdenBackup(site, listed, photos);
    return {};
}

} // namespace

std::optional<QString> DownloadWebdenCopies(WebdenSite& site, const QStringList& listed, const WebdenSetOnSite& onSite,
                                            const std::optional<WebdenCommit>& commit, bool damaged, bool photos)
{
    // Three results are told apart below: a failed name stops the download, copies finish it, and
    // neither leads to the loop.
    const WebdenBackupCopies found = ChooseBackupCopies(site, listed, onSite, commit, damaged, photos);
    if (!found.failed.isEmpty())
        return found.failed;
    if (!found.copies.isEmpty())
        return std::nullopt;
    // Otherwise the site's files under their own names; a pack without archives leaves none on the site.
    for (const BackupSet& set : {DataBackup, ArchiveBackup, DataPhotoBackup, ArchivePhotoBackup}) {
        // The data is tried even if the site does not list it, so its absence comes back as a
        // failure, while an absent archive or photo file is passed over. A site with data alone
        // thus needs one download and succeeds.
        const bool data = set.FileName() == DataBackup.FileName();
        if (!data && (!onSite.Has(set.FileName()) || (set.photos && !photos)))
            continue;
        if (!site.Download(set.FileName()))
            return set.FileName();
        // Each file in its own role only: a backup of the data under an archive's name is no archive.
        const QString local = JoinPath(CWebden::TempFolder(), set.FileName());
        // A file that yields no note is kept; only a note that contradicts the set rejects it.
        if (const std::optional<BackupNote> note = data ? std::nullopt : BackupNote::OfFile(set, local);
            note && !NoteFitsSet(set, *note)) {
            // The rejected file is taken out of the work folder again and the loop goes on, so a
            // wrong archive does not fail the whole download.
            QFile::remove(local);
            site.Say(Format("%s on the Webden site does not hold what its name says, so it has not been brought over, "
                            "and %s on this computer are as they were.",
                            set.FileName(), set.photos ? "the photos" : "the archives"),
                     "Webden Database");
        }
    }
    return std::nullopt;
}

// The caller's read is replaced at each new try, so on return it describes the site as last seen.
std::optional<bool> AwaitWebdenSiteData(WebdenSite& site, WebdenSiteRead& read, bool offerLocalFiles)
{
    // Agreeing to try again skips the body and lets the loop step read the site afresh; there is
    // no limit on the tries.
    for (; !read.HoldsData(); read = site.ReadSite())
        if (!site.Ask((read.listed ? QString(WebdenNotFound) : QString(WebdenUnlisted)) + "\n\nTry again?",
                      "Database Not Found", true)) {
            // Cleared before the second question, so it is false whichever way the leader answers.
            WebdenDownloaded = false;
            if (offerLocalFiles && site.Ask("Do you want to continue starting Lanternova and load the most recent "
                                            "database from your hard drive.",
                                            "Webden Database", false)) {
                site.Tell("Since you have not downloaded data from the web, when you exit the program, your database "
                          "will not automatically be uploaded to the website.\n\nIf you wish to upload your "
                          "database onto the website, you need to use the 'Initialize Web Database' option on the "
                          "Lanternova Webden dialog.");
                return true;
            }
            site.Tell("Please contact your database administrator.");
            return false;
        }
    return std::nullopt;
}

bool WebdenReadRefused(WebdenSite& site, bool offerLocalFiles)
{
    WebdenDownloaded = false;
    site.Say("The file is on the site, but the site's host does not let the User ID of your Webden settings read it. "
             "Ask whoever looks after your FTP site to let that user read and write the files of the Webden folder. "
             "Nothing has been changed on the site or on this computer.");
    if (offerLocalFiles && site.Ask("Do you want to continue starting Lanternova and load the most recent database "
                                    "from your hard drive, in read-only mode?",
                                    "Webden Database", false)) {
        site.Tell("You are working on the files of this computer, in read-only mode: your entries will not be "
                  "uploaded when you exit the program.",
                  "Webden Database");
        return true;
    }
    site.Tell(offerLocalFiles ? "Please contact your database administrator." : QString());
    return false;
}

bool WebdenDownloadRefused(WebdenSite& site, bool offerLocalFiles, const QString& why)
{
    // Must be tested before the flag is cleared below: at start-up a flag still set means the
    // program was not going on read-only, so the failure is told as an error and false is given.
    if (offerLocalFiles && !WebdenDownloaded) {
        site.Tell(why + "\n\nYou are working on the files of this computer, in read-only mode: your entries will not "
                        "be uploaded when you exit the program.",
                  "Webden Database");
        return true;
    }
    site.Tell(why, "Error", true);
    WebdenDownloaded = false;
    return false;
}
