#pragma once

#include "kvl/foundation/files/file_tools.h"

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

// The sets of a backup of the whole database.
std::vector<BackupSet> DatabaseBackupSets(bool withPhotos);

// Packs the files as they are on the disk. A set with nothing in it writes no file. Earlier files in the folder are
// replaced only when all the new ones are there. The user has been told of a failure.
[[nodiscard]] bool WriteBackupSets(const std::vector<BackupSet>& sets, const QString& folder,
                                   const Progress& progress = {});

// The folder of the last backup or restore; before there was one, a folder among the user's documents.
QString UsualBackupFolder();
// Writes the preferences, even while the data files are damaged.
void RememberBackupFolder(const QString& folder);
