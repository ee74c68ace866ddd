#include "bench/full_pack.h"
#include "kvl/foundation/widgets/windows.h"
#include "lanternova/shell/application.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

int MakePackIn(const QDir& folder)
{
    if (folder.exists() && !folder.isEmpty()) {
        std::fputs("The folder must be new or empty.\n", stderr);
        return 1;
    }
    qputenv("LANTERNOVA_HOME", QFile::encodeName(folder.absolutePath()));
    return MakeFullPack() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplyLook();
    DeclareProgram();

    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == "--make-pack")
        return MakePackIn(arguments[2]);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
