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
// An upload is known by its identity, which no other upload shares, and by its lineage: every upload that it stands
// on, the newest first. An upload stands on its parent, the one that its leader's pack was made on, and on each upload
// that its leader was told of and chose to write over (over names those), as a commit with two parents does; and on
// all that these stand on. So when a leader writes over another's upload, the other's next opening finds the site made
// on his, and the pack is one line again. Whether the site holds the same upload as this computer, one made on it, an
// older one or one that went another way is read from these alone; the number is for the leader to read, and counts
// nothing that a decision rests on.
//
// The record holds as much of the lineage as its room allows, the newest first; the whole line, as long as
// WebdenLineLimit, goes in the note of the uploaded data file (WebdenNoteLines), which an opening reads where the
// record's part does not decide.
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
    // Those of the lineage that were written over, not made on: what they held that the upload lacks was given up.
    QStringList over;
    // How many uploads the whole line names: more than the lineage here where the rest is in the data file's note.
    qint64 line = 0;
    // The highest number of an earlier build's upload in the line, whose own lineage is not known: an upload numbered
    // below it was, as that build knew, made before it.
    qint64 earlier = 0;

    // The upload's identity: its own, or for a commit of an earlier build its backup's, which is as much its own.
    QString Identity() const { return id.isEmpty() ? backup : id; }
    // Whether this upload was made on the one of that identity, directly or through the uploads between.
    bool MadeOn(const QString& identity) const { return !identity.isEmpty() && lineage.contains(identity); }
    // Whether its line names that upload only as one that a leader chose to write over.
    bool WroteOver(const QString& identity) const { return !identity.isEmpty() && over.contains(identity); }
    // Whether the line goes on beyond the lineage that this commit holds.
    bool LineGoesOn() const { return line > lineage.size(); }
    const WebdenCommitFile* File(const QString& name) const;
    // Those of the encrypted files, whose keys can be readied before the files come.
    QList<QByteArray> Salts() const;
    // What a leader keeps of the commit that he downloaded or uploaded last.
    QString Mark() const;
    // Within the record's room: the oldest ancestors go first where all of them would not fit, and the line's length
    // says that the rest is in the data file's note.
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

// How many uploads the whole line names at most: an upload every evening for fifty years, some 340,000 bytes in the
// data file's note and in this computer's memory. An upload further back than this is not known as an ancestor, and
// the opening that meets it asks, with both sides named.
inline constexpr int WebdenLineLimit = 20'000;

// The lineage of an upload made on the parent while its leader writes over the others (each with its identity, lineage
// and the uploads that it wrote over): the parent and its line first, then the others', the newest of each side
// first, as far as WebdenLineLimit. Over names each upload that the parent's line lacks, and those that it names.
struct WebdenLine {
    QStringList lineage;
    QStringList over;
};
struct WebdenSide {
    QString identity; // empty for none
    QStringList lineage;
    QStringList over;
};
WebdenLine WebdenLineOf(const WebdenSide& parent, const std::vector<WebdenSide>& writtenOver);

// How many uploads of the line the data file's note names where the record holds the whole line: its parent and the
// one before, which a reader uses where the record is lost. Where the record cannot hold it, the note names these and
// the whole line but for its newest uploads beyond a multiple of WebdenNoteStep, which the record holds: so the note
// grows once in so many uploads, not with each.
inline constexpr int WebdenNotedLine = 2;
inline constexpr int WebdenNoteStep = 16;

// The newest part of a line, with the uploads of the older part that it lacks after it.
WebdenLine WebdenLineJoined(const WebdenLine& newest, const WebdenLine& older);

// The Webden lines of a backup's note: the pack's identity, the upload's and its line, so that they travel with the
// uploaded data whatever becomes of the record. The line is given where the record cannot hold it whole, and for the
// newest uploads (WebdenNotedLine) otherwise: a data file's size does not grow with the line until it must. Read back
// by WebdenNoteOf.
QStringList WebdenNoteLines(const QString& pack, const QString& upload, const WebdenLine& line);
struct WebdenNote {
    QString pack;
    QString upload; // empty in a note that names none
    WebdenLine line;
};
// Nothing when the note's lines say nothing of the pack.
std::optional<WebdenNote> WebdenNoteOf(const QStringList& lines);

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
