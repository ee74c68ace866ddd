#include "kvl/foundation/files/report_handover.h"
#include "kvl/platform/settings.h"
#include "lanternova/comms/email_schedule.h"
#include "lanternova/comms/outbox_message.h"
#include "lanternova/comms/send_email.h"
#include "tests/services/test_servers.h"
#include "tests/support/empty_pack.h"

namespace {

class SendEmail : public EmptyPack {
protected:
    SendEmail() : keys(MakeTestAuthority(Path("keys")))
    {
        StoreSetting("Keys/TrustedCertificates", keys.authority);
        Preferences.mail.smtpServer = "127.0.0.1";
        Preferences.mail.senderAddress = "akela@pack.test";
        Preferences.mail.secureLogin = 1;
        Preferences.mail.smtpUser = "leader";
        Preferences.mail.SetSmtpPassword("secret");
    }

    int AddAdultWithAddress(const QString& last, const QString& first, const QString& address)
    {
        return AddAdult(last, first, [&](ADULT_DATA& adult) { adult.email[0] = address; });
    }

    TestAuthority keys;
};

TEST_F(SendEmail, EachAddresseeGetsTheFileAndAStoppedServerGetsNoNotice)
{
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    const int bob = AddAdultWithAddress("Bush", "Bob", "bob@b.test");
    AddAdult("Moss", "Cy"); // without an address he is not offered
    const QString roster = PutFile("out/Roster.txt", "Den 1\r\nTom Smith\r\n");
    auto server = std::make_unique<TestServer>("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server->Port());

    leader.Open<CSendEmail>();
    EXPECT_EQ(leader.Entries("Available").size(), 2);
    leader.Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
    leader.Choose(AdultIndex.FormatName(bob) + "\tbob@b.test").Press("To >>").Press("To >>");
    EXPECT_EQ(leader.Entries("To:").size(), 2);
    leader.Press("Attachment(s)...").Press("Add").PickFile(roster).Press("OK");
    EXPECT_EQ(leader.Title(), "Send Email (with 1 attachment)");
    leader.Fill("Subject:", "Pinewood Derby").Press("Send").Answer("Email messages sent.");
    EXPECT_EQ(FileContent("smtp/message1.rcpt"), "akela@pack.test\nbob@b.test\n");
    EXPECT_EQ(FileContent("smtp/message2.rcpt"), "akela@pack.test\nann@a.test\n");
    for (const char* message : {"smtp/message1.eml", "smtp/message2.eml"})
        EXPECT_TRUE(FileContent(message).contains("Roster.txt")) << message;

    server.reset();
    leader.Expect("Send Email (with 1 attachment)")
        .Press("Send")
        .Answer("Unable to")
        .Expect("Send Email (with 1 attachment)");
    leader.Press("Cancel");
}

TEST_F(SendEmail, TheSameAddressIsSentOnceUnlessItsReportDiffers)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    const QString tom = PutFile("out/Tom.txt", "Tom");
    const QString ben = PutFile("out/Ben.txt", "Ben");
    EmailList = "Smith_Tom\tpa@a.test\t" + tom + "\nSmith_Ben\tpa@a.test\t" + ben + "\nLee_Al\t\t\n";
    leader.Open<CSendEmail>(true).Answer("Al Lee").Expect("Send Email (with individual attachments)");
    EXPECT_FALSE(leader.Enabled("To >>"));
    leader.Tick("Eliminate duplicate addresses").Press("Send").Answer("Email messages sent.");
    EXPECT_TRUE(FileContent("smtp/message1.eml").contains("Ben.txt"));
    EXPECT_TRUE(FileContent("smtp/message2.eml").contains("Tom.txt"));
    EXPECT_FALSE(QFile::exists(Path("smtp/message3.eml")));
    EXPECT_TRUE(EmailList.isEmpty());
    EXPECT_EQ(Preferences.mail.eliminateDuplicates, 1);
}

TEST_F(SendEmail, ScheduledMessagesAreListedByDateAndKeepLongAddresses)
{
    const QString outbox = Path("home/Letterkite");
    Preferences.mail.outboxFolder = outbox;
    QDir().mkpath(outbox);
    ASSERT_TRUE(EmailIndex.Create(outbox));
    RepairEmailDataFile(outbox);
    const QString pair = QString(52, 'a') + "@x.test;" + QString(52, 'b') + "@y.test";
    ASSERT_EQ(pair.size(), 119); // all that the slot holds
    leader.Open<CEmailScheduleManagement>();
    const int adult = AddAdult("Lee", "Ann", [&](ADULT_DATA& ann) {
        ann.email[0] = pair.section(';', 0, 0);
        ann.email[1] = pair.section(';', 1);
    });
    for (const auto* day : {"11/02/26", "10/15/26"}) {
        leader.Press("Add New").Choose(AdultIndex.FormatName(adult) + "\t" + pair).Press("To >>");
        leader.Fill("Send message on:", day).Fill("Time:", "7:00 PM").Fill("Subject:", day).Press("OK");
    }
    const QStringList listed = leader.Expect("Email Schedule Management").Entries("Scheduled messages");
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith("10/15/26")) << listed[0].toStdString();
    leader.Choose(listed[0]).Press("Edit");
    EXPECT_EQ(leader.Entries("To:"), QStringList{AdultIndex.FormatName(adult) + "\t" + pair});
    leader.Press("Cancel").Choose(listed[0]).Press("Delete").Answer("Delete email scheduled for 10/15/26 at 7:00 PM?",
                                                                    "Yes");
    EXPECT_EQ(leader.Entries("Scheduled messages").size(), 1);
}

} // namespace
