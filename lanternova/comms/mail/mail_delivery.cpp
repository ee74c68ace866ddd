/*
 * Passes each call on to the mail session or the mail program and returns what Tell makes of the
 * outcome. The class methods name SmtpSession explicitly, because they hide its versions and an
 * unqualified call would call itself.
 */
#include "lanternova/comms/mail/mail_delivery.h"

#include "kvl/foundation/dialogs/messages.h"

bool CSMTPMail::Logon(const QString& server, const QString& port, const QString& user, const QString& password,
                      bool secure, bool plainAllowed)
{
    return Tell(SmtpSession::Logon(server, port, user, password, secure, plainAllowed));
}

bool CSMTPMail::Send(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
                     const QString& body, const QStringList& attachments)
{
    return Tell(SmtpSession::Send(sender, recipients, subject, body, attachments));
}

bool OpenMAPIEmail()
{
    return Tell(OpenMailProgram());
}

bool MapiSend(const MailMessage& message)
{
    return Tell(SendToMailProgram(message));
}
