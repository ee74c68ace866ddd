#pragma once

#include "kvl/services/webden.h"

#include <QStringList>

#include <optional>
#include <vector>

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
// digests among the site's copies.
//
// An upload is known by its identity, which no other upload shares, and by its lineage: the uploads that it was made
// on, its parent first, as far back as WebdenLineageLength. Whether the site holds the same upload as this computer,
// one made on it, an older one or one that went another way is read from these alone; the number is for the leader
// to read, and counts nothing that a decision rests on.
struct WebdenCommit {
    QString pack;      // made when the site is initialised, and kept by every leader who downloads it
    qint64 number = 0; // one above the number of the upload that it was made on, for the leader to read
    QString backup;    // the id of the backup note in its archives
    std::vector<WebdenCommitFile> files;
    // Who uploaded it, and when (UTC, "yyyyMMddHHmm"): told when the site holds what this leader did not expect.
    // Empty in the commits of earlier builds.
    QString by;
    QString date;
    // Empty in the commits of earlier builds, which are known by their backup and have no lineage.
    QString id;
    QStringList lineage;

    // The upload's identity: its own, or for a commit of an earlier build its backup's, which is as much its own.
    QString Identity() const { return id.isEmpty() ? backup : id; }
    // Whether this upload was made on the one of that identity, directly or through the uploads between.
    bool MadeOn(const QString& identity) const { return !identity.isEmpty() && lineage.contains(identity); }
    const WebdenCommitFile* File(const QString& name) const;
    // Those of the encrypted files, whose keys can be readied before the files come.
    QList<QByteArray> Salts() const;
    // What a leader keeps of the commit that he downloaded or uploaded last.
    QString Mark() const;
    // Within the record's room: the oldest ancestors go first where all of them would not fit.
    QByteArray Text() const;
    // Nothing when the text is no whole commit, or its number cannot grow.
    static std::optional<WebdenCommit> Parse(const QByteArray& text);
    // What a damaged commit still says of its upload, its check and its number aside: only worth anything where the
    // files taken from the site are shown by their digests to be the ones that it names.
    static std::optional<WebdenCommit> Salvage(const QByteArray& text);
    static std::optional<WebdenCommit> Of(const WEBDEN_STATUS& status);
    // The pack that a damaged commit still names in its own line, as far as it can be read: an upload that writes over
    // it keeps the pack, so that the other leaders know the site as their own. Empty when it names none.
    static QString PackOfDamaged(const WEBDEN_STATUS& status);
};

// How many uploads back a commit names: a leader whose computer holds an upload further back than this is not
// recognised as an ancestor, and his opening is told that the site went another way, with both sides named.
inline constexpr int WebdenLineageLength = 16;

// A new upload's identity.
QString NewWebdenUploadId();

// Whether the record holds a commit that is not whole: a site that is then read by its files as they stand.
bool WebdenCommitDamaged(const WEBDEN_STATUS& status);

// A commit as a box tells it: its number, and who uploaded it and when, as far as it says. The server's stamp of the
// data file stands in for the date of a commit of an earlier build.
QString WebdenCommitLines(const WebdenCommit& commit, const QString& serverStamp = {});
// A date of a commit or of this computer's memory, as a box tells it (" on 12/31/2026 at 4:05 AM"); empty for none.
QString WebdenCommitDateWords(const QString& date);

// Empty when the file cannot be read.
QByteArray WebdenFileDigest(const QString& path);

// The site's photo files that no backup of the commit names: an earlier upload left them, and they are not brought
// over, which the leader hears.
QString WebdenPhotosLeftOver(const QStringList& listed, const WebdenCommit& commit);
