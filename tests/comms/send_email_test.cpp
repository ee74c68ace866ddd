/*
 * Runs whole mailings through the dialogs, from choosing recipients and files to what a test
 * server or a mailer script leaves on disk. Besides the entries picked in the lists, the send
 * dialog takes its content from the globals EmailList, one report a member, and SingleAttachment,
 * which a test fills before the dialog opens. Some tests open that dialog directly, others come to
 * it through the database mailing or the report preview. A server numbers its message files from 1
 * for as long as it runs, so a second mailing in a test goes on counting.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/platform/settings.h"
#include "lanternova/common/report_start.h"
#include "lanternova/comms/mail/email_database.h"
#include "lanternova/comms/mail/email_schedule.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/data/upward_calls.h"
#include "tests/comms/mail_pack.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using namespace testing;

TEST_F(SendEmail, EachAddresseeGetsTheFileAndAStoppedServerGetsNoNotice)
{
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    const int bob = AddAdultWithAddress("Bush", "Bob", "bob@b.test");
    AddAdult("Moss", "Cy"); // without an address he is not offered
    const QString roster = PutFile("out/Roster.txt", "Den 1\r\nTom Smith\r\n");
    // Held by pointer, so that the server can be stopped in the middle of the test.
    auto server = std::make_unique<TestServer>("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server->Port());

    leader.Open<CSendEmail>();
    EXPECT_EQ(leader.Entries("Available").size(), 2);
    leader.Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
    // The second press on "To >>" must not add Bob again; the count below stays at two.
    leader.Choose(AdultIndex.FormatName(bob) + "\tbob@b.test").Press("To >>").Press("To >>");
    EXPECT_EQ(leader.Entries("To:").size(), 2);
    leader.Press("Attachment(s)...").Press("Add").PickFile(roster).Press("OK");
    EXPECT_EQ(leader.Title(), "Send Email (with 1 attachment)");
    leader.Fill("Subject:", "Pinewood Derby").Press("Send").Answer("Email messages sent.");
    // Each addressee has a message of his own, with the sender on the first line. Bush goes before
    // Lee, though Ann was chosen first.
    EXPECT_EQ(FileContent("smtp/message1.rcpt"), "akela@pack.test\nbob@b.test\n");
    EXPECT_EQ(FileContent("smtp/message2.rcpt"), "akela@pack.test\nann@a.test\n");
    for (const char* message : {"smtp/message1.eml", "smtp/message2.eml"})
        EXPECT_TRUE(FileContent(message).contains("Roster.txt")) << message;

    // From here on nothing listens at the stored port, so the next Send has to fail.
    server.reset();
    // After the failure the dialog is back with its attachment, so the leader can try again
    // without building the message anew.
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
    // Tom and Ben share an address but not a file, and Al has no address, so his file is never
    // needed and is not created.
    EmailList = {{"Smith_Tom", "pa@a.test", tom}, {"Smith_Ben", "pa@a.test", ben}, {"Lee_Al", "", Path("out/Al.txt")}};
    leader.Open<CSendEmail>(SendEmailOptions{.individual = true})
        .Answer("Al Lee")
        .Expect("Send Email (with individual attachments)");
    // The recipients are settled by the reports, so none can be added.
    EXPECT_FALSE(leader.Enabled("To >>"));
    // Address and file together decide what is a duplicate: the address is the same twice, the
    // files differ, and so both messages go.
    leader.Tick("Eliminate duplicate addresses").Press("Send").Answer("Email messages sent.");
    // Ben's message leaves first, although Tom was put in the list before him.
    EXPECT_TRUE(FileContent("smtp/message1.eml").contains("Ben.txt"));
    EXPECT_TRUE(FileContent("smtp/message2.eml").contains("Tom.txt"));
    EXPECT_FALSE(QFile::exists(Path("smtp/message3.eml")));
    // The list is global, so one left filled would turn up in the next mailing.
    EXPECT_TRUE(EmailList.empty());
    EXPECT_EQ(Preferences.mail.eliminateDuplicates, 1);
}

TEST_F(SendEmail, EveryoneWhoGetsAChildsSheetCanBeReadWholeInTheToList)
{
    const QStringList firsts{"Anna", "Ben",  "Cara", "Dov", "Ema", "Finn", "Gia",
                             "Hal",  "Ines", "Jon",  "Kai", "Lea", "Max"};
    for (const QString& first : firsts)
        EmailList.push_back({"Becker-Wolfenden_" + first, first.toLower() + ".becker-wolfenden@example.org",
                             PutFile("out/SPD_" + first + ".txt", first.toUtf8())});
    leader.Open<CSendEmail>(SendEmailOptions{.individual = true});
    // The scroll bar and the column widths belong to the list widget itself, hence the cast; it is
    // not checked at run time and relies on "To:" being a CListBox.
    auto* to = static_cast<CListBox*>(leader.Find("To:"));
    ASSERT_EQ(to->Count(), 13);
    EXPECT_TRUE(to->isEnabled());

    // Scrolled by the wheel, as a leader does, down to the last of them.
    QScrollBar* bar = to->verticalScrollBar();
    // If all 13 rows fitted without scrolling, the turns of the wheel below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    // The limit of 20 turns ends the loop even if the list ignores the wheel; the check of the
    // last row then reports it.
    for (int turn = 0; turn < 20 && bar->value() < bar->maximum(); ++turn) {
        const QPoint middle = to->viewport()->rect().center();
        // An angle of -120 is one notch towards the user in Qt, which scrolls down. The event goes
        // to the viewport, where a scroll area receives its wheel events.
        QWheelEvent wheel(middle, to->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(to->viewport(), &wheel);
    }
    // Rows count from 0, so 12 is the thirteenth. The rectangle is in viewport coordinates, and
    // both its edges must lie inside for the row to be seen whole.
    const QRect last = to->visualItemRect(to->topLevelItem(12));
    EXPECT_TRUE(last.top() >= 0 && last.bottom() < to->viewport()->height()) << "the last row is not in view";

    // Each address is whole: its column is as wide as the longest of them.
    for (const QString& first : firsts) {
        const QString address = first.toLower() + ".becker-wolfenden@example.org";
        // Column 0 holds the name and column 1 the address.
        EXPECT_GE(to->columnWidth(1), to->fontMetrics().horizontalAdvance(address)) << address.toStdString();
    }

    // Read-only: nobody can be taken off the list.
    leader.Choose("Max Becker-Wolfenden\tmax.becker-wolfenden@example.org").Press("<< Remove");
    leader.Answer("No recipient selected.");
    // The entry could be chosen for reading, yet Remove found nothing to take off.
    EXPECT_EQ(to->Count(), 13);
    leader.Press("Cancel");
}

TEST_F(SendEmail, AMailProgramShowsEachPersonsNameAndTheKindOfEachFile)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    const int carlos = AddAdultWithAddress("Núñez", "Carlos", "carlos@a.test");
    // A file set here is attached when the dialog opens, without a visit to the attachment dialog.
    SingleAttachment = PutFile("out/Roster.pdf", "%PDF-1.4\n");
    leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(carlos) + "\tcarlos@a.test").Press("To >>");
    leader.Fill("Subject:", "Roster").Press("Send").Answer("Email messages sent.").Press("Cancel");
    // The comma makes the quotation marks necessary, and the index's padding after it shrinks to
    // one blank. The body is left open.
    EXPECT_THAT(ReadMail(Path("smtp/message1.eml"), Path("received")),
                ElementsAre("Roster", "\"Núñez, Carlos\" <carlos@a.test>", "Roster.pdf: application/pdf", _));
    EXPECT_EQ(AdultIndex.FormatName(carlos), "Núñez,   Carlos") << "the index keeps its padding";

    const QString mei = PutFile("out/SPD_Ashburn_Mei.pdf", "%PDF-1.4\n");
    const QString tom = PutFile("out/SPD_Van_Buren_Tom.txt", "Tom");
    // The key puts the surname before the underscore and may hold a blank: "Van Buren_Tom" is
    // shown as Tom Van Buren.
    EmailList = {{"Ashburn_Mei", "mei@a.test", mei}, {"Van Buren_Tom", "tom@a.test", tom}};
    leader.Open<CSendEmail>(SendEmailOptions{.individual = true});
    EXPECT_THAT(leader.Entries("To:"), ElementsAre("Mei Ashburn\tmei@a.test", "Tom Van Buren\ttom@a.test"));
    leader.Press("Send").Answer("Email messages sent.");
    // Numbers 2 and 3, because Carlos had message 1 from the same server. These names have no
    // comma and so need no quotation marks.
    EXPECT_THAT(ReadMail(Path("smtp/message2.eml"), Path("received")),
                ElementsAre(_, "Mei Ashburn <mei@a.test>", "SPD_Ashburn_Mei.pdf: application/pdf", _));
    EXPECT_THAT(ReadMail(Path("smtp/message3.eml"), Path("received")),
                ElementsAre(_, "Tom Van Buren <tom@a.test>", "SPD_Van_Buren_Tom.txt: text/plain", _));
}

TEST_F(SendEmail, ScheduledMessagesAreListedByDateAndKeepLongAddresses)
{
    ASSERT_TRUE(MakeOutbox());
    // Each half is 52 letters and a 7-character ending, 59 in all; two halves and the semicolon
    // make 119.
    const QString pair = QString(52, 'a') + "@x.test;" + QString(52, 'b') + "@y.test";
    ASSERT_EQ(pair.size(), 119); // all that the slot holds
    leader.Open<CEmailScheduleManagement>();
    const int adult = AddAdult("Lee", "Ann", [&](ADULT_DATA& ann) {
        ann.email[0] = pair.section(';', 0, 0);
        ann.email[1] = pair.section(';', 1);
    });
    // The later date is entered first, so a list that merely kept the order of entry would fail
    // the check below.
    for (const auto* day : {"11/02/26", "10/15/26"}) {
        leader.Press("Add New").Choose(AdultIndex.FormatName(adult) + "\t" + pair).Press("To >>");
        leader.Fill("Send message on:", day).Fill("Time:", "7:00 PM").Fill("Subject:", day).Press("OK");
    }
    const QStringList listed = leader.Expect("Email Schedule Management").Entries("Scheduled messages");
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith("10/15/26")) << listed[0].toStdString();
    leader.Choose(listed[0]).Press("Edit");
    // Edit reads the message back from the outbox, so an address cut on the way in would show
    // here.
    EXPECT_EQ(leader.Entries("To:"), QStringList{AdultIndex.FormatName(adult) + "\t" + pair});
    // Cancel leaves the editing; the entry is then chosen afresh, because Delete works on the
    // chosen row.
    leader.Press("Cancel").Choose(listed[0]).Press("Delete").Answer("Delete email scheduled for 10/15/26 at 7:00 PM?",
                                                                    "Yes");
    EXPECT_EQ(leader.Entries("Scheduled messages").size(), 1);
}

// EmailList is filled, but the dialog opens without the individual option: it takes over the
// recipient and leaves the report behind.
TEST_F(SendEmail, AReportGoesOnlyWithAMailingOfOneReportAMember)
{
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    EmailList = {{"Lee_Ann", "ann@a.test", PutFile("out/SPD_Lee_Ann.txt", "Ann's report")}};
    leader.Open<CSendEmail>();
    EXPECT_THAT(leader.Entries("To:"), ElementsAre("Ann Lee\tann@a.test"));
    leader.Fill("Subject:", "Derby").Press("Send").Answer("Email messages sent.").Press("Cancel");
    // An attached file would add an element between the "To" line and the body, so three elements
    // mean none.
    EXPECT_THAT(ReadMail(Path("smtp/message1.eml"), Path("received")),
                ElementsAre("Derby", "Ann Lee <ann@a.test>", "")); // and no file
}

// In a list entry a tab parts the name from the address, so tabs inside a name could shift its
// pieces into the wrong columns.
TEST_F(SendEmail, AScheduledMessageKeepsANameThatHoldsTabsAsAName)
{
    ASSERT_TRUE(MakeOutbox());
    // The stored message must hold 1 in the end, and with 0 here that cannot come from the
    // fixture's setting.
    Preferences.mail.secureLogin = 0; // as in a new pack
    const int doe = AddAdultWithAddress("Doe", "\ta@b.co\tsecret", "doe@own.test");
    leader.Open<CEmailScheduleManagement>().Press("Add New");
    leader.Choose(AdultIndex.FormatName(doe) + "\tdoe@own.test").Press("To >>");
    leader.Fill("Send message on:", "11/02/26").Fill("Time:", "7:00 PM").Fill("Subject:", "Hike").Press("OK");
    const auto message = std::make_unique<SCHEDULED_MESSAGE>();
    ASSERT_TRUE(EmailData.Read(EmailIndex.CurRec(), Preferences.mail.outboxFolder));
    message->ReadFrom(EmailData);
    // The tabs have become blanks, and what stood between them stays in the name.
    EXPECT_EQ(message->names[0].Text(), "Doe,    a@b.co secret");
    EXPECT_EQ(message->addresses[0].Text(), "doe@own.test");
    // A piece of the name taken for another recipient would have landed in this slot.
    EXPECT_TRUE(message->addresses[1].IsEmpty());
    // The scheduled-mail program too is asked to keep the password back until TLS.
    EXPECT_EQ(message->secureLogin, 1);

    // On an empty list value(0) gives an empty string instead of failing an assertion, so the test
    // would stop at Choose.
    leader.Expect("Email Schedule Management").Choose(leader.Entries("Scheduled messages").value(0)).Press("Edit");
    EXPECT_EQ(leader.Entries("To:"), QStringList{"Doe,    a@b.co secret\tdoe@own.test"});
    leader.Press("Cancel").Press("Close");
}

// The den and its scout are set up before the change of user, so that the leader has data of his
// own to send.
TEST_F(SendEmail, ADenLeaderMailsHisDataFilesAndNoTempFolderIsLeft)
{
    DefineDen(0, DenLevel::Wolf);
    AddScout("Smith", "Tom", {.den = 0});
    BecomeDenUser(0);
    const TestServer server("smtp", keys, Path("smtp"));
    Preferences.mail.smtpPort = QString::number(server.Port());
    leader.Open<CEmailDatabase>().Press("OK").Answer("If this backup is being made");
    leader.Expect("Send Email (with 2 attachments)"); // the pack's empty archive is packed too
    // The database mailing fills in the subject and the message itself; only the recipient is left
    // to the leader.
    EXPECT_EQ(leader.Value("Subject:"), "Lanternova Database");
    EXPECT_TRUE(leader.Value("Message:").endsWith("merge these files into your system."));
    leader.Fill("Other email address:", "cubmaster@pack.test").Press("To >>").Press("Send");
    leader.Answer("Email messages sent.").Press("Cancel");
    EXPECT_TRUE(FileContent("smtp/message1.eml").contains("LN4Data.bak"));
    // Checked after Cancel, when the packed copies have been sent and nothing needs the folder any
    // more.
    EXPECT_FALSE(QFile::exists(TempFolder()));
}

TEST_F(SendEmail, AGroupKeepsMembersButNotTypedAddressesAndADenLeaderSeesOnlyHisDen)
{
    DefineDen(0, DenLevel::Wolf);
    DefineDen(1, DenLevel::Bear);
    const auto withAddress = [](const QString& address) {
        // The fill function runs after this lambda has returned, so it must hold a copy of the
        // address; a reference could outlive the text.
        return NewScout{.den = 0, .fill = [=] { ScoutData.email[0] = address; }};
    };
    const int tom = AddScout("Smith", "Tom", withAddress("tom@a.test"));
    NewScout other = withAddress("al@b.test");
    other.den = 1;
    AddScout("Adams", "Al", other);
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");

    leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(ann) + "\tann@a.test").Press("To >>");
    leader.Choose("Recipients from:", "Scouts").Choose(ScoutIndex.FormatName(tom) + "\ttom@a.test").Press("CC >>");
    leader.Fill("Other email address:", "x@y.test").Press("CC >>");
    // The warning does not stop the saving: the typed address is left out and the name is asked
    // for next.
    leader.Press("Save Recipient Group...").Answer("Manually entered email addresses cannot be saved");
    leader.Fill("Enter Group Name", "Den 1.old").Press("OK");
    // A group file has one byte for each possible member, 1 if he belongs. Adults start at byte 0
    // and scouts at byte 500, each counted on by record number.
    QByteArray expected(2550, 0);
    expected[ann] = 1;
    expected[500 + tom] = 1;
    // An ending typed with the name gives way to the group's own: "Den 1.old" is saved as "Den
    // 1.erg". Zero bytes elsewhere show that the typed address left no mark.
    EXPECT_EQ(FileContent("home/User Defined/Den 1.erg"), expected);
    leader.Press("Save Recipient Group...").Answer("Manually entered").Fill("Enter Group Name", "Cubs/Den*2:\\? ");
    leader.Press("OK");
    // The slash, asterisk, colon and backslash each become a hyphen, the question mark stays, and
    // the blank at the end is dropped.
    EXPECT_EQ(FileContent("home/User Defined/Cubs-Den-2--?.erg"), expected);
    // Groups stand in the choice with three blanks before their names.
    leader.Choose("Recipients from:", "   Cubs-Den-2--?");
    EXPECT_EQ(leader.Entries("Available").size(), 2);
    leader.Press("Cancel");

    BecomeDenUser(0);
    // Marks every byte, also those that have no member behind them, so only the dialog's own
    // filtering can keep the list short.
    QByteArray everyone(2550, 1);
    PutFile("home/User Defined/All.erg", everyone);
    leader.Open<CSendEmail>().Choose("Recipients from:", "   All");
    EXPECT_EQ(leader.Entries("Available").size(), 2); // Ann and Tom, not the other den's Al
    leader.Press("Delete Recipient Group").Answer("Delete All?", "Yes");
    EXPECT_FALSE(QFile::exists(Path("home/User Defined/All.erg")));
    leader.Press("Cancel");
}

TEST_F(SendEmail, TheMailProgramGetsOneMessageForAllWithEachAddressOnce)
{
    // The script ends each argument with a bar, which makes the number of arguments visible: one
    // bar in the output means one argument and one call.
    const QString script =
        PutFile("mailer.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done >> \"$0.out\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(StoreSetting("Devices/MailClient", script));
    Preferences.mail.method = MailMethod::Mapi;
    const int ann = AddAdult("Lee", "Ann", [](ADULT_DATA& adult) {
        adult.email[0] = "ann@a.test";
        adult.email[1] = "ann@home.test";
    });
    leader.Open<CSendEmail>().Choose(AdultIndex.FormatName(ann) + "\tann@a.test;ann@home.test").Press("To >>");
    // The typed address repeats Ann's first one in another list. Pressing "BCC" turns the copy
    // list into a blind one, as the renamed button shows.
    leader.Fill("Other email address:", "ann@a.test").Press("CC >>").Press("BCC").Tick("Eliminate duplicate addresses");
    EXPECT_TRUE(leader.Has("BCC >>"));
    leader.Tick("Display message prior to sending", false).Fill("Subject:", "Derby").Press("Send");
    leader.Answer("1 email message (2 recipients) has been placed in your outbox.");
    // The repeated address stays in "To" and the blind copy, left without anybody, does not
    // appear. The empty message goes out as a single blank.
    EXPECT_EQ(QString::fromUtf8(FileContent("mailer.sh.out")),
              "mailto:ann@a.test,ann@home.test?subject=Derby&body=%20|");
    EXPECT_EQ(Preferences.mail.blindCopy, 1);
    leader.Press("Cancel");
}

// Ten adults were said to have no address when none of their addresses was ticked for reports.
TEST_F(SendEmail, BeforeReportsAreMailedTheLeaderLearnsWhoHasNoAddressAndWhoHasNoneTicked)
{
    const int ann = AddAdultWithAddress("Lee", "Ann", "ann@a.test");
    const int cy = AddAdult("Moss", "Cy");
    const int bo = AddAdult("Ray", "Bo", [](ADULT_DATA& adult) {
        adult.email = {"bo@a.test", "bo@home.test"};
        // Only the second of Bo's addresses is ticked for reports, so his first must not be used.
        adult.emailReports = {0, 1};
    });
    // The preview reaches the mail dialog through this hook. The individual form is chosen only if
    // the report left somebody in EmailList.
    Upward.sendEmail = [](const QString&) { CSendEmail({.individual = !EmailList.empty()}).DoModal(); };
    // The report runs inside Start, so that the leader's steps below can work the preview while it
    // is open.
    leader.Start([=] {
        StartReport();
        Report.perMember = true;
        Report.key = "ADS";
        for (const int adult : {ann, cy, bo}) {
            FormFeed(1);
            AdultData.Read(adult);
            // AdultData is one shared record, so Read must come first in each round. The
            // recipients are set after FormFeed, so that they belong to the new page.
            SetPageRecipients(AdultIndex.FormatName(adult), AdultData.email, AdultData.emailReports);
            PrintLine({{AdultIndex.FormatName(adult), Left(30)}});
        }
        if (EndReport())
            PreviewReport(nullptr);
    });
    leader.Press("E-mail").Menu("Text...").Expect("Email Options").Press("OK");
    // Cy has no address at all; Ann has one that nobody ticked. The two cases are told apart,
    // because the leader mends them differently.
    leader.Answer("The following members do not have email addresses:\n\nCy Moss\n\nThe following members have "
                  "email addresses, but none of them has \"Email reports\" ticked, so their reports have no address "
                  "to go to:\n\nAnn Lee\n\nTo send a member his reports, tick \"Email reports\" beside the "
                  "addresses that should get them in his record: for a scout on the Personal #1, Parents and Alt "
                  "Relative pages of Scout Management, for an adult on the Personal #1 page of Adult Management, and "
                  "for a point of contact in POC Management.");
    const QStringList to = leader.Expect("Send Email").Entries("To:");
    ASSERT_EQ(to.size(), 1);
    // Only the start of the entry is compared, so anything that follows the address is left open.
    EXPECT_TRUE(to[0].startsWith("Bo Ray\tbo@home.test")) << to[0].toStdString();
    leader.Press("Cancel").Press("Close");
}

} // namespace
