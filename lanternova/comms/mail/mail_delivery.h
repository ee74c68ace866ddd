#pragma once

#include "kvl/services/mail_client.h"
#include "kvl/services/smtp_mail.h"

// Mail by SMTP and by the desktop's mail program as the leader meets them: each failure is told as it comes.

class CSMTPMail : public SmtpSession {
public:
    using SmtpSession::SmtpSession;

    bool Logon(const QString& server, const QString& port, const QString& user, const QString& password, bool secure,
               bool plainAllowed = false);
    bool Send(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
              const QString& body, const QStringList& attachments);
};

// Through the leader's own mail program (MailMethod::Mapi), which the message is handed to, not sent by.
bool OpenMAPIEmail();
bool MapiSend(const MailMessage& message);
