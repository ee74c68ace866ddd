#include "lanternova/data/store/backup_sets.h"

#include "kvl/foundation/archive/encryption.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/platform/code_page.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/restore_swap.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <ranges>

namespace {

constexpr char NotInPlaceYet[] = ".part";

// Lists the archives of the backup under way, with their folder, in the order in which they go into place.
QString PendingBackup()
{
    return DefaultTargetPath("Backup.pending");
}

bool PutInPlace(const QStringList& targets)
{
    return std::ranges::all_of(targets, [](const QString& target) {
        return !QFileInfo::exists(target + NotInPlaceYet) || RenameOver(target + NotInPlaceYet, target);
    });
}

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
    if (ReadOnlyWebdenCopy())
        return true;
    DB_ACCESS stored;
    if (!stored.Read())
        return true;
    DBAccess.lastBackup = stored.lastBackup = GetTodaysDate();
    if (stored.Write() || DataFilesDamaged)
        return true;
    const QString path = BuildPath(InfoOf(RecordFile::DBAccess).name, {}, FileSet);
    if (LackedRoom())
        return DiskFull(path, "File Backup");
    Error(path, "Unable to Write File");
    return false;
}

// The photos of a folder that are whole pictures, as entries. One that is not, stored before photos were checked
// so, would make the backup one that no restore takes whole: it is left out, and its path goes to the list.
QStringList WholePhotos(const QString& data, const QString& folder, QStringList& leftOut)
{
    QStringList names = FilterFiles(data, PhotoFiles, folder + "Photo");
    QStringList paths;
    for (const QString& name : names)
        paths << JoinPath(data, QString(name).replace('\\', '/'));
    const QList<qsizetype> broken = BrokenPhotos(paths);
    for (const qsizetype at : broken)
        leftOut << paths[at];
    for (const qsizetype at : broken | std::views::reverse)
        names.removeAt(at);
    return names;
}

// The writer remembers a failure.
bool Pack(const BackupSet& backup, const QStringList& folders, const QString& path, const Progress& progress,
          BackupNote note, QStringList& leftOut)
{
    const QString data = FileDir[DataSet::Active];
    ArchiveWriter writer(path, GetZipHeader(RunningProgram().productName), progress);
    for (const QString& folder : folders) {
        if (backup.photos)
            for (const QString& name : WholePhotos(data, folder, leftOut))
                writer.CompressFileToZIP(data, name);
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
    // A transfer is not restored, and its reader takes any other name for a foreign file.
    if (backup.set != DataSet::Transfer) {
        for (const auto& [name, size] : writer.Entries())
            note.sizes[name] = size;
        writer.AddEntry(BackupNoteEntry, note.Text());
    }
    return writer.Finish() && (!backup.Encrypted() || EncryptData(path, Preferences.encryptionPassword.encoded));
}

// The set packed into its work file, dated when it is the data's.
bool PackBackupArchive(const BackupSet& backup, const QStringList& folders, const QString& work,
                       const Progress& progress, const BackupNote& note, QStringList& leftOut)
{
    const bool dated = backup.set == DataSet::Active && !backup.photos;
    return (!dated || StampBackupDate()) && Pack(backup, folders, work, progress, note, leftOut);
}

bool PlaceBackupArchive(const BackupSet& backup, const QString& work, const QString& target, const Progress& progress)
{
    ShowProgress(progress, Format("Copying %s file to target location.", backup.Title()));
    if (!CheckDiskSpace(work, target, !backup.photos))
        return backup.photos && Tell(Noticed("Insufficient space on disk."));
    // The work file is whole and on the disk: on the same volume it is only renamed.
    if (RenameOver(work, target) || CopyOver(work, target))
        return true;
    return LackedRoom() ? DiskFull(target, "File Backup") : Tell(Noticed("Unable to copy file."));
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

QByteArray BackupPassPhrase()
{
    return GenerateFullPassword(Preferences.encryptionPassword.encoded);
}

int DatabaseBackupSeals()
{
    return int(std::ranges::count_if(DatabaseBackupSets(false), &BackupSet::Encrypted));
}

bool WriteBackupSets(const std::vector<BackupSet>& sets, const QString& folder, const Progress& progress,
                     QString* backup, const QStringList& webdenLines)
{
    if (!CompleteRestore())
        return false;
    CompleteBackup();
    BackupNote note{.backup = QUuid::createUuid().toString(QUuid::WithoutBraces), .webden = webdenLines};
    if (backup)
        *backup = note.backup;
    std::vector<std::pair<BackupSet, QStringList>> filled;
    for (const BackupSet& backup : sets)
        if (QStringList folders = FoldersOf(backup); !folders.isEmpty()) {
            filled.emplace_back(backup, folders);
            note.archives << backup.FileName();
        }
    if (filled.empty())
        return true;
    // The first set goes into place last: once its part is there, all are. And better a member in both the pack and
    // its archive than in neither.
    QStringList targets;
    for (const auto& [backup, folders] : filled)
        targets.prepend(JoinPath(TrimFolder(folder), backup.FileName()));
    if (!ReplaceFile(PendingBackup(), QFile::encodeName(targets.join('\n'))))
        return LackedRoom() ? DiskFull(PendingBackup(), "File Backup") : Tell(Noticed("Unable to copy file."));
    bool done = false;
    const auto clearAway = qScopeGuard([&] {
        if (!done)
            CompleteBackup();
    });
    // The first set is packed first, while the keys of the others may still be in the making (ReadyKeys), and
    // is kept until the others are in their places. Each work file goes whatever the outcome.
    QStringList leftOut;
    const auto place = [&](const BackupSet& backup) {
        return JoinPath(TrimFolder(folder), backup.FileName()) + NotInPlaceYet;
    };
    const QString firstWork = DefaultTargetPath("backup.tmp"), work = DefaultTargetPath("backupset.tmp");
    const auto removeWork = qScopeGuard([&] {
        QFile::remove(firstWork);
        QFile::remove(work);
    });
    const auto& [first, firstFolders] = filled.front();
    if (!PackBackupArchive(first, firstFolders, firstWork, progress, note, leftOut))
        return false;
    for (const auto& [backup, folders] : filled | std::views::drop(1) | std::views::reverse)
        if (!PackBackupArchive(backup, folders, work, progress, note, leftOut) ||
            !PlaceBackupArchive(backup, work, place(backup), progress))
            return false;
    if (!PlaceBackupArchive(first, firstWork, place(first), progress))
        return false;
    done = true;
    if (!CompleteBackup())
        return Tell(Noticed("Unable to copy file."));
    if (!leftOut.isEmpty())
        Message(Format("These photos are damaged (they are not whole pictures), and were left out:\n\n\t%s\n\nChoose "
                       "each of these photos again, from a whole copy of the picture.",
                       leftOut.join("\n\t")),
                "Damaged Photos");
    return true;
}

bool CompleteBackup()
{
    const std::optional<QByteArray> pending = ReadWholeFile(PendingBackup());
    QFile::remove(PendingBackup() + ".~new");
    if (!pending)
        return true;
    const QStringList targets = QFile::decodeName(*pending).split('\n', Qt::SkipEmptyParts);
    const bool whole = !targets.isEmpty() && QFileInfo::exists(targets.last() + NotInPlaceYet);
    if (whole && !PutInPlace(targets))
        return false; // the next start tries again
    for (const QString& target : targets) {
        QFile::remove(target + NotInPlaceYet);
        QFile::remove(target + NotInPlaceYet + ".~new");
    }
    QFile::remove(PendingBackup());
    return true;
}

QByteArray BackupNote::Text() const
{
    QByteArray text = "Backup " + backup.toLatin1() + "\r\nArchives " + archives.join(',').toLatin1() + "\r\n";
    for (const auto& [name, size] : sizes.asKeyValueRange())
        text += "Entry " + QByteArray::number(size) + ' ' + ToCodePage(name) + "\r\n";
    for (const QString& line : webden)
        text += line.toLatin1() + "\r\n";
    return text;
}

std::optional<BackupNote> BackupNote::Parse(const QByteArray& text)
{
    BackupNote note;
    for (const QByteArray& line : text.split('\n')) {
        const QString content = FromCodePage(line.trimmed());
        const QString word = content.section(' ', 0, 0);
        const QString rest = content.section(' ', 1);
        if (word == "Backup")
            note.backup = rest;
        else if (word == "Archives")
            note.archives = rest.split(',', Qt::SkipEmptyParts);
        else if (bool number = false; word == "Entry" && rest.section(' ', 0, 0).toLongLong(&number) >= 0 && number)
            note.sizes[rest.section(' ', 1)] = rest.section(' ', 0, 0).toLongLong();
        else if (word.startsWith("Webden"))
            note.webden << content;
    }
    return note.backup.isEmpty() ? std::nullopt : std::optional(note);
}

qint64 BackupNote::SizeOf(const QString& entry) const
{
    // The note names the entries as the archive does; a restore asks for each of some hundreds.
    if (const auto same = sizes.constFind(entry); same != sizes.cend())
        return *same;
    for (const auto& [name, size] : sizes.asKeyValueRange())
        if (name.compare(entry, Qt::CaseInsensitive) == 0)
            return size;
    return 0;
}

std::optional<BackupNote> BackupNote::Of(const QString& archive)
{
    const std::optional<QByteArray> text = ReadArchiveEntry(archive, ArchiveHeaderSize, BackupNoteEntry, 1 << 20);
    return text ? Parse(*text) : std::nullopt;
}

std::optional<BackupNote> BackupNote::OfFile(const BackupSet& backup, const QString& path)
{
    if (!backup.Encrypted())
        return Of(path);
    const Decryption decryption =
        DecryptContent(path, GenerateFullPassword(Preferences.encryptionPassword.encoded.Text()), true);
    if (!decryption)
        return std::nullopt;
    // The plain copy lies beside the file, for as long as its note is read.
    const QString plain = path + ".plain";
    const auto removeCopy = qScopeGuard([&] { QFile::remove(plain); });
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(decryption.plain) != decryption.plain.size() || !file.flush())
        return std::nullopt;
    file.close();
    return Of(plain);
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
    if (const QScopedValueRollback quiet(RepairDataFiles, true); !Preferences.Write()) {
        const QString path = DefaultTargetPath(InfoOf(RecordFile::Preferences).name);
        if (LackedRoom())
            DiskFull(path, "Disk Full");
        else
            Error(path, "Unable to Write File");
    }
}
