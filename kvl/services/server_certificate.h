#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

// The certificate that a server showed, kept as its secure connection checks it, so that a refusal can say why: that
// it has expired or is not yet valid, that it is for other hosts, or that nothing here vouches for it.

// Given each new secure connection's context (OpenSSL's SSL_CTX): from then on the certificates that it checks are
// noted for the catch of this thread, and the check itself stays as it was.
void WatchServerCertificates(void* sslContext);

// While it lives, holds the certificates that the last check on this thread saw: the server's own, then the others
// that the server sent with it.
class ServerCertificateCatch {
public:
    ServerCertificateCatch();
    ~ServerCertificateCatch();
    ServerCertificateCatch(const ServerCertificateCatch&) = delete;
    ServerCertificateCatch& operator=(const ServerCertificateCatch&) = delete;

    // DER, one after the other; empty when no certificate was checked.
    const QByteArray& Caught() const { return caught; }

private:
    QByteArray caught;
    QByteArray* outer;
};

// What a certificate says of itself, against the host that was connected to.
struct CertificateFacts {
    std::optional<QDateTime> expired; // when it ran out, once that has passed
    std::optional<QDateTime> notYet;  // when it begins, while that is still to come
    QStringList hosts;                // the names and addresses that it is for
    bool namesHost = false;           // one of them is the host
    // The other certificates that the server sent, which vouch for its own, that have expired or are not yet valid;
    // named by their common name.
    struct Signer {
        QString name;
        std::optional<QDateTime> expired;
        std::optional<QDateTime> notYet;
    };
    std::vector<Signer> outOfDate;
};
// Of the certificates that a catch held. Nothing when the bytes are no certificate or the library cannot be had.
std::optional<CertificateFacts> ReadServerCertificate(const QByteArray& der, const QString& host);
