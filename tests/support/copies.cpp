/*
 * Forks the test process into copies that act at the same moment and gathers their exit codes and
 * output. Each copy shares a socket pair with the original: together() sends a byte when the copy
 * is ready and waits for one back, and the original answers only after hearing from all. Output
 * goes through one temporary file per copy, read once that copy has ended.
 */
#include "tests/support/copies.h"

#include "kvl/platform/safe_file.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_THREAD__
#include <sanitizer/common_interface_defs.h>
#endif

void BecomeCopy()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#ifdef __SANITIZE_THREAD__
    // The thread sanitizer cannot follow a fork of a process that has threads: what it would say of the copy is no
    // finding, and the copy is watched no further.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(::open("/dev/null", O_WRONLY))));
#endif
    // An event descriptor inherited through fork is shared with the original. dup2 puts a new one
    // under the same number, so code that remembers the number keeps working; its count of 1 makes
    // the first wait return at once.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        if (std::filesystem::read_symlink(entry) == "anon_inode:[eventfd]")
            ::dup2(::eventfd(1, EFD_NONBLOCK), std::stoi(entry.path().filename()));
}

namespace {

// Never returns, since the copy would otherwise run on into the rest of the test. _exit skips
// destructors, so the copy does not delete the shared output folder, but it also skips flushing,
// hence the fflush before it. An exception leaves the code at EXIT_FAILURE.
[[noreturn]] void BeTheCopy(int copy, const QString& output, int line,
                            const std::function<int(int, const std::function<void()>&)>& work)
{
    int code = EXIT_FAILURE;
    try {
        BecomeCopy();
        if (std::freopen(QFile::encodeName(output), "w", stdout)) {
            const auto together = [line] {
                char byte;
                if (::write(line, "", 1) != 1 || ::read(line, &byte, 1) != 1)
                    ::_exit(EXIT_FAILURE);
            };
            code = work(copy, together);
        }
    } catch (const std::exception&) {
    }
    std::fflush(stdout);
    ::_exit(code);
}

} // namespace

std::vector<CopyRun> RunTogether(int copies,
                                 const std::function<int(int copy, const std::function<void()>& together)>& work)
{
    const QTemporaryDir outputs;
    QThreadPool::globalInstance()->waitForDone(); // a copy would wait for threads that it does not have
    // Text still in the buffer would be inherited by each copy and written more than once.
    std::fflush(stdout);
    std::vector<pid_t> started;
    std::vector<int> lines;
    for (int copy = 0; copy < copies; ++copy) {
        int line[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0)
            throw std::runtime_error("no socket pair");
        const pid_t pid = ::fork();
        if (pid < 0)
            throw std::runtime_error("cannot fork");
        if (pid == 0) {
            // A copy that kept the original's ends open would hide the original's closing of them
            // from copies still waiting.
            for (const int other : lines)
                ::close(other);
            ::close(line[0]);
            BeTheCopy(copy, outputs.filePath(QString::number(copy)), line[1], work);
        }
        ::close(line[1]);
        started.push_back(pid);
        lines.push_back(line[0]);
    }
    // Each is ready, or has ended without getting there; then all are let go at once.
    char byte;
    // A copy that ended early gives end of file here instead of a byte, because the original has
    // closed its own hold on that end.
    for (const int line : lines)
        static_cast<void>(::read(line, &byte, 1));
    // Sending to a copy that has ended would raise SIGPIPE and kill the test; the flag turns that
    // into an error, which is ignored.
    for (const int line : lines)
        ::send(line, "", 1, MSG_NOSIGNAL);
    std::vector<CopyRun> runs;
    for (std::size_t copy = 0; copy < started.size(); ++copy) {
        int status = 0;
        while (::waitpid(started[copy], &status, 0) < 0 && errno == EINTR) {
        }
        ::close(lines[copy]);
        runs.push_back({.exitCode = WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt,
                        .output = ReadWholeFile(outputs.filePath(QString::number(copy))).value_or("")});
    }
    return runs;
}
