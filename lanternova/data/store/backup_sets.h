#pragma once

#include "kvl/foundation/files/file_tools.h"

#include <QMap>

#include <optional>
#include <span>

// One archive file of a backup or a transfer: the records, or the photos, of a file set.
struct BackupSet {
    const char* kind;
    DataSet set;
    bool photos = false;

    // "Data" or "Data Photo".
    QString Title() const { return QString(kind) + (photos ? " Photo" : ""); }
    QString FileName() const { return "LN4" + Title().remove(' ') + ".bak"; }
    bool Encrypted() const { return !photos && set != DataSet::Transfer; }
};

inline constexpr BackupSet DataBackup{"Data", DataSet::Active};
inline constexpr BackupSet ArchiveBackup{"Archive", DataSet::Archive};
inline constexpr BackupSet TransferBackup{"Transfer", DataSet::Transfer};
inline constexpr BackupSet DataPhotoBackup{"Data", DataSet::Active, true};
inline constexpr BackupSet ArchivePhotoBackup{"Archive", DataSet::Archive, true};
inline constexpr BackupSet TransferPhotoBackup{"Transfer", DataSet::Transfer, true};

// What goes into a backup besides the record files.
inline constexpr char NotesFile[] = "notes.txt";
inline constexpr char UserDefinedFiles[] = "*.pfb,*.gps,*.gpa,*.gpm,*.crs,*.cra,*.erg,*.mbr,*.xpt";
inline constexpr char PhotoFiles[] = "*.bmp,*.gif,*.jpg";
QString ArchivedAttendanceFiles();

// Every archive of a backup ends in this entry. It ties the archives made together, so that a restore never puts
// together the files of two backups, and it gives the plain size of each entry. Older backups lack it.
inline constexpr char BackupNoteEntry[] = "LN4Backup.txt";

struct BackupNote {
    QString backup;              // the same in every archive of one backup
    QStringList archives;        // the archive files of that backup, such as "LN4Data.bak"
    QMap<QString, qint64> sizes; // of this archive's entries, by their names
    // Lines that the backup's maker adds, each beginning with "Webden": what a shared site's upload says of itself.
    QStringList webden;

    // 0 for an entry that the note does not know; names are matched without regard to case.
    qint64 SizeOf(const QString& entry) const;

    QByteArray Text() const;
    // Nothing when the text is not such a note.
    static std::optional<BackupNote> Parse(const QByteArray& text);
    // Nothing when the archive has no note, or one that cannot be read.
    static std::optional<BackupNote> Of(const QString& archive);
    // The note of a backup's file as it was written, encrypted or not, with the encryption password of the
    // preferences. Nothing when the file is damaged, sealed with another password or has no note; nothing is said.
    static std::optional<BackupNote> OfFile(const BackupSet& backup, const QString& path);
};

// The sets of a backup of the whole database.
std::vector<BackupSet> DatabaseBackupSets(bool withPhotos);

// Packs the files as they are on the disk. A set with nothing in it writes no file. Earlier files in the folder are
// replaced only when all the new ones are there. The user has been told of a failure. The backup's id, as its note
// gives it, goes to backup when asked for.
// The pass phrase of the pack's encrypted archives, and how many of them a backup of the database seals: what a
// ReadyKeys readies for a backup or a restore that comes soon. An encrypted file's salt is its first SealSaltSize
// bytes.
QByteArray BackupPassPhrase();
int DatabaseBackupSeals();

[[nodiscard]] bool WriteBackupSets(const std::vector<BackupSet>& sets, const QString& folder,
                                   const Progress& progress = {}, QString* backup = nullptr,
                                   const QStringList& webdenLines = {});

// A backup that was stopped between its writes is finished when all its archives were written, and cleared away
// otherwise. Either way the folder then holds one whole backup.
bool CompleteBackup();

// The folder of the last backup or restore; before there was one, a folder among the user's documents.
QString UsualBackupFolder();
// Writes the preferences, even while the data files are damaged.
void RememberBackupFolder(const QString& folder);
