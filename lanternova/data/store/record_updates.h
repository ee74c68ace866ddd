#pragma once

#include "lanternova/data/records/record.h"

#include <QtGlobal>

#include <cstring>

// Every write is flushed to the disk, so an editor writes only what differs from the file.

template <class Record>
bool SameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

template <class Record>
bool WriteIfChanged(const Record& record, int number, bool isNew = false)
{
    Record stored;
    return (!isNew && stored.Read(number) && SameBytes(record, stored)) || record.Write(number);
}

template <class Record>
bool UpdateRecord(int number, auto change)
{
    Record record;
    if (!record.Read(number))
        return false;
    const Record stored = record;
    change(record);
    return SameBytes(record, stored) || record.Write(number);
}

// Changes to an index in memory, which are taken back unless they get written.
template <class Index>
class IndexUpdate {
public:
    explicit IndexUpdate(Index& index) : index(index), before(index) {}
    ~IndexUpdate()
    {
        if (!written)
            index = before;
    }
    Q_DISABLE_COPY_MOVE(IndexUpdate)

    // Lists a member, or a new one for NoRecord, under what the index's Add takes, and makes him the current one.
    // Gives his record number; NoRecord when the index is full or the user declines a duplicate.
    int Enter(int number, const auto& entry)
    {
        if (number != NoRecord)
            index.Delete(index.Find(number));
        const int position = index.Add(entry, number == NoRecord, number);
        if (position == 0)
            return NoRecord;
        before.current = index.current = position;
        return index.RecordAt(position);
    }

    bool Write()
    {
        if (SameBytes(index, before))
            return written = true;
        if constexpr (requires { index.order; }) {
            // Only names and the columns beside them changed, which every opening takes again from the members'
            // records, where the change has been saved. A failure loses nothing: the index is written at the next
            // chance, at the latest on leaving.
            if (std::ranges::is_permutation(index.Records(), before.Records())) {
                if (!DataFilesDamaged)
                    index.WriteQuietly();
                return written = true;
            }
        }
        return written = index.Write();
    }

private:
    Index& index;
    Index before;
    bool written = false;
};
