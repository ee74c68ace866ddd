#include "convertln/dialog_parts.h"

#include "convertln/step3.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"

#include <QDir>

bool ConvertStaged(DataSet set, const QString& folder, ConversionFlags& flags, CProgressBar* bar)
{
    FileSet = set;
    FileDir[set] = folder;
    if (!MakePrivateFolder(folder)) {
        Message("Unable to create folder for new data");
        return false;
    }
    Outcome outcome = set == DataSet::Active ? Outcome::Active : Outcome::Archive;
    if (ConvertEdition2006(TempFolder(), outcome, bar))
        return true;
    Error(Format("One or more errors occured while converting your LN2006 %s Data Files.",
                 set == DataSet::Active ? "Active" : "Archive"));
    flags.errors = true;
    flags.abandoned = outcome == Outcome::Leave;
    return !flags.abandoned;
}

Radio EditionChoice(const QString& title, int& edition)
{
    Radio choice(title, {"Lanternova 2000", "Lanternova TS", "Lanternova 2006"}, edition);
    // The older editions need conversion steps of their own, which are still to come.
    for (const Edition older : {Edition::Lanternova2000, Edition::LanternovaTS})
        choice.Choice(int(older))->setEnabled(false);
    return choice;
}

bool SearchForFiles(const FolderField& field, const QString& marker)
{
    std::optional<QString> found;
    {
        const WaitCursor wait;
        for (const QString& root : {QDir::homePath(), QString("/media"), QString("/mnt")}) {
            if (!found)
                found = FindFile(marker, root);
        }
    }
    if (found) {
        field.Set(QFileInfo(*found).isDir() ? *found : GetFolderName(*found));
        return true;
    }
    Message("Unable to locate data files.");
    return false;
}

QString DefaultFolder2006()
{
    return JoinPath(QDir::homePath(), "Lanternova 2006/Data");
}
