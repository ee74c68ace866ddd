#include "lanternova/data/store/backup_sets.h"

#include "kvl/foundation/archive/archive_writer.h"
#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/clock.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/restore_swap.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>

namespace {

constexpr char NotInPlaceYet[] = ".part";

// The folders that a set is packed from, within the data folder. Each ends in a backslash, unless it is that folder.
QStringList FoldersOf(const BackupSet& backup)
{
    QStringList folders;
    if (backup.set != DataSet::Archive)
        folders << (backup.set == DataSet::Transfer ? "Transfer\\" : "");
    else
        for (const int number : GetArchiveList())
            if (CheckVersion(BuildArchivePath(number), DataSet::Archive))
                folders << ArchiveName(number) + '\\';
    if (backup.photos)
        folders.removeIf(
            [](const QString& in) { return !PhotosExist(JoinPath(FileDir[DataSet::Active], in + "Photo")); });
    return folders;
}

// The restore shows this date. The record is read anew, since the one in memory is blank after a failed opening.
bool StampBackupDate()
{
    const QScopedValueRollback quiet(RepairDataFiles, true);
    const QScopedValueRollback active(FileSet, DataSet::Active);
    DB_ACCESS stored;
    if (!stored.Read())
        return true;
    DBAccess.lastBackup = stored.lastBackup = GetTodaysDate();
    if (stored.Write() || DataFilesDamaged)
        return true;
    Error(BuildPath(InfoOf(RecordFile::DBAccess).name, {}, FileSet), "Unable to Write File");
    return false;
}

// The writer remembers a failure.
bool Pack(const BackupSet& backup, const QStringList& folders, const QString& path, const Progress& progress)
{
    const QString data = FileDir[DataSet::Active];
    ArchiveWriter writer(path, GetZipHeader(GetProductName()), progress);
    for (const QString& folder : folders) {
        if (backup.photos)
            writer.FilterCopyZip(data, PhotoFiles, folder + "Photo");
        else
            writer.BackupFilesZip(data, ListDataFiles(backup.set, folder), backup.set);
    }
    if (!backup.photos && backup.set == DataSet::Archive) {
        for (const QString& folder : folders)
            writer.FilterCopyZip(data, ArchivedAttendanceFiles(), folder.chopped(1));
    }
    if (!backup.photos && backup.set == DataSet::Active) {
        writer.FilterCopyZip(FileDir[DataSet::Program], NotesFile);
        writer.FilterCopyZip(CustomFolder(), UserDefinedFiles);
    }
    return writer.Finish() && (!backup.Encrypted() || EncryptData(path, Preferences.encryptionPassword.encoded));
}

bool Fail(const QString& text)
{
    Message(text);
    return false;
}

bool WriteBackupArchive(const BackupSet& backup, const QStringList& folders, const QString& target,
                        const Progress& progress)
{
    const QString work = DefaultTargetPath("backup.tmp");
    const auto removeWork = qScopeGuard([&] { QFile::remove(work); });
    const bool dated = backup.set == DataSet::Active && !backup.photos;
    if ((dated && !StampBackupDate()) || !Pack(backup, folders, work, progress))
        return false;
    ShowProgress(progress, Format("Copying %s file to target location.", backup.Title()));
    if (!CheckDiskSpace(work, target, !backup.photos))
        return backup.photos && Fail("Insufficient space on disk.");
    return CopyOver(work, target) || Fail("Unable to copy file.");
}

} // namespace

QString ArchivedAttendanceFiles()
{
    return Format("ScoutAttend*%s,AdultAttend*%s", FileExt[DataSet::Archive], FileExt[DataSet::Archive]);
}

std::vector<BackupSet> DatabaseBackupSets(bool withPhotos)
{
    if (withPhotos)
        return {DataBackup, ArchiveBackup, DataPhotoBackup, ArchivePhotoBackup};
    return {DataBackup, ArchiveBackup};
}

bool WriteBackupSets(const std::vector<BackupSet>& sets, const QString& folder, const Progress& progress)
{
    if (!CompleteRestore())
        return false;
    QStringList targets;
    const auto removeParts = qScopeGuard([&] {
        for (const QString& target : targets)
            QFile::remove(target + NotInPlaceYet);
    });
    for (const BackupSet& backup : sets) {
        const QStringList folders = FoldersOf(backup);
        if (folders.isEmpty())
            continue;
        // The first set goes into place last: better a member in both the pack and its archive than in neither.
        targets.prepend(JoinPath(TrimFolder(folder), backup.FileName()));
        if (!WriteBackupArchive(backup, folders, targets.first() + NotInPlaceYet, progress))
            return false;
    }
    return std::ranges::all_of(targets, [](const QString& target) {
        return RenameOver(target + NotInPlaceYet, target) || Fail("Unable to copy file.");
    });
}

QString UsualBackupFolder()
{
    if (!Preferences.backupFolder.IsEmpty())
        return Preferences.backupFolder;
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), "Lanternova Backup");
}

void RememberBackupFolder(const QString& folder)
{
    // A path that the field would cut or misspell is another folder.
    const decltype(Preferences.backupFolder) stored = folder;
    if (stored == folder)
        Preferences.backupFolder = stored;
    if (const QScopedValueRollback quiet(RepairDataFiles, true); !Preferences.Write())
        Error(DefaultTargetPath(InfoOf(RecordFile::Preferences).name), "Unable to Write File");
}
