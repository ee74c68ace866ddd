/*
 * Brings the converter's settings into Preferences and looks after the site's lock around an
 * opening. A mark in this computer's settings is set before the lock is taken and ended once the
 * lock is held or nothing of it is left; while it stands, FreeLeftLock can clear up after a take
 * that was cut short. Two notices about what the FTP server refuses go to the database
 * administrator, each remembered by a mark of its own so that telling one does not silence the
 * other.
 */
#include "lanternova/comms/webden/webden_opening.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "lanternova/comms/webden/webden_memory.h"
#include "lanternova/comms/webden/webden_site.h"
#include "lanternova/data/records/preferences.h"

#include <QFile>
#include <QScopeGuard>

namespace {

constexpr char SettingsFile[] = "webden_settings.txt";

// The site by its server and folder, whatever port reaches it.
QString SiteName(const WebdenSettings& settings)
{
    return settings.server.Text().trimmed() + ' ' + settings.path.Text();
}

// Names a take by site, contact name and contact email. After a change to one of these an earlier
// mark no longer matches, and LockMayBeLeft answers false; the phone number is left out, so a new
// one keeps the match.
QString LockLeftName(const WebdenSettings& settings)
{
    return QStringList{SiteName(settings), settings.contactName.Text(), settings.contactEmail.Text()}.join(' ');
}

// Once on this computer for each site, to the database administrator, as the mark in the settings says.
void TellAdministratorOnce(WebdenSite& site, bool administrator, WebdenLockNote mark, const QString& note)
{
    const QString name = SiteName(Preferences.webden);
    if (!administrator || WebdenLockNoteTold(mark, name))
        return;
    // The mark is written before the note is shown, because the result decides the wording: when
    // the write fails, the note adds that it will come again. Someone who is not the administrator
    // returns above without a mark, so the administrator is still told later on the same computer.
    if (RememberLockNoteTold(mark, name))
        site.Say(note, "Lanternova Webden");
    else
        site.Say(note + Format("\n\nUnable to write the settings of this computer (%s), so you will be told this "
                               "again.",
                               ProgramFolder() + "/settings.ini"),
                 "Lanternova Webden");
}

} // namespace

// Whole lines: a long one never spills into the next value.
void ImportConverterSettings()
{
    const QString path = JoinPath(FileDir[DataSet::Program], SettingsFile);
    if (!QFile::exists(path))
        return;
    WebdenSettings& settings = Preferences.webden;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QStringList lines;
        // The converter writes the code page; a file written by hand in UTF-8 keeps its letters too.
        while (!file.atEnd() && lines.size() < 6) {
            // Each line is judged by itself. A lone byte E9 before the line end is not valid UTF-8
            // and goes through FromCodePage, while the pair C3 A9 is read as one UTF-8 letter.
            // Plain ASCII is valid UTF-8 and takes the first way.
            const QByteArray line = file.readLine();
            lines << (line.isValidUtf8() ? QString::fromUtf8(line) : FromCodePage(line)).remove('\r').remove('\n');
        }
        // Fills a short or empty file up to six entries, so that the reads by index below stay in
        // range.
        while (lines.size() < 6)
            lines << QString();
        // Blanks are taken off the start only: the rest is stored as it was written.
        const auto text = [&](int line) {
            const QString& value = lines[line];
            // Counts leading spaces only, not tabs: a value of two spaces, "abc" and one space
            // comes out as "abc" with its last space kept. A line of nothing but spaces gives an
            // empty text.
            qsizetype start = 0;
            while (start < value.size() && value[start] == ' ')
                ++start;
            return value.mid(start);
        };
        settings.server = text(0);
        settings.userId = text(1);
        // Never cut to fit, nor left as the one before, which may be another site's.
        if (const QString password = text(2); !settings.password.Set(password)) {
            // Reached when Set refuses the text. The password is emptied before the message opens,
            // and the message gives only its length and the limit, not the password itself.
            settings.password.Set({});
            Message(Format("The Webden settings that the conversion left (%s) hold an FTP password of %d "
                           "characters. A password can be at most %d characters long, so it has not been taken; the "
                           "other settings have been.\n\nPlease enter the password in the Lanternova Webden settings "
                           "before you activate Webden.",
                           SettingsFile, password.size(), HostPasswordLimit),
                    "Lanternova Webden");
        }
        // Text that is not a number gives 0. The passive line below becomes a plain 0 or 1 in the
        // same way: "2" is stored as 1, "yes" as 0.
        settings.port = text(3).trimmed().toInt();
        settings.path = text(4);
        settings.passive = text(5).trimmed().toInt() != 0 ? 1 : 0;
        file.close();
    }
    QFile::remove(path);
}

// Runs the take between two writes of the mark: set before the site is touched, then ended or kept
// by what the take left. The result is that of LockFiles alone; a mark that cannot be written
// brings a message but does not stop the take.
bool TakeOpeningLock(WebdenSite& site, const WebdenSettings& settings)
{
    site.KeepStatus(true);
    // The guard turns the status off again on every way out of the function, after the last write
    // of the mark.
    const auto shown = qScopeGuard([&] { site.KeepStatus(false); });
    // Marked first: a take cut by a kill is known as this leader's at his next opening as well as a cancelled one.
    site.MayHaveLeftLock(LockMayBeLeft(settings));
    // Must stay below the call above, which passes on the mark as an earlier take left it. Set
    // first, the mark of this take would be read back as that of an earlier one.
    KeepLockLeftMark(site, settings, true);
    const bool held = site.LockFiles(settings.contactName, settings.contactEmail, settings.contactPhone);
    // A held lock ends the mark without asking LeftPartOfLock. Without the lock, the mark stays
    // only when the take left a part behind.
    KeepLockLeftMark(site, settings, !held && site.LeftPartOfLock());
    return held;
}

bool LockMayBeLeft(const WebdenSettings& settings)
{
    return WebdenLockLeftMarked(LockLeftName(settings));
}

// Writes only on a change, so a repeated call costs no write and shows no message. Ending a mark
// that names another site or leader does nothing, since LockMayBeLeft is already false for these
// settings, and that other mark stays.
void KeepLockLeftMark(WebdenSite& site, const WebdenSettings& settings, bool left)
{
    if (LockMayBeLeft(settings) == left)
        return;
    if (!RememberLockLeft(LockLeftName(settings), left))
        site.Say(Format("Unable to write the settings of this computer (%s), so a lock of the Webden database that "
                        "was cut short is not known here as yours the next time you open it.",
                        ProgramFolder() + "/settings.ini"),
                 "Lanternova Webden", true);
}

// The site is asked only when the mark names this site and leader. If it cannot free the lock, the
// mark stays and a later call tries again.
void FreeLeftLock(WebdenSite& site, const WebdenSettings& settings)
{
    if (LockMayBeLeft(settings) &&
        site.FreeLeftLock(settings.contactName, settings.contactEmail, settings.contactPhone))
        KeepLockLeftMark(site, settings, false);
}

void TellRecordOnlyLock(WebdenSite& site, bool administrator)
{
    if (!site.RecordOnly())
        return;
    TellAdministratorOnce(
        site, administrator, WebdenLockNote::RecordOnly,
        "The FTP server of your Webden site does not keep leaders apart by the folder that locks the database: it "
        "does not let Lanternova make it (the FTP command MKD), or says that it made one that was already there. So "
        "the Webden database is locked by its lock record alone, which Lanternova reads back after writing it.\n\nOn "
        "this server two leaders who open the database in the same instant cannot be kept apart: ask your leaders to "
        "open it one at a time, or have the server allow folders to be made in the Webden folder.");
}

// An empty name means that no folder was put aside, and nothing is told or marked; otherwise the
// name goes into the note so that the administrator can find the folder.
void TellFreedLockLeft(WebdenSite& site, bool administrator)
{
    if (site.FreedLockLeft().isEmpty())
        return;
    TellAdministratorOnce(
        site, administrator, WebdenLockNote::FreedAside,
        Format("The FTP server of your Webden site does not let Lanternova remove the folder that locks the database "
               "(the FTP command RMD). So each time the lock is freed, the folder is renamed aside instead, to %s, "
               "in place of the one that was there, or into it where the server renames nothing over a folder: that "
               "one folder stays in the Webden folder, and locks nothing.\n\nNothing is lost by it. To have it go, ask "
               "whoever looks after your FTP site to let your "
               "user ID remove folders in the Webden folder; then Unlock Database in the Lanternova Webden "
               "settings, pressed while nobody has the database open, removes it.",
               site.FreedLockLeft()));
}
