/*
 * Collects what the benchmarks report and judges it against a table of targets. ReportRuns files
 * each run's time and counters under the benchmark's name and a round number, and PrintTargets
 * later looks them up by the names in the table, so a name there must match the reported one
 * exactly. A round counts for a row only when the row's benchmark and all parts of its yardstick
 * have a figure in it. PrintTargets therefore has to come after the last ReportRuns; without
 * rounds Finalize calls it, with rounds the caller does.
 */
#include "bench/targets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

namespace {

struct Figures {
    double min = 0;
    double median = 0;
    double max = 0;
};

// Takes its values by copy because it sorts them. An even count gives the mean of the two middle
// values: 1, 2, 4 and 9 give a median of 3. No values give nullopt, which callers use to tell "not
// measured" from zero.
std::optional<Figures> FiguresOf(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return Figures{values.front(), median, values.back()};
}

std::vector<double> Values(const std::map<int, double>& rounds)
{
    std::vector<double> values;
    for (const auto& [at, value] : rounds)
        values.push_back(value);
    return values;
}

// The first three fields of /proc/loadavg are the averages over 1, 5 and 15 minutes; when the file
// cannot be read the strings stay empty and only the two spaces come back.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A row's yardstick is a sum of medians of other benchmarks, each with a factor; or a fixed time.
struct Part {
    double factor;
    const char* benchmark;
};

// A row measures time, or with a counter named (such as "MB") that counter of each repetition.
struct Target {
    // The work and target texts are only printed. The verdict comes from the factors and the fixed
    // time, so a change to one must be made in the other as well.
    const char* work;
    const char* benchmark;
    const char* target;
    std::vector<Part> yardstick;
    // The sum of the yardstick starts from this, so a row with no parts is measured against the
    // fixed time alone.
    double fixedMilliseconds = 0;
    // When given, the yardstick is the larger of the two sums: work that could be done at the same time.
    std::vector<Part> orLarger;
    // Null selects the times; a name also switches the printed row to one decimal and drops the
    // "ms".
    const char* counter = nullptr;
};

Target WindowTarget(const char* work, const char* window, const char* bare)
{
    return {work, window, "1.5 x a bare dialog of its widgets", {{1.5, bare}}};
}

// Rows are printed in this order. A factor over a whole sum is multiplied into each part: 1.2 x
// (curl + tar + 2 key derivations) becomes 1.2, 1.2 and 2.4. With curl at 1000 ms, tar at 100 and
// a derivation at 200, the sum is 1200 + 120 + 480 = 1800 ms, while the row with the larger of the
// two takes 1200 over 600.
const std::vector<Target> Targets{
    {"start until ready for input", "Start/Lanternova", "1.5 x a bare Qt main window", {{1.5, "Start/BareWindow"}}},
    {"peak memory of the start, MB",
     "Start/Lanternova",
     "1.15 x a bare Qt main window",
     {{1.15, "Start/BareWindow"}},
     0,
     {},
     "MB"},
    {"open the scout editor", "OpenEditor/Scout", "30 ms", {}, 30},
    // Each window from the key that opens it to its first paint, against a bare dialog of the same widgets.
    WindowTarget("scout editor, key to first paint", "Window/Scout", "BareDialog/Scout"),
    WindowTarget("adult editor, key to first paint", "Window/Adult", "BareDialog/Adult"),
    WindowTarget("Attendance Matrix, key to its first page painted", "Window/AttendanceMatrix",
                 "BareDialog/AttendanceMatrix"),
    WindowTarget("Activity Management, key to first paint", "Window/Activities", "BareDialog/Activities"),
    // The key derivations and the encryption are within the budget of the backup's yardstick.
    {"backup with photos", "Backup/Photos", "1.2 x tar of the data folder through gzip -1", {{1.2, "Tar/PackGzip1"}}},
    {"backup without photos",
     "Backup/Records",
     "1.2 x tar of the data folder but its photos through gzip -1",
     {{1.2, "Tar/PackRecordsGzip1"}}},
    {"restore with photos", "Restore", "tar -x + 2 key derivations", {{1, "Tar/Unpack"}, {2, "KeyDerivation"}}},
    {"restore with photos, against gzip -1",
     "Restore",
     "1.2 x tar -x through gzip -d of the same folder",
     {{1.2, "Tar/UnpackGzip1"}}},
    {"Attendance Matrix, all types", "AttendanceMatrix", "100 ms", {}, 100},
    {"handheld Sync: exchange database written",
     "HandheldSync/Exchange",
     "2 x sqlite3 loading the same rows",
     {{2, "Sqlite3Load"}}},
    {"handheld Sync: merge back, to its question",
     "HandheldSync/Merge",
     "2 x sqlite3 loading the same rows",
     {{2, "Sqlite3Load"}}},
    {"delimited export, all scouts, all fields",
     "DelimitedExport",
     "2 x a plain writer of the same lines",
     {{2, "PlainWriter"}}},
    {"Webden exit, the tests' FTP server over TLS",
     "WebdenExit/Ftp",
     "1.2 x (curl doing the same requests + tar -c of the records + 2 key derivations)",
     {{1.2, "CurlWebden/ExitFtp"}, {1.2, "Tar/PackRecords"}, {2.4, "KeyDerivation"}}},
    {"Webden exit, vsftpd over TLS",
     "WebdenExit/Vsftpd",
     "1.2 x (curl doing the same requests + tar -c of the records + 2 key derivations)",
     {{1.2, "CurlWebden/ExitVsftpd"}, {1.2, "Tar/PackRecords"}, {2.4, "KeyDerivation"}}},
    {"Webden opening, the tests' FTP server over TLS",
     "WebdenOpening/Ftp",
     "1.2 x (curl doing the same requests + tar -x of the records + 2 key derivations)",
     {{1.2, "CurlWebden/OpeningFtp"}, {1.2, "Tar/UnpackRecords"}, {2.4, "KeyDerivation"}}},
    {"Webden opening, vsftpd over TLS",
     "WebdenOpening/Vsftpd",
     "1.2 x (curl doing the same requests + tar -x of the records + 2 key derivations)",
     {{1.2, "CurlWebden/OpeningVsftpd"}, {1.2, "Tar/UnpackRecords"}, {2.4, "KeyDerivation"}}},
    // A step that slept while its answer had come would take 50 ms more than the network's 10 to 20.
    {"Webden step: a listing and the lock record, the tests' FTP server", "WebdenStep/Ftp", "50 ms", {}, 50},
    {"Webden step: a listing and the lock record, vsftpd", "WebdenStep/Vsftpd", "50 ms", {}, 50},
    // Against the network alone too: the larger of its time and the local work's, as if the two overlapped.
    {"Webden exit, the tests' FTP server, network or local work",
     "WebdenExit/Ftp",
     "1.2 x the larger of curl doing the same requests and (tar -c of the records + 2 key derivations)",
     {{1.2, "CurlWebden/ExitFtp"}},
     0,
     {{1.2, "Tar/PackRecords"}, {2.4, "KeyDerivation"}}},
    {"Webden opening, the tests' FTP server, network or local work",
     "WebdenOpening/Ftp",
     "1.2 x the larger of curl doing the same requests and (tar -x of the records + 2 key derivations)",
     {{1.2, "CurlWebden/OpeningFtp"}},
     0,
     {{1.2, "Tar/UnpackRecords"}, {2.4, "KeyDerivation"}}},
    // On vsftpd the command line sleeps a second at a time: the program's own transfers alone stand for the network.
    {"Webden exit, vsftpd, network or local work",
     "WebdenExit/Vsftpd",
     "1.2 x the larger of the program's own transfers alone and (tar -c of the records + 2 key derivations)",
     {{1.2, "OwnWebden/ExitVsftpd"}},
     0,
     {{1.2, "Tar/PackRecords"}, {2.4, "KeyDerivation"}}},
    {"Webden opening, vsftpd, network or local work",
     "WebdenOpening/Vsftpd",
     "1.2 x the larger of the program's own transfers alone and (tar -x of the records + 2 key derivations)",
     {{1.2, "OwnWebden/OpeningVsftpd"}},
     0,
     {{1.2, "Tar/UnpackRecords"}, {2.4, "KeyDerivation"}}},
};

} // namespace

std::vector<std::string> TargetReporter::Benchmarks()
{
    std::vector<std::string> names;
    // Many rows share a benchmark, so each name is kept once, where it first appears.
    const auto add = [&](const char* name) {
        if (std::ranges::find(names, name) == names.end())
            names.emplace_back(name);
    };
    for (const Target& row : Targets) {
        add(row.benchmark);
        for (const auto& parts : {row.yardstick, row.orLarger})
            for (const Part& part : parts)
                add(part.benchmark);
    }
    return names;
}

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Aggregates such as the mean of the repetitions would otherwise be counted as one more
        // repetition; a failed run leaves a gap in its round.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // The function name carries no suffixes such as "/iterations:5", so it equals the names in
        // the table.
        const std::string& name = run.run_name.function_name;
        // Without rounds each benchmark counts its own repetitions from 0, which pairs the third
        // of one with the third of another.
        const int at = round >= 0 ? round : repetitions[name]++;
        // The adjusted time is per iteration in the run's own unit: 5,000,000 ns x 1000 /
        // 1,000,000,000 gives 5 ms.
        times[name][at] = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters)
            counted[counter][name][at] = value;
    }
    // Each report within a round overwrites the last, so the reading at the round's end stays.
    if (round >= 0)
        loads[round] = LoadAverage();
    ConsoleReporter::ReportRuns(runs);
}

void TargetReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (round < 0)
        PrintTargets();
}

void TargetReporter::PrintTargets()
{
    std::printf("\nTargets, each round's figure against its yardstick of the same round (ms; load %s)\n",
                LoadAverage().c_str());
    for (const auto& [number, load] : loads)
        std::printf("%sround %d: %s", number ? ", " : "", number + 1, load.c_str());
    std::printf("%s\n| work | target | rounds | measured: min / median / max | yardstick: median | "
                "ratio: median (min to max) |\n|---|---|---|---|---|---|\n",
                loads.empty() ? "" : "\n");
    for (const Target& row : Targets) {
        auto& values = row.counter ? counted[row.counter] : times;
        // A benchmark that was not run gets an empty entry here and its row ends as "not
        // measured". The reference outlives the lookups below, since inserting into a std::map
        // moves no other entry.
        const Rounds& measured = values[row.benchmark];
        std::vector<double> figures, yardsticks, ratios;
        std::string parts;
        for (const auto& [at, figure] : measured) {
            bool complete = true;
            // Both sums share the flag: one missing part marks the whole round incomplete, and
            // nothing is added after it.
            const auto sum = [&](const std::vector<Part>& of, double start) {
                for (const auto& [factor, benchmark] : of) {
                    const auto part = values[benchmark].find(at);
                    complete = complete && part != values[benchmark].end();
                    start += complete ? factor * part->second : 0;
                }
                return start;
            };
            double yardstick = sum(row.yardstick, row.fixedMilliseconds);
            if (!row.orLarger.empty())
                yardstick = std::max(yardstick, sum(row.orLarger, 0));
            // A partial sum would make the yardstick too small, and a zero one cannot divide.
            if (!complete || yardstick <= 0)
                continue;
            figures.push_back(figure);
            yardsticks.push_back(yardstick);
            ratios.push_back(figure / yardstick);
        }
        // These are the parts' own figures, without their factors and over every round they ran,
        // including rounds skipped above.
        for (const auto& of : {row.yardstick, row.orLarger})
            for (const auto& [factor, benchmark] : of)
                if (const auto part = FiguresOf(Values(values[benchmark]))) {
                    char text[120];
                    std::snprintf(text, sizeof text,
                                  row.counter ? "%s%s %.1f / %.1f / %.1f" : "%s%s %.0f / %.0f / %.0f",
                                  parts.empty() ? "" : ", ", benchmark, part->min, part->median, part->max);
                    parts += text;
                }
        const auto figure = FiguresOf(figures);
        const auto yardstick = FiguresOf(yardsticks);
        // The median of the rounds' ratios, not the ratio of the medians: figures 100, 200, 300
        // against 100, 100, 400 give 1, 2 and 0.75, so a median of 1, where the medians alone
        // would give 2.
        const auto ratio = FiguresOf(ratios);
        // The three lists grow together, so a ratio means that the other two have values too.
        if (!ratio) {
            std::printf("| %s | %s | not measured |  |  |  |\n", row.work, row.target);
            continue;
        }
        // Both formats are filled by the one call below and must take the same arguments in the
        // same order.
        const char* format = row.counter
                                 ? "| %s | %s | %zu | %.1f / %.1f / %.1f | %.1f%s%s%s%s | %.2f (%.2f to %.2f)%s |\n"
                                 : "| %s | %s | %zu | %.0f / %.0f / %.0f | %.0f%s%s%s%s | %.2f (%.2f to %.2f)%s |\n";
        // The verdict uses the unrounded ratio: 1.004 is printed as 1.00 and still fails.
        std::printf(format, row.work, row.target, ratios.size(), figure->min, figure->median, figure->max,
                    yardstick->median, row.counter ? "" : " ms", parts.empty() ? "" : " (", parts.c_str(),
                    parts.empty() ? "" : ")", ratio->median, ratio->min, ratio->max,
                    ratio->median <= 1 ? ", passed" : ", failed");
    }
}
