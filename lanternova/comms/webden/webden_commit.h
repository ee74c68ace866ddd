#pragma once

#include "kvl/services/webden.h"
#include "lanternova/comms/webden/webden_backup.h"

#include <functional>
#include <optional>
#include <vector>

class WebdenSite;

// One file of the backup that the site holds, as the commit names it.
struct WebdenCommitFile {
    QString name; // its place in the set, such as "LN4Data.bak"
    qint64 size = 0;
    QByteArray digest; // SHA-256, in hex
    QByteArray salt;   // an encrypted file's salt, its first bytes, in hex: its key can be derived while it comes down
};

// The site's commit: which backup the site holds. An upload writes it into the lock record once every file of the
// backup is confirmed on the site as its ".new", and before any of them takes its name; so whatever a stopped upload
// or a stray copy left, the backup is the one that the commit names. Readers take exactly its files, found by their
// digests among the site's copies, and "uploaded since my download" is its mark changed, never a server's clock.
struct WebdenCommit {
    QString pack;      // made when the site is initialised, and kept by every leader who downloads it
    qint64 number = 0; // grows with each upload
    QString backup;    // the id of the backup note in its archives
    std::vector<WebdenCommitFile> files;
    // Who uploaded it, and when (UTC, "yyyyMMddHHmm"): told when the site holds what this leader did not expect.
    // Empty in the commits of earlier builds.
    QString by;
    QString date;

    const WebdenCommitFile* File(const QString& name) const;
    // Those of the encrypted files, whose keys can be readied before the files come.
    QList<QByteArray> Salts() const;
    // What a leader keeps of the commit that he downloaded or uploaded last.
    QString Mark() const;
    QByteArray Text() const;
    // Nothing when the text is no whole commit, or its number cannot grow.
    static std::optional<WebdenCommit> Parse(const QByteArray& text);
    static std::optional<WebdenCommit> Of(const WEBDEN_STATUS& status);
};

// Empty when the file cannot be read.
QByteArray WebdenFileDigest(const QString& path);

// The commit on the site, from its lock record; nothing on a site without one, or whose record cannot be read.
std::optional<WebdenCommit> ReadWebdenCommit(WebdenSite& site, const QStringList& listed);
// Whether the record holds a commit that is not whole: a site that is then read by its files as they stand.
bool WebdenCommitDamaged(const WEBDEN_STATUS& status);
// Whether the site's record, as ReadWebdenCommit has just read it, holds a damaged commit.
bool WebdenCommitUnreadable(const WebdenSite& site, const QStringList& listed);

// The highest number of the pack's commits that this leader has downloaded or uploaded; 0 for none.
qint64 HighestKnownCommit(const QString& pack);
// The number of the pack's commit whose pack this computer holds; 0 for none. A site that holds a lower one has been
// put back to an older copy.
qint64 HeldCommit(const QString& pack);
// Whether the site's commit names another pack than the one that this computer keeps (when it keeps one yet).
bool OfAnotherPack(const WebdenCommit& commit);
// Whether the site's commit is of this pack and lower than HeldCommit.
bool OlderThanHeld(const WebdenCommit& commit);
// That commit as a box tells it: its number, who uploaded it and when, and whether this leader uploaded it.
QString KnownCommitLines();
// A commit as a box tells it: its number, and who uploaded it and when, as far as it says.
QString WebdenCommitLines(const WebdenCommit& commit, const QString& serverDate = {});

// Whether the site's lock record, or a copy that a write of it left, is on the site.
bool WebdenStatusListed(const QStringList& listed);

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

// The site's photo files that no backup of the commit names: an earlier upload left them, and they are not brought
// over, which the leader hears.
QString WebdenPhotosLeftOver(const QStringList& listed, const WebdenCommit& commit);

// The pack's identity as this computer keeps it; a new one when makeNew is set, as an initialisation does. Empty when
// a new one could not be kept.
QString WebdenPack(bool makeNew = false);
// What the leader hears when the settings file could not keep what this computer knows of the site's uploads.
QString WebdenNotesUnwritten();
// This leader has downloaded the site's commit (nothing for a site without one), with the stamp of the site's data
// file, a setting of its name and value: the settings are written together. False when they could not be.
[[nodiscard]] bool RememberDownloadedCommit(const std::optional<WebdenCommit>& commit,
                                            const std::pair<QString, QString>& stamp);

// Whether another leader's upload has come after this leader's download. By the commit when the site has one: its
// mark differs from both the one he downloaded and the one that he uploaded last, so that his own upload, even one
// that his killed exit left unfinished, is known as his. Otherwise by the stamps of the site's data file, as before.
bool WebdenUploadedSince(const WEBDEN_STATUS& status, const QString& downloadedStamp,
                         const std::function<QString()>& stampNow);

// Writes the commit of the backup whose files are staged on the site, in the work folder too: the next number, the
// site's pack (or this computer's when the site has none yet), the backup and each file. Said when it fails.
std::optional<WebdenCommit> CommitWebdenUpload(WebdenSite& site, const QStringList& staged, const QString& backup);
// The commit has taken its place on the site with its files; the stamp and the result as above.
[[nodiscard]] bool RememberUploadedCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp);
// The leader keeps his own data over the site's older commit: its arrival is known, so that his exit does not take it
// for another's upload, but the newer one that he knows still numbers his next upload.
[[nodiscard]] bool RememberPassedOverCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp);
