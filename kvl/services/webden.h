#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/services/status_window.h"
#include "kvl/services/transfer.h"

#include <array>
#include <cstdint>
#include <optional>

// "status.kvl", the lock record of the Webden site: who holds the pack's shared database, and who had it last.
// It comes from the site, so each text ends within its width.
struct WEBDEN_STATUS {
    std::uint8_t locked = 0;
    FixedText<40> name;
    FixedText<50> email;
    FixedText<20> phone;
    FixedText<9> loginDate;                   // YYYYMMDD
    FixedText<7> loginTime;                   // "07:30p"
    std::array<FixedText<40>, 20> logNames{}; // newest first
    std::array<FixedText<9>, 20> logDates{};
    std::array<FixedText<7>, 20> logTimes{};
    char unused1247[1253]{};
};
static_assert(sizeof(WEBDEN_STATUS) == 2500 && offsetof(WEBDEN_STATUS, name) == 1 &&
              offsetof(WEBDEN_STATUS, email) == 41 && offsetof(WEBDEN_STATUS, phone) == 91 &&
              offsetof(WEBDEN_STATUS, loginDate) == 111 && offsetof(WEBDEN_STATUS, loginTime) == 120 &&
              offsetof(WEBDEN_STATUS, logNames) == 127 && offsetof(WEBDEN_STATUS, logDates) == 927 &&
              offsetof(WEBDEN_STATUS, logTimes) == 1107 && offsetof(WEBDEN_STATUS, unused1247) == 1247);

inline constexpr char WebdenStatusFile[] = "status.kvl";

// The FTP client of the Webden service. Each operation on the site makes one, with a status window titled after
// the operation. Whichever way it is left, it logs off, and its work folder is erased.
class CWebden {
public:
    enum class Presence { Absent, Present, Failed };

    CWebden(QWidget* parent, const QString& title);
    ~CWebden();
    Q_DISABLE_COPY_MOVE(CWebden)

    // Connects, logs on and changes to the folder, offering to create it; the retry dialogs are its own. The login
    // goes only over TLS unless plainAllowed: a site that offers none fails at once with a NotSecure problem, which
    // the caller tells.
    bool Logon(const QString& server, const QString& userId, const QString& password, int port, bool passive,
               const QString& path, bool offerCreateFolder, bool plainAllowed = false);
    void Logoff(bool force = false);
    bool Connected() const { return connected; }
    // Whether the logon's connection went over TLS.
    bool Secured() const { return secured; }
    // Why the last logon or upload failed.
    const Transfer::Outcome& Problem() const { return problem; }

    // Absent and Failed are told apart: a look that failed proves nothing.
    Presence FindFile(const QString& name, const QString& statusText = {});
    // Into the work folder, under the same name. A file larger than LargestDownload is refused after a message.
    bool Download(const QString& name, const QString& statusText = {});
    // The largest file that a pack's backup can be, the encrypted archive's ceiling, whatever the site holds.
    static qint64 LargestDownload;
    // From the work folder. The site's file is replaced only by an upload confirmed whole, and is there again when
    // the last rename fails. After a silent second try the leader is asked whether to try again: callers only report.
    bool Upload(const QString& name, const QString& statusText = {},
                Transfer::Confirm confirm = Transfer::Confirm::ReadBack);
    bool Delete(const QString& name, const QString& statusText = {}, bool report = true);

    bool ReadStatus(const QString& statusText = {});
    bool WriteStatus();
    bool Locked(const QString& name, const QString& email, const QString& phone, bool atExit, bool showHolder);
    bool LockFiles(const QString& name, const QString& email, const QString& phone);
    bool UnlockFiles(const QString& name, const QString& email, const QString& phone);
    QString GetUserLog() const;
    const WEBDEN_STATUS& Status() const { return status; }

    // "Webden" in the program folder, open to the user alone.
    static QString TempFolder();

private:
    QString SitePath(const QString& name) const;
    bool Reconnect();
    bool AskRetry(const QString& text, const QString& title);
    void GiveUp();

    StatusWindow window;
    Transfer transfer;
    ServerLogin login;
    QString folder;
    bool connected = false;
    bool secured = false;
    Transfer::Outcome problem;
    WEBDEN_STATUS status;
};

// Offered at exit to a leader whose lock another has taken or released meanwhile.
class CWebdenLocked : public FormDialog {
public:
    explicit CWebdenLocked(const WEBDEN_STATUS& holder);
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
