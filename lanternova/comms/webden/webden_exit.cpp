#include "lanternova/comms/webden/webden_exit.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/crypto.h"
#include "lanternova/comms/webden/webden_backup.h"
#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_opening.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_set.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <cstring>
#include <limits>

namespace {

constexpr char DateForm[] = "yyyyMMddHHmm";

WebdenSettings& Settings()
{
    return Preferences.webden;
}

bool lockTakenThisRun = false;

bool AskUploadPhotos(WebdenSite& site)
{
    if (!PhotosExist(JoinPath(FileDir[DataSet::Active], "Photo")) &&
        !PhotosExist(JoinPath(FileDir[DataSet::Archive], "Photo")))
        return false;
    return WebdenPhotosWanted(site, Settings().uploadPhotos,
                              "Uploading web database. Would you also like to upload the photos at this time?\n\nNOTE: "
                              "Unless you have made changes to the photos, there is no reason to upload them to the "
                              "FTP site each time you upload the database. Photo files are typically large and "
                              "uploading them to your FTP site may take a long time.",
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

// A number that cannot grow makes a damaged commit, which the upload writes over.
bool CanGrow(qint64 number)
{
    return number > 0 && number < std::numeric_limits<qint64>::max() - 1;
}

// The salt of a file that the backup encrypts, in hex; empty for another.
QByteArray SaltOf(const QString& name, const QString& path)
{
    const std::vector<BackupSet> sets = DatabaseBackupSets(false);
    const bool encrypted = std::ranges::any_of(sets, [&](const BackupSet& set) {
        return set.Encrypted() && set.FileName().compare(name, Qt::CaseInsensitive) == 0;
    });
    QFile file(path);
    if (!encrypted || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SealSaltSize);
    return salt.size() == SealSaltSize ? salt.toHex() : QByteArray();
}

// The site's upload as the record names it, whole or as far as its damaged commit still says.
std::optional<WebdenCommit> SiteUpload(const WEBDEN_STATUS& status)
{
    if (std::optional<WebdenCommit> commit = WebdenCommit::Of(status))
        return commit;
    return WebdenCommit::Salvage(QByteArray(status.commit, qsizetype(strnlen(status.commit, sizeof(status.commit)))));
}

// The line of an upload of the pack on this computer over the site's record as read: made on the upload that the pack
// stands on, it writes over whatever else the site holds, which its leader has been told of (the save-over, or his
// keeping his pack at the opening), and over the upload that he kept his pack over. His own upload that a killed
// exit left in place is his parent.
WebdenLine UploadLine(const WebdenMemory& memory, const WEBDEN_STATUS& status, const QString& pack)
{
    WebdenSide parent = memory.pack == pack ? memory.Side() : WebdenSide{};
    std::vector<WebdenSide> over;
    if (memory.passedOver.size() > 0 && memory.pack == pack)
        over.push_back({memory.passedOver.first(), memory.passedOver.mid(1), {}});
    if (const std::optional<WebdenCommit> site = SiteUpload(status);
        site && site->pack == pack && site->Identity() != parent.identity) {
        const WebdenSide side{site->Identity(), site->lineage, site->over};
        if (WebdenCommit::Of(status) && site->Mark() == memory.uploaded) {
            over.push_back(parent);
            parent = side;
        } else {
            over.push_back(side);
        }
    }
    return WebdenLineOf(parent, over);
}

// The part of the line that the data file's note names (see WebdenNotedLine): where a record of these sets' files
// could not hold the whole line, the line but for the newest uploads that the record holds.
WebdenLine NotedLine(const std::vector<BackupSet>& sets, const WebdenLine& line)
{
    WebdenCommit widest{.pack = QString(36, 'p'),
                        .number = std::numeric_limits<qint64>::max() - 1,
                        .backup = QString(36, 'b'),
                        .by = QString(40, 'n'),
                        .date = "209912312359",
                        .id = QString(16, 'i'),
                        .lineage = line.lineage,
                        .over = line.over};
    for (const BackupSet& set : sets)
        widest.files.push_back({set.FileName(), std::numeric_limits<qint64>::max(), QByteArray(64, 'd'),
                                set.Encrypted() ? QByteArray(2 * SealSaltSize, 's') : QByteArray()});
    const std::optional<WebdenCommit> held = WebdenCommit::Parse(widest.Text());
    const auto part = [&](qsizetype from, qsizetype length) {
        WebdenLine part{line.lineage.mid(from, length), {}};
        for (const QString& identity : line.over)
            if (part.lineage.contains(identity))
                part.over << identity;
        return part;
    };
    const WebdenLine newest = part(0, WebdenNotedLine);
    if (held && !held->LineGoesOn())
        return newest;
    const qsizetype left = line.lineage.size() % WebdenNoteStep;
    if (!held || held->lineage.size() < left)
        return line;
    return WebdenLineJoined(newest, part(left, -1));
}

// The pack that an upload over the record as read names: the site's, even where its commit is damaged, so that the
// other leaders know the site as theirs; else this computer's.
QString UploadPack(const WEBDEN_STATUS& status)
{
    const std::optional<WebdenCommit> read = WebdenCommit::Of(status);
    const QString pack = read ? read->pack : WebdenCommit::PackOfDamaged(status);
    return pack.isEmpty() ? WebdenPack() : pack;
}

// Writes the commit of the backup whose files are staged on the site, in the work folder too. It is made on the upload
// that the pack on this computer stands on, and writes over the others that its leader was told of (see UploadLine).
// Said when it fails.
std::optional<WebdenCommit> CommitWebdenUpload(WebdenSite& site, const QStringList& staged, const QString& backup,
                                               const QString& id)
{
    // The record as the site holds it now: its lock stays whoever's it is, for another may have taken it while the
    // files went up.
    if (!site.ReadStatusOrNone()) {
        site.Say("Unable to read the lock record of the Webden site, so this upload has not been put in place.",
                 "Webden Data Upload", true);
        return std::nullopt;
    }
    const WebdenMemory memory = WebdenMemory::Read();
    const std::optional<WebdenCommit> read = WebdenCommit::Of(site.Status());
    const bool damaged = WebdenCommitDamaged(site.Status()) || (read && !CanGrow(read->number));
    const QString pack = UploadPack(site.Status());
    const WebdenLine line = UploadLine(memory, site.Status(), pack);
    const std::optional<WebdenCommit> written = SiteUpload(site.Status());
    qint64 earlier = memory.pack == pack ? memory.earlier : 0;
    if (written)
        earlier = std::max({earlier, written->earlier, written->id.isEmpty() && read ? written->number : 0});
    // Numbered above every number that this leader knows, for the leaders to read the uploads in their order.
    const qint64 below = std::max(read && !damaged ? read->number : 0, memory.pack == pack ? memory.highest : 0);
    WebdenCommit commit{.pack = pack,
                        .number = below + 1,
                        .backup = backup,
                        .by = Preferences.webden.contactName.Text().simplified(),
                        .date = QDateTime::currentDateTimeUtc().toString(DateForm),
                        .id = id,
                        .lineage = line.lineage,
                        .over = line.over,
                        .line = line.lineage.size(),
                        .earlier = earlier};
    for (const QString& name : staged) {
        const QString local = JoinPath(CWebden::TempFolder(), name);
        commit.files.push_back({name, QFileInfo(local).size(), WebdenFileDigest(local), SaltOf(name, local)});
    }
    if (pack.isEmpty() || !WebdenCommit::Parse(commit.Text())) {
        site.Say("The files of this upload could not be read back from this computer to be named on the Webden site.",
                 "Webden Data Upload", true);
        return std::nullopt;
    }
    if (!RememberUploadStarting(commit)) {
        site.Say(WebdenMemoryNotWritten, "Webden Data Upload", true);
        return std::nullopt;
    }
    if (!site.WriteCommit(commit.Text()))
        return std::nullopt;
    if (damaged)
        site.Say(Format("The commit record of the Webden database on the FTP site (in status.kvl) was damaged: this "
                        "upload has written a good one in its place, as upload number %d.",
                        commit.number),
                 "Webden Data Upload");
    return commit;
}

} // namespace

bool WebdenPhotosWanted(WebdenSite& site, PhotoTransfer setting, const char* question, const char* title)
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

bool WebdenLockTakenThisRun()
{
    return lockTakenThisRun;
}

void NoteWebdenLockTaken(bool taken)
{
    lockTakenThisRun = taken;
}

void ForgetWebdenLock()
{
    lockTakenThisRun = false;
}

QString WebdenUploadRefused(const QString& name, const Transfer::Outcome& outcome, const QStringList& listed)
{
    const bool copy = listed.contains(name, Qt::CaseInsensitive);
    const bool database = listed.contains(WebdenSiteDataFile, Qt::CaseInsensitive);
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
        if (LockMayBeLeft(Preferences.webden))
            WithWebdenSite(QApplication::activeWindow(), "Unlocking Database", [](WebdenSite& site) {
                if (site.Logon())
                    FreeLeftLock(site, Preferences.webden);
                site.Logoff();
                TellFreedLockLeft(site, DBAccess.IsAdministrator());
                return true;
            });
        return true;
    }
    WithWebdenSite(QApplication::activeWindow(), "Uploading Database", [](WebdenSite& site) {
        // A server that trickles or never answers may be left: the entries stay here for the next start.
        site.OfferCancel();
        // The archives' keys are derived while the site is logged on to, looked at and put in order.
        const ReadyKeys keys;
        keys.ForSeals(BackupPassPhrase(), DatabaseBackupSeals());
        const WebdenSettings& settings = Settings();

        const bool uploaded = site.Logon() &&
                              !site.Locked(settings.contactName, settings.contactEmail, settings.contactPhone, true,
                                           false, WebdenMemory::Read().dataStamp, WebdenSiteDataFile) &&
                              UploadWebdenDatabase(site, true);
        site.Logoff();
        if (site.Cancelled()) {
            // Put in place and numbered only once the lock is being freed; what a cancelled unlock left is freed at
            // this leader's next opening.
            if (!settings.notUploaded)
                KeepLockLeftMark(site, settings, true);
            site.TellCancelled(settings.notUploaded ? QString(WebdenCancelledUpload) + "\n\n" + LockLeft(site)
                                                    : QString(WebdenCancelledUnlock));
        } else if (!uploaded)
            site.Say("Data entries you have made have been saved to your local hard drive but have not been uploaded "
                     "to the FTP site.\n\nThe next time you start the program, it will ask you if you want to load "
                     "these local files or overwrite them with the files from the FTP site.\n\n" +
                         LockLeft(site),
                     "Lanternova Webden");
        TellFreedLockLeft(site, DBAccess.IsAdministrator());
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
    // Listed while the archives' keys are still being derived, and again only where the settling changed the site.
    std::optional<QStringList> listed = site.List();
    const bool settled = listed && SettleWebdenSite(site, *listed);
    if (settled && WebdenSetOnSite(*listed, WebdenSiteSet()).Unsettled())
        listed = site.List();
    for (const QString& name : WebdenSiteSet())
        QFile::remove(JoinPath(folder, name));
    // The pack and the line travel in the data file's note too (see WebdenNoteLines).
    const QString pack = UploadPack(site.Status());
    const QString id = NewWebdenUploadId();
    const QStringList note =
        WebdenNoteLines(pack, id, NotedLine(sets, UploadLine(WebdenMemory::Read(), site.Status(), pack)));
    QString backup;
    if (!settled || !listed || !WriteBackupSets(sets, folder, {}, &backup, note)) {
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
    const std::optional<WebdenCommit> commit = CommitWebdenUpload(site, staged, backup, id);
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
    if (!RememberUploadedCommit(*commit, site.Stamp(WebdenSiteDataFile)))
        site.Say(WebdenMemoryNotWritten, "Lanternova Webden");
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
        Preferences.Write();
    }
    return true;
}
