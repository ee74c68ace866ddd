/*
 * Fetches single records from the older editions' files and gives access to their raw bytes by
 * offset. ReadOldRecord finds the file, reads one record and reports how that went;
 * NoteIfUnreadable can then take its result and pass it on unchanged, so the two chain in one
 * expression. ByteRecord's accessors all work on the one byte buffer that the record owns.
 */
#include "convertln/old_records.h"

#include "convertln/conversion_notes.h"
#include "convertln/mapping.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <cstring>

OldRead ReadOldRecord(const RecordPlace& place, std::span<std::byte> record, bool tellUnreadable)
{
    const QString path = BuildPath(place.name, place.folder, FileSet);
    // Checked before the file is touched, so a number out of range gives Unreadable even where the
    // file is absent.
    if (place.number < place.first || place.number > place.last) {
        if (tellUnreadable)
            Error(OriginalOf(path), Format("Record Out of Range: %d", place.number));
        return OldRead::Unreadable;
    }
    QByteArray stored(qsizetype(record.size()), Qt::Uninitialized);
    // Records lie end to end, so the size of the caller's buffer also sets the position: number 3
    // of a 200-byte record starts at byte 600. A buffer of another size would read from the wrong
    // place.
    switch (ReadAt(MatchCase(path), qint64(place.number) * stored.size(), stored)) {
    case FileResult::CannotOpen:
        Error(OriginalOf(path), "Unable to Open File");
        return OldRead::NoFile;
    case FileResult::Failed:
        if (tellUnreadable)
            Error(OriginalOf(path), "Unable to Read File");
        return OldRead::Unreadable;
    case FileResult::Done:
        break;
    }
    // The caller's bytes change only here, after a full read; on any failure they stay as they
    // were.
    std::memcpy(record.data(), stored.constData(), record.size());
    return OldRead::Done;
}

OldRead NoteIfUnreadable(OldRead read, const RecordPlace& place, const QString& outcome)
{
    if (read == OldRead::Unreadable)
        NoteUnreadable(BuildPath(place.name, place.folder, FileSet), place.number, outcome);
    return read;
}

std::span<const std::byte> ByteRecord::Bytes(std::size_t offset, std::size_t size) const
{
    // A size of 0 stands for the rest of the record: offset 8 of 20 bytes gives 12.
    return std::span(bytes).subspan(offset, size ? size : bytes.size() - offset);
}

std::span<std::byte> ByteRecord::Bytes(std::size_t offset, std::size_t size)
{
    return std::span(bytes).subspan(offset, size ? size : bytes.size() - offset);
}

std::int32_t ByteRecord::Int(std::size_t offset) const
{
    return IntAt(bytes, offset);
}

void ByteRecord::SetInt(std::size_t offset, std::int32_t value)
{
    SetIntAt(bytes, offset, value);
}

QString ByteRecord::Text(std::size_t offset, std::size_t width) const
{
    return TextAt(bytes, offset, width);
}

void ByteRecord::SetText(std::size_t offset, std::size_t width, const QString& text)
{
    SetTextAt(bytes, offset, width, text);
}
