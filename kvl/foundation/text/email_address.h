#pragma once

#include <QString>

// An address as it goes out: blanks at its ends and an "SMTP:" before it are taken off.
QString WithoutSmtpPrefix(QString address);
// A bare address, local part and domain of letters, digits and the few marks that no mail program reads as syntax.
// The apostrophe of a name such as O'Brien is one of them: the mail program gets it percent-encoded.
bool IsPlainAddress(const QString& address);
// Why the address may not be sent to, in words for the user that name it; empty when it is plain or empty. The
// editors and the mailing say the same.
QString AddressRefusal(const QString& address);
