#pragma once

#include "kvl/foundation/files/data_file.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// What a read of a record of an older edition gave.
enum class OldRead {
    Done,
    Unreadable, // the file is there, but not this record of it
    NoFile,
};

// The older editions' record files are read by their names without regard to case, as they came from the older
// installation. A failure is shown, naming the user's own file, and only returned: the converter goes on with its
// other areas. Asked not to tell, it shows only a file that cannot be opened.
OldRead ReadOldRecord(const RecordPlace& place, std::span<std::byte> record, bool tellUnreadable = true);
// Notes a record that could not be read, with what became of it, for the end of the run; gives the read as it was.
OldRead NoteIfUnreadable(OldRead read, const RecordPlace& place, const QString& outcome);

// The bytes of one record of an older edition, whose fields are named by their offsets. A field beyond the record is
// a fault of the converter, never of a file, and stops the program.
class ByteRecord {
public:
    std::int32_t Int(std::size_t offset) const;
    void SetInt(std::size_t offset, std::int32_t value);
    QString Text(std::size_t offset, std::size_t width) const;
    void SetText(std::size_t offset, std::size_t width, const QString& text);
    // From the offset to the record's end when no size is given.
    std::span<const std::byte> Bytes(std::size_t offset = 0, std::size_t size = 0) const;
    std::span<std::byte> Bytes(std::size_t offset = 0, std::size_t size = 0);

protected:
    explicit ByteRecord(std::size_t size) : bytes(size) {}

    std::vector<std::byte> bytes;
};
