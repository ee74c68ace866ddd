/*
 * Holds the running program's own texts and offers small helpers for help pages, random numbers
 * and the clipboard. RunningProgram gives empty texts until SetProgramInfo has run.
 */
#include "kvl/foundation/files/program_info.h"

#include "kvl/platform/paths.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include <random>

namespace {
ProgramInfo program;
}

void SetProgramInfo(const ProgramInfo& info)
{
    program = info;
    // Qt keeps its own copy of name and version, so both are set together with ours.
    QCoreApplication::setApplicationName(info.productName);
    QCoreApplication::setApplicationVersion(info.productVersion);
}

const ProgramInfo& RunningProgram()
{
    return program;
}

QString WebFileVersion()
{
    return "1.1 Beta";
}

QString FindHelpTopic(const QString& code)
{
    // In name order "05.01 Scouts" comes before "05.01a Parents".
    const QDir folder(ShippedFile("Help"));
    const QStringList topics = folder.entryList({code + "*.html"}, QDir::Files, QDir::Name);
    return topics.isEmpty() ? QString() : folder.filePath(topics.first());
}

int GetRandomNumber(int low, int high, std::optional<unsigned> seed)
{
    static std::mt19937 generator(std::random_device{}());
    // The generator is shared by all calls, so a seed also fixes the numbers of later calls
    // without one.
    if (seed)
        generator.seed(*seed);
    // The distribution requires low not to exceed high; with low 5 and high 2 the result is 5.
    return std::uniform_int_distribution(low, std::max(low, high))(generator);
}

bool CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return GetFromClipboard() == text;
}

QString GetFromClipboard()
{
    return QGuiApplication::clipboard()->text();
}
