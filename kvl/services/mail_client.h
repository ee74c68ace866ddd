#pragma once

#include "kvl/foundation/text/email_address.h"
#include "kvl/foundation/text/outcome.h"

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

// Nothing is shown here: a failure comes back as a warning with the leader's words.

// The mail program is "xdg-email", or the program of the setting "Devices/MailClient". A failure when there is none.
Reported<Severity> OpenMailProgram();
// Ends the session that OpenMailProgram began with the leader's mail program, the only mail system there is here.
void CloseMAPIEmail();
// The message goes as one mailto link. "SMTP:" before an address is taken off. A failure says "Unable to send mail.",
// and why when an address is not plain; empty ones are passed over.
Reported<Severity> SendToMailProgram(const MailMessage& message);
