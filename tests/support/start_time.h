#pragma once

#include <QElapsedTimer>
#include <QProcess>

// A fact of a running process from /proc, such as "schedstat" or "status"; empty when it cannot be read.
QByteArray ProcessFact(const QProcess& process, const char* name);

// A program is ready for the user when it has run out of work: its main thread's last activity before a long rest,
// in seconds on the clock that was started with the process.
double SecondsUntilIdle(const QProcess& process, const QElapsedTimer& clock);
