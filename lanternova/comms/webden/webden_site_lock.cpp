// The lock's half of the site: writing the lock record, taking, holding and freeing the lock, and telling who holds
// it. The site's reads and the leader's questions are in webden_site.cpp.
#include "lanternova/comms/webden/webden_site.h"

#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_prompts.h"

#include <cstring>

bool WebdenSite::WriteStatus()
{
    const QString text = client.Status().locked ? "Locking Webden database" : "Unlocking Webden database";
    known = SaveStatusHere() && Upload(WebdenStatusFile, text) && Switch({WebdenStatusFile}, text);
    return known;
}

WebdenSite::Written WebdenSite::WriteLock(const QString& name, const QString& email, const QString& phone, bool logged)
{
    const QString text = "Locking Webden database";
    // Where no folder keeps takers apart, staged under a name of his own: another taker's upload or clean-up of his
    // copy leaves this one be.
    const QString copy = recordOnly ? WebdenStagedLock(name, email) : QString(WebdenStatusFile) + ".new";
    // A record that changed otherwise, by an upload's commit or an unlock, is written over again as it is now.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const WEBDEN_STATUS read = client.Status();
        client.SetLock(true, name, email, phone, logged);
        const WEBDEN_STATUS mine = client.Status();
        // A look at the site's record reads it over this leader's copy here, which is then written again.
        const auto staged = [&] {
            client.SetStatus(mine);
            return SaveStatusHere();
        };
        if (!staged())
            return Written::Failed;
        recordSent = true;
        // Where two takers are not kept apart, another's lock may have taken the record's name while this one was on
        // its way: his lock is then told, not a failure to try again.
        for (Transfer::Outcome sent;
             !(sent = client.Upload(WebdenStatusFile, text, Transfer::Confirm::ReadBack, copy));) {
            if (const std::optional<Written> settled = SettledByRecord(name, email, copy))
                return *settled;
            if (!Retry(sent, "Unable to upload: status.kvl\n\nTry again?", "Webden File Upload", Carried::Data) ||
                !staged())
                return Written::Failed;
        }
        // Read as before, but for the copy that is now this leader's.
        const Record again = Look(text, "Info", copy);
        if ((again == Record::Read || again == Record::Absent) &&
            std::memcmp(&read, &client.Status(), sizeof read) == 0) {
            client.SetStatus(mine);
            QStringList names{WebdenStatusFile};
            const QByteArray wasRead =
                again == Record::Absent ? QByteArray() : QByteArray(reinterpret_cast<const char*>(&read), sizeof read);
            // Where no folder keeps takers apart, the record that this take read steps aside for one of them alone.
            bool between = false;
            const auto place = [&] {
                if (!recordOnly)
                    return client.Switch(names, text, {{WebdenStatusFile, copy}});
                Transfer::Outcome failure;
                switch (const CWebden::Placed placed = client.PlaceTake(copy, wasRead, failure)) {
                case CWebden::Placed::InPlace:
                    return Transfer::Outcome{};
                case CWebden::Placed::Overtaken:
                case CWebden::Placed::Between:
                    between = placed == CWebden::Placed::Between;
                    Delete(copy, {}, false);
                    [[fallthrough]];
                case CWebden::Placed::CopyGone:
                    return Transfer::Outcome{.fault = Transfer::Fault::NotFound};
                case CWebden::Placed::Failed:
                    break;
                }
                return failure;
            };
            Transfer::Outcome renamed;
            while (!(renamed = place())) {
                // Another take is putting its record in place: its holder is told once it is there.
                for (int look = 0; between && look < 3; ++look)
                    if (const std::optional<Written> settled = SettledByRecord(name, email, copy))
                        return *settled;
                if (between && !listedAtLook.contains(WebdenStatusFile, Qt::CaseInsensitive)) {
                    Say(WebdenBeingLocked);
                    return Written::Overtaken;
                }
                // Another leader's copy may have taken the record's name meanwhile.
                if (const std::optional<Written> settled = SettledByRecord(name, email, copy))
                    return *settled;
                if (renamed.fault == Transfer::Fault::NotFound ||
                    !Retry(renamed, "Unable to rename: status.kvl\n\nTry again?", "Webden File Upload",
                           Carried::Commands))
                    break;
                client.SetStatus(mine);
            }
            if (renamed) {
                known = true;
                return HeldAfterWrite(name, email) ? Written::Done : Written::Overtaken;
            }
            // The copy is gone from the site: it is written again, from the record as the site now holds it.
            if (renamed.fault == Transfer::Fault::NotFound && known)
                continue;
            return Written::Failed;
        }
        Delete(copy, {}, false);
        if (again != Record::Read && again != Record::Absent)
            return Written::Failed;
        if (client.Status().locked && !client.HeldBy(name, email)) {
            Tell("The data files are currently in use by another person and cannot be updated.\n\n" +
                 WebdenHolderLines(client.Status()));
            return Written::Overtaken;
        }
    }
    Say("The lock record of the Webden database changed each time it was being locked for you, so the database has "
        "not been locked for you.");
    return Written::Failed;
}

std::optional<WebdenSite::Written> WebdenSite::SettledByRecord(const QString& name, const QString& email,
                                                               const QString& copy)
{
    if (client.Cancelled() || Look("Locking Webden database", "Info", copy) != Record::Read || !client.Status().locked)
        return std::nullopt;
    if (client.HeldBy(name, email))
        return Written::Done;
    Tell("The data files are currently in use by another person and cannot be updated.\n\n" +
         WebdenHolderLines(client.Status()));
    return Written::Overtaken;
}

bool WebdenSite::HeldAfterWrite(const QString& name, const QString& email)
{
    const Record record = Look("Locking Webden database");
    const WEBDEN_STATUS& status = client.Status();
    if (record == Record::Read && status.locked && client.HeldBy(name, email))
        return true;
    if (record == Record::Read)
        Tell("The data files are currently in use by another person and cannot be updated.\n\n" +
             WebdenHolderLines(status));
    else if (record != Record::Damaged)
        Say("The lock record of the Webden database could not be read back after it was written, so the database has "
            "not been locked for you.");
    return false;
}

bool WebdenSite::Locked(const QString& name, const QString& email, const QString& phone, bool atExit, bool showHolder,
                        const QString& downloaded, const QString& data)
{
    if (!client.Connected())
        return false;
    switch (Look("Searching for file: " + QString(WebdenStatusFile))) {
    case Record::Unlisted:
        known = false;
        Tell("Unable to look for the lock record on the Webden site, so the database is taken as in use by another "
             "person.");
        return true;
    case Record::Failed:
    case Record::Damaged:
        return true;
    default:
        break;
    }
    if (!atExit)
        return LockedForOpening(name, email, showHolder);
    const WEBDEN_STATUS& status = client.Status();
    const bool mine = status.locked && client.HeldBy(name, email);
    // A free record beside a folder: another leader is taking the lock, and saving over it would make two holders.
    if (standing && !status.locked) {
        Say(WebdenBeingLocked);
        return true;
    }
    const bool held = client.HeldBy(name, email);
    const bool uploadedSince = WebdenUploadedSince(status, downloaded, [&] { return Stamp(data); });
    if (!held || uploadedSince) {
        if (!Ask([&] { return CWebdenLocked(status, !held, uploadedSince, mine).SaveOver(); })) {
            // The site is then nobody's: he may keep it for himself until he uploads.
            if (!status.locked &&
                Ask("The Webden database is not locked now: other leaders may download it and change it before you "
                    "upload your entries.\n\nWould you like to lock it for yourself until you upload your entries?",
                    "Webden Database", false))
                HoldForUpload(name, email, phone, true);
            return true;
        }
    }
    if (mine && standing)
        return false;
    // The upload goes under this leader's lock, so that nobody downloads the site's files while they change.
    return !HoldForUpload(name, email, phone, false);
}

bool WebdenSite::LockedForOpening(const QString& name, const QString& email, bool showHolder)
{
    const WEBDEN_STATUS& status = client.Status();
    const bool mine = status.locked && client.HeldBy(name, email);
    if (status.locked && !mine) {
        if (showHolder)
            Tell("The data files are currently in use by another person and cannot be updated.\n\n" +
                 WebdenHolderLines(status));
        return true;
    }
    // A folder that another leader made before he wrote his record: he is taking the lock, or was stopped.
    if (standing && !ownFolder && !mine && !recordOnly) {
        Say(WebdenBeingLocked);
        return true;
    }
    return false;
}

bool WebdenSite::LockedAsRead(const WebdenSiteRead& read, const QString& name, const QString& email)
{
    switch (read.record) {
    case WebdenSiteRead::Record::Failed:
        return true;
    case WebdenSiteRead::Record::Damaged:
        Say(WebdenDamagedWords());
        return true;
    default:
        break;
    }
    if (!read.listed) {
        known = false;
        Tell("Unable to look for the lock record on the Webden site, so the database is taken as in use by another "
             "person.");
        return true;
    }
    return LockedForOpening(name, email, true);
}

bool WebdenSite::HoldForUpload(const QString& name, const QString& email, const QString& phone, bool logged)
{
    // A folder that stood at the look is another's lock, which the leader has chosen to save over: it stands for his
    // now. One made since is another leader's who is taking the lock at this moment.
    if (!standing) {
        const CWebden::Take take = client.TakeLock();
        if (take == CWebden::Take::Standing || take == CWebden::Take::Failed) {
            Say(take == CWebden::Take::Standing ? WebdenBeingLocked
                                                : "Unable to lock the Webden database on the FTP site.");
            return false;
        }
        Guarded(take);
        standing = take == CWebden::Take::Taken || take == CWebden::Take::NoGuard;
    }
    if (client.Status().locked && client.HeldBy(name, email))
        return true;
    return WriteLock(name, email, phone, logged) == Written::Done;
}

bool WebdenSite::LockFiles(const QString& name, const QString& email, const QString& phone)
{
    if (!client.Connected())
        return false;
    recordSent = false;
    const CWebden::Take take = client.TakeLock();
    if (take == CWebden::Take::Failed) {
        // A folder asked for as the leader cancelled may have been made all the same.
        leftPart = client.Cancelled();
        Say("Unable to lock the Webden database on the FTP site.");
        return false;
    }
    // Read once the folder is taken: no other leader who takes the lock writes the record from now on, unless the
    // server keeps nobody apart, which the reading back after the write is for. A folder that this computer's
    // stopped take left is his own, unless the record names another as its holder.
    Guarded(take);
    const bool adopted = take == CWebden::Take::Standing && mayHaveLeft;
    ownFolder = take == CWebden::Take::Taken || adopted;
    bool written = false, overwritten = false;
    if (!Locked(name, email, phone, false, true)) {
        const Written write = WriteLock(name, email, phone, true);
        written = write == Written::Done;
        overwritten = write == Written::Overtaken;
    } else if (adopted && (!known || client.Status().locked)) {
        ownFolder = false;
    }
    // A lock that this call did not take is not left standing for nobody; beside the record of another who wrote
    // after this leader, the folder stands for his lock.
    bool folderLeft = ownFolder && !written && !overwritten;
    if (folderLeft)
        folderLeft = !Freed(client.FreeLock());
    // What a cancelled take left, or a record that may name him after a write that could not be read back, is his
    // to free at his next opening.
    leftPart = !written &&
               (client.Cancelled() || folderLeft || take == CWebden::Take::NoGuard || (recordSent && !overwritten));
    ownFolder = false;
    return written;
}

bool WebdenSite::FreeLeftLock(const QString& name, const QString& email, const QString& phone)
{
    const Record record = Look("Unlocking Webden database", {});
    if (record != Record::Read && record != Record::Absent)
        return false;
    const WEBDEN_STATUS& status = client.Status();
    if (status.locked)
        return !client.HeldBy(name, email) || UnlockFiles(name, email, phone);
    return !standing || Freed(client.FreeLock());
}

void WebdenSite::Guarded(CWebden::Take take)
{
    recordOnly = recordOnly || take == CWebden::Take::Refused || take == CWebden::Take::NoGuard;
}

bool WebdenSite::UnlockFiles(const QString& name, const QString& email, const QString& phone, bool anyHolder)
{
    // A damaged record is not written over by a leader, or the user log would be lost; the administrator does.
    const Record record = Look({}, anyHolder ? QString() : QString("Lanternova Webden"));
    if (record == Record::Unlisted || record == Record::Failed || (record == Record::Damaged && !anyHolder))
        return false;
    if (record == Record::Damaged)
        client.ForgetStatus();
    const WEBDEN_STATUS& status = client.Status();
    if (!anyHolder && status.locked && !client.HeldBy(name, email)) {
        Say("Another person has locked the Webden database meanwhile, so their lock has been left in place.\n\n" +
                WebdenHolderLines(status),
            "Lanternova Webden");
        return false;
    }
    if (!anyHolder && !status.locked)
        return true;
    // The folder goes first: stopped here, the record still names the holder, who may take the lock again.
    if (standing && !Freed(client.FreeLock()))
        return false;
    standing = false;
    // The administrator clears away what earlier freed locks left.
    if (anyHolder)
        client.RemoveFreedLocks(listedAtLook);
    client.SetLock(false, name, email, phone);
    return WriteStatus();
}
