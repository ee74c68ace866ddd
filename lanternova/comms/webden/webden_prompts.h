#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/services/webden.h"

#include <optional>

// Who holds the lock, as the messages and the dialog show him; of a free record, who held it last, or nothing when it
// names nobody.
QString WebdenHolderLines(const WEBDEN_STATUS& status);

inline constexpr char WebdenNotFound[] =
    "Your unit database could not be accessed at the location specified. Please check with your database "
    "administrator to ensure that the Webden database for the latest version of Lanternova has been properly "
    "initialized and that you are using the correct path to those files.";

inline constexpr char WebdenUnlisted[] =
    "Unable to list the files of the Webden folder, so it is not known whether it holds your unit database.";

// Of a lock record that cannot be read, and of a lock folder without its holder's record; then who can free them.
inline constexpr char WebdenDamagedRecord[] =
    "The lock record of the Webden database on the FTP site (status.kvl) is damaged, so it cannot tell who holds the "
    "database, and the database is taken as locked.";
inline constexpr char WebdenBeingLocked[] =
    "Another leader is locking the Webden database at this moment, so the database is taken as locked.\n\nWait until "
    "that leader's program has opened the database, then open it again: the lock record will name who holds it. Only "
    "if it is still taken as locked while nobody is opening it (a program stopped while it was locking the database) "
    "should the database administrator free it with the Unlock Database button of the Lanternova Webden settings.";
inline constexpr char WebdenWhoFrees[] =
    "The database administrator can free it with the Unlock Database button of the Lanternova Webden settings, which "
    "writes a good lock record over it.";
// A damaged lock record, and who can free it.
QString WebdenDamagedWords();

// Of an opening that the leader cancelled: before anything was downloaded, or as the lock was being taken, when the
// pack downloaded is read and the site is left as a program stopped there would leave it.
inline constexpr char WebdenCancelledDownload[] =
    "You cancelled the opening of the Webden database: nothing has been downloaded, and your pack on this computer is "
    "as it was.";
inline constexpr char WebdenCancelledLock[] =
    "You cancelled the opening of the Webden database as it was being locked for you, so you are in read-only "
    "mode.\n\nThe lock may have been left partly taken on the FTP site: then the other leaders find the database "
    "locked until you exit Lanternova or open the database again, which frees what was left of it, or until the "
    "database administrator frees it with the Unlock Database button of the Lanternova Webden settings.";

// Of an exit that the leader cancelled: before its upload was surely in place, whose entries are kept here for the
// next start's question, or as the lock was being freed after it.
inline constexpr char WebdenCancelledUpload[] =
    "You cancelled the upload of the Webden database, so it may not have been put in place on the FTP site.\n\nData "
    "entries you have made have been saved to your local hard drive. The next time you start the program, it will ask "
    "you if you want to load these local files or overwrite them with the files from the FTP site.";
inline constexpr char WebdenCancelledUnlock[] =
    "You cancelled the exit as the Webden database was being unlocked. Data entries you have made have been uploaded "
    "to the FTP site.\n\nThe lock may have been left partly taken on the FTP site: then the other leaders find the "
    "database locked until you open the database again, which frees what was left of it, or until the database "
    "administrator frees it with the Unlock Database button of the Lanternova Webden settings.";

// Of an upload in place whose lock could not be freed, with what the site refused (empty when that is not known):
// how long the lock stays.
QString WebdenNotUnlocked(const QString& refusal);
// Of the administrator's unlock, when the site keeps the lock folder.
QString WebdenLockKept(const QString& refusal);

// Offered at exit to a leader whose lock another has taken or released meanwhile (lockChanged), or whose download
// another leader's upload has come after (uploadedSince); held tells that the site's record is still his lock.
class CWebdenLocked : public FormDialog {
public:
    CWebdenLocked(const WEBDEN_STATUS& holder, bool lockChanged, bool uploadedSince, bool held);
    // True for Save: this leader's changes go over the site's files and unlock them.
    bool SaveOver() { return DoModal() == Accepted; }
};

// Numbered as the prompt lists them.
enum class WebdenExit { UploadAndUnlock = 0, LeaveLocked = 1 };

// How to leave the program while this leader holds the site's lock.
class CWebdenUploadPrompt : public FormDialog {
public:
    CWebdenUploadPrompt();
    // Nothing on Cancel: the program stays open.
    std::optional<WebdenExit> Ask();

private:
    WebdenExit choice = WebdenExit::UploadAndUnlock;
};
