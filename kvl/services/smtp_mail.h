#pragma once

#include "kvl/services/status_window.h"
#include "kvl/services/transfer.h"

#include <QStringList>

#include <vector>

// One recipient of a message: a name and an address field that holds up to two addresses, separated by ';'.
struct MailRecipient {
    QString name;
    QString addresses;
};

// Mail by SMTP, under the "Sending Mail" window.
class CSMTPMail {
public:
    explicit CSMTPMail(QWidget* parent = nullptr);

    // An empty port is 25. With secure set the login goes only over TLS. Tells the user of a failure.
    bool Logon(const QString& server, const QString& port, const QString& user, const QString& password, bool secure);
    // One message to every address of the recipients, with the files attached under their names.
    bool Send(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
              const QString& body, const QStringList& attachments);
    void Logoff();

private:
    // The words of a failure, followed by the server's; or those of a secure connection that failed.
    QString Failure(const QString& words, const Transfer::Outcome& outcome) const;

    StatusWindow status;
    Transfer transfer;
    ServerLogin login;
    bool loggedOn = false;
};

// The addresses of an address field: at most two, blanks and empty pieces left out.
QStringList SplitAddressField(const QString& field);
// The whole message as it goes to the server, with CR LF line ends.
QByteArray BuildMimeMessage(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
                            const QString& body, const std::vector<std::pair<QString, QByteArray>>& attachments);
