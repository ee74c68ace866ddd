#pragma once

#include <QProcess>
#include <QStringList>

#include <array>
#include <vector>

// A test authority, and a certificate that it signed for 127.0.0.1, made by openssl in a folder.
struct TestAuthority {
    QString authority;
    QString certificate;
    QString key;
};
TestAuthority MakeTestAuthority(const QString& folder);
// A certificate for 127.0.0.1 that signs itself, as a site without an authority has: its own authority.
TestAuthority MakeSelfSigned(const QString& folder);
// Certificates that the authority signed for 127.0.0.1 but that no check passes: one valid only between two times
// ("20250101120000Z"), one that ran out at noon on 1 June 2025 (UTC), and one for www.example.org and example.org.
TestAuthority MakeValidOnlyFor(const TestAuthority& signer, const QString& folder, const QString& start,
                               const QString& end);
TestAuthority MakeExpired(const TestAuthority& signer, const QString& folder);
// A certificate for 127.0.0.1 valid between its own two times, signed by one that the authority signed, valid between
// the two others and named as given, which the server sends with it.
TestAuthority MakeChain(const TestAuthority& signer, const QString& folder, const std::array<QString, 2>& between,
                        const std::array<QString, 2>& own, const QString& betweenName = "Lanternova Test Intermediate");
// One that the authority signed for the common name given, and no other name.
TestAuthority MakeNamed(const TestAuthority& signer, const QString& folder, const QString& commonName);
TestAuthority MakeForOtherHosts(const TestAuthority& signer, const QString& folder);
// The expired one, one not valid until 2030, the one for other hosts and three chains whose certificate between has
// expired or is not yet valid (the last under one not yet valid itself), each made in a folder of its own there, with
// the first words that the leader must read of it for the server so named ("the Webden site"), and the words that offer
// to trust it, which must not be there.
struct RefusedCertificate {
    TestAuthority certificate;
    QString says;
};
std::vector<RefusedCertificate> RefusedCertificates(const TestAuthority& signer, const QString& folder,
                                                    const QString& server);
inline const QStringList TrustRemedy{"not trusted", "Keys/TrustedCertificates", "openssl s_client"};
// One that the program trusts, as the settings name it.
TestAuthority TrustedTestAuthority(const QString& folder);

// Subject, To line, each attachment's name and type, body: as a mail program shows a message that the SMTP server
// received. The attachments land in the folder.
QStringList ReadMail(const QString& message, const QString& folder);

// Why a server of that kind cannot run here; empty when it can. Debian's FTP servers conflict with each other:
// ProFTPD runs from where test.sh unpacks it beside vsftpd, with the module that a user who is not root needs.
QString MissingServer(const QString& kind);

// One of the servers of tests/files/servers/serve.py ("smtp", "ftp", "vsftpd" or "https") on 127.0.0.1 and a free
// port, stopped when it goes. What it receives, or serves, lies in the folder.
class TestServer {
public:
    TestServer(const QString& kind, const TestAuthority& keys, const QString& folder, const QStringList& more = {});
    ~TestServer();
    int Port() const { return port; }

private:
    QProcess process;
    int port = 0;
};
