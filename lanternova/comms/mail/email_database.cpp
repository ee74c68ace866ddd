/*
 * Writes the chosen backup sets to a temporary folder, attaches their files to a prepared message
 * and opens that message for the user to address and send. Save does all of this in order, and it
 * erases the folder only after the dialog has closed, because the attachments are named by their
 * place in it.
 */
#include "lanternova/comms/mail/email_database.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/comms/mail/send_email.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/store/backup_sets.h"

#include <QDir>

CEmailDatabase::CEmailDatabase() : FormDialog("Email Database", "03.05a"), withPhotos(Preferences.backUpPhotos != 0)
{
    NeverAskToSave();
    SetContent(Stack{Check("Include photos", withPhotos)});
}

bool CEmailDatabase::Save()
{
    const bool administrator = DBAccess.IsAdministrator();
    if (!administrator)
        ShowFYINotice(Notice::SatelliteDataTransfer);
    const QString folder = TempFolder();
    std::vector<BackupSet> sets{DataBackup, ArchiveBackup};
    if (withPhotos)
        sets.insert(sets.end(), {DataPhotoBackup, ArchivePhotoBackup});
    {
        // The inner block ends the wait cursor's life before the message dialog opens. A failure
        // here returns false before any message is built.
        const WaitCursor wait;
        if (!QDir().mkpath(folder) || !WriteBackupSets(sets, folder))
            return false;
    }
    CSendEmail email;
    for (const BackupSet& set : sets)
        email.AddAttachment(folder, set.FileName());
    email.subject = "Lanternova Database";
    email.body = "Save the attached backup file(s) to a location on your system and then use the File>Restore option "
                 "to load the files into your Lanternova program.";
    if (!administrator)
        email.body += "\r\n\r\nIMPORTANT: If you are a Database Administrator, you should use the Upload From Den "
                      "function on the Database Management dialog to merge these files into your system.";
    // The outcome of the dialog is not looked at, so Save returns true even if no message went
    // out.
    email.DoModal();
    EraseTempFolder();
    return true;
}
