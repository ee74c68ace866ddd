/*
 * Gathers an older edition's data files and photos in the temporary folder, where the conversion
 * takes them from. Staging looks for loose files in the user's folder first; for editions 2006 and
 * TS it turns to a backup there if it finds none. The top of the temporary folder is emptied
 * before files go in, unless the user's folder is that folder itself. Origins are noted along the
 * way, so that a staged file can be traced to the user's file or to an entry of the backup. A
 * backup of edition 2006 passes through the decryption folder, and its active set also needs the
 * administrator's password.
 */
#include "convertln/staging.h"
#include "convertln/edition_2006/member_layouts.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/records.h"
#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/password.h"
#include "lanternova/data/store/packed_files.h"

#include <QDir>
#include <QDirIterator>
#include <QScopedValueRollback>

namespace {

constexpr char Photos[] = "*.bmp,*.gif,*.jpg";

bool SameFolder(const QString& one, const QString& other)
{
    // Different spellings of one folder must compare equal. If the temporary folder went
    // unrecognized here, the callers would empty it and erase the very files to be converted.
    return QFileInfo(MatchCase(TrimFolder(one))) == QFileInfo(MatchCase(TrimFolder(other)));
}

// What an earlier run left at the top of the temporary folder would go into this conversion. The folders of
// archives unpacked from a backup stay, since the user converts them one by one.
void EmptyTopOfTemp()
{
    EraseFiles(TempFolder(), "*.*", false);
    // The notes go with the files, so that a file staged later under the same name does not
    // inherit an old origin.
    ForgetOrigins(TempFolder());
}

bool CopyFiles(const QString& from, const QString& to, const QString& patterns)
{
    if (FilterCopy(from, to, patterns)) {
        // The names come from the source, because the target may also hold files of earlier
        // copies.
        for (const QString& name : ListFiles(from, patterns))
            NoteOrigin(JoinPath(to, name), JoinPath(from, name));
        return true;
    }
    Message("Unable to copy files to be converted");
    return false;
}

// The files unpacked into the folder are known by the backup and their entries in it.
void NoteBackupOrigins(const QString& backup, const QString& folder)
{
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // A file unpacked to Photo/a.jpg below the folder is noted as the entry Photo/a.jpg of the
        // backup.
        NoteOrigin(file, EntryOf(backup, QDir(folder).relativeFilePath(file)));
    }
    NoteCopiedFolder(folder, backup, true);
}

// The older edition's files of the user's folder in the temporary folder.
bool CopyDataFiles(const QString& location, const QString& temp, const QString& pattern)
{
    if (!CopyFiles(location, temp, pattern))
        return false;
    NoteCopiedFolder(temp, location, false);
    return true;
}

// The situation is the first half of a sentence, without its comma. With no website set the result
// is empty, and the caller's message simply ends earlier.
QString RecoveryText(const QString& situation)
{
    const QString site = Website();
    return site.isEmpty()
               ? QString()
               : Format("\n\n%s, please visit our website at '%s' for more information on password recovery.",
                        situation, site);
}

bool Unpack(const QString& archive, const QString& temp)
{
    return UncompressOldZIPFile(archive, temp, GetZipHeader("Lanternova 2006"), "backup");
}

// Edition TS wrote its backups under one of two headers.
bool UnpackTS(const QString& archive, const QString& temp)
{
    static const QString headers[] = {"Lanternova TS - V2.01+        ", QString::fromUtf8("Lanternova® Tessaline")};
    QFile file(MatchCase(archive));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first header is the longer one, 30 characters against 21, so its length is enough to
    // test for both. The bytes are decoded first because the second header contains a character
    // outside ASCII.
    const QString start = FromCodePage(file.read(headers[0].size()));
    file.close();
    for (const QString& header : headers) {
        // Asked about any other header, the user could only take it for one of these.
        if (start.startsWith(header))
            return UncompressOldZIPFile(archive, temp, header, "backup");
    }
    return false;
}

// The decryption folder holds a fresh copy of the backup.
bool CopyToDecryptFolder(const QString& location, const QString& backup)
{
    const QString folder = TempDecryptFolder();
    const std::optional<QByteArray> content = ReadWholeFile(MatchCase(JoinPath(location, backup)));
    // Replaces the copy left by an earlier try, which lets DecryptBackup2006 call this twice.
    if (MakeDirectory(folder) && content && ReplaceFile(JoinPath(folder, backup), *content))
        return true;
    Message(Format("Unable to copy %s to the decryption folder.", backup));
    return false;
}

} // namespace

QString Website()
{
    // Trimmed so that a setting of blanks counts as no website in RecoveryText.
    return Setting("Addresses/Website").trimmed();
}

bool DecryptBackup2006(const QString& location, const QString& backup)
{
    if (!CopyToDecryptFolder(location, backup))
        return false;
    const QString copy = JoinPath(TempDecryptFolder(), backup);
    // The first try passes no password; the user is asked only if the result is WrongPassword.
    // Other failures go straight to the closing message.
    DecryptResult result = DecryptData(copy, {});
    if (result == DecryptResult::WrongPassword) {
        Message(Format("Decryption of your database failed:   %s\n\nPlease enter the correct encryption password for "
                       "these files.",
                       backup),
                Format("Database Decryption - %s", backup));
        QString password;
        if (GetText(password, 19, "Data Encryption Password", "Please enter the encryption password for these files.",
                    true)) {
            // A password that cannot be encoded counts as a wrong one and is not tried.
            const std::optional<QString> encoded = EncodePassword2006(password);
            // DecryptData works on the copy itself, which is later unpacked from the same path.
            // The second try therefore starts from a fresh copy, not from what the first one left.
            if (!CopyToDecryptFolder(location, backup))
                return false;
            result = encoded ? DecryptData(copy, *encoded) : DecryptResult::WrongPassword;
        }
    }
    // A cancelled question leaves WrongPassword in place and so ends in the message below, like a
    // second wrong password.
    if (result == DecryptResult::Done)
        return true;
    Message("These files will need to be decrypted before they can be converted to the new file formats.\n\nNOTE: If "
            "you are the system adminstrator for Lanternova 2006, you can check the Encryption Password setting in "
            "your Lanternova 2006 program on the File>Database Management dialog." +
            RecoveryText("If you are unable to determine the correct encryption password chosen for your database"));
    return false;
}

bool AdministratorMayConvert()
{
    // The access file belongs to the active set alone. Under another set, Read would report
    // success without reading it, and the password below would come from a new record. The old set
    // returns when the function ends.
    const QScopedValueRollback active(FileSet, DataSet::Active);
    Record2006 access(File2006::DBAccess);
    if (!access.Read(TempFolder())) {
        Message("Unable to read data files - files appear to be damaged. Please try your conversion again with a good "
                "copy of your data files.");
        return false;
    }
    // Entry 0 is the administrator's, the same entry whose rights ResetAdministrator restores.
    const std::optional<QString> password = DecodePassword2006(access.As<DB_ACCESS_2006>().passwords[0]);
    // An empty password, or one still at its default, is not asked for.
    if (password && (password->isEmpty() || *password == DefaultAdministratorPassword()))
        return true;
    QString entry;
    GetText(entry, 19, "Administrator Password", "Please enter the Lanternova 2006 administrator password.", true);
    // The result of GetText needs no check: an entry left empty cannot match, since an empty
    // password has already returned above. A stored password that could not be decoded matches no
    // entry.
    if (password && entry == *password)
        return true;
    // After a refusal neither the staged files nor a decrypted backup stay behind.
    EraseTempFolder();
    EraseTempDecryptFolder();
    Message("Data may only be converted by a system administrator. Please contact your administrator to have them "
            "convert these files or to obtain the current administrator password for this database.\n\nNOTE: If "
            "these files have already been converted by your administrator, you do not need to convert these same "
            "files on your machine." +
            RecoveryText("If you are the system administrator and do not know your administrator password"));
    return false;
}

bool CopyEdition2000(const QString& location, const QString& pattern)
{
    const QString temp = TempFolder();
    if (ListFiles(location, pattern).isEmpty()) {
        Message("Unable to find data files at location specified.");
        return false;
    }
    // The files are already in place, and emptying the folder would erase them.
    if (SameFolder(location, temp))
        return true;
    EmptyTopOfTemp();
    return CopyDataFiles(location, temp, pattern);
}

bool StageEdition2006(QString& location, const QString& pattern, const Backups& backups, bool archive)
{
    const QString temp = TempFolder();
    // Loose data files take precedence: a backup in the same folder is then not looked at.
    if (!ListFiles(location, pattern).isEmpty()) {
        if (SameFolder(location, temp))
            return true;
        EmptyTopOfTemp();
        // Photos may lie in the Photo folder or beside the data; both kinds go straight into the
        // top of the temporary folder.
        if (!CopyDataFiles(location, temp, pattern) ||
            !CopyFiles(MatchCase(JoinPath(location, "Photo")), temp, Photos) || !CopyFiles(location, temp, Photos))
            return false;
        // The access file with the password is part of the active set only, so an archive is
        // converted without the question.
        return archive || AdministratorMayConvert();
    }
    if (!FileExists(location, backups.data)) {
        Message("Unable to find data files at location specified.");
        return false;
    }
    EmptyTopOfTemp();
    if (!DecryptBackup2006(location, backups.data))
        return false;
    if (!Unpack(JoinPath(TempDecryptFolder(), backups.data), temp)) {
        Message("Unable to decompress backup file to be converted");
        return false;
    }
    // The decrypted copy was unpacked, but the notes name the user's own backup, which is the file
    // the user knows.
    NoteBackupOrigins(MatchCase(JoinPath(location, backups.data)), temp);
    if (archive) {
        Message("Your Archive file(s) have been decompressed from your backup set to a temporary folder on your hard "
                "drive. Please specify the location of each archive in the 'Location of existing files' box and "
                "click Convert Arhive Files to convert these files.\n\nNOTE: If you have more than one archive from "
                "the old system, you must perform the conversion process once for each archive in the set.");
        // Unpacking succeeded, yet the result is false, because the user must first choose an
        // archive. The location is preset to the first one. On the next run its files are found
        // loose and copied to the top of the temporary folder; EmptyTopOfTemp spares the other
        // archives, which lie in folders of their own.
        location = JoinPath(temp, "Archive 1");
        return false;
    }
    // Photos are optional: a missing backup is passed over, and one that cannot be unpacked stops
    // the run only if the user says no.
    if (FileExists(location, backups.photos) && !Unpack(MatchCase(JoinPath(location, backups.photos)), temp) &&
        !YesNo("Unable to decompress photo file to be converted.\n\nContinue anyway?", "Decompress Photos"))
        return false;
    // Unpacked photos lie in the Photo folder and are copied up beside the data. The password
    // comes last, as its record has to be in the temporary folder by then.
    return CopyFiles(MatchCase(JoinPath(temp, "Photo")), temp, Photos) && AdministratorMayConvert();
}

bool StageEditionTS(const QString& location, DataSet set)
{
    const bool active = set == DataSet::Active;
    const QString newer = "*" + ExtensionTS(set);
    // Files with the newer extension win. Only if there are none is the active set sought as
    // *.ln2, or an archive as *.ln2a.
    const QString pattern = ListFiles(location, newer).isEmpty() ? "*" + OlderExtensionTS(set) : newer;
    const Backups backups =
        active ? Backups{"LNData.bak", "LNDataPhoto.bak"} : Backups{"LNArchive.bak", "LNArchivePhoto.bak"};
    const QString temp = TempFolder();
    if (!ListFiles(location, pattern).isEmpty()) {
        if (SameFolder(location, temp))
            return true;
        EmptyTopOfTemp();
        return CopyDataFiles(location, temp, pattern) &&
               CopyFiles(MatchCase(JoinPath(location, "Photo")), temp, Photos) && CopyFiles(location, temp, Photos);
    }
    if (!FileExists(location, backups.data)) {
        Message("Unable to find data files at location specified.");
        return false;
    }
    EmptyTopOfTemp();
    if (!UnpackTS(JoinPath(location, backups.data), temp)) {
        Message("Unable to decompress backup file to be converted");
        return false;
    }
    NoteBackupOrigins(MatchCase(JoinPath(location, backups.data)), temp);
    // Tested from left to right: without a photo backup nothing is unpacked, and the user is asked
    // only after unpacking has failed.
    return !FileExists(location, backups.photos) || UnpackTS(JoinPath(location, backups.photos), temp) ||
           YesNo("Unable to decompress photo file to be converted.\n\nContinue anyway?", "Decompress Photos");
}

void RenameEditionTS(const QString& folder, DataSet set)
{
    const QString older = OlderExtensionTS(set);
    const QString newer = ExtensionTS(set);
    for (const QString& file : ListFiles(folder, "*" + older)) {
        const QString name = file.section('.', 0, 0);
        const QString from = JoinPath(folder, file);
        // A file that cannot be read or copied keeps its older name, and the loop goes on with the
        // next.
        const std::optional<QByteArray> content = ReadWholeFile(from);
        // The older file goes only once its copy is complete.
        if (content && ReplaceFile(JoinPath(folder, name + newer), *content)) {
            // The new name leads back to the older one, which was itself noted with the user's
            // file when it was staged.
            NoteOrigin(JoinPath(folder, name + newer), from);
            QFile::remove(from);
        }
    }
}

void ClearReadOnly(const QString& folder)
{
    // Copies can keep the read-only flag of their source, and a file that has it cannot be
    // rewritten.
    for (const QString& name : ListFiles(folder))
        TurnOffReadOnlyFlag(JoinPath(folder, name));
}
