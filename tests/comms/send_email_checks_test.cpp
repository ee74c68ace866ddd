/*
 * Drives the mail dialogs as a leader would and checks which addresses, passwords and options get
 * through to a mail server or mail program, and what is stored when they are refused. The fixture
 * supplies a login and a sender but no port, so a test that mails through a TestServer writes that
 * server's port into Preferences before it sends. Results are read outside the dialogs as well: in
 * the server's files, in the output of a small mailer script, or in the bytes of the outbox index.
 * Tests that schedule a message call MakeOutbox before they open the schedule dialog.
 */
#include "kvl/foundation/files/report_handover.h"
#include "kvl/platform/settings.h"
#include "kvl/services/smtp_mail.h"
#include "lanternova/comms/mail/email_options.h"
#include "lanternova/comms/mail/email_schedule.h"
#include "lanternova/comms/mail/send_email.h"
#include "tests/comms/mail_pack.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace testing;

// One refused entry stops the message for everybody: Ann's address is good and stands in "To", and
// still the program is not started for her.
TEST_F(SendEmail, AMemberAddressThatCarriesALinkStopsTheMessageBeforeTheMailProgramStarts)
{
    // The script appends its arguments to a file named after itself plus ".out", so as long as
    // that file is missing the script has not run.
    const QString script = PutFile("mailer.sh", "#!/bin/sh\necho \"$@\" >> \"$0.out\"\n");
    // Without the owner's execute permission the script could not start at all, and the missing
    // output file would prove nothing.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(StoreSetting("Devices/MailClient", script));
    Preferences.mail.method = MailMethod::Mapi;
    // In a mailto link the text after the question mark is read as further fields of the message,
    // so this must never be pasted into a link as if it were an address.
    const QString hostile = "mailto:x@example.org?attach=~/.ssh/id_rsa&bcc=spy@ex.net";
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    const int cy = AddAdultWithAddress("Moss", "Cy", hostile);
    leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
    leader.Choose(AdultIndex.FormatName(cy) + "\t" + hostile).Press("CC >>");
    leader.Tick("Display message prior to sending", false).Fill("Subject:", "Derby").Press("Send");
    leader.Answer("No message was sent. The address of Moss, Cy is refused.\n\n\"" + hostile +
                  "\" is not an email address.");
    EXPECT_FALSE(QFile::exists(script + ".out"));
    // The refusal leaves the dialog open, so it still has to be cancelled.
    leader.Expect("Send Email").Press("Cancel");
}

// As a restore or a download brings them back, untidied.
const QStringList HostileAddresses{
    "x@example.org?attach=/etc/passwd",
    "\"x@example.org\"@spy.net",
    "-x@example.org",
    "x@example.org> NOTIFY=SUCCESS ORCPT=rfc822;spy@example.net",
};

// Each address is tried by both ways out, mailing now and scheduling for later, and neither may
// leave a trace on the server or in the outbox.
TEST_F(SendEmail, AStoredAddressThatIsMoreThanAnAddressStopsTheMailingAndTheSchedule)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    ASSERT_TRUE(MakeOutbox());
    // Taken after MakeOutbox and before any scheduling; the later comparison is with these bytes,
    // so it holds whatever an empty index contains.
    const QByteArray emptyOutbox = FileContent("home/Letterkite/index.mailer");
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    for (int n = 0; n < HostileAddresses.size(); ++n) {
        const QString& hostile = HostileAddresses[n];
        const int cy = AddAdult("Moss", "Cy" + QString::number(n), [&](ADULT_DATA& adult) {
            // The list shows a member's two address fields joined by a semicolon. Only the fourth
            // text has one, so it fills both fields; for the other three the second field stays
            // empty.
            adult.email[0] = hostile.section(';', 0, 0);
            adult.email[1] = hostile.section(';', 1);
        });
        const QString cyEntry = AdultIndex.FormatName(cy) + "\t" + hostile;
        // The refusal quotes the single address at fault, not the pair: for the fourth text that
        // is the part before the semicolon.
        const QString refused = "The address of Moss, Cy" + QString::number(n) + " is refused.\n\n\"" +
                                hostile.section(';', 0, 0) + "\" is not an email address.";
        leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
        // Rounds 0 and 2 use "To", rounds 1 and 3 "CC", so that both lists are seen to be checked.
        leader.Choose(cyEntry).Press(n % 2 == 0 ? "To >>" : "CC >>").Fill("Subject:", "Derby").Press("Send");
        leader.Answer("No message was sent. " + refused).Expect("Send Email").Press("Cancel");

        // The same entry must be refused in the same words when scheduled; only the opening
        // sentence differs.
        leader.Open<CEmailScheduleManagement>().Press("Add New").Choose(cyEntry).Press("To >>");
        leader.Fill("Send message on:", "11/02/26").Fill("Time:", "7:00 PM").Fill("Subject:", "Hike").Press("OK");
        leader.Answer("The message was not scheduled. " + refused).Press("Cancel").Press("Close");
    }
    // One server runs through all four rounds, so a single look at the end covers every mailing.
    EXPECT_FALSE(QFile::exists(Path("smtp/rcpt.log")));
    EXPECT_EQ(FileContent("home/Letterkite/index.mailer"), emptyOutbox);
}

// Goes through the cases in turn: neither option ticked, both ticked, only the plain one ticked,
// and last a server that wants no login.
TEST_F(SendEmail, NoPasswordGoesToAServerWithoutTlsUntilTheLeaderTicksThatItMay)
{
    Preferences.mail.secureLogin = 0; // as in a new pack
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    const TestServer server("smtp", keys, Path("smtp"), {"--plain"});
    Preferences.mail.smtpPort = QString::number(server.Port());
    // Stops right after Send and hands back the leader, so that each caller can state the answer
    // it expects. The dialog is still open at that point.
    const auto send = [&]() -> Leader& {
        leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
        return leader.Fill("Subject:", "Derby").Press("Send");
    };
    const QString refused = "The mail server 127.0.0.1 does not offer a secure connection, so your user name and "
                            "password have not been sent.\n\nIf your server has no secure connection, ";
    send().Answer(refused + "tick \"" + SmtpPlainCaption +
                  "\" in Email Options (the \"Email Options...\" "
                  "button of Send Email).");
    // No login was even begun, and no message was taken without one.
    EXPECT_FALSE(QFile::exists(Path("smtp/auth.log")));
    EXPECT_FALSE(QFile::exists(Path("smtp/message1.eml")));
    // Both ticks together are refused at OK.
    leader.Expect("Send Email").Press("Email Options...").Tick(SmtpSecureCaption).Tick(SmtpPlainCaption).Press("OK");
    // Unticking the secure option leaves the plain one alone, which OK accepts.
    leader.Answer("cannot both be ticked").Tick(SmtpSecureCaption, false).Press("OK");
    // This is still the first dialog: it kept its recipient and subject, and the new options count
    // for the next Send without opening it again.
    leader.Press("Send").Answer("Email messages sent.").Press("Cancel");
    // One line stands for one login, so the refused attempt before it added nothing.
    EXPECT_EQ(FileContent("smtp/auth.log"), "PLAIN\n");
    EXPECT_EQ(Preferences.mail.plainLogin, 1);

    // A server that takes no login needs no password, and gets the mail without TLS and without the tick.
    const TestServer open("smtp", keys, Path("open"), {"--plain", "--no-auth"});
    // The first server is still running, so the port decides which of the two gets the mail. The
    // tick is cleared below as well, or the success could be put down to it.
    Preferences.mail.smtpPort = QString::number(open.Port());
    Preferences.mail.plainLogin = 0;
    Preferences.mail.smtpUser = "";
    Preferences.mail.SetSmtpPassword("");
    send().Answer("Email messages sent.").Press("Cancel");
    EXPECT_EQ(FileContent("open/message1.rcpt"), "akela@pack.test\nann@a.test\n");
}

TEST_F(SendEmail, ATypedOrPastedAddressIsRefusedAsItIsEnteredInTheWordsOfTheMailing)
{
    // Empties the field first, so that the key press puts in the clipboard's text alone and
    // nothing is left over from the step before.
    const auto paste = [&](const QString& text) -> Leader& {
        leader.Fill("Other email address:", "");
        QGuiApplication::clipboard()->setText(text);
        return leader.Key(Qt::Key_V, Qt::ControlModifier);
    };
    // The closing quotation mark belongs to this piece and the opening one to the field's label
    // below, so an address set between them is quoted.
    const QString notPlain = "\" is not an email address. It holds marks that a mail server or mail program could "
                             "take for more than an address.";
    const QString field = "Other email address: \"";
    leader.Open<CSendEmail>().Fill("Other email address:", "x@example.org?attach=/etc/passwd").Press("To >>");
    leader.Answer(field + "x@example.org?attach=/etc/passwd" + notPlain);
    EXPECT_EQ(leader.Focused(), "Other email address:");
    // Pasted lines stay apart, and each is judged.
    paste("y@example.org\r\nBcc: spy2@evil.test")
        .Press("CC >>")
        .Answer(field + "Bcc: spy2@evil.test\" is not an email address. It has a blank. It holds marks");
    // The first pasted line was a good address, yet it was not added either: one bad line refuses
    // the whole paste.
    EXPECT_TRUE(leader.Entries("To:").isEmpty() && leader.Entries("Carbon Copy:").isEmpty());
    paste("ann@a.test\r\nbob@b.test\r\n").Press("To >>");
    // Both lines become one entry, and the line end after the second adds no empty address. With
    // no name typed, the addresses stand in the name's column too.
    EXPECT_EQ(leader.Entries("To:"), QStringList{"ann@a.test;bob@b.test\tann@a.test;bob@b.test"});

    // The sender's own address is judged the same in Email Options.
    leader.Press("Email Options...").Fill("E-mail Address:", "akela@pack.test> RET=FULL").Press("OK");
    leader
        .Answer("E-mail Address: \"akela@pack.test> RET=FULL\" is not an email address. It has a blank. It holds "
                "marks")
        .Press("Cancel");
    // The refused OK has stored nothing.
    EXPECT_EQ(Preferences.mail.senderAddress.Text(), "akela@pack.test");
    leader.Expect("Send Email").Press("Cancel");
}

// What the leader typed goes out as typed: a name keeps its blank, quoted for the mail. A third address is refused
// where it is typed, and the field keeps it for mending.
TEST_F(SendEmail, ATypedNameGoesOutAsTypedAndAThirdAddressIsRefusedWhereItIsTyped)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    const QString three = "ann@a.test; bob@b.test; cy@c.test";
    leader.Open<CSendEmail>().Fill("Other email address:", three).Press("To >>");
    leader.Answer("Other email address: \"" + three +
                  "\" holds 3 addresses, and this field takes at most 2, separated by ';'.");
    // The text is kept exactly, with the blanks after its semicolons.
    EXPECT_EQ(leader.Value("Other email address:"), three);
    EXPECT_TRUE(leader.Entries("To:").isEmpty());
    leader.Fill("Other email address:", "den leader <dl@example.org>").Press("To >>");
    leader.Fill("Other email address:", "Ann \"Red\" Lee <ann@a.test>").Press("To >>");
    // The part in angle brackets becomes the address and the rest the name. Ann is listed first
    // although she was typed second.
    EXPECT_THAT(leader.Entries("To:"), ElementsAre("Ann \"Red\" Lee\tann@a.test", "den leader\tdl@example.org"));
    leader.Fill("Subject:", "Derby").Press("Send").Answer("Email messages sent.").Press("Cancel");
    // The two files are joined, so the checks do not depend on which message went first.
    const QByteArray sent = FileContent("smtp/message1.eml") + FileContent("smtp/message2.eml");
    // The line ends on both sides make this match a whole header line, not a part of a longer one.
    EXPECT_TRUE(sent.contains("\r\nTo: \"den leader\" <dl@example.org>\r\n")) << sent.toStdString();
    // Quotation marks inside a quoted name must carry a backslash, or the name would end at the
    // first of them.
    EXPECT_TRUE(sent.contains("\r\nTo: \"Ann \\\"Red\\\" Lee\" <ann@a.test>\r\n")) << sent.toStdString();
}

// The two ticks say opposite things of the server: one wants a secure connection, the other says that it has none.
TEST_F(SendEmail, OptionsRefuseASecureLoginToAServerWithoutASecureConnection)
{
    // Starts at 0, against the fixture's 1, so that a value stored by the refused OK would show
    // below.
    Preferences.mail.secureLogin = 0;
    leader.Open<CEmailOptions>().Tick("Login using secure password authentication");
    leader.Tick("My mail server has no secure connection: send the password unprotected").Press("OK");
    leader.Answer("\"Login using secure password authentication\" and \"My mail server has no secure connection: send "
                  "the password unprotected\" cannot both be ticked: the first logs in only over a secure connection, "
                  "and the second says that your mail server has none.\n\nUntick the one that does not fit your mail "
                  "server.");
    EXPECT_EQ(leader.Focused(), "My mail server has no secure connection: send the password unprotected");
    EXPECT_EQ(Preferences.mail.secureLogin, 0);
    leader.Tick("Login using secure password authentication", false).Press("OK");
    EXPECT_EQ(Preferences.mail.plainLogin, 1);
}

// The password that a mail provider issues logs on whole, typed or pasted, and the server takes no other. A scheduled
// message, whose outbox cannot hold such a password, is refused with why instead of going out with a cut one.
TEST_F(SendEmail, AProvidersPasswordLogsOnWholeTypedOrPastedAndIsNeverScheduledCut)
{
    // The escape takes exactly four hexadecimal digits, so the 3 after it is a character of its
    // own; the size of 30 confirms that. The letter before it lies outside ASCII.
    const QString issued = "Kx9!q.Zr_7wP#m2$Lb^v4Tn@e8Yh\u01423";
    ASSERT_EQ(issued.size(), 30);
    // The server accepts this password alone, so "Email messages sent." can only come if not one
    // character was lost.
    const TestServer server("smtp", keys, Path("smtp"), {"--password", issued});
    Preferences.mail.smtpPort = QString::number(server.Port());
    ASSERT_TRUE(MakeOutbox());
    QGuiApplication::clipboard()->setText(issued);
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        // The second round empties the field first; otherwise the password saved by the first
        // round could pass for the pasted one.
        leader.Open<CEmailOptions>().Fill("Password:", pasted ? "" : issued);
        if (pasted)
            leader.Key(Qt::Key_V, Qt::ControlModifier);
        leader.Press("OK");
        EXPECT_EQ(Preferences.mail.SmtpPassword(), issued);
        leader.Open<CSendEmail>().Fill("Other email address:", "ann@a.test").Press("To >>");
        leader.Fill("Subject:", "Derby").Press("Send").Answer("Email messages sent.").Press("Cancel");
    }
    // Two messages arrived, one from each round.
    EXPECT_TRUE(QFile::exists(Path("smtp/message2.eml")));

    const QByteArray emptyOutbox = FileContent("home/Letterkite/index.mailer");
    leader.Open<CEmailScheduleManagement>().Press("Add New").Fill("Other email address:", "ann@a.test");
    leader.Press("To >>").Fill("Send message on:", "11/02/26").Fill("Time:", "7:00 PM").Fill("Subject:", "Hike");
    leader.Press("OK").Answer("your mail password does not fit that, so this message has not been scheduled.");
    leader.Press("Cancel").Press("Close");
    EXPECT_EQ(FileContent("home/Letterkite/index.mailer"), emptyOutbox);
}

TEST_F(SendEmail, OptionsRefuseABadPortAndALongDelay)
{
    leader.Open<CEmailOptions>().Fill("Port:", "25a").Press("OK").Expect("Email Options");
    EXPECT_EQ(leader.Focused(), "Port:");
    // An empty port is let through while 61, one above the highest delay, is not. The lowest
    // delay, 0, is accepted next.
    leader.Fill("Port:", "").Fill("Delay:", "61").Press("OK").Answer("Email Delay must be between 0 and 60");
    leader.Fill("Delay:", "0").Fill("Password:", "pw").Press("OK");
    EXPECT_EQ(Preferences.mail.smtpPort.Text(), "");
    EXPECT_EQ(Preferences.mail.SmtpPassword(), "pw");
}

} // namespace

namespace {

// A field that an older pack filled with three addresses: every way it is mailed names the one that an entry's two
// leave out before anything goes, and sends to the two only when the leader says so.
TEST_F(SendEmail, AThirdStoredAddressIsNamedBeforeTheMessageGoesWithoutIt)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    ASSERT_TRUE(MakeOutbox());
    // All three stand in the first address field, where a record otherwise has one.
    const QString three = "ann@a.test;spy@example.net;third@example.net";
    const int ann = AddAdultWithAddress("Lee", "Ann", three);
    const QString entry = AdultIndex.FormatName(ann) + "\t" + three;
    // The name is a parameter because its form differs: "Lee, Ann" for an entry chosen from the
    // list, "Ann Lee" for one made from a report's key.
    const auto leftOut = [](const QString& name) {
        return "A member's entry is mailed at its first 2 addresses, so these addresses will not get the message:\n\n" +
               name + ": third@example.net";
    };
    // The log grows over the whole test, so each later expectation repeats the addresses of the
    // mailings before it.
    const auto sent = [this] { return QString(FileContent("smtp/rcpt.log")); };

    leader.Open<CSendEmail>().Choose(entry).Press("To >>").Fill("Subject:", "Derby").Press("Send");
    // "No" sends nothing, not even to the first two, and returns to the dialog.
    leader.Answer(leftOut("Lee, Ann"), "No").Expect("Send Email");
    EXPECT_EQ(sent(), "");
    // The question comes again at the next Send; the earlier "No" is not remembered as a choice.
    leader.Press("Send").Answer("Send the message to the others?", "Yes").Answer("Email messages sent.");
    leader.Press("Cancel");
    EXPECT_EQ(sent(), "ann@a.test\nspy@example.net\n");

    // The report window's mail, one report a member.
    EmailList = {{"Lee_Ann", three, PutFile("out/SPD_Lee_Ann.txt", "Ann's report")}};
    leader.Open<CSendEmail>(SendEmailOptions{.individual = true}).Fill("Subject:", "Derby").Press("Send");
    leader.Answer(leftOut("Ann Lee"), "Yes").Answer("Email messages sent.");
    EXPECT_EQ(sent(), "ann@a.test\nspy@example.net\nann@a.test\nspy@example.net\n");

    // A scheduled message keeps only the addresses that the leader was told go.
    leader.Open<CEmailScheduleManagement>().Press("Add New").Choose(entry).Press("To >>");
    leader.Fill("Send message on:", "11/02/26").Fill("Time:", "7:00 PM").Fill("Subject:", "Hike").Press("OK");
    // The question is looked at before it is answered, since the answer closes it.
    EXPECT_TRUE(leader.Shows("Schedule the message for the others?"));
    leader.Answer(leftOut("Lee, Ann"), "Yes");
    const auto message = std::make_unique<SCHEDULED_MESSAGE>();
    // The index still stands on the message just scheduled, so it must be read before anything
    // else moves that position.
    ASSERT_TRUE(EmailData.Read(EmailIndex.CurRec(), Preferences.mail.outboxFolder));
    message->ReadFrom(EmailData);
    EXPECT_EQ(message->addresses[0].Text(), "ann@a.test;spy@example.net");
}

} // namespace

namespace {

// Two addresses typed together reach both people, each under his own address, never under the pair.
TEST_F(SendEmail, TwoTypedAddressesGoOutEachAsItself)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    leader.Open<CSendEmail>().Fill("Other email address:", "ann@a.test; bob@b.test").Press("To >>");
    leader.Fill("Subject:", "Derby").Press("Send").Answer("Email messages sent.").Press("Cancel");
    // One entry makes one message, with both people on its "To" line; the last, empty element is
    // the body.
    EXPECT_THAT(ReadMail(Path("smtp/message1.eml"), Path("received")),
                ElementsAre("Derby", "ann@a.test, bob@b.test", ""));
    EXPECT_EQ(FileContent("smtp/rcpt.log"), "ann@a.test\nbob@b.test\n");
}

} // namespace

namespace {

// The choice of the leader's own mail program says what it does here, and is stored as the same option as before.
TEST_F(SendEmail, TheMailProgramChoiceNamesWhatItDoesHere)
{
    // Set to the other method, so that the check at the end proves that the tick changed it.
    Preferences.mail.method = MailMethod::Smtp;
    leader.Open<CEmailOptions>();
    for (const char* untrue : {"Windows", "Outlook", "MAPI"})
        EXPECT_FALSE(leader.Shows(untrue)) << untrue;
    leader.Tick("Mail program (hands each message to your own mail program, which shows it before it goes)");
    leader.Press("OK");
    EXPECT_EQ(Preferences.mail.method, MailMethod::Mapi);
}

} // namespace
