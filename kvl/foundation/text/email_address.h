#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A member's entry in a mailing holds at most so many addresses; a field that a leader types them in takes no more.
inline constexpr int MaxAddressesPerField = 2;

// An address as it goes out: blanks at its ends and an "SMTP:" before it are taken off.
QString WithoutSmtpPrefix(QString address);
// A bare address, local part and domain of letters, digits and the few marks that no mail program reads as syntax.
// The apostrophe of a name such as O'Brien is one of them: the mail program gets it percent-encoded.
bool IsPlainAddress(const QString& address);
// Why the address may not be sent to, in words for the user that name it; empty when it is plain or empty. The
// editors and the mailing say the same.
QString AddressRefusal(const QString& address);

// One address as typed with a name before it: den leader <dl@example.org>, the name perhaps in quotes.
struct NamedAddress {
    QString name; // empty when only the address was typed
    QString address;
};
// The addresses of a field, separated by ';' or ',', each without the blanks around it. With names, each may be
// typed as "name <address>"; without, such a piece is its own address (and refused).
std::vector<NamedAddress> SplitAddresses(const QString& text, bool withNames = false);
// What is wrong with the addresses of a field, in words that name the field and the address; empty when each is a
// plain address and there are no more than maxCount. Nothing is mended: what is refused was typed so.
QString AddressListRefusal(const QString& text, int maxCount, const QString& field, bool withNames = false);
