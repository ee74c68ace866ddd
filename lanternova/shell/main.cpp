#include "kvl/foundation/widgets/display.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/loading_pages.h"
#include "kvl/platform/process_heap.h"
#include "lanternova/shell/application.h"
#include "lanternova/shell/main_frame.h"

#include <QThreadPool>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

constexpr char Usage[] = R"(Usage: lanternova [--setup]
Keeps a Cub Scout pack's members, advancement, activities and fundraisers,
and prints its reports.

  --setup     change the pack's number, or start again with a new, empty set
              of data files; for the database administrator
  -h, --help  show this text

The pack's files are in $LANTERNOVA_HOME, else in $XDG_DATA_HOME/lanternova
or ~/.local/share/lanternova. F1 in the program opens its help; see also
lanternova(1).
)";

} // namespace

int main(int argc, char** argv)
{
    // For the whole run: one heap for all threads, and large blocks given back during the start (process_heap.h).
    SetUpProcessHeap();
    LetGoOfLoadingPages(BeforePaintLibraries);
    LetGoOfZeroPages();
    if (std::any_of(argv + 1, argv + argc, AsksForUsage)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // A write past a size limit must fail with a message, like one to a full disk, and not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::unique_ptr<QApplication> application = OpenDisplay(argc, argv, "lanternova");
    // For the whole run: Qt fills large pictures and gradients in shares on the threads of its global pool, one for
    // each processor unless told otherwise, and each thread keeps its stack and its heap. The program's pictures are
    // small, and a camera's photo is scaled once as it is loaded: one thread serves them all.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ApplyLook();
    DeclareProgram();

    CMainFrame frame;
    return frame.Start(QApplication::arguments().contains("--setup")) ? QApplication::exec() : 0;
}
