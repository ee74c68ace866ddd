#pragma once

#include <QElapsedTimer>
#include <QProcess>

// A fact of a running process from /proc, such as "schedstat" or "status"; empty when it cannot be read.
QByteArray ProcessFact(const QProcess& process, const char* name);

// A program is ready for the user when all of its threads have run out of work: the last activity of any of them
// before a long rest, as a watcher from outside sees it, in seconds on the clock that was started with the process.
double SecondsUntilIdle(const QProcess& process, const QElapsedTimer& clock);
