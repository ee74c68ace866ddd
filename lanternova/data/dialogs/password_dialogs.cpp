/*
 * A shared base lays out the information text and the password field and refuses characters that
 * cannot be stored; the two dialogs built on it differ in their text and in where the password
 * goes. The access password is put into the preferences, where AskUntilPasswordMatches has it
 * tested against the access record, round after round. The encryption password is written with the
 * preferences when the dialog is saved.
 */
#include "lanternova/data/dialogs/password_dialogs.h"

#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/widgets/links.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"

namespace {

constexpr char AccessInformation[] =
    "To help protect sensitive personal data, Lanternova requires a Data Access Password for all users.\n\nThis will "
    "affect database backups, Webden data uploads, and data files distributed through the Database Management dialog. "
    "Anyone without this password will not be able to restore a set of data files created through any of these program "
    "functions.\n\nIf you have just installed the program and are going to be the database administrator, please "
    "define a password below. Otherwise, the database administrator should have provided you with a password.\n\nTo "
    "change your existing password, simply enter the new password that was assigned to you by your database "
    "administrator.\n\nNOTE: If you are the database administrator, you can control levels of access by defining "
    "additional passwords. Please see the File>Database Management dialog and the associated section of the PDF User's "
    "Manual.";

constexpr char EncryptionInformation[] =
    "Hollowcrest Software strongly encourages you to create a Data Encryption Password. While your database is always "
    "encrypted using a default, internal password every time you backup your data or upload the data to an FTP site "
    "via Webden, anyone with a current copy of Lanternova can decrypt it. Once you create your own Data Encryption "
    "Password, no one without that password can view any of the data from a database backup file or from a Webden "
    "database file, no matter how they obtain a copy of the file.\n\nPlease enter an encryption password below. A good "
    "password should be at least eight characters long and should contain both letters and numbers.";

} // namespace

// The title doubles as the field's label: "Data Access Password" becomes "Data Access Password:".
PasswordDialog::PasswordDialog(const QString& title, const QString& helpTopic, const QString& information)
    : FormDialog(title, helpTopic),
      password(Text(title + ':').Limit(StoredPassword::Limit).Password(IsEncodable, EncodableCharacters))
{
    SetContent(Stack{Label(information).Wrap(76), Gap(), password, Gap(),
                     BlinkingLabel("Please write down your password and keep it in a safe place.")});
}

bool PasswordDialog::OnCheck()
{
    // The password is tried on a temporary object, so a refused one leaves the preferences as they
    // were.
    if (StoredPassword().Set(password.Value()))
        return true;
    Message(Format("A password may hold only %s.", EncodableCharacters));
    password.Focus();
    return false;
}

CDataAccessPassword::CDataAccessPassword() : PasswordDialog("Data Access Password", "03.14", AccessInformation)
{
    // An empty field is refused here, whereas the encryption password is not marked as required.
    password.Required("Password");
}

void CDataAccessPassword::OnStore()
{
    // The result can be ignored because OnCheck has already tried the same text.
    Preferences.accessPassword.Set(password.Value());
    // In a new database the first user defines the administrator's password. An unread record is empty too.
    if (StoredPassword& first = DBAccess.AccessPassword[DB_ACCESS::Administrator]; first.IsEmpty() && !DataFilesDamaged)
        first = Preferences.accessPassword;
}

CDataEncryptionPassword::CDataEncryptionPassword()
    : PasswordDialog("Data Encryption Password", "03.15", EncryptionInformation)
{
}

void CDataEncryptionPassword::OnLoad()
{
    // The present password is filled in, so OK without a change keeps it. The access dialog starts
    // without one.
    password.Set(Preferences.encryptionPassword.Plain());
}

bool CDataEncryptionPassword::Save()
{
    // Blanks at either end are dropped: " den 7 " is stored as "den 7", with the inner blank kept.
    Preferences.encryptionPassword.Set(password.Value().trimmed());
    // With damaged files nothing can be written, but the restore still needs the password.
    return DataFilesDamaged || Preferences.Write();
}

bool AskUntilPasswordMatches()
{
    // The test comes first, so a password in the preferences that already matches opens no dialog.
    // There is no limit on tries; the loop ends with a match or when the user leaves the dialog
    // without OK.
    while (!DBAccess.ValidatePassword()) {
        if (CDataAccessPassword().DoModal() != QDialog::Accepted)
            return false;
    }
    return true;
}
