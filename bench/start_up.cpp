#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

QByteArray ProcessFact(const QProcess& process, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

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

// A program is ready for the user when all of its threads have run out of work: at the last activity of any of
// them before a long rest, as a watcher from outside sees it.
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

void Start(benchmark::State& state, const char* program)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return state.SkipWithError("needs an X display");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        state.SetIterationTime(SecondsUntilIdle(process, clock));
        const QString peak = QString(ProcessFact(process, "status")).section("VmHWM:", 1).section("kB", 0, 0);
        if (process.waitForFinished(0) || peak.isEmpty())
            return state.SkipWithError("the program did not stay open");
        state.counters["MB"] = peak.toDouble() / 1024;
        process.kill();
        process.waitForFinished();
    }
}

BENCHMARK_CAPTURE(Start, BareWindow, "bare-window")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Start, Lanternova, "lanternova")->UseManualTime()->Iterations(5);

} // namespace
