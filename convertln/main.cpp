#include "convertln/converter.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/display.h"
#include "kvl/foundation/widgets/windows.h"

#include <csignal>
#include <cstdio>

namespace {

constexpr char Usage[] = R"(Usage: convertln [FOLDER]
Converts the data and archives of Lanternova 2006, TS and 2000 into FOLDER,
by default the Data folder of the current folder. Lanternova starts it in its
own data folder when a pack has no members yet.

  -h, --help  show this text

See also convertln(1).
)";

} // namespace

int main(int argc, char** argv)
{
    // Any other first argument is the folder to convert into, whatever it looks like.
    if (argc > 1 && AsksForUsage(argv[1])) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // A write past a size limit must fail with a message, like one to a full disk, and not end the conversion.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::unique_ptr<QApplication> application = OpenDisplay(argc, argv, "convertln");
    ApplyLook();
    SetProgramInfo({.productName = "ConvertLN"});
    QGuiApplication::setWindowIcon(ShippedIcon("lanternova"));
    return RunConverter(QApplication::arguments());
}
