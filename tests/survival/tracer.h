#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Runs a piece of the program in a copy of this process, under strace, which can stop it or fail one of its calls.

// One system call that changes a file or folder.
struct FileWrite {
    QString call;
    QString path;
    int nth; // among the calls of that name on that path, from 1
};

enum class Mishap { Killed, NoSpace };

struct Injection {
    FileWrite at;
    Mishap mishap;
};

struct TracedRun {
    std::optional<int> exitCode; // nothing when a signal ended it
    bool injected = false;
    std::vector<FileWrite> writes; // within the folder; complete only without an injection
    QString output;
};

// Only the work is traced, and it gives the exit code. Nothing when this system forbids tracing.
std::optional<TracedRun> RunTraced(const QString& folder, const std::function<void()>& prepare,
                                   const std::function<int()>& work, const std::optional<Injection>& injection = {});

// The work traced once as it is, and again with its last positioned write to the file of this name failing for want
// of room: gives the second run. Nothing when this system forbids tracing; a failure of the test when the first run
// fails or makes no such write.
std::optional<TracedRun> RunWithLastWriteFailing(const QString& folder, const std::function<void()>& prepare,
                                                 const std::function<int()>& work, const QString& fileName);
