/*
 * Drives the client through logging on, moving files and reading the lock record, and turns its
 * outcomes into the boxes and questions that the leader sees. Failures gather through Say until
 * Tell shows them in one box, and Ask tells them before it puts its question. Transfers loop
 * through Retry, which reconnects after a Yes and logs off after a No, so that steps which then
 * look for a connection find none. The lock record is read by Look, which lists the folder, picks
 * the sources and repeats the look while another leader's write may be under way. A cancel
 * silences Say and Ask until TellCancelled has run.
 */
#include "lanternova/comms/webden/webden_site.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "kvl/services/secure_connection.h"
#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_prompts.h"
#include "lanternova/comms/webden/webden_set.h"
#include "lanternova/data/records/preferences.h"

#include <cstring>

namespace {

constexpr char PassiveHint[] = "Depending on your particular machine/firewall settings, you may need to adjust the "
                               "Passive Mode setting on the Webden settings dialog.";

constexpr int FtpPort = 21;
constexpr int ImplicitFtpsPort = 990;

// The site as the words of a failed secure connection name it.
SecureServer Site(const QString& host, int port)
{
    // A port of 0 stands for the FTP default: 0 gives 21, which starts in plain FTP and turns to
    // TLS with "ftp"; 990 gives an empty starttls, as TLS stands there from the first byte.
    const int used = port > 0 ? port : FtpPort;
    return {.name = "the Webden site", .host = host, .port = used, .starttls = used == ImplicitFtpsPort ? "" : "ftp"};
}

// Why a connection failed, and the question whether to try again.
QString RetryLogon(const QString& host, int port, const Transfer::Outcome& outcome)
{
    // The words follow the fault, as its cure differs: an address or firewall for a connection
    // that was not made, the certificate and TLS words for a handshake. What is left is worded as
    // a refused login.
    if (outcome.fault == Transfer::Fault::CannotConnect)
        return Format("Unable to find the Webden site %s.\n\n%s\n\nLikely causes:\n- the server name or the port is "
                      "wrong\n- this computer is not connected to the internet\n- a firewall blocks the "
                      "connection\n\nWould you like to try again?",
                      host, outcome.message);
    if (outcome.fault == Transfer::Fault::Handshake)
        return SecureConnectionWords(outcome, Site(host, port)) + "\n\nWould you like to try again?";
    return Format("The Webden site %s refused the login.\n\n%s\n\nLikely causes:\n- the user ID or the password is "
                  "wrong\n\nWould you like to try again?",
                  host, outcome.message);
}

} // namespace

void WebdenSite::Say(const QString& text, const QString& title, bool error)
{
    // What failed after a cancel failed for it.
    if (Hushed())
        return;
    // The first words since the last box fix its title and kind; later ones only add text. An
    // error said after plain words therefore does not turn the box into an error box.
    if (said.isEmpty()) {
        boxTitle = title;
        boxError = error;
    }
    said << text;
}

// Shows what has gathered, with the given text after it and the advice of a declined retry last.
// With nothing gathered no box appears, so it may be called at the end of a step whether or not
// something failed.
void WebdenSite::Tell(const QString& text, const QString& title, bool error)
{
    if (!text.isEmpty())
        Say(text, title, error);
    if (passiveAdvice)
        Say(PassiveHint);
    else if (!declinedBecause.isEmpty())
        Say(declinedBecause);
    // Cleared even where no box follows, so that the advice of one declined step cannot turn up in
    // the box of a later one.
    passiveAdvice = false;
    declinedBecause.clear();
    if (said.isEmpty())
        return;
    // The list is emptied before the box opens, so the same words are not told twice.
    const QString box = said.join("\n\n");
    said.clear();
    if (boxError)
        Error(box, boxTitle);
    else
        Message(box, boxTitle);
}

void WebdenSite::TellCancelled(const QString& text)
{
    said.clear();
    passiveAdvice = false;
    declinedBecause.clear();
    // Must be set before Say, which would drop the text as long as the cancel counts as untold.
    // The earlier words go, since they tell of failures that the cancel has overtaken; the box
    // itself opens at the next Tell.
    cancelTold = true;
    Say(text, "Webden Database");
}

bool WebdenSite::Ask(const QString& question, const QString& title, bool defaultYes)
{
    // After a cancel the answer is No, which also ends the retry loops that wait for one.
    if (Hushed())
        return false;
    Tell();
    return YesNo(question, title, defaultYes);
}

bool WebdenSite::Logon(bool offerCreateFolder)
{
    const WebdenSettings& settings = Preferences.webden;
    const auto logon = [&](bool makeFolder) {
        return client.Logon(settings.server, settings.userId, settings.password.Plain(), settings.port,
                            settings.passive != 0, settings.path, makeFolder, settings.plainLogin == 1);
    };
    for (;;) {
        // The first try never makes the folder, so a mistyped path is met with a question and not
        // with a new folder. Only a Yes repeats the logon with makeFolder; after a No the fault is
        // still NotFound and is told below.
        Transfer::Outcome outcome = logon(false);
        if (outcome.fault == Transfer::Fault::NotFound && offerCreateFolder &&
            Ask("Folder does not exist on FTP site. Would you like to create it?", "Create Webden Folder"))
            outcome = logon(true);
        switch (outcome.fault) {
        case Transfer::Fault::None:
            return true;
        case Transfer::Fault::NotSent:
        case Transfer::Fault::NotFound:
            Tell(outcome.message);
            return false;
        // Trying again would not make the site secure.
        case Transfer::Fault::NotSecure:
            Tell(Format("The Webden site %s does not offer a secure connection, so your user ID and password have not "
                        "been sent.\n\nIf your site has no secure connection, tick \"%s\" in the Webden settings.",
                        settings.server.Text().trimmed(), WebdenPlainCaption),
                 "Webden Login", true);
            return false;
        // Nor would it make this computer trust the site's certificate.
        case Transfer::Fault::Certificate:
        case Transfer::Fault::TrustedCertificates:
            Tell(SecureConnectionWords(outcome, Site(client.Host(), settings.port)), "Webden Login", true);
            return false;
        default:
            break;
        }
        // Reached by the faults that another try may cure. A Yes goes round the loop and logs on
        // afresh; after a No, or a cancel, the help page is offered only where the settings hold
        // an address for it.
        if (!Ask(RetryLogon(client.Host(), settings.port, outcome), "Webden Login")) {
            if (const QString help = Setting("Addresses/WebdenHelp");
                !help.isEmpty() && Ask("Would you like to open the Webden troubleshooting page?", "Webden Login"))
                OpenWebsite(help);
            return false;
        }
    }
}

// True tells the caller's loop to run its step again; false ends the step.
bool WebdenSite::Retry(const Transfer::Outcome& outcome, const QString& question, const QString& title, Carried carried)
{
    // Nothing went to the site, so there is no question to ask. The reason is said only while the
    // connection still stands.
    if (outcome.fault == Transfer::Fault::NotSent) {
        if (client.Connected())
            Say(outcome.message);
        return false;
    }
    if (Ask(question, title)) {
        client.Reconnect();
        return true;
    }
    // The Passive Mode changes only how the data connections are made: a command of the control connection alone, such
    // as a rename that the server refused, is told with the server's words instead.
    if (!client.Cancelled()) {
        // At most one of the two is set: a failed data connection gets the passive mode hint, a
        // failed command the server's own words. After a cancel neither is, as the leader gave no
        // No.
        passiveAdvice = carried == Carried::Data;
        if (!passiveAdvice)
            declinedBecause = Format("The Webden site did not do it: %s.", outcome.message);
    }
    client.Logoff();
    return false;
}

bool WebdenSite::Download(const QString& name, const QString& statusText, const QString& source)
{
    // Reset for each download, so that ReadRefused speaks of the latest one only.
    readRefused = false;
    for (;;) {
        const Transfer::Outcome outcome = client.Download(name, statusText, source);
        if (outcome)
            return true;
        // Asked again, the server would refuse the file again, and nothing is wrong with the connection.
        if (outcome.fault == Transfer::Fault::NotFound) {
            readRefused = true;
            // Look sets refusalUnsaid while it may still look again; the refusal is then noted in
            // readRefused but not said.
            if (!refusalUnsaid)
                Say(Format("The Webden site refused to let %s be read: %s.", name, outcome.message),
                    "Webden File Download", true);
            return false;
        }
        if (outcome.fault == Transfer::Fault::TooLarge) {
            // The limit is in bytes, and the shift by 20 gives whole megabytes: 104857600 becomes
            // 100.
            Tell(Format("The file %s on the Webden site is larger than a pack's backup can be (%d MB), and has not "
                        "been downloaded.",
                        name, CWebden::LargestDownload >> 20),
                 "Webden File Download", true);
            return false;
        }
        if (!Retry(outcome, Format("Unable to download: %s\n\nTry again?", name), "Webden File Download",
                   Carried::Data))
            return false;
    }
}

// The outcome of each try is kept in problem, which Switch and Settle write too; Problem must be
// read before the next of these steps.
bool WebdenSite::Upload(const QString& name, const QString& statusText, Transfer::Confirm confirm)
{
    while (!(problem = client.Upload(name, statusText, confirm)))
        if (!Retry(problem, Format("Unable to upload: %s\n\nTry again?", name), "Webden File Upload", Carried::Data))
            return false;
    return true;
}

// Runs over the control connection alone, hence Carried::Commands: a No tells the server's words
// and not the passive mode hint.
bool WebdenSite::Switch(QStringList names, const QString& statusText)
{
    while (!(problem = client.Switch(names, statusText)))
        if (!Retry(problem, Format("Unable to rename: %s\n\nTry again?", names.join(", ")), "Webden File Upload",
                   Carried::Commands))
            return false;
    return true;
}

bool WebdenSite::Settle(const QStringList& set, const QMap<QString, QString>& copies)
{
    while (!(problem = client.Settle(set, copies)))
        if (!Retry(problem,
                   "The last upload to the Webden site was stopped before all its files were in place, and they "
                   "could not be put in order.\n\nTry again?",
                   "Webden Database", Carried::Commands))
            return false;
    return true;
}

// Not tried again and not asked about: a file that stays is at most said, and with report false
// the caller learns of it by the result alone.
bool WebdenSite::Delete(const QString& name, const QString& statusText, bool report)
{
    if (client.Delete(name, statusText))
        return true;
    if (report)
        Say(Format("Unable to remove file: %s", name));
    return false;
}

std::optional<QStringList> WebdenSite::StatusSources(const QString& statusText)
{
    const std::optional<QStringList> listed = client.List(statusText);
    // No list means that the folder could not be read, which differs from an empty list of
    // sources: that one says that the site has no record.
    if (!listed)
        return std::nullopt;
    standing = listed->contains(WebdenLockFolder, Qt::CaseInsensitive);
    listedAtLook = *listed;
    // While the record stands under its own name, the copies are not considered, even if it proves
    // damaged.
    if (listed->contains(WebdenStatusFile, Qt::CaseInsensitive))
        return QStringList{WebdenStatusFile};
    // A write stopped between its renames leaves the record under the names of its copies: the new one, which is on
    // the site only once confirmed, else the one that stepped aside. They are ours only as we spell them.
    QStringList copies;
    // The order matters, as the sources are tried in turn: with both copies on the site, ".new" is
    // read first and ".old" only if ".new" is damaged.
    for (const QString& copy : {QString(WebdenStatusFile) + ".new", QString(WebdenStatusFile) + ".old"})
        if (listed->contains(copy))
            copies << copy;
    // Last, the record that a take stepped aside under its own name, as its copy was about to take the record's.
    for (const QString& name : *listed)
        if (WebdenTakenAside(name))
            copies << name;
    return copies;
}

bool WebdenSite::ReadStatus(const QString& statusText)
{
    return Look(statusText) == Record::Read;
}

// Absent passes as well, since the client's status has then been reset by ForgetStatus; a damaged
// record does not.
bool WebdenSite::ReadStatusOrNone(const QString& statusText)
{
    const Record record = Look(statusText);
    return record == Record::Read || record == Record::Absent;
}

WebdenSite::Record WebdenSite::Look(const QString& statusText, const QString& damagedTitle, const QString& besides)
{
    // Another leader's write of the record renames it aside and its copy into place, and a server may rename a copy
    // that is still being written: a copy that the listing named and that is gone by the time it is read, or one cut
    // short, is looked for again, and only a refusal or damage that stays is said.
    Record record = Record::Unlisted;
    // At most three looks, each with a fresh listing, since the names may have changed in between.
    // If the server refuses the file each time, looks 0 and 1 keep quiet and look 2 says it.
    for (int look = 0; look < 3; ++look) {
        std::optional<QStringList> sources = client.Connected() ? StatusSources(statusText) : std::nullopt;
        if (!sources)
            return Record::Unlisted;
        sources->removeAll(besides);
        refusalUnsaid = look < 2;
        record = ReadStatus(statusText, *sources);
        refusalUnsaid = false;
        // Only a refused file or a damaged record is worth another look. Another failure has been
        // through Retry already, and a new look would ask the leader again after his No.
        if ((record != Record::Failed || !readRefused) && record != Record::Damaged)
            break;
        if (client.Cancelled())
            break;
    }
    // Said once, after the last look; an empty title leaves the damage to the caller, as ReadSite
    // does.
    if (record == Record::Damaged && !damagedTitle.isEmpty())
        Say(WebdenDamagedWords(), damagedTitle);
    return record;
}

WebdenSite::Record WebdenSite::ReadStatus(const QString& statusText, const QStringList& sources)
{
    // Stays false on each way out that leaves the site's record unread, so StatusKnown does not
    // vouch for an older status.
    known = false;
    if (sources.isEmpty()) {
        client.ForgetStatus();
        // That the site has no record is knowledge too: the reset status matches it.
        known = true;
        return Record::Absent;
    }
    CWebden::StatusKind kind = CWebden::StatusKind::Damaged;
    QString holder;
    for (const QString& source : sources) {
        // The source is downloaded under the record's own name, where LoadStatus finds it. A
        // failed download ends the search, and only a damaged copy leads on to the next source.
        if (!Download(WebdenStatusFile, statusText, source))
            return Record::Failed;
        if ((kind = client.LoadStatus(holder)) != CWebden::StatusKind::Damaged)
            break;
    }
    switch (kind) {
    case CWebden::StatusKind::Damaged:
        return Record::Damaged;
    case CWebden::StatusKind::Current:
        known = true;
        return Record::Read;
    case CWebden::StatusKind::Older:
        break;
    }
    // An older record counts as read, but the leader is told first, with the holder's name if the
    // record gave one, and the older files are removed after the box.
    const QString who = holder.isEmpty() ? QString("one or more of your unit leaders")
                                         : Format("one of your unit leaders (%s)", holder);
    Tell(Format("It appears that %s is still using the Tessaline version of the program with Webden. Please make sure "
                "that all of your Webden users have switched over to the new version.\n\nThe old Webden files will "
                "now be removed from the FTP site.",
                who));
    client.RemoveOlderFiles();
    known = true;
    return Record::Read;
}

bool WebdenSite::SaveStatusHere()
{
    if (client.SaveStatus())
        return true;
    // The status in memory may now hold changes that never reached the site, so it no longer
    // counts as the site's record.
    known = false;
    Say(Format("Unable to write the lock record on this computer (%s), so the lock record of the Webden database on "
               "the FTP site has not been changed.",
               CWebden::TempFolder() + '/' + WebdenStatusFile),
        "Lanternova Webden", true);
    return false;
}

WebdenSiteRead WebdenSite::ReadSite()
{
    WebdenSiteRead read;
    const Record record =
        client.Connected() ? Look("Searching for file: " + QString(WebdenStatusFile), {}) : Record::Unlisted;
    // Without a listing the result keeps its defaults; the names and the lock folder noted by an
    // earlier look are not passed off as new.
    if (record == Record::Unlisted)
        return read;
    read.listed = listedAtLook;
    read.lockFolder = standing;
    read.record = record == Record::Read      ? WebdenSiteRead::Record::Read
                  : record == Record::Absent  ? WebdenSiteRead::Record::Absent
                  : record == Record::Damaged ? WebdenSiteRead::Record::Damaged
                                              : WebdenSiteRead::Record::Failed;
    read.status = client.Status();
    // The commit is taken only from a record that was read; after a damaged or failed one the
    // client's status proves nothing about the site.
    if (record == Record::Read)
        read.commit = WebdenCommit::Of(read.status);
    // Asked last, as HoldsData judges the fields filled above; a site without data is spared the
    // question for a stamp.
    if (read.HoldsData())
        read.dataStamp = Stamp(WebdenSiteDataFile);
    return read;
}
