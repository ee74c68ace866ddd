#pragma once

#include "kvl/foundation/text/fixed_text.h"
#include "lanternova/data/records/record_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// A record is a plain struct whose bytes are the file's bytes. Its member initialisers are a new record's
// values. It derives from one of the two templates below, which add no bytes, and may define:
//   void Init();        when a new record needs more than the initialisers give;
//   bool AfterRead();   to upgrade or check what came from a file; false fails the read;
//   bool CheckLinks();  to mend counts and record numbers; false reports the file as damaged and leaves a new
//                       record. The repair goes without it, because it has to see them as they are stored.

template <class Record>
std::span<std::byte> BytesOf(Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>, "name the padding, so that it is written as zeros");
    return std::as_writable_bytes(std::span(&record, 1));
}

template <class Record>
std::span<const std::byte> BytesOf(const Record& record)
{
    return std::as_bytes(std::span(&record, 1));
}

template <class Record, RecordFile File>
struct StoredRecord {
    void Init() { Self() = Record{}; }
    bool AfterRead() { return true; }
    bool CheckLinks() { return true; }

    // Makes the file anew, holding one new record. No record in memory is touched.
    static bool Create(const QString& folder = {}) { return CreateAt(PlaceOf(File, 0, folder)); }

protected:
    bool ReadAt(const RecordPlace& place)
    {
        static_assert(sizeof(Record) == InfoOf(File).size);
        if (!place.inSet)
            return true;
        if (!ReadRecord(File, place, BytesOf(Self())))
            return false;
        if (RepairDataFiles || Self().CheckLinks())
            return Self().AfterRead();
        Self().Init();
        ReportDamage(place);
        return false;
    }

    bool WriteAt(const RecordPlace& place) const
    {
        return WriteRecord(File, place, BytesOf(static_cast<const Record&>(*this)));
    }

    static bool CreateAt(const RecordPlace& place)
    {
        const auto fresh = std::make_unique<Record>();
        fresh->Init();
        return WriteRecord(File, place, BytesOf(*fresh), FileOperation::Create);
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
};

// The one record of its file. An empty folder is that of the current file set.
template <class Record, RecordFile File>
struct SingleRecord : StoredRecord<Record, File> {
    bool Read(const QString& folder = {}) { return this->ReadAt(PlaceOf(File, 0, folder)); }
    bool Write(const QString& folder = {}) const { return this->WriteAt(PlaceOf(File, 0, folder)); }
    // For a file that every opening makes anew from others: a failure is only returned, and is no damage.
    bool WriteQuietly() const
    {
        RecordPlace place = PlaceOf(File, 0, {});
        place.marksDamaged = place.tell = false;
        return this->WriteAt(place);
    }
};

// One of many, by record number.
template <class Record, RecordFile File>
struct NumberedRecord : StoredRecord<Record, File> {
    bool Read(int number, const QString& folder = {}) { return this->ReadAt(PlaceOf(File, number, folder)); }
    bool Write(int number, const QString& folder = {}) const { return this->WriteAt(PlaceOf(File, number, folder)); }
};

// A link to another record, or a category, that is not set.
inline constexpr std::int32_t NoRecord = -1;

// Whether a number, which may come from a file, can index the array.
constexpr bool InRange(int index, const auto& array)
{
    return index >= 0 && std::size_t(index) < std::size_t(std::size(array));
}

// Replaces a number from a file unless it is one of 0 to count - 1.
template <class Number>
constexpr void KeepBelow(Number& number, int count, std::type_identity_t<Number> otherwise = {})
{
    if (static_cast<int>(number) < 0 || static_cast<int>(number) >= count)
        number = otherwise;
}

template <class Value, std::size_t N>
constexpr std::array<Value, N> FilledWith(Value value)
{
    std::array<Value, N> values;
    values.fill(value);
    return values;
}
