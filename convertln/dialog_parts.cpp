#include "convertln/dialog_parts.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"

#include <QDir>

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
