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
