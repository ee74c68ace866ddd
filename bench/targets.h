#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Shows each run as the console does, keeps every round's time, and at the end sets the program's targets against
// their yardsticks, each round's figure against the yardstick's of the same round.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Rounds run benchmark by benchmark, each of them a run of its own: the table waits for the last.
    void Finalize() override;
    void BeginRound(int number) { round = number; }
    void PrintTargets();

    // The benchmarks that the targets set against each other.
    static std::vector<std::string> Benchmarks();

private:
    // A round, or without rounds the repetition, by its number; in milliseconds, or in the counter's unit.
    using Rounds = std::map<int, double>;
    int round = -1;
    std::map<std::string, Rounds> times;                          // by the benchmark's name
    std::map<std::string, std::map<std::string, Rounds>> counted; // by the counter's, then the benchmark's
    std::map<std::string, int> repetitions;
    std::map<int, std::string> loads; // at each round's end
};
