#include "lanternova/comms/webden/webden_steps.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_backup.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_commit_check.h"
#include "lanternova/comms/webden/webden_opening.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_site_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/restore_sets.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>

namespace {

constexpr char SiteDataFile[] = "LN4Data.bak";
constexpr char LocalQuestion[] =
    "Do you wish to start Lanternova using the data from your local hard drive?\n\nIf you answer 'Yes', you will "
    "placed in 'read-only' mode since your database will not be uploaded when you exit the program.";

WebdenSettings& Settings()
{
    return Preferences.webden;
}

QWidget* MainWindow()
{
    return QApplication::activeWindow();
}

// As the settings say, asking the leader when they say so.
bool PhotosWanted(WebdenSite& site, PhotoTransfer setting, const char* question, const char* title)
{
    switch (setting) {
    case PhotoTransfer::Always:
        return true;
    case PhotoTransfer::Prompt:
        return site.Ask(question, title, false);
    default:
        return false;
    }
}

bool AskDownloadPhotos(WebdenSite& site)
{
    return PhotosWanted(site, Settings().downloadPhotos,
                        "Downloading web database. Would you also like to download the photos at this time?\n\nNOTE: "
                        "Unless you have made changes to the photos, there is no reason to download them from the FTP "
                        "site each time you download the database. Photo files are typically large and downloading "
                        "them from your FTP site may take a long time.",
                        "Download Photos");
}

bool AskUploadPhotos(WebdenSite& site)
{
    if (!PhotosExist(JoinPath(FileDir[DataSet::Active], "Photo")) &&
        !PhotosExist(JoinPath(FileDir[DataSet::Archive], "Photo")))
        return false;
    return PhotosWanted(site, Settings().uploadPhotos,
                        "Uploading web database. Would you also like to upload the photos at this time?\n\nNOTE: "
                        "Unless you have made changes to the photos, there is no reason to upload them to the FTP site "
                        "each time you upload the database. Photo files are typically large and uploading them to "
                        "your FTP site may take a long time.",
                        "Upload Photos");
}

// The site has asked whether to try again; the leader hears, with what follows, which file did not reach it. Photo
// archives may be large: the size that the site gives is taken for them, and only the rest are read back.
bool UploadWebdenFile(WebdenSite& site, const BackupSet& set, const QStringList& listed)
{
    const QString name = set.FileName();
    if (site.Upload(name, {}, set.photos ? Transfer::Confirm::Size : Transfer::Confirm::ReadBack))
        return true;
    site.Say(WebdenUploadRefused(name, site.Problem(), listed), "Webden Data Upload", true);
    return false;
}

bool WritePreferences()
{
    return Preferences.Write();
}

// The stamp of the site's data file as this leader last downloaded or uploaded it, kept until the exit that uploads
// his changes, in this run or a later one.
constexpr char SiteDataStamp[] = "Webden/SiteDataStamp";

std::pair<QString, QString> SiteData(const QString& stamp)
{
    return {SiteDataStamp, stamp};
}

// What an exit that did not upload leaves of the lock, as the site's record says when it was read.
QString LockLeft(const WebdenSite& site)
{
    const WEBDEN_STATUS& status = site.Status();
    if (!site.StatusKnown() || (status.locked && site.HeldBy(Settings().contactName, Settings().contactEmail)))
        return "In the meantime, your web database will remain locked.";
    if (status.locked)
        return "In the meantime, the web database stays locked by another leader, who may change it before you "
               "upload your entries.";
    return "The web database is not locked for you in the meantime: other leaders may download it and change it "
           "before you upload your entries.";
}

// This run's download took the lock: only such a lock may be released without an upload. The window thread's, as
// WebdenDownloaded is.
bool lockTakenThisRun = false;

} // namespace

QString WebdenUploadRefused(const QString& name, const Transfer::Outcome& outcome, const QStringList& listed)
{
    const bool copy = listed.contains(name, Qt::CaseInsensitive);
    const bool database = listed.contains(SiteDataFile, Qt::CaseInsensitive);
    // No file of the upload has been put in place.
    const QString left = QString("so %1, and no other file of this upload has been put in place either: %2.")
                             .arg(copy ? "it has not replaced the site's copy" : "it has not been put on the site",
                                  database ? "the site still holds the database uploaded before"
                                           : "the site holds no Webden database yet");
    switch (outcome.fault) {
    case Transfer::Fault::Incomplete:
        return QString("The Webden site did not keep the whole of %1 (%2), %3").arg(name, outcome.message, left);
    case Transfer::Fault::Unchecked:
        return QString("%1 reached the Webden site, but its copy there could not be read back to be checked (%2), %3")
            .arg(name, outcome.message, left);
    default:
        return QString("Unable to upload %1 - please ensure that your Internet connection is operating properly.")
            .arg(name);
    }
}

QStringList WebdenSiteSet()
{
    return {DataBackup.FileName(), ArchiveBackup.FileName(), DataPhotoBackup.FileName(), ArchivePhotoBackup.FileName()};
}

std::optional<bool> WebdenSiteHoldsData(WebdenSite& site)
{
    const std::optional<QStringList> listed = site.List();
    if (!listed)
        return std::nullopt;
    // Copies without a lock record are what a first upload left that never finished: the site is still empty.
    const WebdenSetOnSite onSite(*listed, WebdenSiteSet());
    return onSite.Has(SiteDataFile) || (WebdenStatusListed(*listed) && !onSite.Copies(SiteDataFile, true).isEmpty());
}

namespace {

// The leader goes on with his own entries, which his exit uploads: the site's lock must be his meanwhile. An exit cut
// after its unlock, or a lock freed by the administrator, leaves the site free for others to take while he works on:
// it is taken again for him. Another leader's lock is told, and his exit then asks before it saves over it; a site
// that cannot be reached leaves it to the exit as well.
void KeepOwnLock()
{
    WithWebdenSite(MainWindow(), "Locking Database", [](WebdenSite& site) {
        site.OfferCancel();
        const WebdenSettings& settings = Settings();
        if (!site.Logon())
            return false;
        // A record that cannot be read is said once, and left to the exit.
        const bool read = site.ReadStatus();
        const bool held = read && ((site.Status().locked && site.HeldBy(settings.contactName, settings.contactEmail)) ||
                                   TakeOpeningLock(site, settings));
        site.Logoff();
        if (site.Cancelled())
            site.TellCancelled("You cancelled the locking of the Webden database. You go on with the files on this "
                               "computer, and your exit uploads them if nobody else holds the database then.");
        else if (!held)
            site.Say("You go on with the files on this computer, but the Webden database is not locked for you: when "
                     "you exit, you are asked before your entries go over what the site holds then.",
                     "Lanternova Webden");
        return held;
    });
}

} // namespace

bool OpenWebdenDatabase(bool offerBypass)
{
    ImportConverterSettings();
    ForgetWebdenLock();
    if (!Settings().inUse)
        return true;
    if (!Settings().notUploaded && offerBypass && YesNo(LocalQuestion, "Bypass Webden Startup?", true)) {
        WebdenDownloaded = false;
        return true;
    }
    WebdenDownloaded = true;
    if (Settings().notUploaded) {
        if (YesNo("You did not upload your database the last time you exited the program.\n\nWould you like to "
                  "continue using the current files located on your computer?",
                  "Lanternova Webden", true)) {
            KeepOwnLock();
            return true;
        }
        if (!YesNo("Lanternova will now download a new copy of the files from your FTP site.\n\nIf you made any "
                   "changes to the database the last time you used the system, these changes will be overwritten "
                   "with the files from your FTP site.\n\nAre you sure you wish to download these files and overwrite "
                   "your current database?",
                   "Overwrite Existing Files", false))
            return true;
    }
    return WithWebdenSite(MainWindow(), "Downloading Database", [](WebdenSite& site) {
        // A server that trickles may be left for the local files.
        site.OfferCancel();
        const auto bypass = [&] {
            site.Logoff();
            if (site.Cancelled())
                site.TellCancelled(WebdenCancelledDownload);
            if (!site.Ask(LocalQuestion, "Bypass Webden Startup?", false))
                return false;
            WebdenDownloaded = false;
            return true;
        };
        if (!site.Logon())
            return bypass();
        if (!DownloadWebdenDatabase(site, true))
            return site.Cancelled() && bypass();
        // Cancelled as the lock was being taken: the download is in place, for reading, and the site is as a program
        // stopped there would leave it.
        if (site.Cancelled())
            site.TellCancelled(WebdenCancelledLock);
        site.Logoff();
        return true;
    });
}

namespace {

// The keys of the encrypted files that the commit names, derived while they are downloaded.
void ReadyCommittedKeys(const ReadyKeys& keys, const std::optional<WebdenCommit>& commit)
{
    if (commit)
        for (const QByteArray& salt : commit->Salts())
            keys.ForUnseal(BackupPassPhrase(), salt);
}

// Whether the download goes on: for update, or read-only as the leader chooses or as another leader holds the lock.
bool ChooseDownloadMode(WebdenSite& site, const WebdenSettings& settings, const ReadyKeys& keys)
{
    bool checkLock = true;
    if (settings.promptReadOnly &&
        site.Ask("Would you like to open the database in read-only mode?", "Webden Database", false)) {
        WebdenDownloaded = false;
        checkLock = false;
    }
    const bool locked =
        checkLock && site.Locked(settings.contactName, settings.contactEmail, settings.contactPhone, false, true);
    // The lock record names the backup's files, whose keys are then derived while the site is read.
    if (checkLock)
        ReadyCommittedKeys(keys, WebdenCommit::Of(site.Status()));
    if (locked) {
        WebdenDownloaded = false;
        // A record that could not be read is no lock that anybody holds.
        return site.Ask(site.StatusKnown()
                            ? "The Webden database is currently locked. Would you like to open the "
                              "database in read-only mode?"
                            : "The lock record of the Webden database (status.kvl) could not be read, "
                              "so it is not known whether another leader is using the database.\n\nWould you "
                              "like to open the database in read-only mode?",
                        "Webden Database Locked", false);
    }
    return true;
}

// Whether the photos come too, when the site has them and the leader wants them.
bool PhotosToDownload(WebdenSite& site, const QStringList& listed, const WebdenSetOnSite& onSite,
                      const std::optional<WebdenCommit>& commit, const WebdenSettings& settings)
{
    if (settings.downloadPhotos == PhotoTransfer::Never)
        return false;
    const auto offered = [&](const BackupSet& set) {
        return commit ? commit->File(set.FileName()) != nullptr : !onSite.Copies(set.FileName(), true).isEmpty();
    };
    const bool photos =
        std::ranges::any_of(std::array{DataPhotoBackup, ArchivePhotoBackup}, offered) && AskDownloadPhotos(site);
    if (commit)
        if (const QString left = WebdenPhotosLeftOver(listed, *commit); !left.isEmpty())
            site.Say(left, "Webden Database");
    return photos;
}

// The restored database is read, and a download for update keeps the site's lock; without it the run is read-only.
void KeepDownloadedLock(WebdenSite& site, bool held)
{
    DBAccess.Read();
    const WebdenSettings& settings = Settings();
    if (WebdenDownloaded && held && !DBAccess.CanUpdate(true)) {
        KeepLockLeftMark(site, settings,
                         !site.UnlockFiles(settings.contactName, settings.contactEmail, settings.contactPhone));
        WebdenDownloaded = false;
    } else if (WebdenDownloaded && !held) {
        WebdenDownloaded = false;
        site.Say("The database has been opened in read-only mode: your entries will not be uploaded when you exit "
                 "the program.");
    }
    TellRecordOnlyLock(site, DBAccess.IsAdministrator());
    lockTakenThisRun = WebdenDownloaded;
    Settings().notUploaded = WebdenDownloaded ? 1 : 0;
    WritePreferences();
}

// The leader keeps his pack over the site's older copy: for update, he takes the lock, and his exit uploads it.
bool KeepOwnPack(WebdenSite& site, const WebdenSettings& settings)
{
    if (!WebdenDownloaded)
        return true;
    // Before the lock's record is read over the site's.
    RememberPassedOverCommit(*WebdenCommit::Of(site.Status()), SiteData(site.Stamp(SiteDataFile)));
    KeepDownloadedLock(site, TakeOpeningLock(site, settings));
    return true;
}

} // namespace

bool DownloadWebdenDatabase(WebdenSite& site, bool offerLocalFiles)
{
    const ReadyKeys keys;
    // What this leader's cancelled or cut take of the lock left is his, and goes before anything else is read.
    FreeLeftLock(site, Settings());
    if (const std::optional<bool> goOn = AwaitWebdenSiteData(site, offerLocalFiles))
        return *goOn;
    const WebdenSettings& settings = Settings();
    if (!ChooseDownloadMode(site, settings, keys))
        return false;
    switch (WeighSiteCommit(site)) {
    case WebdenSiteChoice::NotOurs:
        return offerLocalFiles;
    case WebdenSiteChoice::KeepOwn:
        return KeepOwnPack(site, settings);
    case WebdenSiteChoice::Take:
        break;
    }

    // The leader who takes the lock puts in place the whole backup that a stopped upload left; a reader changes nothing
    // on the site, and takes the backup whose archives are there, wherever they are.
    std::optional<QStringList> listed;
    if ((WebdenDownloaded && !SettleWebdenSite(site)) || !(listed = site.List()))
        return WebdenDownloadRefused(site, offerLocalFiles,
                                     "The Webden database has not been downloaded, and your pack is as it was.");
    const WebdenSetOnSite onSite(*listed, WebdenSiteSet());
    // The backup that the site's commit names; a site without one is read by its names and notes.
    const std::optional<WebdenCommit> commit = ReadWebdenCommit(site, *listed);
    ReadyCommittedKeys(keys, commit);
    // Taken before the download, so that an upload that lands meanwhile is not taken for the one downloaded. The lock
    // holder has put the site in order, so his data is the site's file under its own name.
    const QString stamp = site.Stamp(SiteDataFile);
    const bool photos = PhotosToDownload(site, *listed, onSite, commit, settings);
    if (const std::optional<QString> refused = DownloadWebdenCopies(site, *listed, onSite, commit, photos))
        return site.ReadRefused()
                   ? WebdenReadRefused(site, offerLocalFiles)
                   : WebdenDownloadRefused(
                         site, offerLocalFiles,
                         QString("Unable to download: %1.\n\nPlease have the leader with the most current "
                                 "data reinitialize the database.")
                             .arg(*refused));

    // Taken before the restore, which waits for the archives' keys meanwhile; a pack that is not restored gives it
    // back.
    const bool held = WebdenDownloaded && TakeOpeningLock(site, settings);
    RestoreOptions options;
    options.removeExisting = DBAccess.CanUpdate();
    options.confirm = false;
    if (RestoreBackupSets(CWebden::TempFolder(), options) != RestoreResult::Restored) {
        if (held)
            KeepLockLeftMark(site, settings,
                             !site.UnlockFiles(settings.contactName, settings.contactEmail, settings.contactPhone));
        site.Tell("Unable to restore data files. Webden download terminated", "Error", true);
        WebdenDownloaded = false;
        return false;
    }
    RememberDownloadedCommit(commit, SiteData(stamp));
    EraseTempFolder();
    EraseTempDecryptFolder();
    KeepDownloadedLock(site, held);
    return true;
}

bool CloseWebdenDatabase()
{
    if (!Settings().inUse)
        return true;
    if (WebdenDownloaded && Settings().promptUnlock) {
        const std::optional<WebdenExit> choice = CWebdenUploadPrompt().Ask();
        if (!choice)
            return false;
        if (*choice == WebdenExit::LeaveLocked) {
            Message("Your web database will remain locked until the next time you exit Lanternova and upload your "
                    "database.");
            return true;
        }
    }
    if (!WebdenDownloaded) {
        // A read-only run whose take of the lock was cancelled or cut frees what it left, so that nobody waits for it.
        if (LockMayBeLeft(Settings()))
            WithWebdenSite(MainWindow(), "Unlocking Database", [](WebdenSite& site) {
                if (site.Logon())
                    FreeLeftLock(site, Settings());
                site.Logoff();
                return true;
            });
        return true;
    }
    WithWebdenSite(MainWindow(), "Uploading Database", [](WebdenSite& site) {
        // The archives' keys are derived while the site is logged on to, looked at and put in order.
        const ReadyKeys keys;
        keys.ForSeals(BackupPassPhrase(), DatabaseBackupSeals());
        const WebdenSettings& settings = Settings();

        const bool uploaded = site.Logon() &&
                              !site.Locked(settings.contactName, settings.contactEmail, settings.contactPhone, true,
                                           false, Setting(SiteDataStamp), SiteDataFile) &&
                              UploadWebdenDatabase(site, true);
        site.Logoff();
        if (!uploaded)
            site.Say("Data entries you have made have been saved to your local hard drive but have not been uploaded "
                     "to the FTP site.\n\nThe next time you start the program, it will ask you if you want to load "
                     "these local files or overwrite them with the files from the FTP site.\n\n" +
                         LockLeft(site),
                     "Lanternova Webden");
        return uploaded;
    });
    return true;
}

bool UploadWebdenDatabase(WebdenSite& site, bool final)
{
    const QString folder = CWebden::TempFolder();
    std::vector<BackupSet> sets{DataBackup, ArchiveBackup};
    if (AskUploadPhotos(site))
        sets.insert(sets.end(), {DataPhotoBackup, ArchivePhotoBackup});
    // What an earlier upload left is put in order before this one begins: its copies would be taken for this one's.
    const bool settled = SettleWebdenSite(site);
    for (const QString& name : WebdenSiteSet())
        QFile::remove(JoinPath(folder, name));
    std::optional<QStringList> listed;
    QString backup;
    // Listed while the archives' keys are still being derived.
    if (!settled || !(listed = site.List()) || !WriteBackupSets(sets, folder, {}, &backup)) {
        site.Say("Webden upload terminated", "Error", true);
        return false;
    }
    // Every file is on the site and confirmed before the first takes its name, so that the site never holds two
    // backups.
    QStringList staged;
    for (const BackupSet& set : sets) {
        if (!QFile::exists(JoinPath(folder, set.FileName())))
            continue;
        if (!UploadWebdenFile(site, set, *listed)) {
            for (const QString& name : staged)
                site.Delete(name + ".new", {}, false);
            return false;
        }
        staged << set.FileName();
    }
    // The commit goes last, once every file that it names is confirmed: from then on the site holds this backup, and
    // the renames that follow only put its files under their names.
    const std::optional<WebdenCommit> commit = CommitWebdenUpload(site, staged, backup);
    if (!commit) {
        for (const QString& name : staged)
            site.Delete(name + ".new", {}, false);
        if (!site.Problem())
            site.Say(WebdenUploadRefused(WebdenStatusFile, site.Problem(), *listed), "Webden Data Upload", true);
        return false;
    }
    if (!site.Switch(staged)) {
        site.Say("Unable to put the uploaded files in place on the Webden site - please ensure that your Internet "
                 "connection is operating properly.",
                 "Webden Data Upload", true);
        return false;
    }
    RememberUploadedCommit(*commit, SiteData(site.Stamp(SiteDataFile)));
    // Without archives here, the site's old ones would come back with the next download.
    if (!staged.contains(ArchiveBackup.FileName()) && listed->contains(ArchiveBackup.FileName(), Qt::CaseInsensitive) &&
        !site.Delete(ArchiveBackup.FileName()))
        return false;
    if (final) {
        const WebdenSettings& settings = Settings();
        if (!site.UnlockFiles(settings.contactName, settings.contactEmail, settings.contactPhone))
            site.Say(site.Status().locked && !site.HeldBy(settings.contactName, settings.contactEmail)
                         ? QString("Data entries you have made have been uploaded to the FTP site.")
                         : WebdenNotUnlocked(site.LockRefusal()),
                     "Lanternova Webden");
        Settings().notUploaded = 0;
        lockTakenThisRun = false;
        WritePreferences();
    }
    return true;
}

bool ReleaseWebdenLock(QWidget* parent, const QString& title)
{
    return WithWebdenSite(parent, title, [](WebdenSite& site) {
        if (!site.Logon())
            return false;
        const bool released = site.UnlockFiles({}, {}, {}, true);
        site.Logoff();
        if (!released)
            site.Say(site.LockRefusal().isEmpty() ? QString("Unable to unlock Webden database.")
                                                  : WebdenLockKept(site.LockRefusal()));
        return released;
    });
}

void ForgetWebdenLock()
{
    lockTakenThisRun = false;
}

void UnlockWebdenDatabase()
{
    if (!WebdenDownloaded || !lockTakenThisRun)
        return;
    // Only this leader's lock: another may have taken the site since.
    const bool released = WithWebdenSite(MainWindow(), "Unlocking Database", [](WebdenSite& site) {
        const WebdenSettings& settings = Settings();
        const bool done =
            site.Logon() && site.UnlockFiles(settings.contactName, settings.contactEmail, settings.contactPhone);
        site.Logoff();
        return done;
    });
    if (!released)
        return;
    lockTakenThisRun = false;
    Settings().notUploaded = 0;
    WritePreferences();
}
