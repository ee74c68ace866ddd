/*
 * Carries out File menu commands that need steps around a dialog or a document. Changing the
 * password and repairing the data both touch shared globals, which are put back when the step is
 * refused or over.
 */
#include "lanternova/shell/file_commands.h"

#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/platform/program_exit.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/comms/webden/webden_reconnect.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/dialogs/password_dialogs.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/open_set.h"

#include "lanternova/unit/repair_database.h"
#include <QScopedValueRollback>

QString OpenArchiveCaption()
{
    return FileSet == DataSet::Archive ? Format("&Open Active %s Data", UnitInfo.TypeName()) : "&Open Archive Files...";
}

void OpenNotepad()
{
    const QString notes = MatchCase(DefaultTargetPath("notes.txt"));
    // Existing notes are opened as they are; only a missing file is created, empty.
    if (QFile::exists(notes) || ReplaceFile(notes, {}))
        OpenDocument(notes);
    else
        Error(notes, "Unable to Write File");
}

void ChangeAccessPassword()
{
    const StoredPassword before = Preferences.accessPassword;
    // A cancelled dialog and a failed confirmation both bring back the old password, and nothing
    // is written.
    if (CDataAccessPassword().DoModal() != QDialog::Accepted || !AskUntilPasswordMatches()) {
        Preferences.accessPassword = before;
        return;
    }
    UndoForcedFieldHides();
    LoadProtectedFieldLocks();
    Preferences.Write() && DBAccess.Write();
    ReconnectWebdenForUpdate();
}

void RepairDatabase()
{
    if (UnloadedArchive.isEmpty()) {
        CRepairDatabase().DoModal();
    } else {
        // The dialog works on the archive that FileSet and its folder name. Both are restored at
        // the end of this block, before OpenDatabase uses them.
        const QScopedValueRollback set(FileSet, DataSet::Archive);
        const QScopedValueRollback folder(FileDir[DataSet::Archive], UnloadedArchive);
        CRepairDatabase().DoModal();
    }
    if (!OpenDatabase(false))
        ExitProgram();
}

void CloseMainWindow()
{
    FrontWindow()->close();
}
