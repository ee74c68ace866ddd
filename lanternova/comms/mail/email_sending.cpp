#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/comms/mail/mail_delivery.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/notices.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <set>

namespace {

// The addresses already sent to, when duplicates are to be left out. A brother's report to the same parent is no
// duplicate: the report goes with the address.
class SentAddresses {
public:
    explicit SentAddresses(bool active) : active(active) {}
    // True when the address has had this report already; otherwise it is noted.
    bool IsDuplicate(const QString& address, const QString& report = {})
    {
        return active && !sent.insert({address, report}).second;
    }

private:
    bool active;
    std::set<std::pair<QString, QString>> sent;
};

void Pause(int seconds)
{
    if (seconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool StopSending()
{
    return YesNo("Do you wish to stop sending messages?", "Send Email", true);
}

// The SMTP server and the sender's address are set; otherwise the user is told, in the words given.
bool SmtpSettingsGiven(const char* missing)
{
    const MailSettings& settings = Preferences.mail;
    if (!settings.smtpServer.IsEmpty() && !settings.senderAddress.IsEmpty())
        return true;
    Message(missing);
    return false;
}

// Stored addresses come back untidied from restores and downloads, so each is checked as it goes, whichever way it
// goes: one that is more than a plain address stops the mailing before the first message, naming its owner.
bool EveryAddressPlain(const std::vector<Recipient>& recipients, const char* notDone)
{
    for (const Recipient& recipient : recipients)
        for (const QString& address : SplitAddressField(recipient.addresses))
            if (const QString refusal = AddressRefusal(address); !refusal.isEmpty()) {
                const QString owner = recipient.ShownName().simplified();
                Error(Format("%s The address of %s is refused.\n\n%s", notDone,
                             owner.isEmpty() || owner == recipient.addresses.simplified() ? QString("a recipient")
                                                                                          : owner,
                             refusal),
                      "Send Email");
                return false;
            }
    return true;
}

// An entry goes to at most two addresses, as a member's two e-mail fields give them. One that holds more, as a field
// filled by an older pack may, has the rest named before anything goes, and the leader chooses.
bool LeftOutAccepted(const std::vector<Recipient>& recipients, const char* goOn)
{
    QStringList leftOut;
    for (const Recipient& recipient : recipients) {
        QStringList every;
        for (const QString& piece : recipient.addresses.split(';'))
            if (!piece.trimmed().isEmpty())
                every << piece.trimmed();
        if (every.size() > MaxAddressesPerField)
            leftOut << Format("%s: %s", recipient.ShownName().simplified(), every.mid(MaxAddressesPerField).join("; "));
    }
    return leftOut.isEmpty() ||
           YesNo(Format("A member's entry is mailed at its first %d addresses, so these addresses will not get the "
                        "message:\n\n%s\n\nTo mail them, give each address an e-mail field of its own in the "
                        "member's record.\n\n%s",
                        MaxAddressesPerField, leftOut.join('\n'), goOn),
                 "Send Email", true);
}

} // namespace

void CSendEmail::OnOK()
{
    if (!CheckAll())
        return;
    Store();
    if (to->Count() == 0) {
        Message("You must specify at least one member/address in the 'To' box.");
        return;
    }
    std::vector<Recipient> everyone = ListEntries(to);
    if (mode == EmailMode::SendNow)
        std::ranges::copy(ListEntries(cc), std::back_inserter(everyone));
    if (!EveryAddressPlain(everyone,
                           mode == EmailMode::SendNow ? "No message was sent." : "The message was not scheduled.") ||
        !LeftOutAccepted(everyone, mode == EmailMode::SendNow ? "Send the message to the others?"
                                                              : "Schedule the message for the others?"))
        return;
    if (mode != EmailMode::SendNow) {
        if (StoreScheduled())
            accept();
        return;
    }
    if (!(Preferences.mail.method == MailMethod::Smtp ? SendBySmtp() : SendByMapi()))
        return;
    // The reports went out: they are not offered again, and a dialog for one report to each member has done its work.
    ClearReportFiles();
    if (individual)
        accept();
}

void CSendEmail::KeepChoices()
{
    Preferences.mail.displayBeforeSending = displayFirst;
    Preferences.mail.blindCopy = blindCopy;
    Preferences.mail.eliminateDuplicates = noDuplicates;
    Preferences.Write();
}

bool CSendEmail::SendBySmtp()
{
    if (!SmtpSettingsGiven("Invalid or missing SMTP settings. Please click the Email Options button and enter your "
                           "mail settings here."))
        return false;
    const MailSettings& settings = Preferences.mail;
    CSMTPMail mail(this);
    if (!mail.Logon(settings.smtpServer, settings.smtpPort, settings.smtpUser, settings.SmtpPassword(),
                    settings.secureLogin != 0, settings.plainLogin == 1))
        return false;

    SentAddresses sent(noDuplicates != 0);
    bool allSent = true;
    bool stopped = false;
    // False when the user chose to stop.
    const auto send = [&](const Recipient& recipient, const QString& report) {
        QStringList files = attachments;
        if (!report.isEmpty())
            files << report;
        if (!mail.Send(settings.senderAddress, {{recipient.ShownName(), recipient.addresses}}, subject, body, files)) {
            allSent = false;
            if (StopSending())
                return !(stopped = true);
        }
        Pause(settings.delaySeconds);
        return true;
    };
    const std::vector<Recipient> copies = ListEntries(cc);
    for (const Recipient& entry : ListEntries(to)) {
        const QString report = ReportOf(entry);
        if (sent.IsDuplicate(entry.addresses, report))
            continue;
        if (!send(entry, report))
            break;
        if (individual)
            for (const Recipient& copy : copies)
                if (!send(copy, report))
                    break;
        if (stopped)
            break;
    }
    if (!individual)
        for (const Recipient& copy : copies)
            if (stopped || !send(copy, {}))
                break;
    mail.Logoff();
    KeepChoices();
    if (!allSent)
        return false;
    Success("Email messages sent.", "Info", 75);
    return true;
}

bool CSendEmail::SendByMapi()
{
    if (!OpenMAPIEmail()) {
        ShowFYINotice(Notice::MAPIEmail);
        return false;
    }
    const MailSettings& settings = Preferences.mail;
    const auto address = [&](const QString& plain) { return (settings.omitSmtpPrefix ? "" : "SMTP:") + plain; };
    SentAddresses sent(noDuplicates != 0);
    int messages = 0;

    const auto addCopies = [&](MailMessage& message) {
        SentAddresses copied(noDuplicates != 0);
        for (const Recipient& copy : ListEntries(cc))
            for (const QString& plain : SplitAddressField(copy.addresses)) {
                if (noDuplicates && (sent.IsDuplicate(plain) || copied.IsDuplicate(plain)))
                    continue;
                (blindCopy ? message.bcc : message.cc) << address(plain);
            }
    };
    MailMessage all{subject, body.isEmpty() ? " " : body, {}, {}, {}, attachments};
    for (const Recipient& entry : ListEntries(to)) {
        MailMessage message = individual ? MailMessage{all.subject, all.body, {}, {}, {}, attachments} : MailMessage{};
        MailMessage& target = individual ? message : all;
        const QString report = ReportOf(entry);
        for (const QString& plain : SplitAddressField(entry.addresses))
            if (!sent.IsDuplicate(plain, report))
                target.to << address(plain);
        if (!individual || message.to.isEmpty())
            continue;
        if (!report.isEmpty())
            message.attachments << report;
        addCopies(message);
        if (MapiSend(message))
            ++messages;
        else if (StopSending())
            break;
        sent = SentAddresses(noDuplicates != 0);
    }
    if (!individual && !all.to.isEmpty()) {
        addCopies(all);
        if (MapiSend(all))
            ++messages;
    }
    if (!settings.keepMapiOpen)
        CloseMAPIEmail();
    if (!displayFirst && messages > 0) {
        const int recipients = to->Count() + cc->Count();
        if (messages == 1)
            Message(QString("1 email message (%1 recipient%2) has been placed in your outbox.")
                        .arg(recipients)
                        .arg(recipients == 1 ? "" : "s"));
        else
            Message(QString("%1 email messages have been placed in your outbox.").arg(messages));
    }
    KeepChoices();
    return messages > 0;
}

bool CSendEmail::StoreScheduled()
{
    if (!SmtpSettingsGiven("Scheduled messages require direct connection to your SMTP mail server. Please click the "
                           "Email Options button and enter your SMTP settings here."))
        return false;
    const MailSettings& settings = Preferences.mail;
    // The scheduled-mail program reads the password from the message's own field, which would cut it.
    if (const decltype(SCHEDULED_MESSAGE::smtpPassword) kept = settings.SmtpPassword();
        kept != settings.SmtpPassword()) {
        Message(Format("Scheduled messages log on with a password of at most %d letters, without letters such as "
                       "those of other alphabets, and your mail password does not fit that, so this message has not "
                       "been scheduled.\n\nSend it now instead, or ask your mail provider for a password that fits.",
                       kept.Limit));
        return false;
    }
    if (date.isEmpty()) {
        MissingField("Date");
        sendOn.Focus();
        return false;
    }
    if (time.isEmpty()) {
        MissingField("Time");
        sendAt.Focus();
        return false;
    }
    const QString folder = settings.outboxFolder;
    if (mode == EmailMode::EditScheduled && EmailIndex.CurRec() >= 0)
        EmailIndex.Remove(EmailIndex.current, false);
    const int position = EmailIndex.Add(date, time, subject);
    if (position == 0)
        return false;
    EmailIndex.current = position;

    const auto message = std::make_unique<SCHEDULED_MESSAGE>();
    message->date = date;
    message->time = time;
    message->subject = subject;
    message->body = body;
    const std::vector<Recipient> entries = ListEntries(to);
    for (std::size_t i = 0; i < entries.size() && i < SCHEDULED_MESSAGE::MaxRecipients; ++i) {
        message->names[i] = entries[i].ShownName();
        // Only those that the leader was told go.
        message->addresses[i] = SplitAddressField(entries[i].addresses).join(';');
    }
    message->smtpServer = settings.smtpServer;
    message->smtpPort = settings.smtpPort;
    message->smtpUser = settings.smtpUser;
    message->smtpPassword = settings.SmtpPassword();
    message->senderAddress = settings.senderAddress;
    // The scheduled-mail program is asked for the secure login too, unless the leader allowed a plain one.
    message->secureLogin = settings.secureLogin != 0 || (!settings.smtpUser.IsEmpty() && settings.plainLogin != 1);
    message->delaySeconds = settings.delaySeconds;
    if (!attachments.isEmpty()) {
        const QString attachFolder = EmailIndex.AttachFolder(folder);
        if (QDir().mkpath(attachFolder)) {
            QSet<QString> taken;
            for (qsizetype i = 0; i < attachments.size() && i < SCHEDULED_MESSAGE::MaxAttachments; ++i) {
                const QString source = attachments[i];
                QFileInfo name(source);
                QString target = attachFolder + "/" + name.fileName();
                // Two files of one name each keep their own copy.
                for (int n = 2; taken.contains(target.toLower()) && QFileInfo(source) != QFileInfo(target); ++n)
                    target =
                        attachFolder + QString("/%1 (%2).%3").arg(name.completeBaseName()).arg(n).arg(name.suffix());
                taken.insert(target.toLower());
                if (QFileInfo(source) != QFileInfo(target)) {
                    QFile::remove(target);
                    if (!QFile::copy(source, target))
                        continue;
                }
                message->attachments[i] = target;
            }
        }
    }
    message->WriteTo(EmailData);
    // The record before the index that points to it; without the record the index stays as it was on the disk.
    if (EmailData.Write(EmailIndex.CurRec(), folder))
        return EmailIndex.Write(folder);
    EmailIndex.Read(folder);
    return false;
}
