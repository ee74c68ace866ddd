#include "kvl/platform/settings.h"
#include "lanternova/data/records/poc_data.h"
#include "tests/exchange/delimited_pack.h"
#include "tests/services/test_servers.h"

#include <QDir>

namespace {

using namespace testing;

// Members brought in from another program's file, whose names hold what looks like an address and a file.
class ImportedNamesMail : public DelimitedPack {
protected:
    ImportedNamesMail() : keys(TrustedTestAuthority(Path("keys")))
    {
        // A path in a name, if it were ever taken for a file, would be read from here.
        QDir::setCurrent(Path("."));
        PutFile("secret", "the leader's own file\n");
        // Stored as it is, from before imports cleaned names.
        acme = AddPOC("", "", [](POC_DATA& poc) {
            poc.kind = POCKind::Organization;
            poc.employer = "\tpoc@b.test\t/etc/passwd";
            poc.email[0] = "acme@own.test";
        });
    }

    // Through File > Import > ASCII Delimited, as a leader brings in a list from elsewhere.
    int ImportDoe()
    {
        OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
        leader.Choose("Select area:", "Adult Data");
        AddFields({"Email #1"});
        leader.Press("Continue...").PickFile(PutFile("import.txt", "Doe,\ta@b.co\tsecret,doe@own.test\r\n"));
        leader.Answer("Import complete - (1 record imported)").Press("Close");
        for (const int adult : AdultIndex.Records())
            if (AdultIndex.last[adult] == "Doe")
                return adult;
        ADD_FAILURE() << "Doe was not imported";
        return NoRecord;
    }

    // Both of them in "To", and the leader's own words.
    void Compose(int doe)
    {
        leader.Menu("File", "Send Email Message...").Expect("Send Email");
        leader.Choose(AdultIndex.FormatName(doe) + "\tdoe@own.test").Press("To >>");
        leader.Choose("Recipients from:", "POCs").Choose(POCIndex.FormatName(acme) + "\tacme@own.test").Press("To >>");
        leader.Fill("Subject:", "Den news").Fill("Message:", "We meet on Thursday.");
    }

    TestAuthority keys;
    int acme;
};

TEST_F(ImportedNamesMail, EachGetsOnlyTheLeadersMessageAtHisOwnAddress)
{
    const int doe = ImportDoe();
    ASSERT_NE(doe, NoRecord);
    // The import makes the name one line; the organisation's name, stored before imports did so, keeps its tabs.
    EXPECT_FALSE(AdultIndex.first[doe].Text().contains('\t'));
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpServer = "127.0.0.1";
    Preferences.mail.smtpPort = QString::number(server.Port());
    Preferences.mail.senderAddress = "akela@pack.test";
    Preferences.mail.secureLogin = 1;
    Preferences.mail.smtpUser = "leader";
    Preferences.mail.SetSmtpPassword("secret");
    Compose(doe);
    leader.Press("Send").Answer("Email messages sent.").Press("Cancel");

    EXPECT_FALSE(QFile::exists(Path("smtp/message3.eml")));
    EXPECT_THAT((QStringList{FileContent("smtp/message1.rcpt"), FileContent("smtp/message2.rcpt")}),
                UnorderedElementsAre("akela@pack.test\nacme@own.test\n", "akela@pack.test\ndoe@own.test\n"));
    // Subject, To line and body: no attachment, and the name stays a name.
    EXPECT_THAT((QList{ReadMail(Path("smtp/message1.eml"), Path("received")),
                       ReadMail(Path("smtp/message2.eml"), Path("received"))}),
                UnorderedElementsAre(
                    ElementsAre("Den news", "\"poc@b.test /etc/passwd\" <acme@own.test>", "We meet on Thursday."),
                    ElementsAre("Den news", "\"Doe, a@b.co secret\" <doe@own.test>", "We meet on Thursday.")));

    const QString mailer =
        PutFile("mailer.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done >> \"$0.out\"\n");
    QFile::setPermissions(mailer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(StoreSetting("Devices/MailClient", mailer));
    Preferences.mail.method = MailMethod::Mapi;
    Compose(doe);
    leader.Press("Send").Answer("1 email message (2 recipients) has been placed in your outbox.").Press("Cancel");
    EXPECT_EQ(QString::fromUtf8(FileContent("mailer.sh.out")),
              "mailto:acme@own.test,doe@own.test?subject=Den%20news&body=We%20meet%20on%20Thursday.|");
}

} // namespace
