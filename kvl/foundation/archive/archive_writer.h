#pragma once

#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/outcome.h"
#include "kvl/platform/safe_file.h"

// Builds an archive, which takes the place of any file at its path only when Finish succeeds.
// The first failure is kept for the caller to tell; every call after it fails too.
class ArchiveBuilder {
public:
    ArchiveBuilder(const QString& path, const QString& header, Progress progress = {});

    // One file, imploded into the archive's own format (not a ZIP file). Its name, which may begin with sub-folders,
    // becomes the entry's.
    bool CompressFileToZIP(const QString& folder, const QString& name);
    // Data files of a set, named without their extension.
    bool BackupFilesZip(const QString& folder, const QStringList& names, DataSet set);
    // The files that match the comma-separated patterns, but for "readme.txt".
    bool FilterCopyZip(const QString& folder, const QString& patterns, const QString& subFolder = {});

    // An entry made in memory.
    bool AddEntry(const QString& name, QByteArrayView content);

    // Each entry's name and plain size, in the order added.
    const std::vector<std::pair<QString, qint64>>& Entries() const { return entries; }

    [[nodiscard]] bool Finish();

    // The first failure, a warning.
    const Reported<Severity>& Problem() const { return problem; }

private:
    enum class Outcome { Added, CannotRead, CannotWrite };
    Outcome Append(const QString& path, const QString& name);
    Outcome Append(QIODevice& file, const QString& name);
    bool Write(QByteArrayView bytes);
    bool Fail(const QString& text, const QString& title = "File Backup");
    // Says so when the disk is full.
    bool FailWriting(const QString& text);

    QString archiveName;
    SafeFile archive;
    Progress progress;
    std::vector<std::pair<QString, qint64>> entries;
    bool failed = false;
    Reported<Severity> problem;
};

// Packs the named files into one archive. Without a target name, the target folder is the archive's whole path.
Reported<Severity> PackFileList(const QString& header, const QString& sourceFolder, const QStringList& names,
                                const QString& targetFolder, const QString& targetName, const Progress& progress = {});
