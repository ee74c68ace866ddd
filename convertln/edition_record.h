#pragma once

#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/text/fixed_text.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// Whether a number that an older file gives lies from 0 up to the count it may reach: a record number, a den, a slot.
constexpr bool InCount(int number, int count)
{
    return number >= 0 && number < count;
}

// A row of the file table of edition TS or edition 2006: the file's name, its records' size and count, the sets that
// hold it and whether its records are scrambled.
struct EditionFileInfo {
    const char* name;
    std::size_t size;
    int count;
    bool everySet; // else the active set alone holds it
    bool scrambled = false;

    bool InSet(DataSet set) const { return everySet ? set != DataSet::Program : set == DataSet::Active; }
};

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

// The bytes of one record of an older edition. Its fields are named by the edition's layouts (As), which are file
// formats; a field beyond the record is a fault of the converter, never of a file, and stops the program.
class ByteRecord {
public:
    // The record as its layout, the struct whose bytes are the record's. A layout that is not the record's file
    // stops the program.
    template <class Layout>
    const Layout& As() const
    {
        static_assert(std::is_trivially_copyable_v<Layout> && std::is_standard_layout_v<Layout>);
        CheckLayout(sizeof(Layout));
        return *std::launder(reinterpret_cast<const Layout*>(bytes.data()));
    }
    template <class Layout>
    Layout& As()
    {
        return const_cast<Layout&>(std::as_const(*this).As<Layout>());
    }
    // Where a field of the layout lies in the record.
    std::size_t OffsetOf(const void* field, std::size_t size) const;
    // The whole record, as a table of copies reads and writes it.
    std::span<const std::byte> Bytes() const { return bytes; }
    std::span<std::byte> Bytes() { return bytes; }

protected:
    explicit ByteRecord(std::size_t size) : bytes(size) {}
    void CheckLayout(std::size_t size) const;
    // Up to its terminator, cut short by one byte kept for it.
    QString Text(std::size_t offset, std::size_t width) const;
    // Up to its terminator, the whole width or the record's end: for an edition whose texts may fill their field.
    QString WholeText(std::size_t offset, std::size_t width) const;

    std::vector<std::byte> bytes;
};

// The first entries of a list of texts, one for each text given, which the list must have room for.
template <std::size_t Width, std::size_t Count>
void SetTexts(std::array<FixedText<Width>, Count>& list, std::span<const char* const> texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        list.at(i) = texts[i];
}

// The order of a new record of a layout with a current position and an order list: position 1, and the numbers
// first.. in entries 1 to count.
template <class Layout>
void NewOrder(Layout& record, int count, int first)
{
    record.position = 1;
    for (int entry = 1; entry <= count; ++entry)
        record.order[std::size_t(entry)] = first + entry - 1;
}

// A new name index of an older edition: position 1, and the record numbers from 0 in order after it.
template <class Index>
void NewIndex(ByteRecord& record)
{
    Index& index = record.As<Index>();
    NewOrder(index, int(index.order.size()) - 1, 0);
}

// One record of a file of an older edition, over the edition's table. The edition names its kind of file (File, with
// InfoOf giving each one's size and count) and says what the record cannot know alone:
//   static QString Name(const ByteRecord& record, File file, bool archive, int den);
//   static bool InSet(File file);           whether the current set holds the file
//   static bool Scrambled(File file);
//   static void Init(ByteRecord& record, File file);   a new record, whatever the bytes held before
//   static void New(ByteRecord& record, File file);    what a record made anew holds beyond that
//   static OldRead AfterRead(ByteRecord& record, File file, bool tell);
//   static bool ReadOutsideDens(int den);   what a read of a den beyond them gives
//   static constexpr File denFile;          one file for each den, numbered by the den
//   static constexpr int dens;
//   static constexpr File attendFile;       made anew with all its records
//   static constexpr bool textsFillTheirWidth;
//   static constexpr bool namesArchives;    an archive keeps files of its own names
template <class Edition>
class EditionRecord : public ByteRecord {
public:
    using FileKind = typename Edition::File;
    using Range = std::optional<std::pair<int, int>>;

    explicit EditionRecord(FileKind file) : ByteRecord(InfoOf(file).size), file(file)
    {
        Init();
        Edition::New(*this, file);
    }
    EditionRecord(FileKind file, bool archive) requires Edition::namesArchives : EditionRecord(file)
    {
        this->archive = archive;
    }

    FileKind File() const { return file; }
    void Init() { Edition::Init(*this, file); }

    // A text of the record's layout, read as the edition kept its texts.
    template <std::size_t N>
    QString Text(const FixedText<N>& field) const
    {
        return Text(field, N);
    }
    // The same over the width given: cut to it, or on past the field's end where the edition let its texts run on.
    template <std::size_t N>
    QString Text(const FixedText<N>& field, std::size_t width) const
    {
        const std::size_t offset = OffsetOf(&field, N);
        return Edition::textsFillTheirWidth ? WholeText(offset, width) : ByteRecord::Text(offset, width);
    }

    // The number is the record's, or the den's for the den's file. A failure is shown and only returned: the
    // converter goes on with its other areas. So is a number outside the records that the file holds, or outside
    // the range when one is given.
    bool Read(const QString& folder, int number = 0, Range range = {})
    {
        if (file == Edition::denFile && (number < 0 || number >= Edition::dens))
            return Edition::ReadOutsideDens(number);
        return Load(folder, number, range, true) == OldRead::Done;
    }
    // Shows only a file that cannot be opened.
    OldRead ReadQuietly(const QString& folder, int number, Range range = {})
    {
        return Load(folder, number, range, false);
    }
    // A record that the conversion carries without: one that cannot be read is left new and noted for the end of
    // the run with what became of it. Only a file that cannot be opened is told at once.
    OldRead ReadOrNote(const QString& folder, int number, const QString& outcome, Range range = {})
    {
        const OldRead read = Load(folder, number, range, false);
        if (read == OldRead::Unreadable)
            Init();
        return NoteIfUnreadable(read, Place(folder, number, range), outcome);
    }
    // The file of the record, or of the den's record, in the folder.
    QString PathIn(const QString& folder, int number = 0) const
    {
        const RecordPlace place = Place(folder, number, {});
        return BuildPath(place.name, place.folder, FileSet);
    }
    bool Write(const QString& folder, int number = 0) const
    {
        const RecordPlace place = Place(folder, number, {});
        std::vector<std::byte> stored = Stored(place.number);
        return DataFile(FileOperation::Write, place, stored);
    }
    // The file anew with new records: all of them for the attendance, else one.
    bool Create(const QString& folder, int number = 0)
    {
        Init();
        const RecordPlace place = Place(folder, number, {});
        std::vector<std::byte> stored = Stored(0);
        if (file == Edition::attendFile)
            return CreateRecords(place, stored, InfoOf(file).count);
        return DataFile(FileOperation::Create, place, stored);
    }

private:
    RecordPlace Place(const QString& folder, int number, Range range) const
    {
        const bool den = file == Edition::denFile;
        const int last = InfoOf(file).count - 1;
        const auto [first, upTo] = range.value_or(std::pair{0, last});
        // The files are an older edition's and nothing of this program's: a failure marks no database damaged.
        return {.folder = folder,
                .name = Edition::Name(*this, file, archive, den ? number : 0),
                .number = den ? 0 : number,
                .first = std::max(first, 0),
                .last = std::min(upTo, last),
                .inSet = Edition::InSet(file) && (!den || (number >= 0 && number < Edition::dens)),
                .marksDamaged = false};
    }

    OldRead Load(const QString& folder, int number, Range range, bool tell)
    {
        const RecordPlace place = Place(folder, number, range);
        if (!place.inSet)
            return OldRead::Done;
        if (const OldRead read = ReadOldRecord(place, bytes, tell); read != OldRead::Done)
            return read;
        if (Edition::Scrambled(file))
            DecryptRecord(bytes, place.number);
        return Edition::AfterRead(*this, file, tell);
    }

    std::vector<std::byte> Stored(int number) const
    {
        std::vector<std::byte> stored = bytes;
        if (Edition::Scrambled(file))
            EncryptRecord(stored, number);
        return stored;
    }

    FileKind file;
    bool archive = false;
};

// A den's activities between its own record's columns and the pack's, where they follow the pack's own activities.
// each(to, from, copy) calls copy(to column, from column) for every column of the edition's two activity records.
template <class Den, class Pack, class Each>
void CopyDenIntoPack(const Den& den, Pack& pack, int packActivities, Each each)
{
    each(pack, den,
         [packActivities](auto& to, const auto& from) { std::ranges::copy(from, to.begin() + packActivities); });
}
template <class Pack, class Den, class Each>
void CopyDenOutOfPack(const Pack& pack, Den& den, int packActivities, Each each)
{
    each(den, pack, [packActivities](auto& to, const auto& from) {
        std::copy_n(from.begin() + packActivities, to.size(), to.begin());
    });
}

// Writes the pack's activities without those of any den when the den is none of the edition's, else the den's alone
// into its own file: its columns and its part of the order.
template <class Pack, class Den, class Edition, class Each>
bool WriteActivitiesApart(EditionRecord<Edition>& record, const QString& folder, int den, int packActivities, Each each)
{
    auto& activities = record.template As<Pack>();
    if (!InCount(den, Edition::dens)) {
        const EditionRecord<Edition> empty(Edition::denFile);
        CopyDenIntoPack(empty.template As<Den>().columns, activities.columns, packActivities, each);
        std::fill(activities.order.begin() + packActivities + 1, activities.order.end(), 0);
        return record.Write(folder);
    }
    EditionRecord<Edition> denRecord(Edition::denFile);
    auto& denActivities = denRecord.template As<Den>();
    CopyDenOutOfPack(activities.columns, denActivities.columns, packActivities, each);
    const int denSlots = int(denActivities.order.size()) - 1;
    std::copy_n(activities.order.begin() + 1, denSlots, denActivities.order.begin() + 1);
    denActivities.count = activities.count;
    return denRecord.Write(folder, den);
}
