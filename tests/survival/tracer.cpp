/*
 * Forks the test process and lets strace watch the child do a piece of work, so that its changes
 * to files can be listed or one of them made to fail. A socket pair is the gate between the two:
 * the child prepares, sends one byte and waits, the parent attaches strace and answers with a
 * byte, and only then does the work run. The log of strace and the child's output go to a
 * temporary folder, and are read once both processes have ended.
 */
#include "tests/survival/tracer.h"

#include "kvl/foundation/text/format.h"
#include "kvl/platform/safe_file.h"
#include "tests/support/copies.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// With the question mark, a name that this processor does not have is no error.
constexpr char WritingCalls[] = "openat,write,pwrite64,ftruncate,fsync,fdatasync,?rename,?renameat,renameat2,?mkdir,"
                                "mkdirat,?unlink,unlinkat";

// Every path ends in _exit, so the copy never runs on into the parent's test code, nor the
// destructors and exit handlers that it inherited. The prctl lets strace, which is no ancestor of
// the copy, attach where the kernel restricts tracing.
[[noreturn]] void BeTheCopy(const QString& output, int go, const std::function<void()>& prepare,
                            const std::function<int()>& work)
{
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    try {
        BecomeCopy();
        char byte;
        if (std::freopen(QFile::encodeName(output), "w", stdout)) {
            prepare();
            // The read gives 0 when the parent closes its end without an answer, and the copy then
            // fails without doing the work.
            if (::write(go, "", 1) == 1 && ::read(go, &byte, 1) == 1)
                ::_exit(work());
        }
    } catch (const std::exception&) {
    }
    ::_exit(EXIT_FAILURE);
}

// The two take turns at every system call, which is many times faster when neither waits for another processor.
void ShareProcessor(pid_t one, pid_t other)
{
    cpu_set_t processor;
    CPU_ZERO(&processor);
    CPU_SET(::sched_getcpu(), &processor);
    for (const pid_t process : {one, other})
        ::sched_setaffinity(process, sizeof processor, &processor);
}

// Blocks until strace reports that it is attached; were the gate opened sooner, the first calls
// could be missed. False when strace ends without saying so.
bool Attach(QProcess& strace, pid_t copy, const QString& log, const std::optional<Injection>& injection)
{
    QStringList arguments{"-p", QString::number(copy), "-o", log, "-y", "-s", "0", "-e"};
    if (injection) {
        // The filter on the path makes strace count as WritesIn does: the third pwrite64 to a file
        // becomes "inject=pwrite64:error=ENOSPC:when=3".
        const auto& [call, path, nth] = injection->at;
        const char* effect = injection->mishap == Mishap::Killed ? "signal=KILL" : "error=ENOSPC";
        arguments << call << "-P" << path << "-e" << Format("inject=%s:%s:when=%d", call, effect, nth);
    } else {
        arguments << WritingCalls;
    }
    strace.setReadChannel(QProcess::StandardError);
    strace.start("strace", arguments);
    for (QByteArray said; !said.contains(" attached"); said += strace.readAll())
        if (!strace.waitForReadyRead(-1))
            return false;
    ShareProcessor(copy, strace.processId());
    return true;
}

std::vector<FileWrite> WritesIn(const QString& log, const QString& folder)
{
    // Takes the first path of a line, be it in the angle brackets after a descriptor or in quotes:
    // "pwrite64(5</tmp/a>, ..." gives pwrite64 and /tmp/a, and a rename gives the old name.
    const QRegularExpression form(R"(^(\w+)\((?:AT_FDCWD[^,]*, )?(?:\d+<|")([^>"]*))");
    std::vector<FileWrite> writes;
    std::map<std::pair<QString, QString>, int> counts;
    for (const QString& line : log.split('\n')) {
        const auto match = form.match(line);
        const QString call = match.captured(1);
        const QString path = match.captured(2);
        // Counted before the filter, since strace also counts calls that fail or only read: when a
        // file is opened to read and then created, the second openat is reported with nth 2.
        const int nth = ++counts[{call, path}];
        if (path.startsWith(folder) && !line.contains("= -1 ") && (call != "openat" || line.contains("O_CREAT")))
            writes.push_back({call, path, nth});
    }
    return writes;
}

} // namespace

std::optional<TracedRun> RunTraced(const QString& folder, const std::function<void()>& prepare,
                                   const std::function<int()>& work, const std::optional<Injection>& injection)
{
    const QTemporaryDir logs;
    int line[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0)
        throw std::runtime_error("no socket pair");
    QThreadPool::globalInstance()->waitForDone(); // the copy would wait for threads that it does not have
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t copy = ::fork();
    if (copy < 0)
        throw std::runtime_error("cannot fork");
    ::close(line[copy == 0 ? 0 : 1]);
    if (copy == 0)
        BeTheCopy(logs.filePath("output"), line[1], prepare, work);

    QProcess strace;
    char byte;
    const bool prepared = ::read(line[0], &byte, 1) == 1;
    const bool traced = prepared && Attach(strace, copy, logs.filePath("calls"), injection);
    if (traced)
        ::send(line[0], "", 1, MSG_NOSIGNAL);
    ::close(line[0]);
    int status = 0;
    while (::waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    // The log is complete only when strace has ended.
    strace.waitForFinished(-1);
    // A copy that failed in its preparation is not this case: it gives a run with a failing exit
    // code.
    if (prepared && !traced)
        return std::nullopt;

    const QString log = ReadWholeFile(logs.filePath("calls")).value_or("");
    return TracedRun{.exitCode = WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt,
                     .injected = log.contains("(INJECTED)") || log.contains("killed by SIGKILL"),
                     .writes = WritesIn(log, folder),
                     .output = ReadWholeFile(logs.filePath("output")).value_or("")};
}

std::optional<TracedRun> RunWithLastWriteFailing(const QString& folder, const std::function<void()>& prepare,
                                                 const std::function<int()>& work, const QString& fileName)
{
    const std::optional<TracedRun> clean = RunTraced(folder, prepare, work);
    if (!clean)
        return std::nullopt;
    EXPECT_EQ(clean->exitCode, EXIT_SUCCESS) << clean->output.toStdString();
    // The nth found here is used in the second run, so the work must make the same calls both
    // times.
    const auto last = std::ranges::find_if(clean->writes.rbegin(), clean->writes.rend(), [&](const FileWrite& write) {
        return write.call == "pwrite64" && QFileInfo(write.path).fileName() == fileName;
    });
    if (last == clean->writes.rend()) {
        ADD_FAILURE() << "no positioned write to " << fileName.toStdString();
        return TracedRun{};
    }
    std::optional<TracedRun> full = RunTraced(folder, prepare, work, Injection{*last, Mishap::NoSpace});
    EXPECT_TRUE(full && full->injected) << (full ? full->output.toStdString() : "");
    return full ? full : TracedRun{};
}
