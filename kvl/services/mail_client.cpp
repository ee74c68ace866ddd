/*
 * Hands a message to the desktop's mail program as a single command-line argument, a mailto link.
 * SendToMailProgram checks the addresses, finds the program afresh, builds the link and waits for
 * the program to end. OpenMailProgram and CloseMAPIEmail share one flag, which spares a second
 * search for the program; sending does not look at it.
 */
#include "kvl/services/mail_client.h"

#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The two waits follow each other, so a send can hold its caller for up to 70 seconds.
constexpr int StartMs = 10'000;
constexpr int FinishMs = 60'000;
constexpr char Failure[] = "Unable to send mail.";

bool sessionOpen = false;

QString MailProgram()
{
    const QString named = Setting("Devices/MailClient", "xdg-email");
    // A name with a slash is a path and is tested as it stands; a bare name is searched for in the
    // PATH. Either way an empty result means no program.
    if (named.contains('/'))
        return QFileInfo(named).isExecutable() ? named : QString();
    return QStandardPaths::findExecutable(named);
}

// The parts of a link keep their own characters only where no reader can take them for a separator.
QString Encoded(const QString& text, const QByteArray& kept = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
}

QString EncodedAddresses(const QStringList& addresses)
{
    QStringList encoded;
    for (const QString& address : addresses)
        if (const QString plain = WithoutSmtpPrefix(address); !plain.isEmpty())
            encoded << Encoded(plain, "@");
    return encoded.join(',');
}

// The whole message as one mailto link: each address, text and path is percent-encoded, so that none of them
// can add a recipient, a file or a field of its own.
QString MailtoLink(const MailMessage& message)
{
    QStringList fields;
    if (const QString cc = EncodedAddresses(message.cc); !cc.isEmpty())
        fields << "cc=" + cc;
    if (const QString bcc = EncodedAddresses(message.bcc); !bcc.isEmpty())
        fields << "bcc=" + bcc;
    if (!message.subject.isEmpty())
        fields << "subject=" + Encoded(message.subject);
    if (!message.body.isEmpty()) {
        QString body = message.body;
        // All line ends become "\n" first, so that the last step cannot double a "\r" already
        // there: "a\r\nb\rc" ends as "a\r\nb\r\nc".
        body.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
        fields << "body=" + Encoded(body);
    }
    for (const QString& path : message.attachments)
        fields << "attach=" + Encoded(QFileInfo(path).absoluteFilePath(), "/");
    const QString link = "mailto:" + EncodedAddresses(message.to);
    return fields.isEmpty() ? link : link + "?" + fields.join('&');
}

} // namespace

Reported<Severity> OpenMailProgram()
{
    if (!sessionOpen && MailProgram().isEmpty())
        return Warned(Format("%s\n\nNo mail program was found.", Failure), "Email");
    sessionOpen = true;
    return {};
}

void CloseMAPIEmail()
{
    sessionOpen = false;
}

Reported<Severity> SendToMailProgram(const MailMessage& message)
{
    // Every address is checked before the program starts, so one refusal stops the whole message.
    for (const QString& address : message.to + message.cc + message.bcc)
        if (const QString refusal = AddressRefusal(address); !refusal.isEmpty())
            return Warned(Format("%s\n\n%s", Failure, refusal), "Email");
    const QString program = MailProgram();
    bool sound = !program.isEmpty();
    QProcess process;
    if (sound) {
        process.start(program, {MailtoLink(message)});
        sound = process.waitForStarted(StartMs) && process.waitForFinished(FinishMs) &&
                process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    if (!sound)
        return Warned(Failure, "Email");
    return {};
}
