#include "kvl/foundation/files/shell_open.h"

#include "kvl/foundation/dialogs/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

std::function<bool(const QUrl&)>& StandIn()
{
    static std::function<bool(const QUrl&)> standIn;
    return standIn;
}

// The desktop's own opener, which runs on while a program that it started stays open. It goes with the application,
// which lets it run on: stopping it could close the viewer that the leader is still reading.
class Opener final : public QProcess {
public:
    Opener() : QProcess(QCoreApplication::instance()) {}
    ~Opener() override { setProcessState(NotRunning); }
};

// The desktop's own opener tells by its exit status whether it found a program, which QDesktopServices does not pass
// on. It is never stopped by us.
void HandOver(const QUrl& url, const QString& failure)
{
    const auto fail = [failure] { Message(failure); };
    if (StandIn()) {
        if (!StandIn()(url))
            fail();
        return;
    }
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            fail();
        return;
    }
    auto* process = new Opener;
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // A program that outlives us must not write into a pipe that nobody reads.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, [process, fail](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            fail();
    });
    QObject::connect(process, &QProcess::errorOccurred, [process, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        fail();
    });
    process->start();
}

} // namespace

void OpenDocument(const QString& path, const QString& failure)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    HandOver(QUrl::fromLocalFile(file),
             !failure.isEmpty() ? failure
                                : Format("There is no program on this computer that can open the file\n\n%s", file));
}

bool ShellExecuteWait(const QString& path)
{
    return QProcess::execute("xdg-open", {QFileInfo(path).absoluteFilePath()}) == 0;
}

void OpenMailTo(const QString& address)
{
    QUrl url("mailto:");
    url.setPath(address.trimmed()); // as a path, so that the text cannot add "?attach=" or other fields
    HandOver(url, Format("There is no e-mail program on this computer that can write to\n\n%s", address.trimmed()));
}

bool OpenWebsite(const QString& address)
{
    static const QRegularExpression hasScheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))");
    const QString text = address.trimmed();
    const QUrl url(text.contains(hasScheme) ? text : "http://" + text);
    const bool web = url.scheme() == "http" || url.scheme() == "https";
    if (!web || !url.isValid() || url.host().isEmpty())
        return false;
    HandOver(url, Format("There is no web browser on this computer that can open\n\n%s", url.toDisplayString()));
    return true;
}

void SetDesktopStandIn(std::function<bool(const QUrl&)> standIn)
{
    StandIn() = std::move(standIn);
}
