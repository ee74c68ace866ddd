#include "lanternova/data/store/restore_sets.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/worker.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/conversion_mark.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/restore_swap.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <map>
#include <numeric>

namespace {

// Nothing that is in use has been touched before the swap, and the leader is told so.
bool NoRoom(const QString& path)
{
    return Tell(
        Warned(Format("The disk is full. There is no room for\n\n%s\n\nNothing has been restored, and your pack is "
                      "as it was. Free some space on that disk, then try again.",
                      path),
               "File Restore"));
}

bool MissingOrDamaged(const QString& name)
{
    return Tell(
        Warned(Format("Unable to locate file:  %s\n\nBackup files either missing or damaged.", name), "File Restore"));
}

bool Mixed(const QString& name)
{
    return Tell(
        Warned(Format("%s belongs to another backup than %s.\n\nThis folder holds files of two backups, and restoring "
                      "them together would give the members of one the records or photos of the other. Restore from "
                      "a folder that holds one whole backup.",
                      name, DataBackup.FileName()),
               "File Restore"));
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

// The table's line for a record file of the set, by its name with or without a folder.
const RecordFileInfo* TableOf(const QString& entry, DataSet set)
{
    const QString name = GetFileName(entry);
    if (!IsRecordFile(name, set))
        return nullptr;
    const QString base = name.chopped(FileExt[set].size());
    const auto named = [&](const RecordFileInfo& info) {
        const bool den = &info == &InfoOf(RecordFile::DenActiv);
        return info.InSet(set) && (den ? base.startsWith(info.name, Qt::CaseInsensitive)
                                       : base.compare(info.name, Qt::CaseInsensitive) == 0);
    };
    const auto found = std::ranges::find_if(RecordFiles, named);
    return found == std::end(RecordFiles) ? nullptr : &*found;
}

// The pack's own files hold a whole number of records, and at least the first.
bool HasRecordSize(const QString& path, const RecordFileInfo& info)
{
    const qint64 size = QFileInfo(path).size();
    return size % qint64(info.size) == 0 && size / qint64(info.size) >= 1 && size / qint64(info.size) <= info.records;
}

// Reads as the opening of the database does, without a message and without marking the database in use damaged.
template <class Record>
bool ReadsSoundly(const QString& folder)
{
    const auto record = std::make_unique<Record>();
    return record->Read(folder) && record->CheckLinks() && record->AfterRead();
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
    StagedRestore(const QString& source, const RestoreOptions& options) : source(source), options(options)
    {
        // The key of each encrypted file takes a tenth of a second to derive, so the files are decrypted on threads
        // of their own while the first is unpacked and checked. Nothing is shown or written there.
        const QByteArray passPhrase = GenerateFullPassword(earlyPassword);
        for (const BackupSet* backup : {&DataBackup, &ArchiveBackup})
            if (backup->Encrypted() && FileExists(source, backup->FileName()))
                early.emplace(backup->FileName(),
                              StartWork(DecryptContent, JoinPath(source, backup->FileName()), passPhrase, true));
    }

    bool Commit()
    {
        // The staged files are worth nothing until the journal is written, so they go to the disk all at once.
        const FlushTogether staging({staged, stagedOwn});
        return MakeStagingFolders() && RestoreDataSet() && RestoreArchiveSets() && RestoreDataPhotos() &&
               RestoreArchivePhotos() && LeaveOutBrokenPhotos() &&
               ((staging.Flush() && CommitRestore(removals)) ||
                (LackedRoom()
                     ? NoRoom(FileDir[DataSet::Active])
                     : Tell(Warned(Format("Unable to write to %s.", FileDir[DataSet::Active]), "File Restore"))));
    }

    // What was left out, such as photos that are not whole, for the leader once the restore is done.
    const QStringList& LeftOut() const { return leftOut; }

private:
    bool MakeStagingFolders() const
    {
        if (!QFileInfo::exists(staged) && !QFileInfo::exists(stagedOwn))
            return (MakePrivateFolder(staged) && MakePrivateFolder(stagedOwn)) ||
                   (LackedRoom() ? NoRoom(staged)
                                 : Tell(Warned("Unable to create TempRestore folder.", "File Restore")));
        Message("An error occurred during a previous data restore process, and that error is preventing Lanternova "
                "from clearing the TempRestore folder. In order to clear the error, please exit Lanternova and then "
                "restart the program.");
        return false;
    }

    bool RestoreDataSet()
    {
        DB_ACCESS access;
        if (!Unpack(DataBackup) || !HasRecordFiles(DataSet::Active) || !ReadsLikeOwn(DataSet::Active, staged) ||
            !ReadAccess(access))
            return false;
        while (!access.ValidatePassword())
            if (!options.askAccessPassword || !options.askAccessPassword())
                return false;
        const QString question = Format("Restore files from backup made on %s?", DisplayDate(access.lastBackup));
        if (options.confirm && !YesNo(question, "Restore Database"))
            return false;
        // The pack is replaced whole, which ends what a stopped conversion had left of it, as one with the swap.
        removals.push_back({RestoreTarget::ProgramFolder, ConversionMarkName});
        return StageUserFiles();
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
                if (!HasRecordFiles(DataSet::Archive, archive + '\\') ||
                    !ReadsLikeOwn(DataSet::Archive, JoinPath(staged, archive)))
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
        if (Holds(DataPhotoBackup) && IsReadable(DataPhotoBackup) && !Unpack(DataPhotoBackup))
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
        if (IsReadable(ArchivePhotoBackup) && !Unpack(ArchivePhotoBackup))
            return false;
        for (int number = 1; number <= MaxArchives; ++number)
            ReplacePhotos(ArchiveName(number) + "\\Photo");
        return true;
    }

    // A file that the data's backup does not name was made by another backup, and is passed over.
    bool Holds(const BackupSet& backup) const
    {
        return FileExists(source, backup.FileName()) &&
               (!dataNote || dataNote->archives.contains(backup.FileName(), Qt::CaseInsensitive));
    }

    // A photo file that was cut short or damaged on its way (a site that kept only part of it) costs the photos
    // alone: the records are restored without them, and the photos here stay as they were.
    bool IsReadable(const BackupSet& backup)
    {
        const QString archive = JoinPath(source, backup.FileName());
        // Every whole photo file of a backup with a note has its own, as its last entry.
        if (IsWholeArchive(archive, ArchiveHeaderSize) && (!dataNote || BackupNote::Of(archive)))
            return true;
        leftOut << Format("The photos were not brought over: this photo file of the backup is damaged and cannot be "
                          "read.\n\n%s\n\nThe records have been restored, and the photos on this computer are as "
                          "they were.",
                          archive);
        return false;
    }

    bool Unpack(const BackupSet& backup)
    {
        ShowProgress(options.progress, Format("Decompressing %s file...", backup.Title()));
        const auto eraseCopy = qScopeGuard(EraseTempDecryptFolder);
        if (backup.Encrypted() && !DecryptBackup(backup.FileName()))
            return false;
        const QString archive = JoinPath(backup.Encrypted() ? TempDecryptFolder() : source, backup.FileName());
        const std::optional<BackupNote> note = BackupNote::Of(archive);
        // An entry stops at the size that its note gives, a record file at its table's and a photo at the largest
        // that a photo may be, whatever the note says.
        const auto limit = [&](const QString& entry) {
            qint64 most = note ? note->SizeOf(entry) : LargestEntry;
            if (const RecordFileInfo* info = TableOf(entry, backup.set))
                most = std::min(most, qint64(info->size) * info->records);
            return backup.photos ? std::min(most, LargestPhoto) : most;
        };
        qint64 total = GetFileSize(archive);
        if (note)
            total = std::accumulate(note->sizes.keyBegin(), note->sizes.keyEnd(), qint64(0),
                                    [&](qint64 sum, const QString& entry) { return sum + limit(entry); });
        if (!CheckDiskSpace(total, staged))
            return NoRoom(staged);
        const auto accept = [&](const QString& entry) {
            ShowProgress(options.progress, Format("Decompressing %s file...", backup.Title()));
            if (!BelongsTo(backup, entry) || dropped.contains(ArchiveOf(entry)))
                return false;
            entries.insert(entry.toCaseFolded());
            return true;
        };
        if (!UncompressZIPFile(archive, staged, GetZipHeader(RunningProgram().productName), "backup", accept, limit))
            return false;
        // Only now, since a damaged file tells of its damage rather than of its note.
        if (backup.set == DataSet::Active && !backup.photos)
            dataNote = note;
        else if (dataNote ? !note || note->backup != dataNote->backup : note.has_value())
            return Mixed(backup.FileName());
        return true;
    }

    // The decrypted copy when the thread found it with the password that is still the one to use; the rest of the
    // work, with its messages and questions, is DecryptBackup's.
    bool TakeEarly(const QString& name, const QString& copy)
    {
        const auto found = early.find(name);
        if (found == early.end())
            return false;
        const Decryption decryption = found->second.Get();
        early.erase(found);
        if (!decryption || earlyPassword != Preferences.encryptionPassword.encoded.Text() ||
            !EraseFolder(TempDecryptFolder()) || !MakePrivateFolder(TempDecryptFolder()))
            return false;
        // A copy for this restore alone, erased after it: it need not reach the disk.
        QFile file(copy);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
               file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
               file.write(decryption.plain) == decryption.plain.size() && file.flush();
    }

    bool DecryptBackup(const QString& name)
    {
        const QString copy = JoinPath(TempDecryptFolder(), name);
        if (TakeEarly(name, copy))
            return true;
        if (!EraseFolder(TempDecryptFolder()) ||
            (FileExists(source, name) &&
             !(MakePrivateFolder(TempDecryptFolder()) && CopyOver(JoinPath(source, name), copy)))) {
            if (LackedRoom())
                return NoRoom(copy);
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

    // Every record file has its table's size, and those that the opening reads read soundly.
    bool ReadsLikeOwn(DataSet set, const QString& folder) const
    {
        for (const QString& name : ListDataFiles(set)) {
            const QString file = name + FileExt[set];
            if (!HasRecordSize(JoinPath(folder, file), *TableOf(file, set)))
                return MissingOrDamaged(file);
        }
        const QScopedValueRollback quiet(RepairDataFiles, true);
        const QScopedValueRollback borrowed(FileSet, set);
        const auto check = [&](bool sound, RecordFile file) {
            return sound || MissingOrDamaged(InfoOf(file).name + FileExt[set]);
        };
        using enum RecordFile;
        if (!check(ReadsSoundly<SCOUT_INDEX>(folder), ScoutIndex) ||
            !check(ReadsSoundly<PARENT_INDEX>(folder), ParentIndex) ||
            !check(ReadsSoundly<ADULT_INDEX>(folder), AdultIndex))
            return false;
        return set != DataSet::Active ||
               (check(ReadsSoundly<POC_INDEX>(folder), POCIndex) && check(ReadsSoundly<UNIT_INFO>(folder), UnitInfo) &&
                check(ReadsSoundly<RECHARTER_INFO>(folder), RecharterInfo) &&
                check(ReadsSoundly<TOUR_PERMIT>(folder), TourPermit) &&
                check(ReadsSoundly<USER_LIST>(folder), UserList));
    }

    // A photo that is not a picture to its end would stand in a member's page, and one that takes more memory than
    // any photo would fail each time it is shown. Such a photo is left out, as one that cannot be unpacked is, and
    // the photo of that name here stays as it is.
    bool LeaveOutBrokenPhotos()
    {
        QStringList folders{"Photo"};
        for (int number = 1; number <= MaxArchives; ++number)
            folders << ArchiveName(number) + "\\Photo";
        QStringList photos, paths;
        for (const QString& folder : folders)
            for (const QString& name : ListFiles(JoinPath(staged, folder), PhotoFiles)) {
                photos << folder + '\\' + name;
                paths << JoinPath(staged, photos.back());
            }
        QStringList broken;
        for (const qsizetype at : BrokenPhotos(paths)) {
            if (!QFile::remove(paths[at]))
                return Tell(Warned(Format("Unable to delete file: %s", paths[at]), "File Restore"));
            broken << photos[at];
        }
        if (!broken.isEmpty())
            leftOut << Format("These photos of the backup are damaged (they are not whole pictures), and were left "
                              "out:\n\n\t%s\n\nEverything else has been restored. The photos of the same names on "
                              "this computer, if any, are as they were.",
                              broken.join("\n\t"));
        return true;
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
                return LackedRoom() ? NoRoom(JoinPath(staged, name))
                                    : Tell(Warned(Format("Unable to copy file: %s", name), "File Restore"));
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
    QSet<QString> entries;              // of the backup, in folded case
    QSet<int> dropped;                  // the archives that will not exist afterwards
    std::optional<BackupNote> dataNote; // nothing for an older backup
    std::vector<Removal> removals;
    const QString earlyPassword = Preferences.encryptionPassword.encoded.Text();
    std::map<QString, Worker<Decryption>> early; // by file name
    QStringList leftOut;                         // what the leader is told once the restore is done
};

} // namespace

bool NoteFitsSet(const BackupSet& backup, const BackupNote& note)
{
    return std::ranges::any_of(note.sizes.keys(), [&](const QString& entry) { return BelongsTo(backup, entry); });
}

RestoreResult RestoreBackupSets(const QString& folder, const RestoreOptions& options)
{
    if (!ProvideDataFolder() || !CompleteRestore())
        return RestoreResult::Refused;
    const StoredPassword access = Preferences.accessPassword;
    const StoredPassword encryption = Preferences.encryptionPassword;
    StagedRestore restore(folder, options);
    if (!restore.Commit()) {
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
    for (const QString& text : restore.LeftOut())
        Message(text, "File Restore");
    return RestoreResult::Restored;
}
