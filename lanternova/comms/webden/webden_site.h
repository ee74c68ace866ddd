#pragma once

#include "kvl/platform/safe_file.h"
#include "kvl/services/webden.h"
#include "lanternova/comms/webden/webden_decision.h"

#include <QStringList>

// The leader's word that the site has no TLS, as the settings dialog shows it.
inline constexpr char WebdenPlainCaption[] = "My site has no secure connection: send the password unprotected";

// The Webden site as the leader meets it, over the client, which only reports: every question about the site is
// asked here. A step that fails has its words said to the site, and the site tells them in one box with the step's
// last message, before its next question, or as the step ends (WithWebdenSite); after a No to trying again the box
// ends with the advice on the passive mode where a data connection failed, and otherwise with the server's words.
class WebdenSite {
public:
    WebdenSite(QWidget* parent, const QString& title) : client(parent, title) {}
    Q_DISABLE_COPY_MOVE(WebdenSite)

    // With the stored settings. After a failed connection the leader may try again; a missing folder may be created.
    bool Logon(bool offerCreateFolder = false);
    void Logoff() { client.Logoff(); }
    bool Secured() const { return client.Secured(); }
    // The status window may cancel the step. Once it has, no question is asked and nothing that failed is said until
    // the step has told the cancel (TellCancelled).
    void OfferCancel() { client.OfferCancel(); }
    bool Cancelled() const { return client.Cancelled(); }
    // For a piece of work of several steps, the status window stays on the screen, and a logoff leaves the downloaded
    // files to what follows (see CWebden::KeepWorkFolder).
    void KeepStatus(bool kept)
    {
        client.KeepStatus(kept);
        client.KeepWorkFolder(kept);
    }
    void TellCancelled(const QString& text);

    CWebden::Presence FindFile(const QString& name, const QString& statusText = {})
    {
        return client.FindFile(name, statusText);
    }
    std::optional<QStringList> List() { return client.List(); }
    // After the client's silent second try the leader is asked whether to try again; a No logs off. The file may come
    // from another of the site's files, its source. A file that the server refuses to send is said, in its words,
    // without the question, and ReadRefused tells so from then on.
    bool Download(const QString& name, const QString& statusText = {}, const QString& source = {});
    bool ReadRefused() const { return readRefused; }
    // As ".new" beside the site's file, confirmed; Switch then gives the copies their names.
    bool Upload(const QString& name, const QString& statusText = {},
                Transfer::Confirm confirm = Transfer::Confirm::ReadBack);
    bool Switch(QStringList names, const QString& statusText = {});
    // Puts in place the whole set whose files are in the site's copies that copies names, and clears the other copies
    // that stopped uploads left (see WebdenSetOnSite).
    bool Settle(const QStringList& set, const QMap<QString, QString>& copies);
    // Why the last upload failed.
    const Transfer::Outcome& Problem() const { return problem; }
    bool Delete(const QString& name, const QString& statusText = {}, bool report = true);

    // See CWebden::Stamp.
    QString Stamp(const QString& name) { return client.Stamp(name); }

    // The lock record, from the copy that a write stopped between its renames left when the record is not there. A
    // damaged record is said, with who can free it.
    bool ReadStatus(const QString& statusText = {});
    // The same, where a site without a record is read as one with a new record: false only when the record could
    // not be looked for or read.
    bool ReadStatusOrNone(const QString& statusText = {});
    // The one look of an opening: the folder's names, the lock record and its commit, and the data file's stamp.
    // Nothing is said of what it finds; a failed transfer is asked about as any other.
    WebdenSiteRead ReadSite();
    // Whether another holds the lock, or is taking it, by the record as ReadSite read it: said as Locked says it.
    bool LockedAsRead(const WebdenSiteRead& read, const QString& name, const QString& email);
    // Whether another holds the lock. At exit the leader may save over another's lock, or over another's upload that
    // came after his download (downloaded, the stamp of the site's data as he downloaded it, differs from the site's
    // stamp of that file now); saving takes the lock for the upload, and Cancel on a free site offers to keep it
    // locked for him. A record that cannot be read, is damaged, or stands beside a lock folder that its holder has not
    // written it for yet counts as locked, and is said.
    bool Locked(const QString& name, const QString& email, const QString& phone, bool atExit, bool showHolder,
                const QString& downloaded = {}, const QString& data = {});
    // Takes the lock folder (see WebdenLockFolder), then reads the record and writes this leader as its holder, and
    // reads it back: a record that names another, before the write or after it, or a folder that another made, leaves
    // the lock to him, and his folder stays. On a server that makes no folders the record alone holds the lock.
    bool LockFiles(const QString& name, const QString& email, const QString& phone);
    // Whether this computer's take of the lock may have left a part of it on the site (a take that was cancelled or
    // killed): a folder that stands beside a free or missing record is then this leader's own, which LockFiles takes
    // as his and FreeLeftLock frees.
    void MayHaveLeftLock(bool may) { mayHaveLeft = may; }
    // Whether the last LockFiles, which did not take the lock, may have left a part of it that nobody's record holds:
    // it was cancelled, or stopped after its folder or its record was made.
    bool LeftPartOfLock() const { return leftPart; }
    // Frees what this leader's take left (see MayHaveLeftLock): his folder beside a free or missing record, and a
    // record that names him as the holder. Another leader's lock stays. True when nothing of his is left.
    bool FreeLeftLock(const QString& name, const QString& email, const QString& phone);
    // Whether a take of this step met a server whose folders guard nothing, as it makes none or makes one that stands:
    // the record alone holds the lock there, and two leaders who take it in the same instant cannot be kept apart.
    bool RecordOnly() const { return recordOnly; }
    // Frees the lock only while this leader (name and e-mail) holds it, and names him as its last holder: another's
    // lock is left in place and said, and a free one is left as it is. With anyHolder, the administrator's emergency
    // unlock, whoever holds it, and a damaged record is written over with a good one.
    bool UnlockFiles(const QString& name, const QString& email, const QString& phone, bool anyHolder = false);
    // Removes the lock folder whoever made it, as the deletion of the site's files does.
    bool FreeLock() { return Freed(client.FreeLock()); }
    // What the site refused when the lock folder could not be freed; empty when it was, or was not tried.
    const QString& LockRefusal() const { return lockRefusal; }
    // The folders of freed locks that the site still holds are removed where it allows; gives those left.
    QStringList RemoveFreedLocks(const QStringList& listed) { return client.RemoveFreedLocks(listed); }
    // The folder of a freed lock that the site would not remove, left aside by this step; empty when none was.
    const QString& FreedLockLeft() const { return client.FreedLockLeft(); }
    // Whether Status is the record that the site holds as this step last read or wrote it.
    bool StatusKnown() const { return known; }
    QString GetUserLog() const { return client.GetUserLog(); }
    bool HeldBy(const QString& name, const QString& email) const { return client.HeldBy(name, email); }
    const WEBDEN_STATUS& Status() const { return client.Status(); }
    // The commit of an upload whose files are staged (see WebdenCommit), in the lock record as it was read.
    bool WriteCommit(const QByteArray& text) { return client.SetCommit(text) && WriteStatus(); }

    // For the box that tells the failure; the first words give the box its title and kind.
    void Say(const QString& text, const QString& title = "Info", bool error = false);
    // The box: what was said, then this.
    void Tell(const QString& text = {}, const QString& title = "Info", bool error = false);
    // The question, after a box with what was said. Inside a step every question goes through here.
    bool Ask(const QString& question, const QString& title, bool defaultYes = true);
    // A question of a window of its own, such as the choice at exit, after a box with what was said. As with the
    // question above, nothing is asked once the step has been cancelled, and the answer is then the empty one.
    template <class Question>
    auto Ask(const Question& question)
    {
        if (Hushed())
            return decltype(question()){};
        Tell();
        return question();
    }

private:
    enum class Record { Read, Absent, Damaged, Failed, Unlisted };
    // The site's lock record, or the copies that stand for it; none when the site has no record. Notes whether the
    // lock folder stands.
    std::optional<QStringList> StatusSources(const QString& statusText);
    Record ReadStatus(const QString& statusText, const QStringList& sources);
    // Looks for the record and reads it, from any of its copies but besides; a damaged one is said under the title,
    // unless it is empty.
    Record Look(const QString& statusText, const QString& damagedTitle = "Info", const QString& besides = {});
    // This leader's lock, written over the record as it was read: staged, put in place only while the site's record is
    // still that one, then read back, since where two takers are not kept apart the last write holds. Overtaken:
    // another leader's record is there, which has been said.
    enum class Written { Done, Overtaken, Failed };
    Written WriteLock(const QString& name, const QString& email, const QString& phone, bool logged);
    bool HeldAfterWrite(const QString& name, const QString& email);
    // After a step of that write failed: the record as the site holds it now settles the take when it names a holder,
    // this leader (Done) or another (Overtaken, said); nothing when the step may be tried again.
    // The record is read besides this leader's copy.
    std::optional<Written> SettledByRecord(const QString& name, const QString& email, const QString& copy);
    // The record's copy in the work folder, for its upload; a failure is said.
    bool SaveStatusHere();
    // Notes a server whose folders guard nothing (see RecordOnly).
    void Guarded(CWebden::Take take);
    // Once the step has been cancelled, until it has told so.
    bool Hushed() const { return client.Cancelled() && !cancelTold; }
    // The lock taken for this leader's upload or kept for him: the folder, then his record.
    bool HoldForUpload(const QString& name, const QString& email, const QString& phone, bool logged);
    // Of an opening: whether the record that the look found is another's lock, or one being taken, which is said.
    bool LockedForOpening(const QString& name, const QString& email, bool showHolder);
    // What a step's commands carry: files or listings over data connections, or only commands and answers, as
    // renames do. After a No, only a failed data connection gets the advice on the passive mode.
    enum class Carried { Data, Commands };
    // Whether to try the failed step again.
    bool Retry(const Transfer::Outcome& outcome, const QString& question, const QString& title, Carried carried);
    bool WriteStatus();
    bool Freed(const Transfer::Outcome& outcome)
    {
        lockRefusal = outcome ? QString() : outcome.message;
        return bool(outcome);
    }

    CWebden client;
    QString lockRefusal;
    // The names of the site folder at the last look for the lock record.
    QStringList listedAtLook;
    Transfer::Outcome problem;
    QStringList said;
    QString boxTitle;
    bool boxError = false;
    bool passiveAdvice = false;
    // Why a step of commands alone failed, for the box after a No.
    QString declinedBecause;
    bool readRefused = false;
    // While a look at the lock record may be made again, a file that the server no longer has is not said.
    bool refusalUnsaid = false;
    bool known = false;
    // The lock folder stood at the last look, and whether this step made it.
    bool standing = false;
    bool ownFolder = false;
    bool cancelTold = false;
    bool recordOnly = false;
    bool mayHaveLeft = false;
    bool leftPart = false;
    // The record of this leader's lock went to the site, and may be in place under its name.
    bool recordSent = false;
};

// A step on the site, which gives whether it went through: what it left unsaid is told as it ends.
template <class Step>
bool WithWebdenSite(QWidget* parent, const QString& title, const Step& step)
{
    // The work folder's files are erased when the work ends, and read by nothing after a power cut.
    const LeaveUnflushed work({CWebden::TempFolder()});
    WebdenSite site(parent, title);
    const bool done = step(site);
    site.Tell();
    return done;
}
