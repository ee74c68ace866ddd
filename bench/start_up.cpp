/*
 * Starts a program afresh for each iteration, hands the benchmark library the seconds until it is
 * idle as manual time, and records its peak memory before killing it; one function serves both the
 * bare window and the whole program.
 */
#include "tests/support/start_time.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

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
        // VmHWM is the kernel's high-water mark of resident memory, in kB, and must be read before
        // the kill: 204800 kB gives 200 MB.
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
