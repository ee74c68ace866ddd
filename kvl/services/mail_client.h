#pragma once

#include "kvl/foundation/text/email_address.h"

#include <QStringList>

// A message handed to the desktop's mail program, which always shows it to the user before it goes.
struct MailMessage {
    QString subject;
    QString body;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QStringList attachments; // paths
};

// The mail program is "xdg-email", or the program of the setting "Devices/MailClient". False, after a message,
// when there is none.
bool OpenMAPIEmail();
void CloseMAPIEmail();
// The message goes as one mailto link. "SMTP:" before an address is taken off. False after "Unable to send mail.".
bool MapiSend(const MailMessage& message);

// False, after a message that names it, when one of the addresses is not plain; empty ones are passed over.
bool ArePlainAddresses(const QStringList& addresses);
