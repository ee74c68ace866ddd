#include "tests/support/start_time.h"

#include <QFile>
#include <QThread>

QByteArray ProcessFact(const QProcess& process, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

double SecondsUntilIdle(const QProcess& process, const QElapsedTimer& clock)
{
    constexpr qint64 LongRest = 700'000'000;
    qint64 lastActive = clock.nsecsElapsed();
    for (QByteArray activity; clock.nsecsElapsed() - lastActive < LongRest; QThread::usleep(500)) {
        if (const QByteArray now = ProcessFact(process, "schedstat"); std::exchange(activity, now) != now)
            lastActive = clock.nsecsElapsed();
    }
    return double(lastActive) / 1e9;
}
