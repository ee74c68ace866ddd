#pragma once

#include "kvl/platform/paths.h"
#include "lanternova/shell/main_frame.h"
#include "tests/support/leader.h"

#include <QDir>
#include <benchmark/benchmark.h>

// Each step is done in the real windows, by the tests' driver, and lasts until they are painted and idle.

using benchmark::State;

inline QString Scratch(const QString& name)
{
    return QDir::cleanPath(ProgramFolder() + "/../" + name);
}

// The program, open on the pack for one benchmark.
class Running {
public:
    Running()
    {
        leader.Start([this] { std::ignore = frame.Start(); });
    }
    Leader* operator->() { return &leader; }

private:
    CMainFrame frame;
    Leader leader;
};

// Times the step; what follows it brings the program back to where it was.
inline void Measure(State& state, auto step, auto back)
{
    for (auto _ : state) {
        step();
        state.PauseTiming();
        back();
        state.ResumeTiming();
    }
}

inline void Configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Iterations(5);
}
