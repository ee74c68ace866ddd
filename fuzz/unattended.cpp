/*
 * Lets the library run with no display and nobody to answer it. StartUnattended prepares the
 * surroundings and the application, and the functions further down take the place of the library's
 * messages, questions and dialogs. Questions get the answer in AnswerYes, and a fatal error only
 * leaves a flag behind.
 */
#include "fuzz/unattended.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

void StartUnattended()
{
    static const QTemporaryDir home;
    // The variables have to be set before the application is made, as Qt picks its platform at
    // that moment.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("LANTERNOVA_HOME", QFile::encodeName(home.filePath("home")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "fuzzer";
    // QApplication keeps referring to the count and the arguments, so they have to last as long as
    // it does.
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    static const QApplication* const application = new QApplication(count, arguments);
    Q_UNUSED(application);
    SetProgramInfo({.productName = "Lanternova"});
}

void Require(bool holds, const char* what)
{
    // qFatal aborts the process, which the fuzzer records as a crash together with its input.
    if (!holds)
        qFatal("Not true: %s", what);
}

void PutFile(const QString& path, QByteArrayView content)
{
    QFile file(path);
    Require(file.open(QFile::WriteOnly) && file.write(content.data(), content.size()) == content.size(),
            "the temporary folder has room");
}

// The dynamic linker prefers these to the library's own.

void Message(const QString&, const QString&) {}

void Error(const QString&, const QString&) {}

bool YesNo(const QString&, const QString&, bool)
{
    return AnswerYes;
}

void FatalError()
{
    // While a repair is on, the flag stays as it was.
    DataFilesDamaged = DataFilesDamaged || !RepairDataFiles;
}

int RunModal(QDialog&)
{
    // Code that opens a dialog goes on as if the user had cancelled it.
    return QDialog::Rejected;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\n";
}
