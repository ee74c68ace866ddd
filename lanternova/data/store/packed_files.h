#pragma once

#include "kvl/foundation/archive/archive_reader.h"
#include "kvl/foundation/archive/archive_writer.h"
#include "kvl/foundation/archive/encryption.h"

// Backups, transfer files and encrypted files as the leader meets them: the library's archive and encryption calls,
// whose failures are told here and whose questions are asked here, with the program's words.

// Unpacks an archive of our own format (not a ZIP file), asking as it reads whether to go on with another header than
// the expected one and past an entry that the leader may do without. The description, "backup" or "transfer", is for a
// message.
bool UncompressZIPFile(const QString& archive, const QString& folder, const QString& header, const QString& description,
                       const EntryFilter& accept = {}, const EntryLimit& limit = {});
// Earlier editions differ only in their header, which may be shorter.
inline bool UncompressOldZIPFile(const QString& archive, const QString& folder, const QString& header,
                                 const QString& description, const EntryFilter& accept = {})
{
    return UncompressZIPFile(archive, folder, header, description, accept);
}

bool ZipFileList(const QString& header, const QString& sourceFolder, const QStringList& names,
                 const QString& targetFolder, const QString& targetName, const Progress& progress = {});

bool EncryptData(const QString& path, const QString& password, bool attachPassword = true);
DecryptResult DecryptData(const QString& path, const QString& password, bool detachPassword = true);

// An archive builder that tells its first failure as it comes.
class ArchiveWriter : public ArchiveBuilder {
public:
    using ArchiveBuilder::ArchiveBuilder;

    bool CompressFileToZIP(const QString& folder, const QString& name)
    {
        return Told(ArchiveBuilder::CompressFileToZIP(folder, name));
    }
    bool BackupFilesZip(const QString& folder, const QStringList& names, DataSet set)
    {
        return Told(ArchiveBuilder::BackupFilesZip(folder, names, set));
    }
    bool FilterCopyZip(const QString& folder, const QString& patterns, const QString& subFolder = {})
    {
        return Told(ArchiveBuilder::FilterCopyZip(folder, patterns, subFolder));
    }
    bool AddEntry(const QString& name, QByteArrayView content) { return Told(ArchiveBuilder::AddEntry(name, content)); }
    [[nodiscard]] bool Finish() { return Told(ArchiveBuilder::Finish()); }

private:
    bool Told(bool done);

    bool told = false;
};
