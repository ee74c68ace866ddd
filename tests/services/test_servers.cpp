#include "tests/services/test_servers.h"

#include "kvl/platform/settings.h"
#include "tests/support/scratch.h"

namespace {

constexpr int WaitMs = 20'000;

void Run(const QString& folder, const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", arguments);
    ASSERT_TRUE(openssl.waitForFinished(WaitMs) && openssl.exitCode() == 0)
        << "openssl " << arguments.join(' ').toStdString() << ": " << openssl.readAll().toStdString();
}

} // namespace

QStringList ReadMail(const QString& message, const QString& folder)
{
    QDir().mkpath(folder);
    QProcess reader;
    reader.start("/usr/bin/python3", {TestFile("servers/read_mail.py"), message, folder});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().data();
    QString shown = QString::fromUtf8(reader.readAllStandardOutput());
    shown.chop(shown.endsWith('\n') ? 1 : 0);
    return shown.split('\n'); // an empty subject or body stays a line of its own
}

TestAuthority MakeTestAuthority(const QString& folder)
{
    QDir().mkpath(folder);
    const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    Run(folder, QStringList{"req", "-x509"} + key +
                    QStringList{"-keyout", "authority.key", "-out", "authority.pem", "-days", "2", "-subj",
                                "/CN=Lanternova Test Authority"});
    Run(folder, QStringList{"req"} + key +
                    QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"});
    QFile extensions(folder + "/server.ext");
    if (extensions.open(QIODevice::WriteOnly))
        extensions.write("subjectAltName=IP:127.0.0.1\n");
    extensions.close();
    Run(folder, {"x509", "-req", "-in", "server.csr", "-CA", "authority.pem", "-CAkey", "authority.key",
                 "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
    return {folder + "/authority.pem", folder + "/server.pem", folder + "/server.key"};
}

TestAuthority MakeSelfSigned(const QString& folder)
{
    QDir().mkpath(folder);
    Run(folder,
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "self.key",
         "-out", "self.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    return {folder + "/self.pem", folder + "/self.pem", folder + "/self.key"};
}

TestAuthority TrustedTestAuthority(const QString& folder)
{
    TestAuthority keys = MakeTestAuthority(folder);
    StoreSetting("Keys/TrustedCertificates", keys.authority);
    return keys;
}

TestServer::TestServer(const QString& kind, const TestAuthority& keys, const QString& folder, const QStringList& more)
{
    QDir().mkpath(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own interpreter, which has the server modules that packages.txt installs.
    process.start("/usr/bin/python3", QStringList{TestFile("servers/serve.py"), kind, "--cert", keys.certificate,
                                                  "--key", keys.key, "--folder", folder} +
                                          more);
    EXPECT_TRUE(process.waitForStarted(WaitMs));
    while (!process.canReadLine() && process.waitForReadyRead(WaitMs)) {
    }
    const QByteArray line = process.readLine().trimmed();
    EXPECT_TRUE(line.startsWith("PORT ")) << "the " << kind.toStdString() << " server did not start";
    port = line.mid(5).toInt();
}

TestServer::~TestServer()
{
    process.kill();
    process.waitForFinished(WaitMs);
}
