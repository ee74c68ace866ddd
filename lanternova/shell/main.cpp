#include "kvl/foundation/widgets/windows.h"
#include "lanternova/shell/application.h"
#include "lanternova/shell/main_frame.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // A write past a size limit must fail with a message, like one to a full disk, and not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication application(argc, argv);
    ApplyLook();
    DeclareProgram();

    CMainFrame frame;
    return frame.Start(application.arguments().contains("--setup")) ? application.exec() : 0;
}
