#include "kvl/services/webden.h"

#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

// The lock's half of the client: the lock record, the folder that takes the lock, and the user log.

namespace {

constexpr int TessalineStatusSize = 661;
constexpr const char* TessalineFiles[] = {"HCWebData.bak", "HCWebDataPhoto.bak", "LNWebData.bak", "LNWebDataPhoto.bak",
                                          "OldData.tmp",   "NewData.tmp",        WebdenStatusFile};

void SetHolder(WEBDEN_STATUS& status, bool locked, const std::array<QString, 3>& contact, const QString& date,
               const QString& time)
{
    status.locked = locked ? 1 : 0;
    status.name = contact[0];
    status.email = contact[1];
    status.phone = contact[2];
    status.loginDate = date;
    status.loginTime = time;
}

// "07:30p": the hour less 12 after noon.
QString LockTime(const QTime& time)
{
    const int hour = time.hour() > 12 ? time.hour() - 12 : time.hour();
    return Format("%02d:%02d%s", hour, time.minute(), time.hour() < 12 ? "a" : "p");
}

} // namespace

QString WebdenStagedLock(const QString& name, const QString& email)
{
    // As HeldBy tells leaders apart: one leader's two takes share the copy, as they would share the lock.
    const QByteArray leader = (name.toLower() + '\n' + email.toLower()).toUtf8();
    return Format("%s.new-%s", WebdenStatusFile,
                  QCryptographicHash::hash(leader, QCryptographicHash::Sha256).toHex().left(8));
}

CWebden::StatusKind CWebden::LoadStatus(QString& olderHolder)
{
    const std::optional<QByteArray> content = ReadWholeFile(JoinPath(TempFolder(), WebdenStatusFile));
    if (content && content->size() >= qsizetype(sizeof(WEBDEN_STATUS))) {
        std::memcpy(static_cast<void*>(&status), content->constData(), sizeof(WEBDEN_STATUS));
        return StatusKind::Current;
    }
    if (!content || content->size() != TessalineStatusSize)
        return StatusKind::Damaged;
    // The older edition's record begins as ours does, with the flag and the holder's name.
    WEBDEN_STATUS older;
    QByteArray padded = *content;
    padded.resize(sizeof(WEBDEN_STATUS), '\0');
    std::memcpy(static_cast<void*>(&older), padded.constData(), sizeof(older));
    olderHolder = OutsideText(older.name.Text());
    status = {};
    return StatusKind::Older;
}

void CWebden::RemoveOlderFiles()
{
    window.Show("Removing Old Webden Files");
    for (const char* file : TessalineFiles)
        BestEffort(transfer.FtpCommands(login, folder, {QString("*DELE ") + file}));
    window.Hide();
}

bool CWebden::SaveStatus()
{
    RecordPlace place{.folder = TempFolder(), .name = WebdenStatusFile, .marksDamaged = false, .tell = false};
    return DataFile(FileOperation::Create, place, std::as_writable_bytes(std::span(&status, 1)));
}

CWebden::Take CWebden::TakeLock()
{
    if (!Ready({}))
        return Take::Failed;
    // Not tried again after a lost answer, which the listing would show as this call's own folder standing. A refusal
    // is tried once more, in case another leader's folder went between the command and the listing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        window.Show("Locking Webden database");
        const QStringList make{QString("MKD ") + WebdenLockFolder};
        const bool made = bool(transfer.FtpCommands(login, folder, make));
        const bool again = made && !window.Cancelled() && bool(transfer.FtpCommands(login, folder, make));
        window.Hide();
        if (made)
            return again ? Take::NoGuard : Take::Taken;
        const std::optional<QStringList> listed = List("Locking Webden database");
        if (!listed || window.Cancelled())
            return Take::Failed;
        if (listed->contains(WebdenLockFolder, Qt::CaseInsensitive))
            return Take::Standing;
    }
    return Take::Refused;
}

CWebden::Placed CWebden::PlaceTake(const QString& copy, const QByteArray& read, Transfer::Outcome& failure)
{
    const QString name = WebdenStatusFile, old = name + ".old";
    // The record that this take moved waits under a name of its own while the copy takes the record's name: another
    // take that moves this one's record to ".old" meanwhile finds it there, and puts it back.
    const QString own = QString(copy).replace(name + ".new-", name + ".old-");
    for (const QString& one : {copy, own})
        if (failure = Ready(one); !failure)
            return Placed::Failed;
    const std::optional<QStringList> listed = List("Locking Webden database");
    if (!listed) {
        failure = {.fault = Transfer::Fault::Failed, .message = "Unable to list the files of the Webden folder."};
        return Placed::Failed;
    }
    if (!listed->contains(copy))
        return Placed::CopyGone;
    window.Show("Locking Webden database");
    const auto rename = [&](const QString& from, const QString& to) {
        return transfer.FtpCommands(login, folder, {"RNFR " + from, "RNTO " + to});
    };
    const auto placed = [&](Placed outcome) {
        window.Hide();
        return outcome;
    };
    if (!listed->contains(name, Qt::CaseInsensitive)) {
        // A record that this take read and that is gone from its name stands aside for another take. A site that has
        // never had a record, or whose holder's write was stopped between its renames, takes the copy as it is: the
        // copy was made from the record that such a write was putting in place.
        if (!read.isEmpty() && !listed->contains(name + ".new"))
            return placed(Placed::Between);
        failure = rename(copy, name);
        return placed(failure ? Placed::InPlace : Placed::Failed);
    }
    // Over a copy that a stopped write left aside, where the server will not rename over it, once that is removed;
    // refused, the record has been moved by another take. A record where the take read none is another's.
    if (read.isEmpty())
        return placed(Placed::Overtaken);
    if (!rename(name, old) && !(listed->contains(old) &&
                                transfer.FtpCommands(login, folder, {"*DELE " + old, "RNFR " + name, "RNTO " + old})))
        return placed(Placed::Overtaken);
    const QString aside = JoinPath(TempFolder(), old);
    const bool same = transfer.FtpGet(login, SitePath(old), aside, LargestDownload) &&
                      ReadWholeFile(aside).value_or(QByteArray()).left(read.size()) == read;
    if (!same || !rename(old, own)) {
        BestEffort(rename(old, name));
        return placed(Placed::Overtaken);
    }
    if (failure = rename(copy, name); !failure) {
        BestEffort(rename(own, name));
        const std::optional<QStringList> after = List("Locking Webden database");
        return placed(after && !after->contains(copy) ? Placed::CopyGone : Placed::Failed);
    }
    BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + own}));
    return placed(Placed::InPlace);
}

Transfer::Outcome CWebden::FreeLock()
{
    if (Transfer::Outcome ready = Ready({}); !ready)
        return ready;
    const auto gone = [this] {
        const std::optional<QStringList> listed = List("Unlocking Webden database");
        return listed && !listed->contains(WebdenLockFolder, Qt::CaseInsensitive);
    };
    // A removal whose answer was lost is seen in the listing; one that failed is tried once more.
    Transfer::Outcome removed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        window.Show("Unlocking Webden database");
        if (attempt > 0)
            Reconnect();
        removed = transfer.FtpCommands(login, folder, {QString("RMD ") + WebdenLockFolder});
        window.Hide();
        if (removed || gone())
            return {};
    }
    // A folder that holds a file (a host's quota note, a sync tool's mark), or a server that refuses RMD: the lock is
    // freed in one command by moving the folder aside, and what it holds goes after it where it can. It takes the
    // place of the folder that an earlier freeing left aside, which holds nothing, as a rename over an empty folder
    // does: a server that removes no folder keeps one aside, not one for each freeing. Where the server will not rename
    // over it, the folder goes to the first name that the site does not list.
    const std::optional<QStringList> listed = List("Unlocking Webden database");
    const QStringList freed = listed ? FreedLocks(*listed) : QStringList();
    QString unlisted;
    for (int number = 1; unlisted.isEmpty() || (listed && listed->contains(unlisted, Qt::CaseInsensitive)); ++number)
        unlisted = Format("%s%s%d", WebdenLockFolder, WebdenFreedLock, number);
    Transfer::Outcome renamed;
    for (const QString& aside : freed.mid(0, 1) + QStringList{unlisted}) {
        window.Show("Unlocking Webden database");
        renamed = transfer.FtpCommands(login, folder, {QString("RNFR ") + WebdenLockFolder, "RNTO " + aside});
        window.Hide();
        if (renamed || gone()) {
            if (!RemoveFolder(aside)) {
                QStringList others = freed;
                others.removeAll(aside);
                GatherFreedLocks(aside, others);
            }
            return {};
        }
    }
    // Nor may it be moved: it is emptied where it stands.
    if (RemoveFolder(WebdenLockFolder))
        return {};
    return {.fault = Transfer::Fault::Failed,
            .message = Format("The FTP site refused to remove the lock folder %s (%s) and to rename it (%s).",
                              WebdenLockFolder, removed.message, renamed.message)};
}

bool CWebden::RemoveFolder(const QString& name)
{
    if (!Ready(name))
        return false;
    window.Show("Unlocking Webden database");
    QStringList held;
    // A file, or the folder of a freed lock that was gathered into this one.
    if (transfer.FtpList(login, SitePath(name), held))
        for (const QString& file : held)
            if (file != "." && file != "..")
                BestEffort(
                    transfer.FtpCommands(login, folder, {"*DELE " + name + '/' + file, "*RMD " + name + '/' + file}));
    const bool removed = bool(transfer.FtpCommands(login, folder, {"RMD " + name}));
    window.Hide();
    return removed;
}

QStringList CWebden::FreedLocks(const QStringList& listed)
{
    const QString start = QString(WebdenLockFolder) + WebdenFreedLock;
    QStringList freed;
    for (const QString& name : listed)
        if (name.startsWith(start, Qt::CaseInsensitive) && name.size() > start.size())
            freed << name;
    // The lowest number first, the one that a freeing takes the place of.
    std::ranges::sort(freed, [&](const QString& one, const QString& other) {
        return std::pair(one.mid(start.size()).toLongLong(), one) <
               std::pair(other.mid(start.size()).toLongLong(), other);
    });
    return freed;
}

QStringList CWebden::GatherFreedLocks(QString kept, const QStringList& others)
{
    freedLeft = kept;
    // The kept one has just been emptied, and a rename over a folder that holds nothing replaces it. A server that
    // renames nothing over a folder that stands takes the higher of the two into the lower, under a name that it does
    // not hold yet: one folder stays aside all the same, and the one inside it is no lock.
    for (qsizetype i = 0; i < others.size(); ++i) {
        window.Show("Unlocking Webden database");
        bool gathered = bool(transfer.FtpCommands(login, folder, {"RNFR " + others[i], "RNTO " + kept}));
        QStringList inside;
        const QStringList two = FreedLocks({kept, others[i]});
        const QString lower = two.value(0), higher = two.value(1);
        if (!gathered && two.size() == 2 && transfer.FtpList(login, SitePath(lower), inside)) {
            QString name;
            for (int number = 1; name.isEmpty() || inside.contains(name, Qt::CaseInsensitive); ++number)
                name = Format("%s%s%d", WebdenLockFolder, WebdenFreedLock, number);
            gathered = bool(transfer.FtpCommands(login, folder, {"RNFR " + higher, "RNTO " + lower + '/' + name}));
            if (gathered)
                freedLeft = kept = lower;
        }
        window.Hide();
        if (!gathered)
            return QStringList{kept} + others.mid(i);
    }
    return {kept};
}

QStringList CWebden::RemoveFreedLocks(const QStringList& listed)
{
    QStringList left;
    for (const QString& name : FreedLocks(listed))
        if (!RemoveFolder(name))
            left << name;
    return left.isEmpty() ? left : GatherFreedLocks(left.first(), left.mid(1));
}

bool CWebden::SetCommit(const QByteArray& text)
{
    if (text.size() >= qsizetype(sizeof(status.commit)))
        return false;
    std::ranges::fill(status.commit, '\0');
    std::ranges::copy(text, status.commit);
    return true;
}

bool CWebden::HeldBy(const QString& name, const QString& email) const
{
    return status.name.Text().compare(name, Qt::CaseInsensitive) == 0 &&
           status.email.Text().compare(email, Qt::CaseInsensitive) == 0;
}

void CWebden::SetLock(bool locked, const QString& name, const QString& email, const QString& phone, bool logged)
{
    if (!locked) {
        SetHolder(status, false, {name, email, phone}, {}, {});
        return;
    }
    SetHolder(status, true, {name, email, phone}, GetTodaysDate(), LockTime(Now().time()));
    if (!logged)
        return;
    std::shift_right(status.logNames.begin(), status.logNames.end(), 1);
    std::shift_right(status.logDates.begin(), status.logDates.end(), 1);
    std::shift_right(status.logTimes.begin(), status.logTimes.end(), 1);
    status.logNames[0] = name;
    status.logDates[0] = status.loginDate.Text();
    status.logTimes[0] = status.loginTime.Text();
}

QString CWebden::GetUserLog() const
{
    QString log = "Date\t   Time\t\tUser Name\n";
    QString above;
    for (std::size_t i = 0; i < status.logNames.size(); ++i) {
        if (status.logNames[i].IsEmpty() && status.logDates[i].IsEmpty())
            continue;
        // Each field as a line of data: the record comes from the site.
        const QString date = OutsideText(status.logDates[i].Text());
        log += Format("%s\t   %s\t\t%s\n", date == above ? QString() : date, OutsideText(status.logTimes[i].Text()),
                      OutsideText(status.logNames[i].Text()));
        above = date;
    }
    return log;
}
