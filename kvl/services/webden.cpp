#include "kvl/services/webden.h"

#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>

namespace {

constexpr int TessalineStatusSize = 661;
constexpr const char* TessalineFiles[] = {"HCWebData.bak", "HCWebDataPhoto.bak", "LNWebData.bak", "LNWebDataPhoto.bak",
                                          "OldData.tmp",   "NewData.tmp",        WebdenStatusFile};

QString Or(const QString& text, const QString& standard)
{
    return text.isEmpty() ? standard : text;
}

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

// For the commands that tidy after the work or make ready for it: a folder that already stands, or a copy that stays
// behind, is no failure of its own, as what follows finds and tells whatever matters.
void BestEffort(const Transfer::Outcome& outcome)
{
    static_cast<void>(outcome);
}

} // namespace

WebdenSetOnSite::WebdenSetOnSite(const QStringList& listed, const QStringList& set) : listed(listed), set(set) {}

bool WebdenSetOnSite::Unsettled() const
{
    return std::ranges::any_of(
        set, [&](const QString& name) { return listed.contains(name + ".new") || listed.contains(name + ".old"); });
}

QStringList WebdenSetOnSite::Copies(const QString& name, bool fresh) const
{
    QStringList copies;
    for (const QString& copy : {fresh ? name + ".new" : name, fresh ? name : name + ".new", name + ".old"})
        if (copy == name ? Has(name) : listed.contains(copy))
            copies << copy;
    return copies;
}

bool WebdenSetOnSite::Has(const QString& name) const
{
    return listed.contains(name, Qt::CaseInsensitive);
}

qint64 CWebden::LargestDownload = LargestBackupFile;

CWebden::CWebden(QWidget* parent, const QString& title) : window(parent, title)
{
    transfer.SetKeepPainted(window.Painter());
}

void CWebden::OfferCancel()
{
    window.OfferCancel();
    transfer.SetCancelled([this] { return window.Cancelled(); });
}

CWebden::~CWebden()
{
    keepWork = false;
    Logoff(false);
}

QString CWebden::TempFolder()
{
    return JoinPath(ProgramFolder(), "Webden");
}

QString CWebden::SitePath(const QString& name) const
{
    return folder.isEmpty() ? name : folder + '/' + name;
}

Transfer::Outcome CWebden::Logon(const QString& server, const QString& userId, const QString& password, int port,
                                 bool passive, const QString& path, bool makeFolder, bool plainAllowed)
{
    Logoff(false);
    const std::pair<const QString&, const char*> texts[] = {
        {server, "Webden server"}, {userId, "user ID"}, {password, "password"}, {path, "Webden folder"}};
    for (const auto& [text, field] : texts)
        if (const QString refused = UnsafeForServer(text, field); !refused.isEmpty())
            return {.fault = Transfer::Fault::NotSent, .message = refused};
    if (!MakePrivateFolder(TempFolder()))
        return {.fault = Transfer::Fault::NotSent, .message = Format("Unable to create the folder %s", TempFolder())};
    login = {.host = server.trimmed(),
             .port = port,
             .user = userId,
             .password = password,
             .tlsRequired = !plainAllowed,
             .passive = passive};
    folder = path.split('/', Qt::SkipEmptyParts).join('/');
    window.Show(Format("Connecting to %s", login.host));
    Transfer::Outcome outcome = transfer.FtpOpenFolder(login, {});
    secured = transfer.Secured();
    if (outcome && !folder.isEmpty() && !transfer.FtpOpenFolder(login, folder)) {
        if (makeFolder) {
            QStringList levels, commands;
            for (const QString& level : folder.split('/')) {
                levels << level;
                commands << "*MKD " + levels.join('/');
            }
            BestEffort(transfer.FtpCommands(login, {}, commands));
        }
        if (!makeFolder || !transfer.FtpOpenFolder(login, folder))
            outcome = {.fault = Transfer::Fault::NotFound, .message = "Unable to change Webden folder."};
    }
    if (!outcome) {
        Logoff(true);
        return outcome;
    }
    window.Hide();
    connected = true;
    return outcome;
}

void CWebden::Logoff(bool force)
{
    if (connected || force) {
        window.Show("Closing FTP Connection");
        transfer.Close();
    }
    connected = false;
    if (!keepWork)
        EraseFolder(TempFolder());
    window.Hide();
}

bool CWebden::Reconnect()
{
    transfer.Close();
    return bool(transfer.FtpOpenFolder(login, folder));
}

Transfer::Outcome CWebden::Ready(const QString& name) const
{
    if (!connected)
        return {.fault = Transfer::Fault::NotSent, .message = "Not logged on to the Webden site."};
    return {.fault = UnsafeForServer(name, "file name").isEmpty() ? Transfer::Fault::None : Transfer::Fault::NotSent,
            .message = UnsafeForServer(name, "file name")};
}

Transfer::Outcome CWebden::Twice(const std::function<Transfer::Outcome()>& attempt)
{
    Transfer::Outcome outcome = attempt();
    // A file too large stays so, and a cancelled step is not tried again.
    if (!outcome && outcome.fault != Transfer::Fault::TooLarge && !window.Cancelled()) {
        Reconnect();
        outcome = attempt();
    }
    window.Hide();
    return outcome;
}

std::optional<QStringList> CWebden::List(const QString& statusText)
{
    if (!Ready({}))
        return std::nullopt;
    window.Show(Or(statusText, "Searching the Webden folder"));
    QStringList names;
    Transfer::Outcome outcome = transfer.FtpList(login, folder, names);
    if (!outcome && Reconnect())
        outcome = transfer.FtpList(login, folder, names);
    window.Hide();
    return outcome ? std::optional(names) : std::nullopt;
}

CWebden::Presence CWebden::FindFile(const QString& name, const QString& statusText)
{
    if (!Ready(name))
        return Presence::Failed;
    const std::optional<QStringList> names = List(Or(statusText, "Searching for file: " + name));
    if (!names)
        return Presence::Failed;
    return names->contains(name, Qt::CaseInsensitive) ? Presence::Present : Presence::Absent;
}

Transfer::Outcome CWebden::Download(const QString& name, const QString& statusText, const QString& source)
{
    const QString from = source.isEmpty() ? name : source;
    for (const QString& one : {name, from})
        if (Transfer::Outcome ready = Ready(one); !ready)
            return ready;
    const QString local = JoinPath(TempFolder(), name);
    return Twice([&] {
        window.Show(Or(statusText, "Downloading File: " + name));
        const Transfer::Outcome outcome = transfer.FtpGet(login, SitePath(from), local, LargestDownload);
        if (outcome.fault == Transfer::Fault::TooLarge)
            transfer.Close(); // the server may still be sending the rest
        return outcome;
    });
}

Transfer::Outcome CWebden::Upload(const QString& name, const QString& statusText, Transfer::Confirm confirm)
{
    if (Transfer::Outcome ready = Ready(name); !ready)
        return ready;
    const QString local = JoinPath(TempFolder(), name);
    if (!QFileInfo(local).isFile())
        return {};
    const Transfer::Outcome outcome = Twice([&] {
        window.Show(Or(statusText, "Uploading File: " + name));
        return transfer.FtpPut(login, SitePath(name + ".new"), local, confirm);
    });
    if (!outcome)
        BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + name + ".new"}));
    return outcome;
}

Transfer::Outcome CWebden::Switch(QStringList& names, const QString& statusText)
{
    for (const QString& name : names)
        if (Transfer::Outcome ready = Ready(name); !ready)
            return ready;
    const std::optional<QStringList> listed = List(statusText);
    if (!listed)
        return {.fault = Transfer::Fault::Failed, .message = "Unable to list the files of the Webden folder."};
    // The copies are ours only as we spell them; the file itself may have been listed in another case.
    const auto has = [&](const QString& name) {
        return listed->contains(name, name.endsWith(".new") || name.endsWith(".old") ? Qt::CaseSensitive
                                                                                     : Qt::CaseInsensitive);
    };
    while (!names.isEmpty()) {
        const QString name = names.front(), fresh = name + ".new", old = name + ".old";
        if (!has(fresh)) {
            window.Hide();
            return {.fault = Transfer::Fault::NotFound,
                    .message = Format("%s is no longer on the Webden site.", fresh)};
        }
        window.Show(Or(statusText, "Uploading File: " + name));
        // The site's copy steps aside only for a whole new one; a stale ".old" goes only when there is a copy.
        const bool aside =
            has(name) && transfer.FtpCommands(login, folder, {"*DELE " + old, "RNFR " + name, "RNTO " + old});
        const Transfer::Outcome outcome = Twice([&] {
            return transfer.FtpCommands(login, folder, {"RNFR " + fresh, "RNTO " + name});
        });
        // A rename whose answer was lost may still have been made: the site's copy comes back only to an empty place.
        const std::optional<QStringList> after = outcome ? listed : List(statusText);
        const bool renamed =
            outcome || (after && after->contains(name, Qt::CaseInsensitive) && !after->contains(fresh));
        if (!renamed) {
            if (aside && after && !after->contains(name, Qt::CaseInsensitive))
                BestEffort(transfer.FtpCommands(login, folder, {"RNFR " + old, "RNTO " + name}));
            window.Hide();
            return outcome;
        }
        if (aside || has(old))
            BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + old}));
        names.removeFirst();
    }
    window.Hide();
    return {};
}

Transfer::Outcome CWebden::Settle(const QStringList& set, const QMap<QString, QString>& copies)
{
    const std::optional<QStringList> listed = List();
    if (!listed)
        return {.fault = Transfer::Fault::Failed, .message = "Unable to list the files of the Webden folder."};
    // A copy that has taken its name already is not listed any more.
    QStringList fresh;
    for (const QString& name : set) {
        const QString copy = copies.value(name);
        if (copy.isEmpty() || copy == name || !listed->contains(copy))
            continue;
        if (copy == name + ".new") {
            fresh << name;
            continue;
        }
        // The file under its name is not of the set, and the copy that stepped aside is. Not tried again here: after
        // a lost answer the delete would take the copy that has just taken the name, so the next call lists first.
        if (Transfer::Outcome outcome =
                transfer.FtpCommands(login, folder, {"*DELE " + name, "RNFR " + copy, "RNTO " + name});
            !outcome)
            return outcome;
    }
    if (Transfer::Outcome outcome = fresh.isEmpty() ? Transfer::Outcome{} : Switch(fresh, "Finishing the last upload");
        !outcome)
        return outcome;
    // What is left belongs to no whole set, and would be taken for a part of the next upload's. One that cannot be
    // removed now is left for the next time, since no reader takes it.
    const std::optional<QStringList> after = List();
    for (const QString& name : set)
        for (const QString& copy : {name + ".new", name + ".old"})
            if (after && after->contains(copy))
                BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + copy}));
    return {};
}

Transfer::Outcome CWebden::Delete(const QString& name, const QString& statusText)
{
    if (Transfer::Outcome ready = Ready(name); !ready)
        return ready;
    if (!statusText.isEmpty())
        window.Show(statusText);
    const Transfer::Outcome outcome = transfer.FtpCommands(login, folder, {"DELE " + name});
    window.Hide();
    return outcome;
}

QString CWebden::Stamp(const QString& name)
{
    if (!Ready(name))
        return {};
    qint64 written = -1, size = -1;
    const Transfer::Outcome outcome = Twice([&] {
        window.Show("Checking file: " + name);
        return transfer.FtpStamp(login, SitePath(name), written, size);
    });
    if (!outcome || (written < 0 && size < 0))
        return {};
    return Format("%d %d", written, size);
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
    // freed in one command by moving the folder aside, to the first name that the site does not list, and what it
    // holds goes after it where it can.
    const std::optional<QStringList> listed = List("Unlocking Webden database");
    QString aside;
    for (int number = 1; aside.isEmpty() || (listed && listed->contains(aside, Qt::CaseInsensitive)); ++number)
        aside = Format("%s%s%d", WebdenLockFolder, WebdenFreedLock, number);
    window.Show("Unlocking Webden database");
    const Transfer::Outcome renamed =
        transfer.FtpCommands(login, folder, {QString("RNFR ") + WebdenLockFolder, "RNTO " + aside});
    window.Hide();
    if (renamed || gone()) {
        RemoveFolder(aside);
        return {};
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
    if (transfer.FtpList(login, SitePath(name), held))
        for (const QString& file : held)
            if (file != "." && file != "..")
                BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + name + '/' + file}));
    const bool removed = bool(transfer.FtpCommands(login, folder, {"RMD " + name}));
    window.Hide();
    return removed;
}

QStringList CWebden::RemoveFreedLocks(const QStringList& listed)
{
    QStringList left;
    for (const QString& name : listed)
        if (name.startsWith(QString(WebdenLockFolder) + WebdenFreedLock) && !RemoveFolder(name))
            left << name;
    return left;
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
