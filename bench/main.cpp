#include "bench/full_pack.h"
#include "bench/targets.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/widgets/windows.h"
#include "lanternova/shell/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

bool MakePackIn(const QDir& folder, int scouts)
{
    if (folder.exists() && !folder.isEmpty()) {
        std::fputs("The folder must be new or empty.\n", stderr);
        return false;
    }
    qputenv("LANTERNOVA_HOME", QFile::encodeName(folder.absolutePath()));
    return MakeFullPack({.scouts = std::clamp(scouts, 1, MaxScouts)});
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

    QCommandLineParser options;
    options.addOptions({{"make-pack", "Only write the pack, as a program folder.", "folder"},
                        {"scouts", "A smaller pack.", "count", QString::number(MaxScouts)}});
    options.process(application);
    const int scouts = options.value("scouts").toInt();
    if (options.isSet("make-pack"))
        return MakePackIn(options.value("make-pack"), scouts) ? 0 : 1;

    const QTemporaryDir scratch;
    if (!scratch.isValid() || !MakePackIn(scratch.filePath("home"), scouts))
        return 1;
    SetNow(QDateTime({2026, 9, 12}, {19, 30}));
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
