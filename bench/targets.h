#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Shows each run as the console does, keeps every repetition's time, and at the end sets the program's targets against
// their yardsticks, which were measured in the same run.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, std::vector<double>> times; // in milliseconds, by the benchmark's name
    std::map<std::string, std::map<std::string, std::vector<double>>> counted; // by the counter's, then the benchmark's
};
