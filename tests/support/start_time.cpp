#include "tests/support/start_time.h"

#include <QDir>
#include <QFile>
#include <QThread>

QByteArray ProcessFact(const QProcess& process, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The processor time of each of the process's threads so far, as the scheduler counts it: a thread that starts, runs
// or ends changes it.
QByteArray ThreadsActivity(const QProcess& process)
{
    const QString tasks = QString("/proc/%1/task").arg(process.processId());
    QByteArray activity;
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + '/' + thread + "/schedstat");
        if (file.open(QFile::ReadOnly))
            activity += thread.toLatin1() + ' ' + file.readAll();
    }
    return activity;
}

} // namespace

double SecondsUntilIdle(const QProcess& process, const QElapsedTimer& clock)
{
    constexpr qint64 LongRest = 700'000'000;
    qint64 lastActive = clock.nsecsElapsed();
    for (QByteArray activity; clock.nsecsElapsed() - lastActive < LongRest; QThread::usleep(500)) {
        if (const QByteArray now = ThreadsActivity(process); std::exchange(activity, now) != now)
            lastActive = clock.nsecsElapsed();
    }
    return double(lastActive) / 1e9;
}
