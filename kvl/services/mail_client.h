#pragma once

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

// A bare address, local part and domain of letters, digits and the few marks that no mail program reads as syntax.
// The apostrophe of a name such as O'Brien is one of them: the mail program gets it percent-encoded.
bool IsPlainAddress(const QString& address);
// Why the address may not be sent to, in words for the user that name it; empty when it is plain or empty.
QString AddressRefusal(const QString& address);
// False, after a message that names it, when one of the addresses is not plain; empty ones are passed over.
bool ArePlainAddresses(const QStringList& addresses);
