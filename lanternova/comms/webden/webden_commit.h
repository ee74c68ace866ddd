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

    const WebdenCommitFile* File(const QString& name) const;
    // Those of the encrypted files, whose keys can be readied before the files come.
    QList<QByteArray> Salts() const;
    // What a leader keeps of the commit that he downloaded or uploaded last.
    QString Mark() const;
    QByteArray Text() const;
    // Nothing when the text is no whole commit.
    static std::optional<WebdenCommit> Parse(const QByteArray& text);
    static std::optional<WebdenCommit> Of(const WEBDEN_STATUS& status);
};

// Empty when the file cannot be read.
QByteArray WebdenFileDigest(const QString& path);

// The commit on the site, from its lock record; nothing on a site without one, or whose record cannot be read.
std::optional<WebdenCommit> ReadWebdenCommit(WebdenSite& site, const QStringList& listed);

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

// The pack's identity as this computer keeps it; a new one when makeNew is set, as an initialisation does.
QString WebdenPack(bool makeNew = false);
// This leader has downloaded the site's commit (nothing for a site without one), with the stamp of the site's data
// file, a setting of its name and value: the settings are written together.
void RememberDownloadedCommit(const std::optional<WebdenCommit>& commit, const std::pair<QString, QString>& stamp);

// Whether another leader's upload has come after this leader's download. By the commit when the site has one: its
// mark differs from both the one he downloaded and the one that he uploaded last, so that his own upload, even one
// that his killed exit left unfinished, is known as his. Otherwise by the stamps of the site's data file, as before.
bool WebdenUploadedSince(const WEBDEN_STATUS& status, const QString& downloadedStamp,
                         const std::function<QString()>& stampNow);

// Writes the commit of the backup whose files are staged on the site, in the work folder too: the next number, the
// site's pack (or this computer's when the site has none yet), the backup and each file. Said when it fails.
std::optional<WebdenCommit> CommitWebdenUpload(WebdenSite& site, const QStringList& staged, const QString& backup);
// The commit has taken its place on the site with its files; the stamp as above.
void RememberUploadedCommit(const WebdenCommit& commit, const std::pair<QString, QString>& stamp);
