/*
 * Runs built programs as separate processes, started from a temporary folder with a hand-made
 * environment, and checks exit status, standard output and error text. StartProgram does the
 * running for both tests, and each test walks a table of cases. The folder is looked at again at
 * the end, since a start that only prints something may leave no files behind.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Ended {
    int status = -1;
    std::string out, err;
};

// A program of the build as it is started from a terminal, with only the variables given ("NAME=value").
Ended StartProgram(const QString& program, const QStringList& arguments, const QStringList& variables,
                   const QString& folder)
{
    // A default-built environment is empty, not a copy of the test's own, so a DISPLAY set for the
    // test run does not reach the child.
    QProcessEnvironment environment;
    // Only the first '=' divides name from value: "A=b=c" sets A to "b=c".
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // False after 60 seconds without an end, or when the program cannot be started; a crash is
    // caught by the exit status. The expectation below only records this, so the caller still gets
    // a result to compare.
    const bool ended = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(ended) << qPrintable(program) << ' ' << qPrintable(arguments.join(' ')) << " did not end by itself";
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(CommandLine, HelpShowsTheUsageWithNoDisplay)
{
    const QTemporaryDir scratch;
    const struct {
        const char* program;
        QStringList arguments;
        const char* usage;
    } cases[] = {
        {"lanternova", {"--help"}, "Usage: lanternova [--setup]\n"},
        {"lanternova", {"--setup", "-h"}, "Usage: lanternova [--setup]\n"},
        {"convertln", {"--help"}, "Usage: convertln [FOLDER]\n"},
        {"convertln", {"-h", "LNTS"}, "Usage: convertln [FOLDER]\n"},
    };
    for (const auto& [program, arguments, usage] : cases) {
        const Ended ended = StartProgram(program, arguments, {}, scratch.path());
        EXPECT_EQ(ended.status, 0) << program;
        EXPECT_THAT(ended.out, StartsWith(usage));
        EXPECT_EQ(ended.err, "");
    }
    EXPECT_THAT(StartProgram("lanternova", {"-h"}, {}, scratch.path()).out,
                HasSubstr("\n  --setup     change the pack's number"));
    // Asking for help must return before any data folder is made in the working directory.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("Data")));
}

TEST(CommandLine, WithNoDisplayEachProgramSaysSoInOneLine)
{
    const QTemporaryDir scratch;
    // The home folder is named but not created, so the last check also shows that no program made
    // it.
    const QString home = "LANTERNOVA_HOME=" + scratch.filePath("home");
    // None named, one that cannot be reached, and a platform that is not there.
    const QStringList environments[] = {{home}, {home, "DISPLAY=nowhere"}, {home, "QT_QPA_PLATFORM=nowhere"}};
    // "--helpful" stands for an argument that merely begins like "--help": it must not print the
    // usage but go on to the display check.
    const struct {
        const char* program;
        QStringList arguments;
    } starts[] = {{"lanternova", {}}, {"lanternova", {"--setup"}}, {"convertln", {}}, {"convertln", {"--helpful"}}};
    for (const QStringList& environment : environments) {
        for (const auto& [program, arguments] : starts) {
            SCOPED_TRACE(program + (' ' + arguments.join(' ') + " with " + environment.join(' ')).toStdString());
            const Ended ended = StartProgram(program, arguments, environment, scratch.path());
            EXPECT_EQ(ended.status, 1);
            EXPECT_EQ(ended.out, "");
            EXPECT_EQ(ended.err, std::string(program) +
                                     ": there is no display to show its windows on; start it from a desktop session\n");
        }
    }
    EXPECT_THAT(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
}

} // namespace
