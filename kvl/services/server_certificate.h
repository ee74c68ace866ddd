#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>

// The certificate that a server showed, kept as its secure connection checks it, so that a refusal can say why: that
// it has expired or is not yet valid, that it is for other hosts, or that nothing here vouches for it.

// Given each new secure connection's context (OpenSSL's SSL_CTX): from then on the certificates that it checks are
// noted for the catch of this thread, and the check itself stays as it was.
void WatchServerCertificates(void* sslContext);

// While it lives, holds the server's own certificate that the last check on this thread saw.
class ServerCertificateCatch {
public:
    ServerCertificateCatch();
    ~ServerCertificateCatch();
    ServerCertificateCatch(const ServerCertificateCatch&) = delete;
    ServerCertificateCatch& operator=(const ServerCertificateCatch&) = delete;

    // DER; empty when no certificate was checked.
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
};
// Nothing when the bytes are no certificate or the library cannot be had.
std::optional<CertificateFacts> ReadServerCertificate(const QByteArray& der, const QString& host);
