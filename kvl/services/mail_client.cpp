#include "kvl/services/mail_client.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/settings.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int StartMs = 10'000;
constexpr int FinishMs = 60'000;
constexpr char Failure[] = "Unable to send mail.";

bool sessionOpen = false;

QString MailProgram()
{
    const QString named = Setting("Devices/MailClient", "xdg-email");
    if (named.contains('/'))
        return QFileInfo(named).isExecutable() ? named : QString();
    return QStandardPaths::findExecutable(named);
}

// An address that began with '-' would be read as an option of the mail program.
bool Add(QStringList& arguments, const QString& option, const QStringList& addresses)
{
    for (QString address : addresses) {
        address = address.trimmed();
        if (address.startsWith("SMTP:", Qt::CaseInsensitive))
            address = address.mid(5).trimmed();
        if (address.isEmpty())
            continue;
        if (address.startsWith('-'))
            return false;
        if (!option.isEmpty())
            arguments << option;
        arguments << address;
    }
    return true;
}

} // namespace

bool OpenMAPIEmail()
{
    if (sessionOpen)
        return true;
    if (MailProgram().isEmpty()) {
        Error(Format("%s\n\nNo mail program was found.", Failure), "Email");
        return false;
    }
    return sessionOpen = true;
}

void CloseMAPIEmail()
{
    sessionOpen = false;
}

bool MapiSend(const MailMessage& message)
{
    const QString program = MailProgram();
    QStringList arguments{"--utf8"};
    if (!message.subject.isEmpty())
        arguments << "--subject" << message.subject;
    if (!message.body.isEmpty())
        arguments << "--body" << message.body;
    bool sound = Add(arguments, "--cc", message.cc) && Add(arguments, "--bcc", message.bcc);
    for (const QString& path : message.attachments)
        arguments << "--attach" << path;
    sound = sound && Add(arguments, {}, message.to);
    QProcess process;
    if (sound && !program.isEmpty()) {
        process.start(program, arguments);
        sound = process.waitForStarted(StartMs) && process.waitForFinished(FinishMs) &&
                process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    if (!sound)
        Error(Failure, "Email");
    return sound;
}
