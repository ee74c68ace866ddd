#pragma once

#include "kvl/services/transfer.h"

// A server as the leader knows it, for the words of a secure connection that failed: "the Webden site", "the mail
// server". starttls is how openssl asks the server for TLS on its port ("ftp", "smtp"), empty where TLS comes first.
struct SecureServer {
    QString name;
    QString host;
    int port = 0;
    QString starttls;
};

// Whether the fault is one of the secure connection, which comes before any login: a certificate that this computer
// does not trust, a handshake that failed, or a file of trusted certificates that cannot be used.
bool SecureConnectionFault(Transfer::Fault fault);

// What the leader is told of such a fault: that no password was sent, and why. A certificate that has expired, or
// that names other hosts, is told as such; only one that is not trusted here is given the way to trust it. Empty for
// any other fault.
QString SecureConnectionWords(const Transfer::Outcome& outcome, const SecureServer& server);
