/*
 * Builds an e-mail as MIME text and sends it through one SMTP login, turning what goes wrong into
 * words for the user. Logon checks its input, stores the login and opens the connection; Send then
 * refuses to work unless that succeeded, and Logoff ends it. Send checks the addresses and reads
 * the files before it hands the transfer two things: the plain list of addresses for the server
 * and the message from BuildMimeMessage. Both take their addresses from SplitAddressField, so the
 * To line and the real recipients agree. Failure reads the login and the ticks that Logon stored,
 * so these must be set before a transfer is tried.
 */
#include "kvl/services/smtp_mail.h"

#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/email_address.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/safe_file.h"
#include "kvl/services/mail_client.h"
#include "kvl/services/secure_connection.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QUrl>

namespace {

constexpr int DefaultPort = 25;
// On this port TLS starts with the connection itself, so Failure names no STARTTLS protocol for
// it, while other ports get "smtp".
constexpr int ImplicitTlsPort = 465;
// 45 bytes make 60 characters of base64, and the 12 of "=?UTF-8?B?" and "?=" bring the word to 72.
constexpr int EncodedChunk = 45; // bytes of UTF-8 in one encoded word, which stays under 76 characters

// True for printable characters from space to tilde, and for an empty text. A tab or line break
// makes it false, so such a text is encoded and cannot end a header line early.
bool IsAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// RFC 2047 encoded words, split between characters and folded onto lines of their own.
QByteArray HeaderText(const QString& text)
{
    if (IsAscii(text))
        return text.toLatin1();
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range takes two QChars, which must be converted together:
        // half a pair has no UTF-8 of its own. The loop then skips the second half.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        // The word is closed before the character that would overflow it: with 44 bytes held, a
        // two-byte "é" starts the next word. A character has at most four bytes, so the chunk is
        // never empty here.
        if (chunk.size() + character.size() > EncodedChunk) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    // A reader drops the line break and blank between two encoded words, so the folding adds no
    // space to the text.
    return words.join("\r\n ");
}

// The stored index names are padded ("Núñez,   Carlos"); a mail program shows the name as it is given. Quotes and
// backslashes in it are escaped, so that the name reads as typed.
QByteArray Mailbox(const QString& name, const QString& address)
{
    QString quoted = name.simplified();
    if (quoted.isEmpty())
        return address.toLatin1();
    // An encoded word must stand outside quotes, since mail programs do not decode it inside a
    // quoted string.
    if (!IsAscii(quoted))
        return HeaderText(quoted) + " <" + address.toLatin1() + '>';
    // Backslashes go first; the other way round, those added before the quotes would be doubled
    // too.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted.toLatin1() + "\" <" + address.toLatin1() + '>';
}

// Cuts base64 into lines of 76 characters, the most that MIME allows: 100 bytes give 136
// characters, as lines of 76 and 60. The last line also ends in CR LF, which BuildMimeMessage
// needs so that a boundary begins a line of its own.
QByteArray Base64Lines(const QByteArray& content)
{
    const QByteArray encoded = content.toBase64();
    QByteArray lines;
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        lines += encoded.mid(i, 76) + "\r\n";
    return lines;
}

// A plain name goes in quotes. One with other characters, a quote or a backslash takes the
// percent-encoded form instead: "Menü.pdf" becomes filename*=UTF-8''Men%C3%BC.pdf.
QByteArray FileNameParameter(const QString& name)
{
    if (IsAscii(name) && !name.contains('"') && !name.contains('\\'))
        return "filename=\"" + name.toLatin1() + '"';
    return "filename*=UTF-8''" + QUrl::toPercentEncoding(name);
}

// So that a mail program opens an attachment with the program for its kind.
QByteArray ContentType(const QString& name)
{
    static const QHash<QString, QByteArray> types{
        {"pdf", "application/pdf"},
        {"txt", "text/plain"},
        {"csv", "text/csv"},
        {"htm", "text/html"},
        {"html", "text/html"},
        {"rtf", "application/rtf"},
        {"xml", "application/xml"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"gif", "image/gif"},
        {"bmp", "image/bmp"},
        {"zip", "application/zip"},
        {"doc", "application/msword"},
        {"xls", "application/vnd.ms-excel"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    // The ending after the last dot decides, in any case: "Plan.PDF" is a PDF, while "a.tar.gz" is
    // looked up as "gz" and goes out as plain bytes.
    return types.value(QFileInfo(name).suffix().toLower(), "application/octet-stream");
}

QByteArray ToCrLf(QString text)
{
    // Every kind of line end becomes a single LF first. Otherwise the CR LF pairs already there
    // would gain a second CR below.
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text.toUtf8().replace('\n', "\r\n");
}

// A notice naming the field when the text must not go to the server.
Reported<Severity> SafeForServer(const QString& text, const QString& field)
{
    const QString refused = UnsafeForServer(text, field);
    return refused.isEmpty() ? Reported<Severity>{} : Noticed(refused);
}

// The first of the checks that fails, or none.
Reported<Severity> First(std::initializer_list<Reported<Severity>> checks)
{
    // The checks have all run by the time the list exists; their order decides which field the
    // user hears about.
    for (const Reported<Severity>& check : checks)
        if (!check)
            return check;
    return {};
}

} // namespace

QStringList SplitAddressField(const QString& field)
{
    QStringList addresses;
    // Empty pieces do not count towards the limit, and addresses beyond it are dropped without a
    // word: with a limit of two, "a; ;b;c" gives a and b.
    for (const QString& piece : field.split(';'))
        if (const QString address = piece.trimmed(); !address.isEmpty() && addresses.size() < MaxAddressesPerField)
            addresses << address;
    return addresses;
}

QByteArray BuildMimeMessage(const QString& sender, const std::vector<MailRecipient>& recipients, const QString& subject,
                            const QString& body, const std::vector<std::pair<QString, QByteArray>>& attachments)
{
    QList<QByteArray> to;
    for (const MailRecipient& recipient : recipients)
        for (const QString& address : SplitAddressField(recipient.addresses))
            // Typed addresses without a name are their own entry's name: they go out as they are, each alone.
            to << Mailbox(recipient.name.simplified() == recipient.addresses.simplified() ? QString() : recipient.name,
                          address);
    // Text and attachments are both sent as base64, which has neither "-" nor "_", so the boundary
    // cannot turn up inside a part.
    const QByteArray boundary = "=_lanternova_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    QByteArray message =
        "From: " + sender.toLatin1() + "\r\nTo: " + to.join(",\r\n ") + "\r\nSubject: " + HeaderText(subject) +
        "\r\nDate: " + Now().toString(Qt::RFC2822Date).toLatin1() + "\r\nMessage-ID: <" +
        QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@lanternova>" + "\r\nMIME-Version: 1.0\r\n";
    const QByteArray text = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                            Base64Lines(ToCrLf(body));
    // The headers so far end without a blank line, so the text's own Content-Type can complete
    // them. With attachments the same bytes become the first part instead, behind a multipart
    // header.
    if (attachments.empty())
        return message + text;
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" + text;
    for (const auto& [name, content] : attachments)
        message += "--" + boundary + "\r\nContent-Type: " + ContentType(name) +
                   "\r\nContent-Disposition: attachment; " + FileNameParameter(name) +
                   "\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(content);
    // The two dashes after the boundary mark the end of the last part.
    return message + "--" + boundary + "--\r\n";
}

QString SmtpSession::Failure(const QString& words, const Transfer::Outcome& outcome) const
{
    // A secure connection that failed never reached the login, and says how to mend it.
    if (SecureConnectionFault(outcome.fault))
        return SecureConnectionWords(outcome, {.name = "the mail server",
                                               .host = login.host,
                                               .port = login.port,
                                               .starttls = login.port == ImplicitTlsPort ? "" : "smtp"});
    // Nothing of the login went out: the leader learns why, and which ticks would let it go.
    if (outcome.fault == Transfer::Fault::NotSecure) {
        // The two conditions mirror the halves of tlsRequired in Logon, so the advice names each
        // tick that demanded TLS. Change them together.
        QStringList steps;
        if (secureTicked)
            steps << Format("untick \"%s\"", SmtpSecureCaption);
        if (!login.user.isEmpty() && !plainTicked)
            steps << Format("tick \"%s\"", SmtpPlainCaption);
        return Format("The mail server %s does not offer a secure connection, so %s.\n\nIf your server has no secure "
                      "connection, %s in Email Options (the \"Email Options...\" button of Send Email).",
                      login.host,
                      login.user.isEmpty() ? "nothing has been sent" : "your user name and password have not been sent",
                      steps.join(" and "));
    }
    return words + "\n\n" + outcome.message;
}

SmtpSession::SmtpSession(QWidget* parent) : status(parent, "Sending Mail")
{
    // Show only sets the text of a hidden window; this painter is what brings it up once a step
    // has waited. It points into the status window, which therefore has to outlive the transfer:
    // the members' order in the class sees to that.
    transfer.SetKeepPainted(status.Painter());
}

Reported<Severity> SmtpSession::Logon(const QString& server, const QString& port, const QString& user,
                                      const QString& password, bool secure, bool plainAllowed)
{
    // Cleared first, so that a failed second logon does not leave Send working on the strength of
    // an earlier one.
    loggedOn = false;
    if (Reported<Severity> unsafe = First({SafeForServer(server, "mail server"), SafeForServer(user, "user name"),
                                           SafeForServer(password, "password")});
        !unsafe)
        return unsafe;
    // Stays true for a blank port, where toInt is not called and the default is used.
    bool numeric = true;
    const int number = port.trimmed().isEmpty() ? DefaultPort : port.trimmed().toInt(&numeric);
    if (!numeric || number <= 0 || number > 65535)
        return Warned(Format("The port of the mail server is not a number: %s", port), "Sending Mail");
    secureTicked = secure;
    plainTicked = plainAllowed;
    // Either tick can demand TLS: with a user name and neither tick set it is required, and
    // plainAllowed lifts that but not the demand of secure.
    login = {.host = server.trimmed(),
             .port = number,
             .user = user,
             .password = password,
             .tlsRequired = secure || (!user.isEmpty() && !plainAllowed)};
    status.Show(Format("Connecting to %s", login.host));
    const Transfer::Outcome outcome = transfer.SmtpLogon(login);
    status.Hide();
    if (!outcome)
        return Warned(Failure(Format("Unable to log on to the mail server %s.", login.host), outcome), "Sending Mail");
    loggedOn = true;
    return {};
}

// Everything is checked and read before the transfer starts, so one refused address or unreadable
// file stops the message for all recipients. A failed transfer leaves the session logged on, and a
// further Send may be tried.
Reported<Severity> SmtpSession::Send(const QString& sender, const std::vector<MailRecipient>& recipients,
                                     const QString& subject, const QString& body, const QStringList& attachments)
{
    if (!loggedOn)
        return {Severity::Warning}; // the logon has told why
    if (Reported<Severity> unsafe =
            First({SafeForServer(sender, "sender's address"), SafeForServer(subject, "subject")});
        !unsafe)
        return unsafe;
    if (const QString refusal = AddressRefusal(sender); !refusal.isEmpty())
        return Warned(Format("Unable to send the message \"%s\".\n\nYour own address in Email Options is refused: %s",
                             subject, refusal),
                      "Sending Mail");
    std::vector<QByteArray> to;
    for (const MailRecipient& recipient : recipients) {
        if (Reported<Severity> unsafe = First(
                {SafeForServer(recipient.name, "recipient's name"), SafeForServer(recipient.addresses, "address")});
            !unsafe)
            return unsafe;
        // An address goes to the server inside a command: anything more than a plain address would be read there
        // as a parameter or as a second recipient.
        for (const QString& address : SplitAddressField(recipient.addresses)) {
            if (const QString refusal = AddressRefusal(address); !refusal.isEmpty())
                return Warned(Format("Unable to send the message \"%s\" to %s.\n\n%s", subject,
                                     recipient.name.simplified().isEmpty() ? address : recipient.name.simplified(),
                                     refusal),
                              "Sending Mail");
            to.push_back(address.trimmed().toUtf8());
        }
    }
    // Reached with no recipients, or when their fields hold nothing but blanks and semicolons.
    if (to.empty())
        return Warned("There is no address to send the message to.", "Sending Mail");
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString& path : attachments) {
        if (Reported<Severity> unsafe = SafeForServer(path, "attachment's name"); !unsafe)
            return unsafe;
        const std::optional<QByteArray> content = ReadWholeFile(path);
        if (!content)
            return Warned(Format("Unable to read the attachment %s", path), "Sending Mail");
        // The folder is left out, so the recipient sees just the file's name.
        files.emplace_back(QFileInfo(path).fileName(), *content);
    }
    status.Show(Format("Sending: %s", subject));
    const Transfer::Outcome outcome = transfer.SmtpSend(login, sender.trimmed().toUtf8(), to,
                                                        BuildMimeMessage(sender, recipients, subject, body, files));
    status.Hide();
    if (!outcome)
        return Warned(Failure(Format("Unable to send the message \"%s\".", subject), outcome), "Sending Mail");
    return {};
}

// After this Send returns a bare warning until Logon succeeds again.
void SmtpSession::Logoff()
{
    transfer.Close();
    loggedOn = false;
    status.Hide();
}
