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
// "SMTP:" before an address is taken off. False after "Unable to send mail.".
bool MapiSend(const MailMessage& message);
