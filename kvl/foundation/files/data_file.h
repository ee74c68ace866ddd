#pragma once

#include "kvl/foundation/files/file_sets.h"

#include <QStringList>

#include <span>
#include <type_traits>

// The state of this layer that lives as long as the process, the file set and its folders (file_sets.h), the held
// readers and writers (HeldFileReads, HeldFileWrites), the full-disk notes (FullDiskNotes) and the two flags below, is
// the window thread's, and is not guarded: no work handed to another thread calls into this layer, which tells its
// failures in boxes of its own.

// A data file failed. Until the database is opened again, every record operation that marks the database damaged on
// failure fails at once.
inline bool DataFilesDamaged = false;
// The repair is running: record errors are neither shown nor mark the database damaged.
inline bool RepairDataFiles = false;

// A record operation failed: marks the database damaged and offers to end the program.
void FatalError();

enum class FileOperation { Read = 0, Write = 1, Create = 4 };

// Where a record lies: a record file is fixed-size records, one after the other.
struct RecordPlace {
    QString folder; // empty: the folder of the current file set
    QString name;
    int number = 0;
    int first = 0; // the record numbers that the file may hold
    int last = 0;
    bool inSet = true;        // false: the file is not part of the current set, and there is nothing to do
    bool marksDamaged = true; // a failure marks the database damaged (DataFilesDamaged)
    bool tell = true;         // false: a failure is only returned
    int recordSize = 0;     // where only the head of a record is read, the size of the file's records, all of which it
                            // must hold
    bool scrambled = false; // the records are stored scrambled (scramble.h), and are read unscrambled
};

// Reads, writes or creates one record and tells the user when it cannot. A failed read leaves the record as it
// was. Creating record 0, or writing the record of a one-record file, replaces the whole file or nothing.
bool DataFile(FileOperation operation, const RecordPlace& place, std::span<std::byte> record);

// For work that reads the records of many members, such as opening the database. While one lives, a record file
// stays open after its first read, and is not looked for again. Records read forward through a file, in the order of
// their numbers, come from the disk a few at a time; every other read goes to the disk, and a write through this
// layer is seen by every read after it.
class HeldFileReads {
public:
    HeldFileReads();
    ~HeldFileReads();
    HeldFileReads(const HeldFileReads&) = delete;
    HeldFileReads& operator=(const HeldFileReads&) = delete;

    // A work that has read its way through some files gives back the memory of what was read ahead in them before
    // it goes on to others; the files stay open.
    static void LetGoOfReadAhead();
};

// While one lives, a whole file that finds no room on the disk is neither shown nor taken for damage, since the old
// file is still there whole: it is only noted, and the caller tells the user of all of them at once.
class FullDiskNotes {
public:
    // Stop is for work that is done again as a whole, such as a conversion: a record that finds no room is only noted
    // too, and every record operation after it fails at once without a word, so that the work ends at the first.
    enum class Then { GoOn, Stop };
    explicit FullDiskNotes(Then then = Then::GoOn);
    ~FullDiskNotes();
    FullDiskNotes(const FullDiskNotes&) = delete;
    FullDiskNotes& operator=(const FullDiskNotes&) = delete;

    // The paths of the files that were not written, in the order tried.
    const QStringList& Unwritten() const { return unwritten; }
    void Note(const QString& path) { unwritten << path; }
    void Clear() { unwritten.clear(); }
    bool Stops() const { return then == Then::Stop; }

private:
    QStringList unwritten;
    Then then;
    FullDiskNotes* outer;
};

// True when a FullDiskNotes that stops lives and has noted a file: the work is to end now, and say nothing more.
bool StoppedByFullDisk();
// After a write outside the record files has failed: when it found no room and a FullDiskNotes that stops lives, notes
// the path there and gives true, and the caller says nothing. Ask at once, as LackedRoom is asked.
bool NoteFullDisk(const QString& path);

// For work that writes the records of many members, such as a merge or a group credit. While one lives, reads are
// held as above, a record that is written stays on its file's handle without a flush, and a record that would not
// change is not written at all. Each file is flushed once: by Flush, which the work calls wherever it ends, or before
// a whole file (an index) is replaced, so that an index never reaches the disk before the records that it points to.
// A failed flush is a failed write, and the user hears of it.
class HeldFileWrites {
public:
    HeldFileWrites();
    // Flushes what Flush has not, as when an exception ends the work, without a word: a failure only marks the
    // database damaged.
    ~HeldFileWrites();
    HeldFileWrites(const HeldFileWrites&) = delete;
    HeldFileWrites& operator=(const HeldFileWrites&) = delete;

    // Puts every record written so far on the disk; false when one of them could not be, which has been told.
    [[nodiscard]] bool Flush();

private:
    HeldFileReads reads;
};

// Runs the work with writes held and flushes them however it ends. True when the flush held and, for work that
// returns bool, when the work was done too; a failed flush has been told.
template <class Work>
[[nodiscard]] bool WithHeldFileWrites(Work&& work)
{
    using Result = std::invoke_result_t<Work&>;
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>, "held work returns nothing or bool");
    HeldFileWrites writes;
    if constexpr (std::is_void_v<Result>) {
        work();
        return writes.Flush();
    } else {
        const bool done = work();
        return writes.Flush() && done;
    }
}

// Replaces the file by count copies of the record.
bool CreateRecords(const RecordPlace& place, std::span<const std::byte> record, int count);

// False, with a message and the database marked damaged, for a record of a newer format than this program's. While
// the repair runs it is only false.
bool CheckFileVersion(int recordVersion, int programVersion);
