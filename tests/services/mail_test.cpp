#include "kvl/platform/settings.h"
#include "kvl/services/mail_client.h"
#include "kvl/services/smtp_mail.h"
#include "tests/services/test_servers.h"
#include "tests/support/scratch.h"

#include <QRandomGenerator>

namespace {

using testing::ElementsAre;

class Mail : public Scratch {
protected:
    Mail() : keys(MakeTestAuthority(Path("keys"))) {}

    TestAuthority keys;
};

TEST_F(Mail, OneMessageReachesBothAddressesWithItsFilesOverStartTls)
{
    StoreSetting("Keys/TrustedCertificates", keys.authority);
    const TestServer server("smtp", keys, Path("smtp"));
    QByteArray photo(30'000, 0);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(photo.data()), photo.size() / 4);
    const QByteArray roster = "Den 1\r\nTom Smith\r\n.\r\n..leading dots\r\n";
    const QStringList files{PutFile("out/Derby photo.jpg", photo), PutFile("out/Roster – Nuñez.txt", roster)};

    CSMTPMail mail;
    ASSERT_TRUE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true));
    ASSERT_TRUE(mail.SendMessageA("akela@pack.test", {{"Ann Lee", "ann@a.test;bob@b.test;"}}, "Pinewood Derby – Nuñez",
                                  "Results attached.\nSee you Friday.", files));
    mail.Logoff();

    EXPECT_EQ(FileContent("smtp/message1.rcpt"), "akela@pack.test\nann@a.test\nbob@b.test\n");
    EXPECT_THAT(ReadMail(Path("smtp/message1.eml"), Path("received")),
                ElementsAre("Pinewood Derby – Nuñez", "Ann Lee <ann@a.test>, Ann Lee <bob@b.test>",
                            "Derby photo.jpg: image/jpeg", "Roster – Nuñez.txt: text/plain", "Results attached.",
                            "See you Friday."));
    EXPECT_EQ(FileContent("received/Derby photo.jpg"), photo);
    EXPECT_EQ(FileContent("received/Roster – Nuñez.txt"), roster);
    EXPECT_THAT(FileContent("smtp/auth.log").split('\n'), ElementsAre("PLAIN", ""));
}

TEST_F(Mail, AnUntrustedServerNeverSeesTheLogin)
{
    const TestServer server("smtp", keys, Path("smtp"));
    CSMTPMail mail;
    leader.WillAnswer("Unable to log on to the mail server 127.0.0.1");
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", false));
    EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));

    // Nothing with a line break reaches the server as a command of its own.
    StoreSetting("Keys/TrustedCertificates", keys.authority);
    leader.WillAnswer("may not contain a line break");
    EXPECT_FALSE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader\r\nRSET", "secret", true));
    ASSERT_TRUE(mail.Logon("127.0.0.1", QString::number(server.Port()), "leader", "secret", true));
    leader.WillAnswer("may not contain a line break");
    EXPECT_FALSE(mail.SendMessageA("akela@pack.test", {{"Ann", "ann@a.test"}}, "Derby\r\nRCPT TO:<x@y.test>", "", {}));
    leader.WillAnswer("may not contain a line break");
    EXPECT_FALSE(mail.SendMessageA("akela@pack.test", {{"Ann", "ann@a.test\n"}}, "Derby", "", {}));
    EXPECT_FALSE(QFile::exists(Path("smtp/message1.eml")));
}

TEST_F(Mail, TheMailProgramGetsTheMessageAsArguments)
{
    const QString script =
        PutFile("mailer.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"$0.out\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    StoreSetting("Devices/MailClient", script);
    ASSERT_TRUE(OpenMAPIEmail());
    ASSERT_TRUE(MapiSend({.subject = "Derby; \"Nuñez\" $HOME",
                          .body = "Line 1\nLine 2",
                          .to = {"SMTP:ann@a.test", "bob@b.test"},
                          .cc = {"SMTP:cub@c.test"},
                          .attachments = {Path("out/Roster.txt")}}));
    CloseMAPIEmail();
    EXPECT_EQ(QString::fromUtf8(FileContent("mailer.sh.out")),
              "--utf8|--subject|Derby; \"Nuñez\" $HOME|--body|Line 1\nLine 2|--cc|cub@c.test|--attach|" +
                  Path("out/Roster.txt") + "|ann@a.test|bob@b.test|");

    // An address that the program would take for an option, or a program that fails.
    leader.WillAnswer("Unable to send mail.");
    EXPECT_FALSE(MapiSend({.to = {"--attach=/etc/passwd"}}));
    StoreSetting("Devices/MailClient", "/bin/false");
    leader.WillAnswer("Unable to send mail.");
    EXPECT_FALSE(MapiSend({.to = {"ann@a.test"}}));
}

} // namespace
