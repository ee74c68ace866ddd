#include "kvl/foundation/widgets/windows.h"
#include "tests/support/fresh_process.h"
#include "tests/support/small_disk.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace {

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths"))
        return;
    if (type == QtCriticalMsg || text.contains("QLayout") || text.contains("QGridLayout"))
        ADD_FAILURE() << text.toStdString();
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    PrepareSmallDisks(GTEST_FLAG_GET(filter));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (bin / "../share/test-files/screen.json").string()).c_str());
    qputenv("QT_NO_GLIB", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    std::signal(SIGXFSZ, SIG_IGN);
    // ExitProgram would otherwise end the test with success.
    std::at_quick_exit([] {
        std::fputs("The program ended itself.\n", stderr);
        std::_Exit(3);
    });
    qInstallMessageHandler(OnQtMessage);

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyLook();
    StartEachTestFresh();
    return RUN_ALL_TESTS();
}

// The font, accessibility and GLib libraries keep caches until the process ends, and the dynamic linker keeps the
// text of its last failure where the leak check does not look (see use_tls below).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libcups\nleak:libglib\nleak:_dlerror_run\n";
}

// The leak check stumbles over the thread-local storage of the image plugins that a photo loads, and crashes.
// Without that storage it can only report more, never less.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:use_tls=0";
}
