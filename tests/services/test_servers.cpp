/*
 * Makes certificates for the tests with the openssl command and runs the Python servers that
 * present them. MakeTestAuthority or TrustedTestAuthority comes first, since the makers that take
 * a signer look for authority.key beside that signer's authority certificate. What a maker returns
 * names the authority to trust, the certificate that the server sends and that certificate's key,
 * ready for TestServer. An openssl step that fails marks the test as failed but does not stop the
 * maker, so the paths returned may then name files that do not exist.
 */
#include "tests/services/test_servers.h"

#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "tests/support/scratch.h"

#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int WaitMs = 20'000;

// File names in the arguments are taken from the folder, so a path to a file elsewhere must be
// absolute. ASSERT_TRUE leaves only this function, which has to return void for it; the caller
// goes on.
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
    // Just one line end goes: "Hello\n\n" becomes "Hello\n" and splits into "Hello" and an empty
    // line, which trimming all of them would lose.
    shown.chop(shown.endsWith('\n') ? 1 : 0);
    return shown.split('\n'); // an empty subject or body stays a line of its own
}

TestAuthority MakeTestAuthority(const QString& folder)
{
    QDir().mkpath(folder);
    // With -nodes the key has no passphrase, so neither a later openssl run nor the server has to
    // ask for one.
    const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    Run(folder, QStringList{"req", "-x509"} + key +
                    QStringList{"-keyout", "authority.key", "-out", "authority.pem", "-days", "2", "-subj",
                                "/CN=Lanternova Test Authority"});
    Run(folder, QStringList{"req"} + key +
                    QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"});
    // x509 -req takes no extensions over from the request by itself, so the address that clients
    // compare comes from this file.
    QFile extensions(folder + "/server.ext");
    if (extensions.open(QIODevice::WriteOnly))
        extensions.write("subjectAltName=IP:127.0.0.1\n");
    // Closing writes the buffered line out; openssl could otherwise find the file empty.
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
    // It is named as its own authority, so a test can trust it by storing the same file. No
    // authority.key is made beside it, so it cannot be the signer for the makers below.
    return {folder + "/self.pem", folder + "/self.pem", folder + "/self.key"};
}

namespace {

// A certificate that the signer signed with the days given, by the authority's own tool, which alone signs for days
// that are past or still to come. Its request's extensions are kept.
void SignForDays(const TestAuthority& signer, const QString& folder, const QString& name, const QString& start,
                 const QString& end)
{
    // The ca command keeps books: index.txt lists what it signed and serial holds the next number.
    // Both start afresh at each call, so MakeChain can sign twice in one folder: its two
    // certificates both get serial 01, but from different issuers, and the numbers need to differ
    // only within one issuer.
    const std::pair<const char*, QByteArray> files[] = {
        {"ca.cnf", "[ca]\ndefault_ca = test\n[test]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n"
                   "default_md = sha256\npolicy = any\ncopy_extensions = copy\nunique_subject = no\n"
                   "[any]\ncommonName = supplied\n"},
        {"index.txt", ""},
        {"serial", "01\n"},
    };
    for (const auto& [file, content] : files) {
        QFile out(folder + '/' + file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(content) == content.size()) << file;
    }
    Run(folder, {"ca", "-batch", "-notext", "-config", "ca.cnf", "-cert", signer.certificate, "-keyfile", signer.key,
                 "-in", name + ".csr", "-out", name + ".pem", "-startdate", start, "-enddate", end});
}

const QStringList NewKey{"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

} // namespace

TestAuthority MakeValidOnlyFor(const TestAuthority& signer, const QString& folder, const QString& start,
                               const QString& end)
{
    QDir().mkpath(folder);
    Run(folder, NewKey + QStringList{"-keyout", "dated.key", "-out", "dated.csr", "-subj", "/CN=127.0.0.1", "-addext",
                                     "subjectAltName=IP:127.0.0.1"});
    // signer.key belongs to the server's certificate, not to the authority, so the authority's own
    // key is found by its fixed name in the same folder.
    const QString authorityKey = QFileInfo(signer.authority).dir().filePath("authority.key");
    SignForDays({.certificate = signer.authority, .key = authorityKey}, folder, "dated", start, end);
    return {signer.authority, folder + "/dated.pem", folder + "/dated.key"};
}

TestAuthority MakeChain(const TestAuthority& signer, const QString& folder, const std::array<QString, 2>& between,
                        const std::array<QString, 2>& own, const QString& betweenName)
{
    QDir().mkpath(folder);
    // Without CA:TRUE and keyCertSign a client would refuse this certificate as an issuer whatever
    // its days, and the days are what the callers vary. SignForDays keeps both from the request.
    Run(folder,
        NewKey + QStringList{"-keyout", "between.key", "-out", "between.csr", "-subj", "/CN=" + betweenName, "-addext",
                             "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    const QString authorityKey = QFileInfo(signer.authority).dir().filePath("authority.key");
    SignForDays({.certificate = signer.authority, .key = authorityKey}, folder, "between", between[0], between[1]);
    Run(folder, NewKey + QStringList{"-keyout", "own.key", "-out", "own.csr", "-subj", "/CN=127.0.0.1", "-addext",
                                     "subjectAltName=IP:127.0.0.1"});
    SignForDays({.certificate = folder + "/between.pem", .key = folder + "/between.key"}, folder, "own", own[0],
                own[1]);
    // The server sends its own and the one between.
    QFile chain(folder + "/chain.pem");
    // The server's own certificate comes first and its issuer after it, the order in which TLS
    // sends them.
    EXPECT_TRUE(chain.open(QIODevice::WriteOnly) && chain.write(ReadWholeFile(folder + "/own.pem").value_or("") +
                                                                ReadWholeFile(folder + "/between.pem").value_or("")));
    return {signer.authority, folder + "/chain.pem", folder + "/own.key"};
}

TestAuthority MakeExpired(const TestAuthority& signer, const QString& folder)
{
    // Both times are in UTC. Noon falls on June 1 from UTC-12 to just short of UTC+12, so the day
    // in the expected message hardly depends on the time zone.
    return MakeValidOnlyFor(signer, folder, "20250101120000Z", "20250601120000Z");
}

TestAuthority MakeNamed(const TestAuthority& signer, const QString& folder, const QString& commonName)
{
    QDir().mkpath(folder);
    Run(folder, NewKey + QStringList{"-keyout", "named.key", "-out", "named.csr", "-subj", "/CN=" + commonName});
    // With no -extfile the certificate carries no alternative names: the common name is the only
    // one it has.
    Run(folder, {"x509", "-req", "-in", "named.csr", "-CA", signer.authority, "-CAkey",
                 QFileInfo(signer.authority).dir().filePath("authority.key"), "-CAcreateserial", "-out", "named.pem",
                 "-days", "2"});
    return {signer.authority, folder + "/named.pem", folder + "/named.key"};
}

TestAuthority MakeForOtherHosts(const TestAuthority& signer, const QString& folder)
{
    QDir().mkpath(folder);
    Run(folder, {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "other.key",
                 "-out", "other.csr", "-subj", "/CN=www.example.org"});
    QFile extensions(folder + "/other.ext");
    if (extensions.open(QIODevice::WriteOnly))
        extensions.write("subjectAltName=DNS:www.example.org,DNS:example.org\n");
    extensions.close();
    Run(folder, {"x509", "-req", "-in", "other.csr", "-CA", signer.authority, "-CAkey",
                 QFileInfo(signer.authority).dir().filePath("authority.key"), "-CAcreateserial", "-out", "other.pem",
                 "-days", "2", "-extfile", "other.ext"});
    return {signer.authority, folder + "/other.pem", folder + "/other.key"};
}

std::vector<RefusedCertificate> RefusedCertificates(const TestAuthority& signer, const QString& folder,
                                                    const QString& server)
{
    const QString refused = "The certificate of " + server + " 127.0.0.1 ";
    const QString unsent = ", so your user ID and password have not been sent.";
    // chopped(1) takes the full stop off unsent, so the heading ends in "have not been sent:"
    // before the list.
    const QString chain =
        "The certificates of " + server + " 127.0.0.1 are not valid now" + unsent.chopped(1) + ":\n\n";
    const QString between = "the certificate \"Lanternova Test Intermediate\" that vouches for it";
    // Yesterday to the day after tomorrow, so that the server's own certificate is valid during
    // the test and only the one between is at fault.
    const std::array<QString, 2> now{QDateTime::currentDateTimeUtc().addDays(-1).toString("yyyyMMddhhmmssZ"),
                                     QDateTime::currentDateTimeUtc().addDays(2).toString("yyyyMMddhhmmssZ")};
    // Each text is only the beginning of the message. In the last case one certificate ended in
    // 2020 and the other begins in 2030: no date suits both, so the advice about the clock differs
    // from the case before it.
    return {{MakeExpired(signer, folder + "/expired"), refused + "expired on June 1, 2025" + unsent},
            {MakeValidOnlyFor(signer, folder + "/early", "20300101120000Z", "20301231120000Z"),
             refused + "is valid only from January 1, 2030" + unsent},
            {MakeForOtherHosts(signer, folder + "/other"),
             refused + "names other hosts, www.example.org and example.org" + unsent},
            // The certificate between the authority and the server's own is named, and a cause that no clock mends is
            // said once.
            {MakeChain(signer, folder + "/between-expired", {"20150101120000Z", "20200101120000Z"}, now),
             chain + "- " + between + " expired on January 1, 2020\n\nThe server's host must renew them"},
            {MakeChain(signer, folder + "/between-early", {"20300101120000Z", "20301231120000Z"}, now),
             chain + "- " + between + " is valid only from January 1, 2030\n\nIf those days have come, the clock"},
            {MakeChain(signer, folder + "/both", {"20150101120000Z", "20200101120000Z"},
                       {"20300101120000Z", "20301231120000Z"}),
             chain + "- the server's own certificate is valid only from January 1, 2030\n- " + between +
                 " expired on January 1, 2020\n\nNo setting of this computer's clock makes them all valid: the "
                 "server's host must mend its certificates. Trusting them on this computer would not help."}};
}

TestAuthority TrustedTestAuthority(const QString& folder)
{
    TestAuthority keys = MakeTestAuthority(folder);
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    return keys;
}

QString MissingServer(const QString& kind)
{
    if (kind != "proftpd")
        return {};
    const QString peers = qEnvironmentVariable("LANTERNOVA_PEERS");
    if (QStandardPaths::findExecutable("proftpd", {peers + "/usr/sbin", "/usr/sbin"}).isEmpty())
        return "ProFTPD is neither unpacked nor installed: ./test.sh unpacks it";
    // Only root may lock the leaders into their folder with chroot: for any other user, mod_vroot does. The modules
    // are taken from where ProFTPD was unpacked, else from where it is installed.
    const QString modules =
        QFileInfo(peers + "/usr/lib/proftpd").isDir() ? peers + "/usr/lib/proftpd" : "/usr/lib/proftpd";
    if (::geteuid() != 0 && !QFile::exists(modules + "/mod_vroot.so"))
        return "ProFTPD's mod_vroot, which keeps the leaders in their folder for a user who is not root, is neither "
               "unpacked nor installed: ./test.sh unpacks it";
    return {};
}

TestServer::TestServer(const QString& kind, const TestAuthority& keys, const QString& folder, const QStringList& more)
{
    QDir().mkpath(folder);
    // The server's errors go to the test's own output, while its standard output stays here to be
    // read for the port.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes takes its server with it: a server left behind would keep the test's output open, and
    // the crash would be seen only as a test that never ends.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Debian's own interpreter, which has the server modules that packages.txt installs.
    process.start("/usr/bin/python3", QStringList{TestFile("servers/serve.py"), kind, "--cert", keys.certificate,
                                                  "--key", keys.key, "--folder", folder} +
                                          more);
    EXPECT_TRUE(process.waitForStarted(WaitMs));
    // Waits for a whole line, since half of one could hold half a port number. The loop also ends
    // when the server exits or stays silent for WaitMs, and the check for "PORT " then reports an
    // empty line.
    while (!process.canReadLine() && process.waitForReadyRead(WaitMs)) {
    }
    const QByteArray line = process.readLine().trimmed();
    EXPECT_TRUE(line.startsWith("PORT ")) << "the " << kind.toStdString() << " server did not start";
    // "PORT 40213" gives 40213; a line with no number there gives 0, and the test goes on with
    // that.
    port = line.mid(5).toInt();
}

TestServer::~TestServer()
{
    // kill only sends the signal; the wait lets the server be gone before its folder is used again
    // or cleared.
    process.kill();
    process.waitForFinished(WaitMs);
}
