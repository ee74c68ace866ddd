/*
 * Fetches single records from older editions' files and gives checked access to their bytes.
 * ReadOldRecord reports and notes its own failures, while NoteIfUnreadable adds what became of the
 * record. The ByteRecord methods guard the layout's size and turn fixed-width fields into QString.
 */
#include "convertln/edition_record.h"

#include "convertln/conversion_notes.h"
#include "convertln/mapping.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

OldRead ReadOldRecord(const RecordPlace& place, std::span<std::byte> record, bool tellUnreadable)
{
    const QString path = BuildPath(place.name, place.folder, FileSet);
    const auto fail = [&](OldRead read) {
        NoteUnreadableFile(path);
        return read;
    };
    // Both bounds are inclusive, and the check comes before the file is touched.
    if (place.number < place.first || place.number > place.last) {
        // Silences the message only; the file is still noted by fail.
        if (tellUnreadable)
            Error(OriginalOf(path), Format("Record Out of Range: %d", place.number));
        return fail(OldRead::Unreadable);
    }
    QByteArray stored(qsizetype(record.size()), Qt::Uninitialized);
    // The span's size sets the position: record 3 of a 100-byte layout starts at byte 300.
    switch (ReadAt(MatchCase(path), qint64(place.number) * stored.size(), stored)) {
    case FileResult::CannotOpen:
        Error(OriginalOf(path), "Unable to Open File");
        return fail(OldRead::NoFile);
    case FileResult::Failed:
        if (tellUnreadable)
            Error(OriginalOf(path), "Unable to Read File");
        return fail(OldRead::Unreadable);
    case FileResult::Done:
        break;
    }
    // Copied only after a full read, so a failure leaves the caller's record as it was.
    std::memcpy(record.data(), stored.constData(), record.size());
    return OldRead::Done;
}

OldRead NoteIfUnreadable(OldRead read, const RecordPlace& place, const QString& outcome)
{
    // A missing file passes through without a note here.
    if (read == OldRead::Unreadable)
        NoteUnreadable(BuildPath(place.name, place.folder, FileSet), place.number, outcome);
    return read;
}

void ByteRecord::CheckLayout(std::size_t size) const
{
    // A layout of another file is a fault of the converter.
    if (size != bytes.size())
        std::abort();
}

std::size_t ByteRecord::OffsetOf(const void* field, std::size_t size) const
{
    return OffsetIn(bytes, field, size);
}

QString ByteRecord::WholeText(std::size_t offset, std::size_t width) const
{
    // Runs to the record's end, not the field's, so the width may reach into later fields. At
    // offset 90 of 100 bytes, a width of 20 is cut to 10.
    const std::span<const std::byte> field = std::span(bytes).subspan(offset);
    const auto text = reinterpret_cast<const char*>(field.data());
    return FromCodePage(QByteArrayView(text, ::strnlen(text, std::min(width, field.size()))));
}

QString ByteRecord::Text(std::size_t offset, std::size_t width) const
{
    // subspan stops the program at a field beyond the record, which is a fault of the converter, never of a file.
    const auto text = reinterpret_cast<const char*>(std::span(bytes).subspan(offset, width).data());
    // A 10-byte field gives at most 9 bytes, even with no terminator. The width must be at least
    // 1, or the subtraction wraps round.
    return FromCodePage(QByteArrayView(text, ::strnlen(text, width - 1)));
}
