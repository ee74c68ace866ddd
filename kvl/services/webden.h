#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "kvl/services/status_window.h"
#include "kvl/services/transfer.h"

#include <QMap>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// "status.kvl", the lock record of the Webden site: who holds the pack's shared database, and who had it last.
// It comes from the site, so each text ends within its width.
struct WEBDEN_STATUS {
    std::uint8_t locked = 0;
    FixedText<40> name;
    FixedText<50> email;
    FixedText<20> phone;
    FixedText<9> loginDate;                   // YYYYMMDD
    FixedText<7> loginTime;                   // "07:30p"
    std::array<FixedText<40>, 20> logNames{}; // newest first
    std::array<FixedText<9>, 20> logDates{};
    std::array<FixedText<7>, 20> logTimes{};
    // The site's commit, which backup the site holds, as text that the caller writes and reads; every write of the
    // record keeps it as it was read unless an upload commits anew. Zeros on a site that has none yet.
    char commit[1253]{};
};
static_assert(sizeof(WEBDEN_STATUS) == 2500 && offsetof(WEBDEN_STATUS, name) == 1 &&
              offsetof(WEBDEN_STATUS, email) == 41 && offsetof(WEBDEN_STATUS, phone) == 91 &&
              offsetof(WEBDEN_STATUS, loginDate) == 111 && offsetof(WEBDEN_STATUS, loginTime) == 120 &&
              offsetof(WEBDEN_STATUS, logNames) == 127 && offsetof(WEBDEN_STATUS, logDates) == 927 &&
              offsetof(WEBDEN_STATUS, logTimes) == 1107 && offsetof(WEBDEN_STATUS, commit) == 1247);

inline constexpr char WebdenStatusFile[] = "status.kvl";
// The folder that stands beside the lock record while a leader holds the lock: making it is the one step of taking
// the lock, which the server refuses to every other leader while it stands.
inline constexpr char WebdenLockFolder[] = "status.kvl.lock";
// A lock folder that could not be removed is freed by renaming it to its name with this and a number: such a folder
// locks nothing, and is removed, with what it holds, where the site allows it. Where the site removes no folder, one
// stays aside, and each later freeing renames its folder over that one.
inline constexpr char WebdenFreedLock[] = ".freed-";
// Where the record alone holds the lock, a leader's take of it stages his record here before it takes the record's
// name: a copy named for him, since two leaders may take it at once there, and neither may write over, rename or
// remove the other's copy. Every other write of the record (a take that the folder guards, an unlock, an upload's
// commit) is staged as "status.kvl.new", as earlier builds stage every write of it, and that copy is what a reader
// takes where a write stopped between its renames; a take's copy is no record to any reader.
QString WebdenStagedLock(const QString& name, const QString& email);
// The record that a take stepped aside under a name of its own (see CWebden::PlaceTake), and any copy of a take's.
inline bool WebdenTakenAside(const QString& name)
{
    return name.startsWith(QString(WebdenStatusFile) + ".old-");
}
inline bool WebdenTakeCopy(const QString& name)
{
    return WebdenTakenAside(name) || name.startsWith(QString(WebdenStatusFile) + ".new-");
}

// For the commands that tidy after the work or make ready for it: a folder that already stands, or a copy that stays
// behind, is no failure of its own, as what follows finds and tells whatever matters.
inline void BestEffort(const Transfer::Outcome& outcome)
{
    static_cast<void>(outcome);
}

// The files of a set that changes on the site as a whole, as the site lists them. Each file of the set is uploaded
// as ".new" beside its own and confirmed before any takes its name, the lead first, and the site's copy steps aside as
// ".old" while it does. So an upload or a clean-up that was stopped leaves copies of two sets, or of parts of them,
// under these names: which of them belong together is read from what they hold, never from the names, which only say
// where to look. Only names spelt as ours are ours: the listing is matched without regard to case, but the commands
// use our spelling.
struct WebdenSetOnSite {
    // The set's names, the lead first.
    WebdenSetOnSite(const QStringList& listed, const QStringList& set);

    // Whether an upload or its clean-up was stopped: a file of the set has a ".new" or an ".old" beside it.
    bool Unsettled() const;
    // The site's copies of a file of the set, where its place in a whole set may be: first the upload's copy when
    // fresh is set, then the file under its name, then the copy that stepped aside.
    QStringList Copies(const QString& name, bool fresh) const;
    // Whether the file is on the site under its own name.
    bool Has(const QString& name) const;

private:
    QStringList listed;
    QStringList set;
};

// The FTP client of the Webden service. Each operation on the site makes one, with a status window titled after
// the operation. It asks nothing: each step reports its outcome, and the program says what follows. Whichever way it
// is left, it logs off, and its work folder is erased.
class CWebden {
public:
    enum class Presence { Absent, Present, Failed };
    // What LoadStatus found.
    enum class StatusKind { Damaged, Current, Older };
    // What TakeLock found: the folder made by this call, standing already, refused by a server that makes no folders
    // here, made again by a server that answers success to a folder that stands (NoGuard: it keeps no two takers
    // apart, and whose the folder is cannot be known), or nothing known.
    enum class Take { Taken, Standing, Refused, NoGuard, Failed };

    CWebden(QWidget* parent, const QString& title);
    ~CWebden();
    Q_DISABLE_COPY_MOVE(CWebden)

    // One try at connecting, logging on and changing to the folder. A missing folder is made with makeFolder, and is
    // otherwise a NotFound fault. The login goes only over TLS unless plainAllowed: a site that offers none is a
    // NotSecure fault. Whatever fails logs off.
    Transfer::Outcome Logon(const QString& server, const QString& userId, const QString& password, int port,
                            bool passive, const QString& path, bool makeFolder = false, bool plainAllowed = false);
    void Logoff(bool force = false);
    // A new connection for the next try.
    bool Reconnect();
    bool Connected() const { return connected; }
    const QString& Host() const { return login.host; }
    // Whether the logon's connection went over TLS.
    bool Secured() const { return secured; }
    // The status window's Cancel stops the transfer under way, and every one after it.
    void OfferCancel();
    bool Cancelled() const { return window.Cancelled(); }
    // See StatusWindow::Keep.
    void KeepStatus(bool kept) { window.Keep(kept); }
    // While kept, a logoff leaves the work folder's files, which what follows the step still reads; the client's end
    // erases them all the same.
    void KeepWorkFolder(bool kept) { keepWork = kept; }
    const Transfer::Counts& Counted() const { return transfer.Counted(); }

    // Absent and Failed are told apart: a look that failed proves nothing.
    Presence FindFile(const QString& name, const QString& statusText = {});
    // Into the work folder, under the same name (or from the site's file source); a try that fails is made once more
    // over a new connection. A file larger than LargestDownload is a TooLarge fault at once, and nothing is left of it.
    Transfer::Outcome Download(const QString& name, const QString& statusText = {}, const QString& source = {});
    // The largest file that a pack's backup can be, the encrypted archive's ceiling, whatever the site holds.
    static qint64 LargestDownload;
    // The names that the folder lists; nothing when the look fails.
    std::optional<QStringList> List(const QString& statusText = {});
    // From the work folder to ".new" beside the site's file (or to the copy named), confirmed whole; a try that fails
    // is made once more, and nothing is left of it. A file missing from the work folder is no upload.
    Transfer::Outcome Upload(const QString& name, const QString& statusText = {},
                             Transfer::Confirm confirm = Transfer::Confirm::ReadBack, const QString& copy = {});
    // Gives each uploaded ".new" of the names (or the copy that copies names for it), in their order, the file's name,
    // and takes the name off the list: the site's file steps aside only for a whole copy, and is there again when the
    // renaming fails. A name whose copy is not on the site, or is gone from it after a rename that failed, fails as
    // NotFound, so that a list that failed may be given again.
    Transfer::Outcome Switch(QStringList& names, const QString& statusText = {},
                             const QMap<QString, QString>& copies = {});
    // Puts in place the whole set that an upload left unfinished (see WebdenSetOnSite): each file of the set that
    // copies names, from the site's copy that was shown to hold it, takes its name; then every other ".new" and ".old"
    // of the set goes. The set stays whole after each command, and the call may be made again after a failure.
    Transfer::Outcome Settle(const QStringList& set, const QMap<QString, QString>& copies);
    Transfer::Outcome Delete(const QString& name, const QString& statusText = {});
    // When the site's file was written and how large it is, as one text that changes with each upload of it; empty
    // when the site does not say.
    QString Stamp(const QString& name);

    // The lock record, from the "status.kvl" that Download brought. The older edition's is taken as none, after its
    // holder's name has gone to olderHolder.
    StatusKind LoadStatus(QString& olderHolder);
    // What the older edition left on the site.
    void RemoveOlderFiles();
    // Into the work folder, for an upload; a failure is only returned.
    bool SaveStatus();
    // A new record in memory, for a site that has none or whose record is damaged.
    void ForgetStatus() { status = {}; }
    // The record in memory as it was before a look at the site's.
    void SetStatus(const WEBDEN_STATUS& record) { status = record; }
    // Makes the lock folder (see WebdenLockFolder), and asks for it once more, which a server that guards the lock
    // refuses. A folder that could not be made is Standing only when the site lists it, and Refused when the server
    // refused it twice with no such folder listed after either.
    Take TakeLock();
    // Where the record alone holds the lock, a take's copy (see WebdenStagedLock) takes the record's name only once
    // the record, stepped aside as ".old", has been read back there as the take read it (read, its bytes): of several
    // takes at once only the one that moved that record puts its copy in place. What another take put in place since
    // this one read the site steps back, and the take is Overtaken: it reads the site again. Between: the record stands
    // aside for another take that is between its renames, or was stopped there. CopyGone: the take's copy is not on
    // the site.
    enum class Placed { InPlace, Overtaken, Between, CopyGone, Failed };
    Placed PlaceTake(const QString& copy, const QByteArray& read, Transfer::Outcome& failure);
    // Removes the lock folder with what it holds, or moves it aside where the site refuses that; succeeds when the
    // folder is no longer on the site under its name, and otherwise says what the site refused.
    Transfer::Outcome FreeLock();
    // Removes the folders that freed locks were moved to (see WebdenFreedLock), of the names listed, and gathers into
    // one those that the site will not remove; gives those that are still there.
    QStringList RemoveFreedLocks(const QStringList& listed);
    // The folder of a freed lock that the site would not remove, as FreeLock or RemoveFreedLocks of this client last
    // left it; empty when none was left.
    const QString& FreedLockLeft() const { return freedLeft; }
    // Taken, the lock enters the user log unless logged is false.
    void SetLock(bool locked, const QString& name, const QString& email, const QString& phone, bool logged = true);
    bool HeldBy(const QString& name, const QString& email) const;
    QString GetUserLog() const;
    const WEBDEN_STATUS& Status() const { return status; }
    // The commit that the next write of the record carries; text longer than its room is refused.
    bool SetCommit(const QByteArray& text);

    // "Webden" in the program folder, open to the user alone.
    static QString TempFolder();

private:
    QString SitePath(const QString& name) const;
    // A NotSent fault when the step cannot be tried: not connected, or a name that is no safe file name.
    Transfer::Outcome Ready(const QString& name) const;
    // The try, and once more over a new connection if it fails.
    Transfer::Outcome Twice(const std::function<Transfer::Outcome()>& attempt);
    // A folder of the site folder, with the files that it holds.
    bool RemoveFolder(const QString& name);
    // The folders of freed locks among the names listed, the lowest number first.
    static QStringList FreedLocks(const QStringList& listed);
    // The others renamed, one by one, over the kept folder, which holds nothing, or where the server will not, the
    // higher of two put inside the lower; gives those still there, the kept one first.
    QStringList GatherFreedLocks(QString kept, const QStringList& others);

    StatusWindow window;
    Transfer transfer;
    ServerLogin login;
    QString folder;
    bool connected = false;
    bool secured = false;
    bool keepWork = false;
    QString freedLeft;
    WEBDEN_STATUS status;
};
