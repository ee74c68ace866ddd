/*
 * Streams files one after another through Implode into a single archive file, with the header text
 * at the front and an ARCHIVE_ENTRY record before each entry's compressed bytes. The adding
 * methods of ArchiveBuilder all end in Append, whose Outcome they turn into a kept problem through
 * Fail or FailWriting. Once failed is set, later adds and Finish return false without touching the
 * archive. PackFileList runs the whole sequence: build a work file, Finish it, check the room at
 * the target, then copy it there.
 */
#include "kvl/foundation/archive/archive_writer.h"

#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/implode.h"

#include <QBuffer>
#include <QScopeGuard>
#include <zlib.h>

namespace {

constexpr char CannotAdd[] = "Unable to add file to backup: %s";

// Only the last three characters count, in any case: "MAP.JPG" gives Binary, "members.dat" gives
// Ascii.
ImplodeMode ModeFor(const QString& name)
{
    const bool picture = QStringList{"bmp", "gif", "jpg"}.contains(name.right(3), Qt::CaseInsensitive);
    return picture ? ImplodeMode::Binary : ImplodeMode::Ascii;
}

} // namespace

ArchiveBuilder::ArchiveBuilder(const QString& path, const QString& header, Progress progress)
    : archiveName(GetFileName(path)), archive(path), progress(std::move(progress))
{
    Write(ToCodePage(header)); // the file remembers a failure
}

bool ArchiveBuilder::CompressFileToZIP(const QString& folder, const QString& name)
{
    if (failed)
        return false;
    ShowProgress(progress, Format("Compressing:   %s", name));
    // The entry's name gets backslashes, so "sub/a.dat" is stored as "sub\a.dat", while the path
    // on disk is joined from the name as given.
    const Outcome outcome = Append(JoinPath(folder, name), QString(name).replace('/', '\\'));
    if (outcome == Outcome::CannotRead)
        return Fail(Format("Unable to compress file: %s", name));
    return outcome == Outcome::Added || FailWriting(Format(CannotAdd, name));
}

bool ArchiveBuilder::BackupFilesZip(const QString& folder, const QStringList& names, DataSet set)
{
    const QString source = TrimFolder(folder);
    // An empty source folder stops the builder for good, but sets no problem text.
    failed = failed || source.isEmpty();
    // all_of stops at the first file that fails, so no later file can overwrite its problem. An
    // empty list succeeds.
    return !failed && std::ranges::all_of(names, [&](const QString& name) {
        const QString file = name + FileExt[set];
        return FileExists(source, file) ? CompressFileToZIP(source, file)
                                        : Fail(JoinPath(source, file), "File Not Found");
    });
}

bool ArchiveBuilder::FilterCopyZip(const QString& folder, const QString& patterns, const QString& subFolder)
{
    const QString source = TrimFolder(folder);
    failed = failed || source.isEmpty();
    return !failed && std::ranges::all_of(FilterFiles(source, patterns, subFolder),
                                          [&](const QString& name) { return CompressFileToZIP(source, name); });
}

bool ArchiveBuilder::AddEntry(const QString& name, QByteArrayView content)
{
    if (failed)
        return false;
    // QBuffer works on a QByteArray that must outlive it, hence the local copy. The name is stored
    // as given, with no change of slashes.
    QByteArray bytes = content.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Append(buffer, name) == Outcome::Added || FailWriting(Format(CannotAdd, name));
}

bool ArchiveBuilder::Finish()
{
    return !failed && (archive.Commit() || FailWriting(Format(CannotAdd, archiveName)));
}

// The entry is written twice: its size and checksum are known only after its bytes.
ArchiveBuilder::Outcome ArchiveBuilder::Append(const QString& path, const QString& name)
{
    QFile file(path);
    if (!OpenExisting(file))
        return Outcome::CannotRead;
    return Append(file, name);
}

ArchiveBuilder::Outcome ArchiveBuilder::Append(QIODevice& file, const QString& name)
{
    ARCHIVE_ENTRY entry{.name = name};
    // A view of the live record, not a copy: the second write through it sends the checksum and
    // size gathered in the meantime.
    const QByteArrayView entryBytes(reinterpret_cast<const char*>(&entry), sizeof entry);
    const qint64 start = archive.pos();
    if (!IsSafeEntryName(name) || !Write(entryBytes))
        return Outcome::CannotWrite;

    bool unreadable = false;
    qint64 plain = 0;
    // A read error returns 0, which looks like the end of the data to Implode. The unreadable flag
    // is what tells the two apart afterwards.
    const auto read = [&](std::span<std::uint8_t> buffer) -> std::size_t {
        const qint64 size = file.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
        unreadable = size < 0;
        if (unreadable)
            return 0;
        entry.crc = crc32(entry.crc, buffer.data(), size);
        plain += size;
        return size;
    };
    // The entry's size field has 32 bits. A sum that no longer fits fails the write instead of
    // wrapping round.
    const auto write = [&](std::span<const std::uint8_t> bytes) {
        return !qAddOverflow<std::uint32_t>(entry.compressedSize, bytes.size(), &entry.compressedSize) &&
               Write({bytes.data(), qsizetype(bytes.size())});
    };
    // An empty file skips Implode and leaves a record with no bytes after it.
    const bool packed = file.size() == 0 || Implode(read, write, ModeFor(name));
    // Tested before packed, because Implode may well have succeeded on the part that was read
    // before the error.
    if (unreadable)
        return Outcome::CannotRead;
    // The record is overwritten in place at start. Going back to the end matters, since the next
    // entry would otherwise overwrite this one's bytes.
    const bool added = packed && archive.seek(start) && Write(entryBytes) && archive.seek(archive.size());
    if (!added)
        return Outcome::CannotWrite;
    entries.emplace_back(name, plain);
    return Outcome::Added;
}

bool ArchiveBuilder::Write(QByteArrayView bytes)
{
    // A partial write counts as a failure, and so does an archive that never opened.
    return archive.isOpen() && archive.write(bytes.data(), bytes.size()) == bytes.size();
}

bool ArchiveBuilder::Fail(const QString& text, const QString& title)
{
    failed = true;
    // Replaces whatever problem is there. The first one survives only because the public methods
    // test failed before they can get here.
    problem = Warned(text, title);
    return false;
}

bool ArchiveBuilder::FailWriting(const QString& text)
{
    // The given text is used only when the disk was not full.
    if (!LackedRoom())
        return Fail(text);
    return Fail(DiskFullText(archive.fileName()), "File Backup");
}

Reported<Severity> PackFileList(const QString& header, const QString& sourceFolder, const QStringList& names,
                                const QString& targetFolder, const QString& targetName, const Progress& progress)
{
    const QString source = TrimFolder(sourceFolder);
    if (source.isEmpty() || TrimFolder(targetFolder).isEmpty())
        return {Severity::Notice}; // nothing to tell
    const QString work = DefaultTargetPath("compressed.tmp");
    // Declared before the writer, so it runs after the writer is destroyed, on every way out from
    // here on.
    const auto removeWork = qScopeGuard([&] { QFile::remove(work); });
    ArchiveBuilder writer(work, GetZipHeader(header), progress);
    for (const QString& name : names)
        if (!FileExists(source, name))
            return Warned(GetFileName(JoinPath(source, name)), "File Not Found");
        else if (!writer.CompressFileToZIP(source, name))
            return writer.Problem();
    // Finish has to come before the copy, because the archive appears at the work path only then.
    if (!writer.Finish())
        return writer.Problem();

    ShowProgress(progress, "Copying file to target location.");
    const QString target = JoinPath(TrimFolder(targetFolder), targetName);
    if (!CheckDiskSpace(work, target))
        return Noticed(NoSpaceText(work));
    if (!CopyOver(work, target))
        return Noticed("Unable to copy file.");
    return {};
}
