/*
 * Lets a leader set up the Webden connection and carries out on the FTP site what the settings ask
 * for: downloading and locking the database, handing the lock to a new contact or freeing it, and
 * the administrator's initialize, unlock and delete. The dialog edits a copy of the settings;
 * TakeSettings tidies it into Preferences.webden, while opening keeps the values that an existing
 * lock was taken under. Save compares the two to choose its step, and writes the preferences only
 * when that step succeeds. The site work runs mostly in lambdas given to WithWebdenSite, which
 * hand back success as a bool and other results through captured variables.
 */
#include "lanternova/comms/webden/webden_settings.h"

#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/platform/crypto.h"
#include "kvl/platform/settings.h"
#include "kvl/reports/cells.h"
#include "kvl/reports/engine.h"
#include "lanternova/common/report_start.h"
#include "lanternova/comms/webden/webden_commit.h"
#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_opening.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/store/backup_sets.h"

namespace {

// The guides to the service: how to start is the program's own help page; the troubleshooting page is the one the
// settings name, and there is none to open without it.
Item Guides()
{
    const QColor blue(0, 0, 255);
    CStaticLink start("View Webden Getting Started Guide", [] {
        ViewHelp("03.16");
        return true;
    });
    const QString troubleshooting = Setting("Addresses/WebdenHelp");
    CStaticLink help("View Webden Troubleshooting Guide", troubleshooting);
    help.SetEnabled(!troubleshooting.isEmpty());
    return Stack{start.Colours(blue, blue), help.Colours(blue, blue)};
}

// Whether the server is the one that the program's own settings name, ignoring case and outer
// spaces. With no such setting the answer is false even for a blank field, which would otherwise
// compare equal to it.
bool IsHostedServer(const QString& server)
{
    const QString hosted = Setting("Addresses/WebdenServer");
    return !hosted.isEmpty() && server.trimmed().compare(hosted, Qt::CaseInsensitive) == 0;
}

// "/a/b" of the typed path, whatever the slashes.
QString TidyPath(const QString& typed)
{
    QString path = typed;
    path.replace('\\', '/');
    while (!path.isEmpty() && (path.front() == '/' || path.front() == ' '))
        path.remove(0, 1);
    while (!path.isEmpty() && (path.back() == '/' || path.back() == ' '))
        path.chop(1);
    return "/" + path;
}

// The site's files of one set, with the leftovers of an interrupted upload.
QStringList SetFiles(const QString& prefix)
{
    // Three endings times four tails make 12 names for each prefix: "LN4" gives LN4Data.bak, then
    // LN4Data.bak.new and LN4Data.bak.old among the rest.
    QStringList names;
    for (const char* ending : {"", ".new", ".old"})
        for (const char* tail : {"Data.bak", "Archive.bak", "DataPhoto.bak", "ArchivePhoto.bak"})
            names << prefix + tail + ending;
    return names;
}

} // namespace

CWebdenSettings::CWebdenSettings() : FormDialog("Lanternova Webden", "03.16")
{
    // Only the leader's tick allows a plain login, never stray bytes of an older record.
    settings.plainLogin = settings.plainLogin == 1 ? 1 : 0;
    server.Limit(49).MinChars(30).OnLeave([this] { OnServerLeft(); });
    userId.Limit(29).NotAChange();
    passwordText.Limit(HostPasswordLimit).Password();
    path.Limit(259);
    contactName.Limit(39).NotAChange();
    contactEmail.Limit(49).NotAChange().EmailAddresses();
    contactPhone.Limit(19).NotAChange();
    activate.Follow([this](bool) { EnableControls(); });
    // Both photo choices share this note. It waits for loaded, which OnLoad sets, so that a stored
    // "Always" does not bring up the message while the dialog is still being filled.
    const auto photoNote = [this](int choice) {
        if (loaded && choice == int(PhotoTransfer::Always))
            Message("NOTE: Unless changes have been made to the photos since your last download, there is no reason "
                    "to upload or download them again. Photos from your previous uploads/downloads are still on your "
                    "system and those will still be available when you are working with your scouts/adults. Photo "
                    "files are typically large and uploading/downloading them from your FTP site may take a long time.",
                    "Always Upload/Download Photos");
    };
    // A choice is known by its place in the list, and photoNote compares that place with
    // PhotoTransfer::Always, so the order here and in the upload list below must keep to that
    // enum.
    const Entries photoChoices{"Always (not recommended)", "Prompt before downloading", "Never"};
    Radio download("Download photos on startup", photoChoices, settings.downloadPhotos);
    download.Follow(photoNote);
    Radio upload("Upload photos on shutdown", {"Always (not recommended)", "Prompt before uploading", "Never"},
                 settings.uploadPhotos);
    upload.Follow(photoNote);
    SetContent(Stack{
        activate,
        Row{Stack{Group("FTP Settings", Stack{Row{server, port}, userId, passwordText, path, passive, plainLogin}),
                  Group("Contact Info", Stack{contactName, contactEmail, contactPhone}), Guides()},
            Group("Web Data Settings",
                  Stack{Radio("Prompt to download on startup", {"Always download", "Prompt for Webden download"},
                              settings.promptDownload),
                        Radio("Prompt for Read-Only on startup", {"Do not prompt", "Prompt for Read-Only"},
                              settings.promptReadOnly),
                        Radio("Unlock database when exiting program",
                              {"Always upload/unlock", "Prompt to upload/unlock"}, settings.promptUnlock),
                        download, upload})},
        Row{initializeButton, unlockButton, deleteButton, logButton, Stretch()},
    });
    AddButton("Print FTP Settings...", [this] { PrintSettings(); });
}

void CWebdenSettings::OnLoad()
{
    // The stored server is the starting point for OnServerLeft: without it, merely passing through
    // the field would count as a change and clear the user ID and password.
    lastServer = settings.server;
    loaded = true;
    EnableControls();
}

void CWebdenSettings::EnableControls()
{
    const bool on = activate.Value();
    server.SetEnabled(on);
    port.SetEnabled(on);
    userId.SetEnabled(on);
    passwordText.SetEnabled(on);
    path.SetEnabled(on);
    passive.SetEnabled(on);
    plainLogin.SetEnabled(on);
    logButton.SetEnabled(on);
    // These three buttons change the site for everybody, so they need the right to update as well
    // as the tick. The log needs the tick alone.
    const bool mayChange = on && DBAccess.CanUpdate(true);
    initializeButton.SetEnabled(mayChange);
    unlockButton.SetEnabled(mayChange);
    deleteButton.SetEnabled(mayChange);
}

void CWebdenSettings::OnServerLeft()
{
    if (server.Value() == lastServer)
        return;
    // A login belongs to one server, so another server starts with an empty one. Since lastServer
    // moves on as well, going from A to B and back to A clears the fields twice, and the login has
    // to be typed again.
    userId.Set({});
    passwordText.Set({});
    lastServer = server.Value();
}

bool CWebdenSettings::OnCheck()
{
    // With Webden switched off nothing is required, so a leader can turn it off whatever the other
    // fields hold.
    if (!activate.Value())
        return true;
    const std::pair<const Text*, const char*> required[] = {
        {&server, "FTP Server"}, {&userId, "User ID"}, {&passwordText, "FTP Password"}, {&contactName, "Contact Name"}};
    // The first blank field in the table's order is named and given the focus, and the check stops
    // there. Spaces alone count as blank.
    for (const auto& [control, name] : required)
        if (control->Value().trimmed().isEmpty()) {
            MissingField(name);
            control->Focus();
            return false;
        }
    return true;
}

// Brings the form into Preferences.webden, in memory only: writing it to disk is left to the
// callers. When CheckAll fails, the preferences keep their former values. The site work reads its
// server, login and contact from there, so this has to come before a logon with newly typed
// settings.
bool CWebdenSettings::TakeSettings()
{
    if (!CheckAll())
        return false;
    Store();
    WebdenSettings& stored = Preferences.webden;
    // notUploaded is set by the program's work and not by the leader in this form. The dialog's
    // copy may be older than the value in the preferences, so that value is carried over the
    // assignment.
    const int notUploaded = stored.notUploaded;
    stored = settings;
    stored.notUploaded = notUploaded;
    stored.server = QString(settings.server).remove("ftp://", Qt::CaseInsensitive).trimmed();
    stored.userId = QString(settings.userId).trimmed();
    // The field takes no more than the record keeps.
    static_cast<void>(stored.password.Set(password.trimmed()));
    // On the hosted server the path is "/" whatever was typed; on any other server the typed path
    // is tidied.
    stored.path = IsHostedServer(stored.server) ? QString("/") : TidyPath(settings.path);
    return true;
}

// Compares the preferences, as TakeSettings has just left them, with the values from the dialog's
// opening. Webden having been off before counts as a new site too, since there is then no lock to
// hand over. A new port, user ID or password does not count.
bool CWebdenSettings::SiteChanged() const
{
    const WebdenSettings& now = Preferences.webden;
    return !opening.inUse || opening.server.Text() != now.server.Text() || opening.path.Text() != now.path.Text();
}

// With Webden on, a new site is downloaded by Activate, and the same site at most has its contact
// changed. With Webden just switched off after a download, Deactivate frees the lock. In the
// remaining case there is nothing to do on the site and the preferences are simply written.
bool CWebdenSettings::Save()
{
    TakeSettings();
    WebdenSettings& stored = Preferences.webden;
    bool done = true;
    if (stored.inUse)
        // A new site comes first: the contact then goes into the lock that the download takes.
        done = SiteChanged() ? Activate() : UpdateContact();
    else if (opening.inUse && WebdenDownloaded)
        done = Deactivate();
    return done && Preferences.Write();
}

bool CWebdenSettings::Activate()
{
    WebdenSettings& stored = Preferences.webden;
    if (!OKCancel("Lanternova will now download the Webden database from your FTP site.", "Webden Database", true)) {
        // TakeSettings has already marked Webden as in use, so a refusal must take that back, or
        // the preferences in memory would name a site whose database was not downloaded.
        stored.inUse = 0;
        return false;
    }
    const bool downloaded = WithWebdenSite(this, "Activating Webden", [](WebdenSite& site) {
        // As at every opening, a server that trickles or never answers may be left.
        site.OfferCancel();
        // The common end of a failed logon or download: it leaves the site first, speaks only if
        // the leader cancelled, and returns false so that the callers can return it directly.
        const auto cancelled = [&] {
            site.Logoff();
            if (site.Cancelled())
                site.TellCancelled(WebdenCancelledDownload);
            return false;
        };
        if (!site.Logon())
            return cancelled();
        // A failed listing and a listing without the pack's data both stop here, but are told
        // apart: the first does not show that the database is absent. The order of the test also
        // keeps an empty optional from being read.
        if (const std::optional<QStringList> listed = site.List(); !listed || !WebdenSiteHoldsData(*listed)) {
            site.Logoff();
            site.Say(listed ? WebdenNotFound : WebdenUnlisted, "Database Not Found");
            return false;
        }
        // Raised before the download starts, because LockWhileRestoring looks at this flag when it
        // is made and takes no lock without it.
        WebdenDownloaded = true;
        if (!DownloadWebdenDatabase(site, false))
            return cancelled();
        // Cancelled as the lock was being taken: the download is in place, for reading.
        if (site.Cancelled())
            site.TellCancelled(WebdenCancelledLock);
        site.Logoff();
        return true;
    });
    // The database is opened only after the site work has succeeded. If either fails, Webden is
    // marked as not in use and Save does not write the preferences.
    if (!downloaded || !OpenDatabase(false)) {
        stored.inUse = 0;
        return false;
    }
    return true;
}

bool CWebdenSettings::UpdateContact()
{
    const WebdenSettings& stored = Preferences.webden;
    // Without a download there is no lock of this leader's to change, and with the same name and
    // email there is no reason to take it anew. Both count as success, so Save goes on to write
    // the preferences.
    if (!WebdenDownloaded || (opening.contactName.Text() == stored.contactName.Text() &&
                              opening.contactEmail.Text() == stored.contactEmail.Text()))
        return true;
    // The lock is ours: it is handed to the new contact.
    return WithWebdenSite(this, "Update Contact Info", [&](WebdenSite& site) {
        // The order matters: the lock is freed under the contact it was taken with and only then
        // taken under the new one. The chain ends at its first failure, so no new lock is tried
        // when the old one could not be freed.
        return site.Logon() && site.ReadStatus("Checking database status") &&
               site.UnlockFiles(opening.contactName, opening.contactEmail, opening.contactPhone) &&
               site.LockFiles(stored.contactName, stored.contactEmail, stored.contactPhone);
    });
}

bool CWebdenSettings::Deactivate()
{
    // The lock was taken under the contact that the dialog opened with.
    Preferences.webden.inUse = opening.inUse; // the logon uses the site that holds our lock
    const bool released = WithWebdenSite(this, "Deactivating Webden", [&](WebdenSite& site) {
        const bool done =
            site.Logon() && site.UnlockFiles(opening.contactName, opening.contactEmail, opening.contactPhone);
        site.Logoff();
        return done;
    });
    // When the lock could not be freed, inUse keeps the value from the opening and
    // WebdenDownloaded stays set, so the program still knows of the lock and Save reports failure.
    if (!released)
        return false;
    Preferences.webden.inUse = 0;
    WebdenDownloaded = false;
    return true;
}

void CWebdenSettings::Initialize()
{
    // The hosted server skips this first question, and the second is put for every server.
    // TakeSettings comes last, so that a No to either leaves the preferences as they were.
    if (!IsHostedServer(server.Value()) &&
        !YesNo("Webden comes with an FTP site provided by Hollowcrest Software.\n\nYou are not required to use the FTP "
               "site on our server but if you choose to use a different server, user support will be limited.\n\nThe "
               "reason for this is that because of the wide variety of server types and operating systems, it is very "
               "difficult for us to analyze a Webden problem if your site is on another server.\n\nContinue anyway?",
               "Initialize Web Database", true))
        return;
    if (!YesNo("This operation should ONLY be performed by the database administrator when the database is initially "
               "being set up on the FTP site.\n\nDo you wish to continue?",
               "Initialize Webden Database", false) ||
        !TakeSettings())
        return;
    WebdenSettings& stored = Preferences.webden;
    const bool initialized = WithWebdenSite(this, "Initialize Database",
                                            [&](WebdenSite& site) { return InitializeWebdenSite(site, stored); });
    // WebdenDownloaded and notUploaded are set only after the upload and the lock have both
    // succeeded; after a failure the dialog stays open.
    if (!initialized)
        return;
    WebdenDownloaded = true;
    // An exit without upload must not let the next start download over this work.
    stored.notUploaded = 1;
    Success("Webden database successfully initialized", "Info", 75);
    if (Preferences.Write())
        accept();
}

// Works in an order in which each step protects the next: the listing shows that no other database
// is there, the pack's identity is made, the files are uploaded, and only then is the lock taken.
// A failure before the upload leaves the site's files untouched.
bool InitializeWebdenSite(WebdenSite& site, WebdenSettings& stored)
{
    // A site that holds a database is left as it is, whatever its lock: a leader's upload may be under way. Copies
    // that a first upload left without its lock record are no database, and the upload clears them away.
    if (!site.Logon(true))
        return false;
    const std::optional<QStringList> listed = site.List();
    if (!listed) {
        site.Say("Unable to list the files of the Webden folder.");
        return false;
    }
    const std::pair<const char*, const char*> found[] = {
        {"LN4Data.bak", "Lanternova files are already located"},
        {"LN06Data.bak", "A copy of the old Lanternova 2006 database is still"},
        {"LNWebData.bak", "A copy of the old Lanternova Tessaline database is still"}};
    // The current data file is looked for with WebdenSiteHoldsData, so that a copy left by a
    // stopped upload also counts when a lock record is listed. For the two older databases the
    // bare file name decides. The first match supplies the opening words of the message.
    for (const auto& [file, sentence] : found)
        if (QString(file) == "LN4Data.bak" ? WebdenSiteHoldsData(*listed)
                                           : listed->contains(file, Qt::CaseInsensitive)) {
            site.Logoff();
            site.Say(
                QString("%1 on the Webden FTP site. Only one set of data files may be stored on your FTP site at a "
                        "time.\n\nIf you would like to upload a new set of files to the site or are upgrading from "
                        "a previous version, you should first click the Delete Webden Database button to remove "
                        "the old files from the site and then you can upload the new set by clicking the "
                        "Initialize button again.\n\nNOTE: If you are connecting to Webden for the first time and "
                        "wish to download an existing set of data that has already been uploaded to the server, "
                        "click the OK button on the Webden Settings dialog instead of the Initialize button.")
                    .arg(sentence));
            return false;
        }
    // The pack's identity is made with its site.
    if (WebdenPack(true).isEmpty()) {
        site.Say(WebdenMemoryNotWritten, "Initialize Webden Database", true);
        return false;
    }
    const ReadyKeys keys;
    keys.ForSeals(BackupPassPhrase(), DatabaseBackupSeals());
    if (!UploadWebdenDatabase(site, false))
        return false;
    // The database is on the site whatever follows, and the administrator hears so.
    if (!site.LockFiles(stored.contactName, stored.contactEmail, stored.contactPhone)) {
        site.Say(
            "Your database has been uploaded to the Webden FTP site, but it could not be locked for you, so Webden "
            "has not been activated on this computer. Click the OK button of the Webden settings to download the "
            "database and lock it for you.");
        // The answer is false although the upload is in place, because the caller takes true to
        // mean that this leader holds the lock. Webden is switched off here until the OK button
        // downloads and locks the database.
        stored.inUse = 0;
        return false;
    }
    TellRecordOnlyLock(site, true);
    site.Logoff();
    return true;
}

void CWebdenSettings::Unlock()
{
    if (!YesNo("Unlocking the database should only be performed by the database administrator. It is an emergency "
               "procedure generally used in the event of a system crash or if a system gets logged off of the "
               "Internet while the Webden database is open. If someone is actually using the files at this time, "
               "unlocking them will cause all changes to be lost.\n\nDo you wish to proceed?",
               "Unlock Webden Database", false))
        return;
    // A lock that stays is told, and the dialog stays open.
    if (!ReleaseWebdenLock(this, "Unlock Database"))
        return;
    Message("The Webden database has been unlocked.");
    OnOK();
}

void CWebdenSettings::DeleteDatabase()
{
    if (!TakeSettings() ||
        !YesNo("WARNING: This procedure will remove all existing files from your Webden FTP site.\n\nThis procedure "
               "should only be used if you will be initializing a new set of files to the site or if you plan to "
               "discontinue using Webden.\n\nAre you sure you wish to erase these files?",
               "Delete Webden Database!", false))
        return;
    // Filled inside the lambda and told after it. Files in left end the procedure with a warning,
    // while folders in freedLeft are only mentioned beside the success.
    QStringList left, freedLeft;
    const bool done = WithWebdenSite(this, "Delete Webden Database", [&](WebdenSite& site) {
        if (!site.Logon(true))
            return false;
        const std::optional<QStringList> listed = site.List();
        if (!listed) {
            site.Say("Unable to list the files of the Webden folder, so nothing has been removed from the site.");
            return false;
        }
        // The lock folder goes first: a site left without its files but with its lock could not be initialized
        // again, so nothing is removed while it stands.
        if (listed->contains(WebdenLockFolder, Qt::CaseInsensitive) && !site.FreeLock()) {
            site.Say(Format("Nothing has been removed from the Webden FTP site. %s\n\nAsk the site's host to remove "
                            "the folder %s from the Webden folder, or to let it be removed or renamed; then press "
                            "Delete Webden Database again.",
                            site.LockRefusal().isEmpty()
                                ? QString("The lock folder %1 could not be removed.").arg(WebdenLockFolder)
                                : site.LockRefusal(),
                            WebdenLockFolder));
            return false;
        }
        // The two sets give 24 names and the single files below 8 more, so 32 are looked for
        // before the copies are added. Only listed ones are deleted: a site with just LN4Data.bak
        // and status.kvl gets two requests.
        QStringList names = SetFiles("LN4") + SetFiles("LN06");
        names << WebdenStatusFile << "status.kvl.new"
              << "status.kvl.old"
              << "LNWebData.bak"
              << "LNWebDataPhoto.bak"
              << "OldData.tmp"
              << "NewData.tmp"
              << "PackTransfer.xfr";
        // And the copies that takes of the lock stopped before their renames left under names of their own.
        for (const QString& name : *listed)
            if (WebdenTakeCopy(name))
                names << name;
        for (const QString& name : names)
            if (listed->contains(name, Qt::CaseInsensitive) && !site.Delete(name, "Removing Existing Files", false))
                left << name;
        freedLeft = site.RemoveFreedLocks(*listed);
        site.Logoff();
        return true;
    });
    if (!done)
        return;
    if (!left.isEmpty()) {
        Message("Unable to remove these files from the Webden FTP site:\n\n" + left.join('\n'));
        return;
    }
    // The lock that this leader held went with the site: his exit must not put the pack back on it unasked.
    QString held;
    // Tells the rest of the program that this leader no longer holds a lock. The flag, the
    // remembered lock and notUploaded change together, and the preferences are written before
    // success is reported.
    if (WebdenDownloaded) {
        WebdenDownloaded = false;
        ForgetWebdenLock();
        Preferences.webden.notUploaded = 0;
        held = "\n\nThe Webden database was locked for you: that lock has gone with it, and your exit will not upload "
               "your pack. Until you press Initialize Database, which puts your pack on the site as a new Webden "
               "database, or untick Activate Lanternova Webden and press OK, your pack is read-only.";
        if (!Preferences.Write())
            return;
    }
    if (!freedLeft.isEmpty())
        Message("Files successfully removed." + held +
                "\n\nThe site refused to remove these folders of locks freed earlier, which lock nothing and do not "
                "stop a new Initialize:\n\n" +
                freedLeft.join('\n'));
    else
        Message("Files successfully removed." + held);
}

void CWebdenSettings::ViewLog()
{
    if (!TakeSettings())
        return;
    // Filled while the site is still logged on and shown only after the site work is over, so that
    // the message does not keep the connection open while it is read.
    QString shown;
    const bool read = WithWebdenSite(this, "View Log File", [&](WebdenSite& site) {
        const bool done = site.Logon() && site.ReadStatus("Retrieving Log File");
        if (done)
            shown = (site.Secured() ? "Connection: secure (TLS)"
                                    : "Connection: not secure - the password was sent unprotected") +
                    QString("\n\n") + site.GetUserLog();
        site.Logoff();
        return done;
    });
    if (read)
        Message(shown, "Webden Log");
}

void CWebdenSettings::PrintSettings()
{
    if (!OKCancel("This will allow you to print a hard-copy of your current settings for future reference. You should "
                  "keep this list in a safe place.",
                  "Print Password List", true))
        return;
    // The password is never printed: a lost printout must not open the site.
    const QString masked(passwordText.Value().size(), '*');
    // The fields are read once into plain values, which the builder below copies. It can then run
    // again for the preview without asking the dialog's controls.
    const QString printedServer = server.Value();
    const QString printedPort = QString::number(port.Value());
    const QString printedUser = userId.Value();
    const QString printedPath = path.Value();
    const QString printedPassive = passive.Value() ? "Yes" : "No";
    const QString printedSecure =
        plainLogin.Value() ? "Not required: the password may be sent unprotected" : "Required (TLS)";
    const auto build = [=] {
        if (!StartReport())
            return false;
        Report.title = "Webden FTP Settings";
        Header.title = "Webden FTP Settings";
        StartPage();
        Block block;
        block.Add({Left(15).Bold(), Left(30), Left(15).Bold(), Left(30)},
                  {"Server:", printedServer, "Port:", printedPort});
        block.Add({Left(15).Bold(), Left(30), Left(15).Bold(), Left(30)},
                  {"User ID:", printedUser, "Password:", masked});
        block.Add({Left(15).Bold(), Left(50)}, {"Web Data Path:", printedPath});
        block.Add({Left(15).Bold(), Left(10)}, {"Passive Mode:", printedPassive});
        block.Add({Left(15).Bold(), Left(60)}, {"Secure Login:", printedSecure});
        BuildReportLines(block);
        return EndReport();
    };
    // The first run shows whether the report can be made at all; the preview opens only then, and
    // is handed the builder itself so that it can make the report anew.
    if (build())
        PreviewReport(build);
}
