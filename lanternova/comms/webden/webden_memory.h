#pragma once

#include "lanternova/comms/webden/webden_commit.h"

#include <functional>
#include <optional>

// What this computer remembers of the pack's Webden site, in "settings.ini": the pack, the upload that the pack on
// this computer stands on with that upload's lineage, and the marks that tell another leader's upload at the exit.
// Every write of it is one write of the file, whose failure the caller tells (WebdenMemoryNotWritten).
struct WebdenMemory {
    QString pack; // empty on a computer that has never opened the pack's site
    // The identity of the upload that the pack on this computer stands on, and its lineage; empty when it stands on
    // none that is known (a site without a whole commit was downloaded, or the computer is new to the site).
    QString held;
    QStringList lineage;
    // Those of the lineage that were written over, not made on; among them the upload that this computer held before
    // the leader gave it up for the site's, which his next upload names so (see WebdenCommit).
    QStringList over;
    // See WebdenCommit::earlier.
    qint64 earlier = 0;
    // The site's upload that the leader kept his pack over, with its lineage as the opening read it: his next upload
    // writes over it. Empty when he kept none.
    QStringList passedOver;
    // Whether this computer kept the lineage of that upload; an earlier build's memory knows it only by its backup.
    bool knowsLineage = false;
    // Of that upload, for the words: its number, date and uploader, and whether this leader uploaded it.
    qint64 number = 0;
    QString date;
    QString by;
    bool own = false;
    // The highest number of the pack that this computer has known: the next upload is numbered above it, so that
    // the leaders read the uploads in their order.
    qint64 highest = 0;
    // The marks of the commit that this leader downloaded last, and of the one that he uploaded last.
    QString downloaded;
    QString uploaded;
    // The stamp of the site's data file as this leader last downloaded or uploaded it.
    QString dataStamp;

    static WebdenMemory Read();
    bool Holds() const { return !held.isEmpty(); }
    // The pack on this computer, as a side of the line (see WebdenLineOf).
    WebdenSide Side() const { return {held, lineage, over}; }
    // The upload that this computer holds as a box tells it; empty when it holds none.
    QString Lines() const;
};

// Said where a write of the memory failed: the next opening may then ask what it need not have asked.
inline constexpr char WebdenMemoryNotWritten[] =
    "Lanternova could not write to settings.ini in its program folder what it downloaded or uploaded, so the next "
    "opening of the Webden database may ask about the site's copy again. Please check that the disk has room and that "
    "the program folder may be written to.";

// The pack's identity as this computer keeps it, a new one when makeNew is set (as an initialisation does) or when
// it keeps none; empty when a new one could not be kept.
QString WebdenPack(bool makeNew = false);
// What a download brings besides its commit: the note of its data file (the pack and the whole line), and whether the
// pack that it replaces was given up for it, as the leader's Yes or another leader's writing over his upload gives it:
// his next upload then names the upload that his pack held as one that it writes over, so that the line stays one.
struct WebdenDownloadLine {
    std::optional<WebdenNote> note;
    bool givenUp = false;
};
// The leader has downloaded the site's commit (nothing for a site without a whole one, which leaves this computer
// holding no known upload), with the stamp of the site's data file. The pack that the note names is kept where the
// commit names none, as a damaged one may not.
[[nodiscard]] bool RememberDownloadedCommit(const std::optional<WebdenCommit>& commit, const QString& stamp,
                                            const WebdenDownloadLine& line = {});
// His upload is about to be written: known as his own before it is on the site, so that an exit killed after the
// write does not take its own upload for another's.
[[nodiscard]] bool RememberUploadStarting(const WebdenCommit& commit);
// The commit has taken its place on the site with its files; the pack on this computer stands on it.
[[nodiscard]] bool RememberUploadedCommit(const WebdenCommit& commit, const QString& stamp);
// The leader keeps his own pack over the site's copy, which he was told of (its commit, or nothing for a site without
// a whole one): its arrival is known, so that his exit does not take it for another's upload, and his pack still
// stands on the upload that it held.
// The upload that his exit writes over is the commit's, with the whole line where the opening read it, or for a site
// without a whole commit the one that its data file's note names; none when passed names no identity.
[[nodiscard]] bool RememberPassedOverCommit(const std::optional<WebdenCommit>& commit, const QString& stamp,
                                            const WebdenSide& passed = {});

// A restore has replaced the pack on this computer: it stands on no known upload, and the upload that it stood on
// stays in its line as written over, so that the next upload names it so and the computers that hold it keep their
// packs in a backup before they take that upload. Nothing is written where this computer holds no upload.
[[nodiscard]] bool RememberPackRestored();

// Whether another leader's upload has come after this leader's download. By the commit when the site has one: its
// mark differs from both the one he downloaded and the one that he uploaded last, so that his own upload, even one
// that his killed exit left unfinished, is known as his. Otherwise by the stamps of the site's data file.
bool WebdenUploadedSince(const WEBDEN_STATUS& status, const QString& downloadedStamp,
                         const std::function<QString()>& stampNow);

// This computer's marks of the site's lock, kept with the upload's. A take of the lock is named by the site and the
// leader who took it: marked before the take, so that one cut by a kill or a Cancel is known as his at his next
// opening, and ended once nothing of it is left.
bool WebdenLockLeftMarked(const QString& take);
[[nodiscard]] bool RememberLockLeft(const QString& take, bool left);
// What the database administrator is told once for each site: a server that makes no folders, or removes none.
enum class WebdenLockNote { RecordOnly, FreedAside };
bool WebdenLockNoteTold(WebdenLockNote note, const QString& site);
[[nodiscard]] bool RememberLockNoteTold(WebdenLockNote note, const QString& site);
