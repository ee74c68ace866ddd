/*
 * Starts a private CUPS server on a socket in the given folder, adds one printer to it and points
 * the process's print library there. The constructor works in strict order: settings, daemon,
 * socket, printer, then the address. A failure to write the settings or to start the daemon
 * returns early and leaves ready false, so a test must ask Ready before it prints.
 */
#include "tests/support/print_service.h"

#include "tests/support/scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <dlfcn.h>

namespace {

// The count is compared in UTF-8 bytes, not characters, so text beyond ASCII does not look cut
// short.
bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The print library reads the server's address from the environment once; a library loaded before is told anew.
// Qt's print plugin loads it for itself alone, where a search of the whole process does not find it.
void UseServer(const char* address)
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded. Null means that it will
    // read the environment when it is first used. The handle counts as one more user of the
    // library, which dlclose gives back.
    void* library = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using SetServer = void (*)(const char*);
    // A null address, as the destructor passes, puts the library back to its default server.
    if (const auto set = reinterpret_cast<SetServer>(::dlsym(library, "cupsSetServer")))
        set(address);
    ::dlclose(library);
}

// The administrator's tools are where Debian puts them, which a user's PATH leaves out.
QString AdministratorTool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/local/sbin", "/usr/sbin", "/sbin"}) : found;
}

} // namespace

TestPrintService::TestPrintService(const QString& folder)
{
    const QDir root(folder);
    for (const char* sub : {"spool", "cache", "state", "log", "temp"})
        root.mkpath(sub);
    const QString socket = root.filePath("print.sock");
    const bool configured =
        WriteText(root.filePath("cupsd.conf"), QString("Listen %1\nLogLevel warn\n"
                                                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                       "  </Limit>\n</Policy>\n")
                                                   .arg(socket)) &&
        WriteText(root.filePath("cups-files.conf"),
                  QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                          "TempDir %1/temp\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                          "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                          "FileDevice Yes\nSandboxing Relaxed\n")
                      .arg(root.absolutePath()));
    if (!configured)
        return;
    daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    daemon.start(AdministratorTool("cupsd"),
                 {"-f", "-c", root.filePath("cupsd.conf"), "-s", root.filePath("cups-files.conf")});
    if (!daemon.waitForStarted())
        return;
    // A started process does not yet listen, and lpadmin would find no server. The socket file
    // shows that it does; the wait is 100 times 50 ms, about 5 seconds at most.
    for (int wait = 0; wait < 100 && !QFileInfo::exists(socket); ++wait)
        QThread::msleep(50);
    server = QFile::encodeName(socket);
    QProcess admin;
    admin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The socket after -h keeps the tool away from the computer's own service. After -p, -E means
    // that the printer is enabled and accepts jobs; before it, the same letter would ask for
    // encryption.
    admin.start(AdministratorTool("lpadmin"),
                {"-h", socket, "-p", "Office", "-E", "-v", "file:///dev/null", "-P", TestFile("office_printer.ppd")});
    ready = admin.waitForFinished() && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
    qputenv("CUPS_SERVER", server);
    UseServer(server.constData());
}

TestPrintService::~TestPrintService()
{
    qunsetenv("CUPS_SERVER");
    UseServer(nullptr);
    // The daemon gets 5 seconds to end by itself before it is killed. The last wait collects the
    // killed process; for a daemon that did not start, these calls do nothing.
    daemon.terminate();
    if (!daemon.waitForFinished(5000))
        daemon.kill();
    daemon.waitForFinished();
}
