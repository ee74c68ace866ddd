#include "convertln/converter.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // A write past a size limit must fail with a message, like one to a full disk, and not end the conversion.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    ApplyLook();
    SetProgramInfo({.productName = "ConvertLN"});
    QGuiApplication::setWindowIcon(ShippedIcon("lanternova"));
    return RunConverter(application.arguments());
}
