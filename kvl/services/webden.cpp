#include "kvl/services/webden.h"

#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"

#include <QFileInfo>

namespace {

constexpr int TessalineStatusSize = 661;
constexpr char PassiveHint[] = "Depending on your particular machine/firewall settings, you may need to adjust the "
                               "Passive Mode setting on the Webden settings dialog.";
constexpr const char* TessalineFiles[] = {"HCWebData.bak", "HCWebDataPhoto.bak", "LNWebData.bak", "LNWebDataPhoto.bak",
                                          "OldData.tmp",   "NewData.tmp",        WebdenStatusFile};

QString Or(const QString& text, const QString& standard)
{
    return text.isEmpty() ? standard : text;
}

bool SameHolder(const WEBDEN_STATUS& status, const QString& name, const QString& email)
{
    return status.name.Text().compare(name, Qt::CaseInsensitive) == 0 &&
           status.email.Text().compare(email, Qt::CaseInsensitive) == 0;
}

QString LoginDate(const WEBDEN_STATUS& status)
{
    const CDate8 date(status.loginDate.Text());
    return date.IsDate() ? date.Display() : status.loginDate.Text();
}

QString HolderLines(const WEBDEN_STATUS& status)
{
    return Format("Locked By:  %s\n\nEmail:\t%s\nPhone:\t%s\n\nLogin:\t%s   %s", status.name.Text(),
                  status.email.Text(), status.phone.Text(), LoginDate(status), status.loginTime.Text());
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

} // namespace

qint64 CWebden::LargestDownload = LargestBackupFile;

CWebden::CWebden(QWidget* parent, const QString& title) : window(parent, title)
{
    transfer.SetKeepPainted(window.Painter());
}

CWebden::~CWebden()
{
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

bool CWebden::AskRetry(const QString& text, const QString& title)
{
    window.Hide();
    return YesNo(text, title);
}

bool CWebden::Logon(const QString& server, const QString& userId, const QString& password, int port, bool passive,
                    const QString& path, bool offerCreateFolder, bool plainAllowed)
{
    Logoff(false);
    problem = {};
    if (!SafeForServer(server, "Webden server") || !SafeForServer(userId, "user ID") ||
        !SafeForServer(password, "password") || !SafeForServer(path, "Webden folder"))
        return false;
    if (!MakePrivateFolder(TempFolder())) {
        Error(Format("Unable to create the folder %s", TempFolder()));
        return false;
    }
    login = {.host = server.trimmed(),
             .port = port,
             .user = userId,
             .password = password,
             .tlsRequired = !plainAllowed,
             .passive = passive};
    folder = path.split('/', Qt::SkipEmptyParts).join('/');
    for (;;) {
        window.Show(Format("Connecting to %s", login.host));
        const Transfer::Outcome outcome = transfer.FtpOpenFolder(login, {});
        if (outcome)
            break;
        // Trying again would not make the site secure.
        if (outcome.fault == Transfer::Fault::NotSecure) {
            problem = outcome;
            Logoff(true);
            return false;
        }
        const bool unreachable = outcome.fault == Transfer::Fault::CannotConnect;
        const QString text =
            unreachable
                ? Format("Unable to find the Webden site %s.\n\n%s\n\nLikely causes:\n- the server name or the port "
                         "is wrong\n- this computer is not connected to the internet\n- a firewall blocks the "
                         "connection\n\nWould you like to try again?",
                         login.host, outcome.message)
                : Format("The Webden site %s refused the login.\n\n%s\n\nLikely causes:\n- the user ID or the "
                         "password is wrong\n- the site's certificate is not trusted on this computer\n\nWould you "
                         "like to try again?",
                         login.host, outcome.message);
        if (!AskRetry(text, "Webden Login")) {
            if (const QString help = Setting("Addresses/WebdenHelp");
                !help.isEmpty() && YesNo("Would you like to open the Webden troubleshooting page?", "Webden Login"))
                OpenWebsite(help);
            Logoff(true);
            return false;
        }
        transfer.Close();
    }
    secured = transfer.Secured();
    if (!folder.isEmpty() && !transfer.FtpOpenFolder(login, folder)) {
        window.Hide();
        bool made = false;
        if (offerCreateFolder &&
            YesNo("Folder does not exist on FTP site. Would you like to create it?", "Create Webden Folder")) {
            QStringList levels, commands;
            for (const QString& level : folder.split('/')) {
                levels << level;
                commands << "*MKD " + levels.join('/');
            }
            transfer.FtpCommands(login, {}, commands);
            made = bool(transfer.FtpOpenFolder(login, folder));
        }
        if (!made) {
            Message("Unable to change Webden folder.");
            Logoff(true);
            return false;
        }
    }
    window.Hide();
    return connected = true;
}

void CWebden::Logoff(bool force)
{
    if (connected || force) {
        window.Show("Closing FTP Connection");
        transfer.Close();
    }
    connected = false;
    EraseFolder(TempFolder());
    window.Hide();
}

bool CWebden::Reconnect()
{
    transfer.Close();
    return bool(transfer.FtpOpenFolder(login, folder));
}

void CWebden::GiveUp()
{
    window.Hide();
    Message(PassiveHint);
    Logoff(false);
}

CWebden::Presence CWebden::FindFile(const QString& name, const QString& statusText)
{
    if (!connected || !SafeForServer(name, "file name"))
        return Presence::Failed;
    window.Show(Or(statusText, "Searching for file: " + name));
    QStringList names;
    Transfer::Outcome outcome = transfer.FtpList(login, folder, names);
    if (!outcome && Reconnect())
        outcome = transfer.FtpList(login, folder, names);
    window.Hide();
    if (!outcome)
        return Presence::Failed;
    return names.contains(name, Qt::CaseInsensitive) ? Presence::Present : Presence::Absent;
}

bool CWebden::Download(const QString& name, const QString& statusText)
{
    if (!connected || !SafeForServer(name, "file name"))
        return false;
    const QString local = JoinPath(TempFolder(), name);
    for (bool silent = true;; silent = false) {
        window.Show(Or(statusText, "Downloading File: " + name));
        const Transfer::Outcome outcome = transfer.FtpGet(login, SitePath(name), local, LargestDownload);
        if (outcome) {
            window.Hide();
            return true;
        }
        if (outcome.fault == Transfer::Fault::TooLarge) {
            transfer.Close(); // the server may still be sending the rest
            window.Hide();
            Error(Format("The file %s on the Webden site is larger than a pack's backup can be (%d MB), and has not "
                         "been downloaded.",
                         name, LargestDownload >> 20),
                  "Webden File Download");
            return false;
        }
        if (!silent && !AskRetry(Format("Unable to download: %s\n\nTry again?", name), "Webden File Download")) {
            GiveUp();
            return false;
        }
        Reconnect();
    }
}

bool CWebden::Upload(const QString& name, const QString& statusText, Transfer::Confirm confirm)
{
    problem = {};
    if (!connected || !SafeForServer(name, "file name"))
        return false;
    const QString local = JoinPath(TempFolder(), name);
    if (!QFileInfo(local).isFile())
        return true;
    const QString target = name, fresh = target + ".new", old = target + ".old";
    for (bool silent = true;; silent = false) {
        window.Show(Or(statusText, "Uploading File: " + name));
        problem = transfer.FtpPut(login, SitePath(fresh), local, confirm);
        if (problem)
            break;
        if (!silent && !AskRetry(Format("Unable to upload: %s\n\nTry again?", name), "Webden File Upload")) {
            transfer.FtpCommands(login, folder, {"*DELE " + fresh});
            GiveUp();
            return false;
        }
        Reconnect();
    }
    // The site's copy steps aside only once the new one is whole; a stale ".old" goes only when there is a copy.
    const Presence present = FindFile(name, Or(statusText, "Uploading File: " + name));
    const bool moved = present == Presence::Present &&
                       transfer.FtpCommands(login, folder, {"*DELE " + old, "RNFR " + target, "RNTO " + old});
    for (bool silent = true;; silent = false) {
        problem = transfer.FtpCommands(login, folder, {"RNFR " + fresh, "RNTO " + target});
        if (problem)
            break;
        if (!silent && !AskRetry(Format("Unable to rename: %s\n\nTry again?", name), "Webden File Upload")) {
            if (moved)
                transfer.FtpCommands(login, folder, {"RNFR " + old, "RNTO " + target});
            GiveUp();
            return false;
        }
        Reconnect();
    }
    if (moved)
        transfer.FtpCommands(login, folder, {"*DELE " + old});
    window.Hide();
    return true;
}

bool CWebden::Delete(const QString& name, const QString& statusText, bool report)
{
    if (!connected || !SafeForServer(name, "file name"))
        return false;
    if (!statusText.isEmpty())
        window.Show(statusText);
    const bool deleted = bool(transfer.FtpCommands(login, folder, {"DELE " + name}));
    window.Hide();
    if (!deleted && report)
        Message(Format("Unable to remove file: %s", name));
    return deleted;
}

bool CWebden::ReadStatus(const QString& statusText)
{
    if (!Download(WebdenStatusFile, statusText))
        return false;
    const std::optional<QByteArray> content = ReadWholeFile(JoinPath(TempFolder(), WebdenStatusFile));
    if (content && content->size() >= qsizetype(sizeof(WEBDEN_STATUS))) {
        std::memcpy(static_cast<void*>(&status), content->constData(), sizeof(WEBDEN_STATUS));
        return true;
    }
    if (!content || content->size() != TessalineStatusSize)
        return false;
    // The older edition's record begins as ours does, with the flag and the holder's name.
    WEBDEN_STATUS older;
    QByteArray padded = *content;
    padded.resize(sizeof(WEBDEN_STATUS), '\0');
    std::memcpy(static_cast<void*>(&older), padded.constData(), sizeof(older));
    const QString holder = older.name.Text().trimmed();
    const QString who = holder.isEmpty() ? QString("one or more of your unit leaders")
                                         : Format("one of your unit leaders (%s)", holder);
    Message(Format("It appears that %s is still using the Tessaline version of the program with Webden. Please make "
                   "sure that all of your Webden users have switched over to the new version.\n\nThe old Webden files "
                   "will now be removed from the FTP site.",
                   who));
    window.Show("Removing Old Webden Files");
    for (const char* file : TessalineFiles)
        transfer.FtpCommands(login, folder, {QString("*DELE ") + file});
    window.Hide();
    status = {};
    return true;
}

bool CWebden::WriteStatus()
{
    RecordPlace place{.folder = TempFolder(), .name = WebdenStatusFile, .report = false};
    if (!DataFile(FileOperation::Create, place, std::as_writable_bytes(std::span(&status, 1))))
        return false;
    return Upload(WebdenStatusFile, status.locked ? "Locking Webden database" : "Unlocking Webden database");
}

bool CWebden::Locked(const QString& name, const QString& email, const QString& phone, bool atExit, bool showHolder)
{
    if (!connected)
        return false;
    switch (FindFile(WebdenStatusFile)) {
    case Presence::Absent:
        return false;
    case Presence::Failed:
        Message("Unable to look for the lock record on the Webden site, so the database is taken as in use by "
                "another person.");
        return true;
    case Presence::Present:
        break;
    }
    if (!ReadStatus()) {
        if (atExit)
            Message("Data entries you have made have been saved to your local hard drive but have not been uploaded "
                    "to the FTP site.\n\nThe next time you start the program, it will ask you if you want to load "
                    "these local files or overwrite them with the files from the FTP site.");
        return true;
    }
    if (!atExit) {
        if (!status.locked || SameHolder(status, name, email))
            return false;
        if (showHolder)
            Message("The data files are currently in use by another person and cannot be updated.\n\n" +
                    HolderLines(status));
        return true;
    }
    if (SameHolder(status, name, email))
        return false;
    if (!CWebdenLocked(status).SaveOver())
        return true;
    return !UnlockFiles(name, email, phone);
}

bool CWebden::LockFiles(const QString& name, const QString& email, const QString& phone)
{
    if (!connected || Locked(name, email, phone, false, true))
        return false;
    SetHolder(status, true, {name, email, phone}, GetTodaysDate(), LockTime(Now().time()));
    std::shift_right(status.logNames.begin(), status.logNames.end(), 1);
    std::shift_right(status.logDates.begin(), status.logDates.end(), 1);
    std::shift_right(status.logTimes.begin(), status.logTimes.end(), 1);
    status.logNames[0] = name;
    status.logDates[0] = status.loginDate.Text();
    status.logTimes[0] = status.loginTime.Text();
    return WriteStatus();
}

bool CWebden::UnlockFiles(const QString& name, const QString& email, const QString& phone)
{
    // A record that could not be read is not written over, or the user log would be lost.
    if (!connected || !ReadStatus())
        return false;
    SetHolder(status, false, {name, email, phone}, {}, {});
    return WriteStatus();
}

QString CWebden::GetUserLog() const
{
    QString log = "Date\t   Time\t\tUser Name\n";
    QString above;
    for (std::size_t i = 0; i < status.logNames.size(); ++i) {
        if (status.logNames[i].IsEmpty() && status.logDates[i].IsEmpty())
            continue;
        const QString date = status.logDates[i].Text();
        log += Format("%s\t   %s\t\t%s\n", date == above ? QString() : date, status.logTimes[i].Text(),
                      status.logNames[i].Text());
        above = date;
    }
    return log;
}

CWebdenLocked::CWebdenLocked(const WEBDEN_STATUS& holder) : FormDialog("Webden Database Locked")
{
    const QString change = holder.locked ? "locked" : "unlocked";
    SetContent(Label("Another person has " + change + " the Webden database since you downloaded it.\n\n" +
                     HolderLines(holder) +
                     "\n\nSave uploads your changes over the site's files and unlocks them. Cancel keeps your "
                     "changes on this computer only.")
                   .Wrap());
    SetButtons("Save", "Cancel");
    NeverAskToSave();
}

CWebdenUploadPrompt::CWebdenUploadPrompt() : FormDialog("Upload/Unlock Webden Database")
{
    SetContent(Stack{Radio({},
                           {"Upload and unlock web database",
                            "Exit program without uploading database and leave web database locked."},
                           choice),
                     Indented(Label("NOTE: If you are using a mobile computer and wish to take the database with you "
                                    "to make updates while away from your internet connection, this option will leave "
                                    "the database locked so other leaders cannot make changes until you upload the "
                                    "database.")
                                  .Wrap())});
    NeverAskToSave();
}

std::optional<WebdenExit> CWebdenUploadPrompt::Ask()
{
    if (DoModal() != Accepted)
        return std::nullopt;
    return choice;
}
