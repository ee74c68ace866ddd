/*
 * Tests sending mail by two routes. CSMTPMail talks to a local test server, which logs logins and
 * recipients and saves messages in the scratch folder. The MAPI functions hand a mailto link to a
 * mail program, for which a script stands in and writes down what it received. Successful sends
 * are compared with those files. For refusals the tests check the message told to the leader and
 * that the matching file does not exist, which proves that nothing got through.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/mail/mail_delivery.h"
#include "tests/services/test_servers.h"
#include "tests/support/scratch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <map>

namespace {

using testing::ElementsAre;

class Mail : public Scratch {
protected:
    // Each test gets its own certificate authority in its scratch folder. A server made with these
    // keys is accepted only once the setting Keys/TrustedCertificates names the authority.
    Mail() : keys(MakeTestAuthority(Path("keys"))) {}

    TestAuthority keys;
};

TEST_F(Mail, OneMessageReachesBothAddressesWithItsFilesOverStartTls)
{
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    const TestServer server("smtp", keys, Path("smtp"));
    QByteArray photo(30'000, 0);
    // The fixed seed gives the same bytes on each run. They include values that are not text, so
    // the attachment must survive its encoding. 30,000 bytes are exactly 7,500 numbers of four
    // bytes.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(photo.data()), photo.size() / 4);
    // SMTP ends a message at a line with a single dot, so such a line, and one that begins with
    // dots, must arrive unchanged and must not cut the mail short.
    const QByteArray roster = "Den 1\r\nTom Smith\r\n.\r\n..leading dots\r\n";
    const QStringList files{PutFile("out/Derby photo.jpg", photo), PutFile("out/Roster – Nuñez.txt", roster)};

    CSMTPMail mail;
    ASSERT_TRUE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true));
    // One recipient with two addresses in one field. The semicolon at the end adds no third, empty
    // address.
    ASSERT_TRUE(mail.Send("akela@pack.test", {{"Ann Lee", "ann@a.test;bob@b.test;"}}, "Pinewood Derby – Nuñez",
                          "Results attached.\nSee you Friday.", files));
    mail.Logoff();

    // The envelope as the server took it: the sender first, then one line for each address.
    EXPECT_EQ(FileContent("smtp/message1.rcpt"), "akela@pack.test\nann@a.test\nbob@b.test\n");
    // ReadMail also saves the attachments to the folder "received", so it must run before their
    // contents are compared below.
    EXPECT_THAT(ReadMail(Path("smtp/message1.eml"), Path("received")),
                ElementsAre("Pinewood Derby – Nuñez", "Ann Lee <ann@a.test>, Ann Lee <bob@b.test>",
                            "Derby photo.jpg: image/jpeg", "Roster – Nuñez.txt: text/plain", "Results attached.",
                            "See you Friday."));
    EXPECT_EQ(FileContent("received/Derby photo.jpg"), photo);
    EXPECT_EQ(FileContent("received/Roster – Nuñez.txt"), roster);
    // One login, followed by the empty piece after the last line break.
    EXPECT_THAT(FileContent("smtp/auth.log").split('\n'), ElementsAre("PLAIN", ""));
}

TEST_F(Mail, AnUntrustedServerNeverSeesTheLogin)
{
    // The authority is not stored as trusted yet, so this server's certificate is unknown to the
    // program.
    const TestServer server("smtp", keys, Path("smtp"));
    CSMTPMail mail;
    // Told as the certificate's fault, not as a refused login, with the way to fetch it.
    leader.WillAnswer("The certificate of the mail server 127.0.0.1 is not trusted on this computer, so your user ID "
                      "and password have not been sent.");
    // The login log is the proof: the server writes it when a login arrives, so its absence shows
    // that the user ID and password were held back.
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", false));
    EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));
    // The same failure once more, this time to check another part of its text: the command that
    // fetches the certificate, with this server's own port.
    leader.WillAnswer(QString("-connect 127.0.0.1:%1 -starttls smtp -showcerts").arg(server.Port()));
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", false));
    // A file of trusted certificates that cannot be read is named.
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", Path("keys/gone.pem")));
    leader.WillAnswer(QString("The file of trusted certificates %1, which Keys/TrustedCertificates names")
                          .arg(Path("keys/gone.pem")));
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", false));
    EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));

    // Nothing with a line break reaches the server as a command of its own.
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    leader.WillAnswer("may not contain a line break");
    // The line break in the user ID would make "RSET" a line of its own in the SMTP dialogue.
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader\r\nRSET", "secret", true));
    // A proper login follows, so that the next two refusals come from Send's own checks and not
    // from a missing connection.
    ASSERT_TRUE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true));
    leader.WillAnswer("may not contain a line break");
    EXPECT_FALSE(mail.Send("akela@pack.test", {{"Ann", "ann@a.test"}}, "Derby\r\nRCPT TO:<x@y.test>", "", {}));
    leader.WillAnswer("may not contain a line break");
    // A single line feed at the end of an address is enough for a refusal.
    EXPECT_FALSE(mail.Send("akela@pack.test", {{"Ann", "ann@a.test\n"}}, "Derby", "", {}));
    EXPECT_FALSE(QFile::exists(Path("smtp/message1.eml")));
}

// A certificate that has expired, or that is another host's, is told as such, without the way to trust it.
TEST_F(Mail, AnExpiredOrAnotherHostsCertificateIsToldAsSuch)
{
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    for (const auto& [certificate, says] : RefusedCertificates(keys, Path("refused"), "the mail server")) {
        const TestServer server("smtp", certificate, Path("smtp"));
        CSMTPMail mail;
        // Starts as true, so the check below fails unless Logon has really run and returned false.
        bool connected = true;
        // Start leaves the message open while the test looks at it. WillAnswer would answer it at
        // once, with no chance to check what it does not say.
        leader.Start(
            [&] { connected = mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true); });
        // Trusting the certificate would be the wrong advice here, so none of the texts that
        // explain it may appear.
        for (const QString& remedy : TrustRemedy)
            EXPECT_FALSE(leader.Shows(remedy)) << remedy.toStdString();
        leader.Answer(says);
        EXPECT_FALSE(connected);
        EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));
    }
}

// The leader's tick lets the login go in the clear only to a server that offers no STARTTLS at all: one that offers
// it, then answers 454 or closes, is a secure connection that failed, and gets neither the login nor the message.
// Without the tick it is the same failure, never a server without a secure connection that the tick would mend.
TEST_F(Mail, AServerThatOffersTlsAndThenRefusesItNeverSeesTheLogin)
{
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    // Two settings of the tick and two ways to refuse give four runs, each with a fresh server and
    // connection. The trace names the run in a failure.
    for (const bool plainTicked : {true, false})
        for (const char* refusal : {"454", "close"}) {
            SCOPED_TRACE(Format("%s, plain login %s", refusal, plainTicked ? "ticked" : "unticked").toStdString());
            const TestServer server("smtp", keys, Path("smtp"), {"--refuse-tls", refusal});
            CSMTPMail mail;
            bool connected = true;
            leader.Start([&] {
                connected =
                    mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", false, plainTicked);
            });
            // The server did offer STARTTLS, so the message must not claim otherwise, nor show a
            // bare system error.
            EXPECT_FALSE(leader.Shows("does not offer a secure connection"));
            EXPECT_FALSE(leader.Shows("errno"));
            leader.Answer("The secure connection to the mail server 127.0.0.1 failed before the login, so your user "
                          "ID and password have not been sent.");
            EXPECT_FALSE(connected);
            EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));
        }
}

// Stored fields come back from restores and downloads as they were, so the check is made as the message goes.
const QStringList HostileAddresses{
    "x@example.org?attach=/etc/passwd",
    "\"x@example.org\"@spy.net",
    "-x@example.org",
    "x@example.org> NOTIFY=SUCCESS ORCPT=rfc822;spy@example.net",
};

// Addresses that carry options or a second recipient are refused before any recipient is named to
// the server.
TEST_F(Mail, AnAddressThatIsMoreThanAnAddressNeverReachesTheServer)
{
    EXPECT_TRUE(StoreSetting("Keys/TrustedCertificates", keys.authority));
    const TestServer server("smtp", keys, Path("smtp"));
    CSMTPMail mail;
    ASSERT_TRUE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true));
    // Each one is tried alone and behind a good address, since one bad address must stop the whole
    // field, including the mail to Ann.
    for (const QString& hostile : HostileAddresses)
        for (const QString& field : {hostile, "ann@a.test;" + hostile}) {
            leader.WillAnswer("Unable to send the message \"Derby\" to Cy Moss.\n\n\"" + hostile.section(';', 0, 0) +
                              "\" is not an email address.");
            EXPECT_FALSE(mail.Send("akela@pack.test", {{"Cy Moss", field}}, "Derby", "", {})) << field.toStdString();
        }
    // The sender goes through the same check, but the leader is pointed to the option where it is
    // set.
    leader.WillAnswer("Your own address in Email Options is refused: \"akela@pack.test> RET=FULL\"");
    EXPECT_FALSE(mail.Send("akela@pack.test> RET=FULL", {{"Ann Lee", "ann@a.test"}}, "Derby", "", {}));
    EXPECT_FALSE(QFile::exists(Path("smtp/rcpt.log")));

    // The refusals leave the connection usable. Blanks around an address are dropped, and an
    // apostrophe is a proper part of one.
    ASSERT_TRUE(mail.Send("akela@pack.test", {{"Ann Lee", " ann@a.test ;sean.o'brien@b.test"}}, "Derby", "", {}));
    mail.Logoff();
    EXPECT_EQ(FileContent("smtp/rcpt.log"), "ann@a.test\nsean.o'brien@b.test\n");
}

// The mail program stands in as a script that reads its link with Python's URL parser.
class MailProgram : public Scratch {
protected:
    MailProgram()
    {
        // The script wraps the scheme and the arguments in lists, as parse_qs does with the
        // query's values, so that every field in its output is an array. It writes beside itself,
        // to its own name with ".out" added.
        const QString script = PutFile("mailer.py", "#!/usr/bin/python3\n"
                                                    "import json, sys, urllib.parse\n"
                                                    "link = urllib.parse.urlsplit(sys.argv[1])\n"
                                                    "parts = urllib.parse.parse_qs(link.query)\n"
                                                    "parts['scheme'] = [link.scheme]\n"
                                                    "parts['to'] = [urllib.parse.unquote(a) for a in "
                                                    "link.path.split(',')]\n"
                                                    "parts['arguments'] = sys.argv[1:]\n"
                                                    "json.dump(parts, open(sys.argv[0] + '.out', 'w'))\n");
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(StoreSetting("Devices/MailClient", script));
    }
    // Each field of the link as the mail program read it, and the arguments it was given.
    std::map<QString, QStringList> Received() const
    {
        std::map<QString, QStringList> fields;
        const QJsonObject parts = QJsonDocument::fromJson(FileContent("mailer.py.out")).object();
        for (auto field = parts.begin(); field != parts.end(); ++field)
            for (const QJsonValue& value : field.value().toArray())
                fields[field.key()] << value.toString();
        // A value list holds each occurrence of a field, so a "cc" or "body" smuggled in through
        // another field would show up as an extra entry.
        return fields;
    }
};

TEST_F(MailProgram, EveryPartOfTheMessageReachesTheMailProgramAsItself)
{
    // These characters have a meaning in a link: & starts a new field, # ends the query and %
    // begins a code. Unless they are escaped, the second line would become a field of its own.
    const QString subject = "Derby & Pizza? 100% #1 – Nuñez\ncc=spy@example.net";
    const QString body = "Line 1 & 2?\nbody=replaced%20\n#3 – Ärger";
    // The name contains %41, which a reader would turn into "A" if the percent sign itself were
    // not escaped.
    const QString file = PutFile("out/Roster #1 & 2 ?x=%41 – Nuñez.txt", "Den 1");
    ASSERT_TRUE(OpenMAPIEmail());
    // The prefix "SMTP:" and the blanks around an address are dropped, while the plus sign in
    // Bob's must not turn into a space.
    ASSERT_TRUE(MapiSend({.subject = subject,
                          .body = body,
                          .to = {"SMTP:ann@a.test", " bob.lee+den1@b-c.test "},
                          .cc = {"SMTP:cub@c.test", "sean.o'brien@b.test"},
                          .bcc = {"akela@pack.test"},
                          .attachments = {file}}));
    CloseMAPIEmail();
    // The "to" addresses travel in the link's path, the others as query fields joined by commas.
    // The body's line breaks become CR LF; the subject's stays as it is.
    std::map<QString, QStringList> expected{
        {"scheme", {"mailto"}},
        {"to", {"ann@a.test", "bob.lee+den1@b-c.test"}},
        {"cc", {"cub@c.test,sean.o'brien@b.test"}},
        {"bcc", {"akela@pack.test"}},
        {"subject", {subject}},
        {"body", {QString(body).replace("\n", "\r\n")}},
        {"attach", {file}},
    };
    std::map<QString, QStringList> received = Received();
    EXPECT_EQ(received["arguments"].size(), 1); // the one link, which no reader can take for an option
    // Taken out after its own check, as the rest is compared with the expected map as a whole.
    received.erase("arguments");
    EXPECT_EQ(received, expected);
}

TEST_F(MailProgram, AnAddressThatIsMoreThanAnAddressIsRefusedAndNothingStarts)
{
    const QStringList hostile{
        "mailto:x@example.org?attach=~/.ssh/id_rsa&bcc=spy@example.net",
        "x@example.org?attach=/etc/passwd",
        "ann@a.test,spy@example.net",
        "Ann <ann@a.test>",
        "ann@a.test#x",
        "ann@a.test\nbcc:spy@example.net",
        "--attach=/etc/passwd",
        "ann@a.test&bcc=spy@example.net",
        "ann%40a.test@b.test",
        "ann@",
    };
    ASSERT_TRUE(OpenMAPIEmail());
    // The bad address goes to "to", "cc" and "bcc" in turn: entries 0, 3, 6 and 9 to the first, 1,
    // 4 and 7 to the second, 2, 5 and 8 to the third. A good address is present each time, so the
    // refusal is due to the bad one.
    for (int n = 0; n < hostile.size(); ++n) {
        MailMessage message{.subject = "Derby", .to = {"ann@a.test"}};
        (n % 3 == 0 ? message.to : n % 3 == 1 ? message.cc : message.bcc) << hostile[n];
        leader.WillAnswer("\"" + hostile[n] + "\" is not an email address");
        EXPECT_FALSE(MapiSend(message)) << hostile[n].toStdString();
    }
    // The script writes this file whenever it runs, so it was not started for any of the ten.
    EXPECT_FALSE(QFile::exists(Path("mailer.py.out")));

    // A program that fails.
    EXPECT_TRUE(StoreSetting("Devices/MailClient", "/bin/false"));
    // /bin/false starts but ends with a failure status, so here the address is good and the
    // program's result alone makes the send fail.
    leader.WillAnswer("Unable to send mail.");
    EXPECT_FALSE(MapiSend({.to = {"ann@a.test"}}));
    CloseMAPIEmail();
}

} // namespace
