#include "kvl/foundation/files/program_info.h"

#include "kvl/foundation/dialogs/help_window.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/paths.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <random>

namespace {
ProgramInfo program;
}

void SetProgramInfo(const ProgramInfo& info)
{
    program = info;
    QCoreApplication::setApplicationName(info.productName);
    QCoreApplication::setApplicationVersion(info.productVersion);
}

QString GetProductName()
{
    return program.productName;
}

QString GetProductVersion()
{
    return program.productVersion;
}

QString GetCompanyName()
{
    return program.companyName;
}

QString GetCopyright()
{
    return program.copyright;
}

QString GetProductComments()
{
    return program.comments;
}

QString GetInternalName()
{
    return program.internalName;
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

void ViewHelp(const QString& code)
{
    const QString topic = FindHelpTopic(code);
    if (topic.isEmpty())
        Message("Unable to locate topic file. You may need to reinstall the program.\n\n"
                "If you continue to have difficulty, please contact Hollowcrest Software.");
    else
        ShowHelpPage(topic);
}

void ExitProgram()
{
    std::quick_exit(0);
}

int GetRandomNumber(int low, int high, std::optional<unsigned> seed)
{
    static std::mt19937 generator(std::random_device{}());
    if (seed)
        generator.seed(*seed);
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
