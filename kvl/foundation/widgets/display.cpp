#include "kvl/foundation/widgets/display.h"

#include "kvl/platform/worker.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* Program = "";
QtMessageHandler UsualHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> Held;

[[noreturn]] void EndForNoDisplay()
{
    std::fprintf(stderr, "%s: there is no display to show its windows on; start it from a desktop session\n", Program);
    std::_Exit(EXIT_FAILURE);
}

// Qt explains a display that it cannot open in several messages before it aborts; only the end of them is told.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        EndForNoDisplay();
    Held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

bool AsksForUsage(const char* argument)
{
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* program)
{
    Program = program;
    const bool platformNamed =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || std::any_of(argv + 1, argv + argc, [](const char* argument) {
            return std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0;
        });
    if (!platformNamed && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        EndForNoDisplay();

    // Qt reads the fonts' configuration as the first window is laid out, as much work as making the application
    // object; read on a thread of its own meanwhile, it is there when Qt asks for it.
    Worker<void> fonts = StartWork([] { FcInit(); });
    UsualHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(UsualHandler);
    fonts.Get();
    const auto text = [](const QByteArray& held) { return held.isNull() ? nullptr : held.constData(); };
    for (const HeldMessage& message : std::exchange(Held, {})) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        UsualHandler(message.type, context, message.text);
    }
    return application;
}
