#include "lanternova/comms/webden/webden_steps.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/webden/webden_backup.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_commit_check.h"
#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_opening.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_sides.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_site_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/restore_sets.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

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

bool AskDownloadPhotos(WebdenSite& site)
{
    return WebdenPhotosWanted(site, Settings().downloadPhotos,
                              "Downloading web database. Would you also like to download the photos at this time?"
                              "\n\nNOTE: Unless you have made changes to the photos, there is no reason to download "
                              "them from the FTP site each time you download the database. Photo files are typically "
                              "large and downloading them from your FTP site may take a long time.",
                              "Download Photos");
}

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
    // The leader has answered that the site's files overwrite his: the opening does not ask him again.
    bool overwriteChosen = false;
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
                   "Overwrite Existing Files", false)) {
            // No here is a Yes to going on with his files, the lock included.
            KeepOwnLock();
            return true;
        }
        overwriteChosen = true;
    }
    return WithWebdenSite(MainWindow(), "Downloading Database", [overwriteChosen](WebdenSite& site) {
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
        if (!DownloadWebdenDatabase(site, true, overwriteChosen))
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

// Whether the download goes on: for update, or read-only as the leader chooses or as another leader holds the lock,
// by the record as the opening read it.
bool ChooseDownloadMode(WebdenSite& site, const WebdenSiteRead& read, const WebdenSettings& settings)
{
    if (settings.promptReadOnly &&
        site.Ask("Would you like to open the database in read-only mode?", "Webden Database", false)) {
        WebdenDownloaded = false;
        return true;
    }
    if (site.LockedAsRead(read, settings.contactName, settings.contactEmail)) {
        WebdenDownloaded = false;
        // A record that could not be read is no lock that anybody holds.
        return site.Ask(read.record == WebdenSiteRead::Record::Read || read.record == WebdenSiteRead::Record::Absent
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
    TellFreedLockLeft(site, DBAccess.IsAdministrator());
    NoteWebdenLockTaken(WebdenDownloaded);
    Settings().notUploaded = WebdenDownloaded ? 1 : 0;
    Preferences.Write();
}

// The upload that a damaged commit still names, where the files taken from the site are every file of records that it
// names, by their digests: this computer then knows which upload it holds, and its next upload is made on it.
std::optional<WebdenCommit> ShownBySalvage(const WebdenSiteRead& read)
{
    const QByteArray text(read.status.commit, qsizetype(strnlen(read.status.commit, sizeof(read.status.commit))));
    const std::optional<WebdenCommit> salvaged = WebdenCommit::Salvage(text);
    if (!salvaged || !salvaged->File(WebdenSiteDataFile))
        return std::nullopt;
    for (const WebdenCommitFile& file : salvaged->files)
        if (!file.name.contains("Photo") && WebdenFileDigest(JoinPath(CWebden::TempFolder(), file.name)) != file.digest)
            return std::nullopt;
    return salvaged;
}

// The site's data file, fetched into the work folder beside the pack, once: whether it is there.
bool FetchSiteData(WebdenSite& site, bool& fetched)
{
    if (!fetched)
        fetched = site.Download(WebdenSiteDataFile);
    return fetched;
}

// Its note; nothing when it cannot be read.
std::optional<WebdenNote> NoteOf(const QString& path)
{
    const std::optional<BackupNote> note = BackupNote::OfFile(DataBackup, path);
    return note ? WebdenNoteOf(note->webden) : std::nullopt;
}

// What the two sides hold that the other lacks, for a box, from the data file in the work folder.
QString SidesOf(const QString& path)
{
    const std::optional<WebdenSides> sides = CompareWithSiteCopy(path);
    return sides ? sides->Words()
                 : QString("The site's copy could not be read to be compared with the pack on this computer.");
}

// The pack on this computer, kept in a folder of its own before the site's copy replaces it, with its photos where
// the site's replace them: where it is, or nothing when it could not be kept, which has been said.
std::optional<QString> KeepPackBeforeReplacing(bool photos)
{
    const QString folder = JoinPath(JoinPath(ProgramFolder(), "Webden Backups"),
                                    QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss"));
    if (!QDir().mkpath(folder) || !WriteBackupSets(DatabaseBackupSets(photos), folder))
        return std::nullopt;
    return folder;
}

// The leader keeps his pack over the site's copy, as he chose: for update, he takes the lock, and his exit uploads it,
// writing over the site's upload.
bool KeepOwnPack(WebdenSite& site, const WebdenSiteRead& read, const WebdenSettings& settings)
{
    if (!WebdenDownloaded)
        return true;
    // Before the lock's record is read over the site's. A record without a whole commit is passed over as its data
    // file's note names the upload.
    WebdenSide passed;
    if (read.commit)
        passed = {read.commit->Identity(), read.commit->lineage, {}};
    if (read.note && (!read.commit || read.note->upload == read.commit->Identity()))
        passed = {read.note->upload,
                  WebdenLineJoined({read.commit ? read.commit->lineage : QStringList(), {}}, read.note->line).lineage,
                  {}};
    if (!RememberPassedOverCommit(read.commit, read.dataStamp, passed))
        site.Say(WebdenMemoryNotWritten, "Lanternova Webden");
    KeepDownloadedLock(site, TakeOpeningLock(site, settings));
    return true;
}

} // namespace

bool DownloadWebdenDatabase(WebdenSite& site, bool offerLocalFiles, bool overwriteChosen)
{
    const ReadyKeys keys;
    // What this leader's cancelled or cut take of the lock left is his, and goes before the site is read.
    FreeLeftLock(site, Settings());
    // The site is read once, and decided on with what this computer remembers, before anything is said or asked.
    WebdenSiteRead read = site.ReadSite();
    // A read cut by Cancel is no value to decide on, whichever of its commands it stopped.
    if (site.Cancelled())
        return false;
    if (const std::optional<bool> goOn = AwaitWebdenSiteData(site, read, offerLocalFiles))
        return *goOn;
    // The lock record names the backup's files, whose keys are then derived while the site is read.
    ReadyCommittedKeys(keys, read.commit);
    const WebdenSettings& settings = Settings();
    if (!ChooseDownloadMode(site, read, settings))
        return false;
    const WebdenMemory memory = WebdenMemory::Read();
    const QString siteData = JoinPath(CWebden::TempFolder(), WebdenSiteDataFile);
    bool fetched = false;
    // Where the record's part of the line does not decide, the whole line in the site's data file does.
    if (DecideWebdenSite(read, memory).readLine && FetchSiteData(site, fetched))
        read.note = NoteOf(siteData);
    const WebdenDecision decision = DecideWebdenSite(read, memory);
    // A box that weighs the two sides names what each holds that the other lacks.
    if (!decision.take && decision.site != WebdenSiteCase::Unread && !overwriteChosen)
        read.sides = FetchSiteData(site, fetched) ? SidesOf(siteData) : QString();
    bool givenUp = false;
    switch (WeighSiteCommit(site, read, memory, overwriteChosen)) {
    case WebdenSiteChoice::NotOurs:
        return offerLocalFiles;
    case WebdenSiteChoice::KeepOwn:
        return KeepOwnPack(site, read, settings);
    case WebdenSiteChoice::TakeOverMine:
        givenUp = true;
        break;
    case WebdenSiteChoice::Take:
        break;
    }

    // The leader who takes the lock puts in place the whole backup that a stopped upload left; a reader changes nothing
    // on the site, and takes the backup whose archives are there, wherever they are. Only a site that this changed is
    // listed again.
    QStringList listed = *read.listed;
    QString stamp = read.dataStamp;
    const bool unreadable = read.record == WebdenSiteRead::Record::Read && WebdenCommitDamaged(read.status);
    if (WebdenDownloaded && WebdenSetOnSite(listed, WebdenSiteSet()).Unsettled()) {
        std::optional<QStringList> after;
        if (!SettleWebdenSite(site, listed, read.commit, unreadable) || !(after = site.List()))
            return WebdenDownloadRefused(site, offerLocalFiles,
                                         "The Webden database has not been downloaded, and your pack is as it was.");
        listed = *after;
        // Taken before the download, so that an upload that lands meanwhile is not taken for the one downloaded. The
        // lock holder has put the site in order, so his data is the site's file under its own name.
        stamp = site.Stamp(WebdenSiteDataFile);
    }
    const WebdenSetOnSite onSite(listed, WebdenSiteSet());
    // The backup that the site's commit names; a site without one is read by its names and notes.
    const std::optional<WebdenCommit>& commit = read.commit;
    const bool photos = PhotosToDownload(site, listed, onSite, commit, settings);
    if (const std::optional<QString> refused = DownloadWebdenCopies(site, listed, onSite, commit, unreadable, photos))
        return site.ReadRefused()
                   ? WebdenReadRefused(site, offerLocalFiles)
                   : WebdenDownloadRefused(
                         site, offerLocalFiles,
                         QString("Unable to download: %1.\n\nPlease have the leader with the most current "
                                 "data reinitialize the database.")
                             .arg(*refused));

    std::optional<WebdenCommit> taken = commit ? commit : unreadable ? ShownBySalvage(read) : std::nullopt;
    const std::optional<WebdenNote> note = NoteOf(siteData);
    // Without a commit that names it, the upload is the one that its data file's note names.
    if (!taken && note && !note->upload.isEmpty())
        taken = WebdenCommit{
            .pack = note->pack, .id = note->upload, .lineage = note->line.lineage, .over = note->line.over};
    // The pack that is given up, or whose entries not uploaded the leader chose to overwrite, is kept first, where he
    // can bring it back, and what it holds that the site's copy lacks is named.
    std::optional<QString> kept;
    const bool keep = givenUp || overwriteChosen;
    const QString givenUpSides = keep ? SidesOf(siteData) : QString();
    if (keep && !(kept = KeepPackBeforeReplacing(photos)))
        return WebdenDownloadRefused(site, offerLocalFiles,
                                     "Unable to keep a backup of the pack on this computer, so the site's copy has "
                                     "not replaced it, and your pack is as it was.");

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
    if (!RememberDownloadedCommit(taken, stamp, {note, givenUp}))
        site.Say(WebdenMemoryNotWritten, "Lanternova Webden");
    if (kept)
        site.Say(Format("%sThe pack that was on this computer is kept in a backup in %s: File > Restore Data Files, "
                        "with that folder as its location, brings it back.\n\n%s",
                        decision.site == WebdenSiteCase::WroteOverMine
                            ? QString("The leader who uploaded the site's copy was told of your upload and chose to "
                                      "write over it, so the site's copy has replaced the pack on this computer.\n\n")
                            : QString(),
                        kept->replace('/', QDir::separator()), givenUpSides),
                 "Webden Database");
    EraseTempFolder();
    EraseTempDecryptFolder();
    KeepDownloadedLock(site, held);
    return true;
}

void WebdenPackRestored()
{
    if (!RememberPackRestored())
        Error(WebdenMemoryNotWritten, "Lanternova Webden");
    // The restored pack has not been uploaded, also where this run uploads nothing: the next start asks before the
    // site's copy replaces it, as after any exit that did not upload.
    if (Settings().inUse && !Settings().notUploaded) {
        Settings().notUploaded = 1;
        Preferences.Write();
    }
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
        TellFreedLockLeft(site, true);
        return released;
    });
}

void UnlockWebdenDatabase()
{
    if (!WebdenDownloaded || !WebdenLockTakenThisRun())
        return;
    // Only this leader's lock: another may have taken the site since.
    const bool released = WithWebdenSite(MainWindow(), "Unlocking Database", [](WebdenSite& site) {
        const WebdenSettings& settings = Settings();
        const bool done =
            site.Logon() && site.UnlockFiles(settings.contactName, settings.contactEmail, settings.contactPhone);
        site.Logoff();
        TellFreedLockLeft(site, DBAccess.IsAdministrator());
        return done;
    });
    if (!released)
        return;
    NoteWebdenLockTaken(false);
    Settings().notUploaded = 0;
    Preferences.Write();
}
