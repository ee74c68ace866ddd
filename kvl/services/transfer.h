#pragma once

#include "kvl/foundation/text/outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A server of the mail, Webden or update services, and whom to log on as. The user and the password go to the
// server as options of the transfer, never inside an address, so that no log or message can show them.
struct ServerLogin {
    QString host;
    int port = 0;
    QString user;
    QString password;
    // Otherwise TLS is still asked for, and the login goes plain only to a server that offers no TLS at all: one that
    // offers it and then refuses it or breaks off is a Handshake fault.
    bool tlsRequired = false;
    bool passive = true; // FTP data connections
};

// Empty when the text may go to a server; otherwise the words that refuse it, naming the field: CR, LF or NUL would
// reach the server as a command of its own.
QString UnsafeForServer(const QString& text, const QString& field);

// One transfer of SMTP, FTP or HTTPS through libcurl. TLS is used whenever offered, and required where the login says
// so (STARTTLS, AUTH TLS; implicit on ports 465 and 990, and for https); the peer and its name are always checked
// against the system's authorities and those of the setting "Keys/TrustedCertificates". A certificate that fails
// fails the transfer: there is no falling back to plain text. A connection is kept for the next call to the same
// server.
class Transfer {
public:
    // NotSent: nothing went to the server, for a text that it must not get or a folder of this computer. Unchecked: an
    // upload went through, but its copy could not be read back to be compared.
    // Certificate: the server's certificate is not trusted here; Handshake: TLS failed otherwise; TrustedCertificates:
    // the setting's file cannot be read or holds no certificate. None of them gets as far as the login.
    enum class Fault {
        None,
        NotSent,
        CannotConnect,
        Certificate,
        Handshake,
        TrustedCertificates,
        NotSecure,
        Login,
        NotFound,
        TooLarge,
        Incomplete,
        Unchecked,
        Failed
    };
    // Its words never hold the password. The detail of a Certificate fault is the server's own certificate and then
    // the others that it sent, as DER, when the check saw them.
    using Outcome = Reported<Fault, QByteArray>;

    // A transfer whose command has waited this long keeps the windows painted and shows its status window; a quicker
    // one leaves the event loop alone. Tests lengthen it, so that a loaded machine makes no quick step look slow.
    static int QuietStartMs;

    Transfer();
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    // Called while a transfer waits, to keep the windows painted, also while the library itself waits for the server.
    void SetKeepPainted(std::function<void()> keepPainted);
    // Asked while a transfer waits, from the thread that called it; true ends it soon, as failed: at once, or within a
    // second while the library itself waits for the server.
    void SetCancelled(std::function<bool()> cancelled);
    // From another thread: a transfer that waits asks its cancellation again at once. Not while Close runs.
    void Wake();
    // Drops the kept connection.
    void Close();

    // What its waits came to over its life, counted by the transfer itself.
    struct Counts {
        int waits = 0;
        // Waits of more than a moment that ran to their end while a socket of the connection was ready: the library's
        // for what it waited for, or another with news that came in the wait.
        int overslept = 0;
        int paints = 0;
        int paintsInStep = 0; // of those, made while the library was inside one of its own steps
    };
    const Counts& Counted() const;

    // Connects and logs on, which over SMTP is all that the server checks before a message.
    Outcome SmtpLogon(const ServerLogin& server);
    Outcome SmtpSend(const ServerLogin& server, const QByteArray& from, const std::vector<QByteArray>& to,
                     const QByteArray& message);

    // FTP paths are relative to the folder that the login starts in, with '/' between folders.
    Outcome FtpOpenFolder(const ServerLogin& server, const QString& folder);
    Outcome FtpList(const ServerLogin& server, const QString& folder, QStringList& names);
    // A file of more than limit bytes is refused, whatever the server says of its size, and nothing is left of it.
    Outcome FtpGet(const ServerLogin& server, const QString& path, const QString& localFile, qint64 limit);
    // How an upload is found whole: by reading it back and comparing digests, or by the size that the server gives,
    // reading back only when it gives none. A copy that the server kept otherwise is an Incomplete fault; one that
    // could not be read back, even over a new connection, is an Unchecked fault.
    enum class Confirm { ReadBack, Size };
    Outcome FtpPut(const ServerLogin& server, const QString& path, const QString& localFile,
                   Confirm confirm = Confirm::ReadBack);
    // When the server's file was last written (seconds since 1970, UTC; -1 when the server does not say) and its size
    // (-1 likewise), as MDTM and SIZE give them.
    Outcome FtpStamp(const ServerLogin& server, const QString& path, qint64& written, qint64& size);
    // Whether the connection of the last request went over TLS.
    bool Secured() const;
    // Raw commands such as "RNFR b" "RNTO c", "DELE b" or "MKD a", given in the folder; one starting with '*' may
    // fail.
    Outcome FtpCommands(const ServerLogin& server, const QString& folder, const QStringList& commands);

    // At most limit bytes of an https address; a bigger answer fails. With a time limit, the whole request, from the
    // connection on, fails when it takes longer.
    Outcome HttpsGet(const QString& address, QByteArray& body, qsizetype limit = 1 << 20, qint64 limitMs = 0);

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};
