#pragma once

#include "kvl/foundation/text/outcome.h"
#include "kvl/services/status_window.h"
#include "kvl/services/transfer.h"

#include <QStringList>

#include <vector>

// One recipient of a message: a name and an address field that holds up to two addresses, separated by ';'.
struct MailRecipient {
    QString name;
    QString addresses;
};

// The two ticks of Email Options that say how the login goes, as the dialog shows them.
inline constexpr char SmtpSecureCaption[] = "Login using secure password authentication";
inline constexpr char SmtpPlainCaption[] = "My mail server has no secure connection: send the password unprotected";

// Mail by SMTP, under the "Sending Mail" window. Nothing else is shown: a failure comes back as a notice or a warning
// with the leader's words.
class SmtpSession {
public:
    explicit SmtpSession(QWidget* parent = nullptr);

    // An empty port is 25. With secure set everything goes only over TLS. A user name and password go only over TLS
    // too, unless plainAllowed says that the server has none; a server that needs no login is reached without TLS
    // when it offers none.
    Reported<Severity> Logon(const QString& server, const QString& port, const QString& user, const QString& password,
                             bool secure, bool plainAllowed = false);
    // One message to every address of the recipients, with the files attached under their names.
    Reported<Severity> Send(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
                            const QString& body, const QStringList& attachments);
    void Logoff();

private:
    // The words of a failure, followed by the server's; or those of a secure connection that failed or was not
    // offered.
    QString Failure(const QString& words, const Transfer::Outcome& outcome) const;

    StatusWindow status;
    Transfer transfer;
    ServerLogin login;
    bool secureTicked = false;
    bool plainTicked = false;
    bool loggedOn = false;
};

// The addresses of an address field: at most two, blanks and empty pieces left out.
QStringList SplitAddressField(const QString& field);
// The whole message as it goes to the server, with CR LF line ends.
QByteArray BuildMimeMessage(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
                            const QString& body, const std::vector<std::pair<QString, QByteArray>>& attachments);
