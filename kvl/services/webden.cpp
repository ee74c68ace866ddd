/*
 * Logs on to a folder of an FTP server and moves files between it and a private work folder. An
 * upload lands under a second name, such as "x.new"; Switch then moves the present file to
 * "x.old", gives the new copy its name and deletes the old one, and Settle finishes a switch that
 * was cut short. Logon has to succeed first, since Ready refuses the file operations without it.
 * One transfer object and one status window serve them all, and several steps are tried a second
 * time after a reconnect.
 */
#include "kvl/services/webden.h"

#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>

namespace {

QString Or(const QString& text, const QString& standard)
{
    return text.isEmpty() ? standard : text;
}

} // namespace

WebdenSetOnSite::WebdenSetOnSite(const QStringList& listed, const QStringList& set) : listed(listed), set(set) {}

// True while a file of the set still has a ".new" or ".old" beside it, the trace of a switch not
// finished. These names are compared in their exact case.
bool WebdenSetOnSite::Unsettled() const
{
    return std::ranges::any_of(
        set, [&](const QString& name) { return listed.contains(name + ".new") || listed.contains(name + ".old"); });
}

// The names under which the file can be read now, best first. For "x" with all three listed, fresh
// gives x.new, x, x.old, and otherwise x, x.new, x.old; ".old" comes last either way. The file
// itself is found in any case, its copies only as spelled here.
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

// The transfer asks the window whether to stop while a request runs; Twice asks it too, before a
// second attempt.
void CWebden::OfferCancel()
{
    window.OfferCancel();
    transfer.SetCancelled([this] { return window.Cancelled(); });
}

CWebden::~CWebden()
{
    // Cleared first, because Logoff leaves the work folder in place while keepWork is set.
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
    // Ends an earlier session before login and folder are overwritten. Unless keepWork is set this
    // also erases the work folder, so it has to come before the folder is made below.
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
    // Empty levels are dropped: "/a//b/" becomes "a/b", and "/" becomes empty, which stands for
    // the folder that the login opens in. SitePath relies on there being no slash at either end.
    folder = path.split('/', Qt::SkipEmptyParts).join('/');
    window.Show(Format("Connecting to %s", login.host));
    // The login's own folder is opened first, so that a refused login is reported as such and not
    // as a missing folder.
    Transfer::Outcome outcome = transfer.FtpOpenFolder(login, {});
    secured = transfer.Secured();
    if (outcome && !folder.isEmpty() && !transfer.FtpOpenFolder(login, folder)) {
        if (makeFolder) {
            QStringList levels, commands;
            for (const QString& level : folder.split('/')) {
                levels << level;
                // For "a/b/c" this sends MKD for a, a/b and a/b/c in turn. The leading "*" lets
                // libcurl go on when a command fails, as it does for a level that exists already;
                // whether the folder is there is decided by opening it again.
                commands << "*MKD " + levels.join('/');
            }
            BestEffort(transfer.FtpCommands(login, {}, commands));
        }
        if (!makeFolder || !transfer.FtpOpenFolder(login, folder))
            outcome = {.fault = Transfer::Fault::NotFound, .message = "Unable to change Webden folder."};
    }
    if (!outcome) {
        // Forced, since connected is not set yet and the connection would otherwise stay open.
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

// Leaves connected as it is, even on failure, so a later call may still try the site again.
bool CWebden::Reconnect()
{
    transfer.Close();
    return bool(transfer.FtpOpenFolder(login, folder));
}

// List passes an empty name to test the logon alone.
Transfer::Outcome CWebden::Ready(const QString& name) const
{
    if (!connected)
        return {.fault = Transfer::Fault::NotSent, .message = "Not logged on to the Webden site."};
    return {.fault = UnsafeForServer(name, "file name").isEmpty() ? Transfer::Fault::None : Transfer::Fault::NotSent,
            .message = UnsafeForServer(name, "file name")};
}

// Runs the attempt again even when the reconnect failed, and returns the last outcome. The attempt
// must therefore bear being repeated after a first one whose answer was lost.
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

// No value means that the listing failed, which callers must keep apart from an empty folder. The
// second try is made only if the reconnect succeeded.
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

// source is the name on the site and name the one in the work folder: "x" with source "x.old"
// fetches the old copy and saves it as "x".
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

Transfer::Outcome CWebden::Upload(const QString& name, const QString& statusText, Transfer::Confirm confirm,
                                  const QString& copy)
{
    const QString staged = Or(copy, name + ".new");
    for (const QString& one : {name, staged})
        if (Transfer::Outcome ready = Ready(one); !ready)
            return ready;
    const QString local = JoinPath(TempFolder(), name);
    // Nothing to send counts as success, so success alone does not prove that a copy is on the
    // site.
    if (!QFileInfo(local).isFile())
        return {};
    const Transfer::Outcome outcome = Twice([&] {
        window.Show(Or(statusText, "Uploading File: " + name));
        return transfer.FtpPut(login, SitePath(staged), local, confirm);
    });
    // A part of a file must not stay under the staged name, where Switch would take it for a whole
    // copy. The "*" covers the case that nothing was stored.
    if (!outcome)
        BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + staged}));
    return outcome;
}

// Each name leaves names once its copy has taken its place, so after a failure names holds what is
// still to be done. The names must be distinct, since the loop works from one listing taken before
// it. All of them are checked before anything on the site changes.
Transfer::Outcome CWebden::Switch(QStringList& names, const QString& statusText, const QMap<QString, QString>& copies)
{
    for (const QString& name : names)
        for (const QString& one : {name, copies.value(name, name)})
            if (Transfer::Outcome ready = Ready(one); !ready)
                return ready;
    const std::optional<QStringList> listed = List(statusText);
    if (!listed)
        return {.fault = Transfer::Fault::Failed, .message = "Unable to list the files of the Webden folder."};
    // The copies are ours only as we spell them; the file itself may have been listed in another case.
    const QStringList files = names;
    const auto has = [&](const QString& name) {
        return listed->contains(name, files.contains(name) ? Qt::CaseInsensitive : Qt::CaseSensitive);
    };
    while (!names.isEmpty()) {
        const QString name = names.front(), fresh = copies.value(name, name + ".new"), old = name + ".old";
        if (!has(fresh)) {
            window.Hide();
            return {.fault = Transfer::Fault::NotFound,
                    .message = Format("%s is no longer on the Webden site.", fresh)};
        }
        window.Show(Or(statusText, "Uploading File: " + name));
        // The site's copy steps aside only for a whole new one; a stale ".old" goes only when there is a copy.
        const bool aside =
            has(name) && transfer.FtpCommands(login, folder,
                                              has(old) ? QStringList{"*DELE " + old, "RNFR " + name, "RNTO " + old}
                                                       : QStringList{"RNFR " + name, "RNTO " + old});
        const Transfer::Outcome outcome = Twice([&] {
            return transfer.FtpCommands(login, folder, {"RNFR " + fresh, "RNTO " + name});
        });
        // A rename whose answer was lost may still have been made: the site's copy comes back only to an empty place.
        const std::optional<QStringList> after = outcome ? listed : List(statusText);
        // After a failure only a new listing can tell. With x there and x.new gone, the rename was
        // made and its answer lost; with x.new there and x gone, it was not, and x.old may go
        // back. Without a listing nothing more is touched.
        const bool renamed =
            outcome || (after && after->contains(name, Qt::CaseInsensitive) && !after->contains(fresh));
        if (!renamed) {
            if (aside && after && !after->contains(name, Qt::CaseInsensitive))
                BestEffort(transfer.FtpCommands(login, folder, {"RNFR " + old, "RNTO " + name}));
            window.Hide();
            // Gone meanwhile (where the lock record alone holds the lock, another taker's clean-up may take it), as
            // when it was not listed: the copy is to be uploaded again, not the rename tried again.
            if (after && !after->contains(fresh))
                return {.fault = Transfer::Fault::NotFound,
                        .message = Format("%s is no longer on the Webden site.", fresh)};
            return outcome;
        }
        // Only now, with the new copy under its name, can the old one be spared.
        if (aside || has(old))
            BestEffort(transfer.FtpCommands(login, folder, {"*DELE " + old}));
        names.removeFirst();
    }
    window.Hide();
    return {};
}

// copies tells which copy of each name belongs to the set. With a held by "a", b by "b.new" and c
// by "c.old", a is left alone, b goes through Switch, and c is deleted and replaced by c.old. A
// name without an entry is not moved.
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
    // With nothing fresh, Switch would still list the folder and could fail over it.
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

// Sent once and without "*", so a refusal reaches the caller; a repeat after a lost answer would
// fail on a file already gone.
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
    // One of the two values is enough: with only a size of 2048 known, the stamp is "-1 2048". An
    // empty stamp means that nothing could be learnt, and does not tell a missing file from a
    // failed request.
    if (!outcome || (written < 0 && size < 0))
        return {};
    return Format("%d %d", written, size);
}
