/*
 * Restores a backup set from a folder that the user picks. Save hands the folder and the options
 * to RestoreBackupSets, which calls back for progress and for either password, and the result
 * decides whether the database is opened again. Only a complete restore closes the dialog with OK.
 */
#include "lanternova/data/dialogs/restore_database.h"

#include "kvl/foundation/dialogs/notices.h"
#include "kvl/platform/program_exit.h"
#include "lanternova/data/dialogs/backup_database.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/dialogs/password_dialogs.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/restore_sets.h"
#include "lanternova/data/store/restore_swap.h"
#include "lanternova/data/upward_calls.h"

CRestoreDatabase::CRestoreDatabase() : FormDialog("Restore Database", "03.03")
{
    path.CaptionAbove().Required("Location").Set(UsualBackupFolder());
    userFiles.Set(true);
    // Turning userFiles off also clears and disables the removal box. Turning it on ticks that box
    // again, even if the user had unticked it before.
    userFiles.Follow([box = removeExisting](bool on) mutable { box.SetEnabled(on).Set(on); });
    SetContent(Stack{
        Illustrated("restore", "This procedure will restore a database which has been backed up using the Lanternova "
                               "File>Backup function.\n\nIf you are a den level system, this function will load a set "
                               "of den data files created by a Database Administrator.\n\nWARNING: All of your "
                               "existing data will be overwritten."),
        Gap(), path, Gap(4),
        Group("User defined files (groups, custom reports, etc.)", Stack{userFiles, removeExisting}), status});
    NeverAskToSave();
}

bool CRestoreDatabase::Save()
{
    const WaitCursor wait;
    // A relative path counts from the home folder; an absolute one stays as it is.
    const QString folder = QDir::home().absoluteFilePath(path.Value());
    const RestoreResult result = RestoreBackupSets(
        folder, {.userFiles = userFiles.Value(),
                 .removeExisting = removeExisting.Value(),
                 .progress = status.Reporter(),
                 .askEncryptionPassword = [] { return CDataEncryptionPassword().DoModal() == Accepted; },
                 .askAccessPassword = [] { return CDataAccessPassword().DoModal() == Accepted; }});
    status.Set({});
    if (result != RestoreResult::Refused && Upward.packRestored)
        Upward.packRestored();
    // Any result but Refused leads here, failures included, so the database is opened again before
    // the outcome is reported.
    if (result != RestoreResult::Refused && !OpenDatabase(false))
        ExitProgram();
    // A restore that is still pending counts as terminated too, and its folder is not remembered.
    if (result == RestoreResult::Refused || IsRestorePending()) {
        Error("Restore terminated");
        return false;
    }
    RememberBackupFolder(folder);
    Success("Files successfully restored", "File Restore");
    return true;
}
