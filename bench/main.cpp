#include "bench/full_pack.h"
#include "bench/targets.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/process_heap.h"
#include "lanternova/shell/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

bool MakePackIn(const QDir& folder, const PackRecipe& recipe)
{
    if (folder.exists() && !folder.isEmpty()) {
        std::fputs("The folder must be new or empty.\n", stderr);
        return false;
    }
    qputenv("LANTERNOVA_HOME", QFile::encodeName(folder.absolutePath()));
    return MakeFullPack(recipe);
}

// Each round runs every benchmark of the targets that the filter takes once, one after the other, in the order of
// the table and in every other round the other way round, so that a row and its yardstick meet the same load.
void RunRounds(TargetReporter& reporter, int rounds)
{
    const std::string filter = benchmark::GetBenchmarkFilter();
    const QRegularExpression taken(QString::fromStdString(filter == "all" ? "" : filter));
    std::vector<std::string> names;
    for (const std::string& name : TargetReporter::Benchmarks())
        if (taken.match(QString::fromStdString(name)).hasMatch())
            names.push_back(name);
    for (int round = 0; round < rounds; ++round) {
        reporter.BeginRound(round);
        for (const std::string& name : names)
            benchmark::RunSpecifiedBenchmarks(&reporter, '^' + name + "(/|$)");
        std::ranges::reverse(names);
    }
    reporter.PrintTargets();
}

// "--repeat N" repeats every benchmark N times, the repetitions of all of them shuffled together, so that a row and its
// yardstick meet the same load.
std::vector<char*> WithRepetitions(int argc, char** argv)
{
    static std::vector<std::string> added;
    std::vector<char*> arguments(argv, argv + argc);
    const auto repeat = std::ranges::find_if(arguments, [](const char* one) { return qstrcmp(one, "--repeat") == 0; });
    if (repeat != arguments.end() && repeat + 1 != arguments.end()) {
        added = {"--benchmark_repetitions=" + std::string(repeat[1]), "--benchmark_enable_random_interleaving=true"};
        repeat[0] = added[0].data();
        repeat[1] = added[1].data();
    }
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    SetUpProcessHeap(); // as the program's main sets it, so that its windows and work are measured on its heap
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    std::vector<char*> arguments = WithRepetitions(argc, argv);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (bin / "../share/test-files/screen.json").string()).c_str());
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyLook();
    DeclareProgram();
    QThreadPool::globalInstance()->setMaxThreadCount(1); // as the program's main sets it for the whole run

    QCommandLineParser options;
    options.addOptions(
        {{"make-pack", "Only write the pack, as a program folder.", "folder"},
         {"scouts", "A smaller pack.", "count", QString::number(MaxScouts)},
         {"large-photos", "The first scouts' photos as large as a camera's, 7900 pixels a side.", "count", "0"},
         {"sensor-noise", "The large photos with a sensor's noise, which no compression shrinks."},
         {"rounds", "Rounds of the targets' benchmarks that the filter takes, each once a round.", "count", "0"}});
    options.process(application);
    const PackRecipe recipe{.scouts = std::clamp(options.value("scouts").toInt(), 1, MaxScouts),
                            .largePhotos = options.value("large-photos").toInt(),
                            .sensorNoise = options.isSet("sensor-noise")};
    if (options.isSet("make-pack"))
        return MakePackIn(options.value("make-pack"), recipe) ? 0 : 1;

    const QTemporaryDir scratch;
    if (!scratch.isValid() || !MakePackIn(scratch.filePath("home"), recipe))
        return 1;
    SetNow(QDateTime({2026, 9, 12}, {19, 30}));
    TargetReporter reporter;
    if (const int rounds = options.value("rounds").toInt(); rounds > 0)
        RunRounds(reporter, rounds);
    else
        benchmark::RunSpecifiedBenchmarks(&reporter);
}
