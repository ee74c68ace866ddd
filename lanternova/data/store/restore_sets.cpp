#include "lanternova/data/store/restore_sets.h"

#include "kvl/foundation/archive/archive_reader.h"
#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/restore_swap.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

namespace {

bool Fail(const QString& text)
{
    Error(text, "File Restore");
    return false;
}

bool MissingOrDamaged(const QString& name)
{
    return Fail(Format("Unable to locate file:  %s\n\nBackup files either missing or damaged.", name));
}

bool MatchesAny(const QString& name, const QString& patterns)
{
    return std::ranges::any_of(patterns.split(','), [&](const QString& one) { return MatchesWildcard(name, one); });
}

bool IsRecordFile(const QString& name, DataSet set)
{
    return name.endsWith(FileExt[set], Qt::CaseInsensitive) &&
           ListDataFiles(set).contains(name.chopped(FileExt[set].size()), Qt::CaseInsensitive);
}

// The number of the archive whose folder an entry lies in; 0 for none.
int ArchiveOf(const QString& entry)
{
    const QString folder = entry.section('\\', 0, 0);
    const int number = folder.section(' ', 1).toInt();
    const bool named = folder.compare(ArchiveName(number), Qt::CaseInsensitive) == 0;
    return named && number >= 1 && number <= MaxArchives ? number : 0;
}

// A backup may come from anyone, and brings only the files that such a set is made of.
bool BelongsTo(const BackupSet& backup, QString entry)
{
    if (backup.set == DataSet::Archive) {
        if (!ArchiveOf(entry))
            return false;
        entry = entry.section('\\', 1);
    }
    if (backup.photos)
        return GetFolderName(entry).compare("Photo", Qt::CaseInsensitive) == 0 && MatchesAny(entry, PhotoFiles);
    const QString others =
        backup.set == DataSet::Archive ? ArchivedAttendanceFiles() : Format("%s,%s", NotesFile, UserDefinedFiles);
    return !entry.contains('\\') && (IsRecordFile(entry, backup.set) || MatchesAny(entry, others));
}

// Unpacks and checks a backup without touching a file that is in use.
class StagedRestore {
public:
    StagedRestore(const QString& source, const RestoreOptions& options) : source(source), options(options) {}

    bool Commit()
    {
        // The staged files are worth nothing until the journal is written, so they go to the disk all at once.
        const FlushTogether staging({staged, stagedOwn});
        return MakeStagingFolders() && RestoreDataSet() && RestoreArchiveSets() && RestoreDataPhotos() &&
               RestoreArchivePhotos() &&
               ((staging.Flush() && CommitRestore(removals)) ||
                Fail(Format("Unable to write to %s.", FileDir[DataSet::Active])));
    }

private:
    bool MakeStagingFolders() const
    {
        if (!QFileInfo::exists(staged) && !QFileInfo::exists(stagedOwn))
            return (MakePrivateFolder(staged) && MakePrivateFolder(stagedOwn)) ||
                   Fail("Unable to create TempRestore folder.");
        Message("An error occurred during a previous data restore process, and that error is preventing Lanternova "
                "from clearing the TempRestore folder. In order to clear the error, please exit Lanternova and then "
                "restart the program.");
        return false;
    }

    bool RestoreDataSet()
    {
        DB_ACCESS access;
        if (!Unpack(DataBackup) || !HasRecordFiles(DataSet::Active) || !ReadAccess(access))
            return false;
        while (!access.ValidatePassword())
            if (!options.askAccessPassword || !options.askAccessPassword())
                return false;
        const QString question = Format("Restore files from backup made on %s?", DisplayDate(access.lastBackup));
        return (!options.confirm || YesNo(question, "Restore Database")) && StageUserFiles();
    }

    bool RestoreArchiveSets()
    {
        if (!Holds(ArchiveBackup))
            return true;
        if (!Unpack(ArchiveBackup))
            return false;
        for (int number = 1; number <= MaxArchives; ++number) {
            const QString archive = ArchiveName(number);
            if (FileExists(staged, archive)) {
                if (!HasRecordFiles(DataSet::Archive, archive + '\\'))
                    return false;
                RemoveOthers(archive);
            } else {
                dropped.insert(number);
                removals.push_back({RestoreTarget::DataFolder, archive});
            }
        }
        return true;
    }

    bool RestoreDataPhotos()
    {
        if (Holds(DataPhotoBackup) && !Unpack(DataPhotoBackup))
            return false;
        ReplacePhotos("Photo");
        return true;
    }

    bool RestoreArchivePhotos()
    {
        if (!Holds(ArchivePhotoBackup))
            return true;
        // A photo file can be older than the rest of the backup, and know archives that are gone.
        if (!Holds(ArchiveBackup))
            for (int number = 1; number <= MaxArchives; ++number)
                if (!FileExists(BuildArchivePath(number)))
                    dropped.insert(number);
        if (!Unpack(ArchivePhotoBackup))
            return false;
        for (int number = 1; number <= MaxArchives; ++number)
            ReplacePhotos(ArchiveName(number) + "\\Photo");
        return true;
    }

    bool Holds(const BackupSet& backup) const { return FileExists(source, backup.FileName()); }

    bool Unpack(const BackupSet& backup)
    {
        ShowProgress(options.progress, Format("Decompressing %s file...", backup.Title()));
        const auto eraseCopy = qScopeGuard(EraseTempDecryptFolder);
        if (backup.Encrypted() && !DecryptBackup(backup.FileName()))
            return false;
        const auto accept = [&](const QString& entry) {
            ShowProgress(options.progress, Format("Decompressing %s file...", backup.Title()));
            if (!BelongsTo(backup, entry) || dropped.contains(ArchiveOf(entry)))
                return false;
            entries.insert(entry.toCaseFolded());
            return true;
        };
        return UncompressZIPFile(JoinPath(backup.Encrypted() ? TempDecryptFolder() : source, backup.FileName()), staged,
                                 GetZipHeader(GetProductName()), "backup", accept);
    }

    bool DecryptBackup(const QString& name) const
    {
        const QString copy = JoinPath(TempDecryptFolder(), name);
        if (!EraseFolder(TempDecryptFolder()) ||
            (FileExists(source, name) &&
             !(MakePrivateFolder(TempDecryptFolder()) && CopyOver(JoinPath(source, name), copy)))) {
            Message("Unable to copy backup file to TempDecrypt folder.");
            return false;
        }
        const auto decrypt = [&] { return DecryptData(copy, Preferences.encryptionPassword.encoded); };
        if (const DecryptResult result = decrypt(); result != DecryptResult::WrongPassword)
            return result == DecryptResult::Done;
        Message(Format("Decryption of your database failed:   %s\n\nThe file may be damaged or the encryption password "
                       "you are using may be invalid.\n\nPlease ensure that you are using a valid password.",
                       name),
                Format("Database Decryption - %s", name));
        return options.askEncryptionPassword && options.askEncryptionPassword() && decrypt() == DecryptResult::Done;
    }

    bool HasRecordFiles(DataSet set, const QString& prefix = {}) const
    {
        return std::ranges::all_of(ListDataFiles(set, prefix), [&](const QString& name) {
            return FileExists(staged, name + FileExt[set]) || MissingOrDamaged(name);
        });
    }

    bool ReadAccess(DB_ACCESS& access) const
    {
        // A fault in the backup must not mark the open database damaged.
        const QScopedValueRollback quiet(RepairDataFiles, true);
        const QScopedValueRollback active(FileSet, DataSet::Active);
        if (!access.Read(staged))
            return MissingOrDamaged(InfoOf(RecordFile::DBAccess).name);
        if (access.AccessPassword[DB_ACCESS::Administrator].IsEmpty())
            access.SetPassword(DB_ACCESS::Administrator, DefaultAdministratorPassword());
        return true;
    }

    // These came with the data, but belong in the program folder.
    bool StageUserFiles()
    {
        const QString custom = GetFileName(CustomFolder());
        if (!FilterCopy(staged, stagedOwn, NotesFile, options.progress) ||
            (options.userFiles && !FilterCopy(staged, JoinPath(stagedOwn, custom), UserDefinedFiles, options.progress)))
            return false;
        for (const QString& name : ListFiles(staged, Format("%s,%s", NotesFile, UserDefinedFiles)))
            if (!QFile::remove(JoinPath(staged, name)))
                return Fail(Format("Unable to copy file: %s", name));
        if (options.userFiles && options.removeExisting)
            for (const QString& name : ListFiles(CustomFolder()))
                if (!entries.contains(name.toCaseFolded()))
                    removals.push_back({RestoreTarget::ProgramFolder, custom + '\\' + name});
        return true;
    }

    // A folder that has no photos in the backup keeps those that it has.
    void ReplacePhotos(const QString& folder)
    {
        if (FileExists(staged, folder))
            RemoveOthers(folder);
    }

    // A file that is in the backup but could not be unpacked stays as it is.
    void RemoveOthers(const QString& folder)
    {
        for (const QString& name : ListFiles(JoinPath(FileDir[DataSet::Active], folder)))
            if (const QString entry = folder + '\\' + name; !entries.contains(entry.toCaseFolded()))
                removals.push_back({RestoreTarget::DataFolder, entry});
    }

    const QString source;
    const RestoreOptions& options;
    const QString staged = StagingFolder(RestoreTarget::DataFolder);
    const QString stagedOwn = StagingFolder(RestoreTarget::ProgramFolder);
    QSet<QString> entries; // of the backup, in folded case
    QSet<int> dropped;     // the archives that will not exist afterwards
    std::vector<Removal> removals;
};

} // namespace

RestoreResult RestoreBackupSets(const QString& folder, const RestoreOptions& options)
{
    if (!ProvideDataFolder() || !CompleteRestore())
        return RestoreResult::Refused;
    const StoredPassword access = Preferences.accessPassword;
    const StoredPassword encryption = Preferences.encryptionPassword;
    if (!StagedRestore(folder, options).Commit()) {
        CompleteRestore();
        // Left in the preferences, a mistyped password would lock every later backup.
        Preferences.accessPassword = access;
        if (std::exchange(Preferences.encryptionPassword, encryption).encoded != encryption.encoded)
            Preferences.Write();
        return RestoreResult::Refused;
    }
    if (!CompleteRestore())
        return RestoreResult::Unfinished;
    FileDir[DataSet::Archive] = BuildArchivePath(GetArchiveNumber(FileDir[DataSet::Archive]));
    return RestoreResult::Restored;
}
