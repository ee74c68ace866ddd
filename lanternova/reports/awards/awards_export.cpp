/*
 * Gathers tab-separated lines in a temporary file while the report runs, then copies them to a
 * path the user picks. Open, Write and Finish work in that order; Discard clears leftovers before
 * a new start, after Finish and on destruction, so a run that stops early is cleaned up too.
 */
#include "lanternova/reports/awards/awards_export.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>

namespace {

const QString Failure = "Unable to create export file.";

} // namespace

AwardsExport::AwardsExport() : file(JoinPath(FileDir[DataSet::Program], "export.tmp")) {}

AwardsExport::~AwardsExport()
{
    Discard();
}

bool AwardsExport::Open()
{
    Discard();
    failed = false;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void AwardsExport::Write(const QStringList& fields)
{
    if (file.isOpen() && file.write(ToCodePage(fields.join('\t') + "\r\n")) < 0)
        failed = true;
}

void AwardsExport::Finish()
{
    if (!file.isOpen())
        return;
    // flush stands first so that it runs even after a failed write. Its result joins the earlier
    // ones, and one failure is enough to skip the copy below.
    failed = !file.flush() || failed;
    file.close();
    QString chosen = "export.txt";
    if (SelectSaveFile(chosen, "txt", "Export File Path")) {
        const QFileInfo target(chosen);
        WorkingDir = target.absolutePath();
        // The old file stays until the copy beside it is complete.
        if (failed || (CheckDiskSpace(file.fileName(), target.absolutePath(), true) &&
                       !CopyOver(file.fileName(), target.absoluteFilePath())))
            Message(Failure);
    }
    Discard();
}

void AwardsExport::Discard()
{
    if (file.isOpen())
        file.close();
    if (file.exists())
        file.remove();
}
