/*
 * Keeps a record of edition 2006 as a block of bytes, sized by its file's entry in Files2006, and
 * moves it between memory and disk. Init gives the block the contents of a new record, Place turns
 * a folder and number into a file name and record position, and Load, Write and Create hand that
 * place to the shared file functions. The bytes in memory are plain: scrambled files are decrypted
 * after reading and encrypted in a copy before writing. Place consults the global FileSet, so the
 * set must be chosen before a record is read or written.
 */
#include "convertln/records_2006.h"

#include "convertln/conversion_notes.h"
#include "convertln/mapping.h"
#include "convertln/old_records.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include "kvl/foundation/text/format.h"
#include <cstring>

namespace {

// Offsets count bytes, so entries lie 4 apart: offset 12 with count 5 sets the integers at 12, 16,
// 20, 24 and 28.
void FillInts(Record2006& record, std::size_t offset, int count, std::int32_t value, std::int32_t step = 0)
{
    for (int i = 0; i < count; ++i)
        record.SetInt(offset + 4 * i, value + step * i);
}

// Position 1 and the numbers first.. in order entries 1 to count.
void NewOrder(Record2006& record, std::size_t position, std::size_t order, int count, int first)
{
    record.SetInt(position, 1);
    // Entry 0 is skipped and stays zero. With the order at 8 and 250 scouts, entry 1 at 12 holds 0
    // and entry 250 at 1008 holds 249.
    FillInts(record, order + 4, count, first, 1);
}

} // namespace

QString FileName2006(File2006 file, int den)
{
    // Dens count from 0 but their files from 1: den 0 is DenActiv01.ln3, den 29 is DenActiv30.ln3.
    if (file == File2006::DenActiv)
        return Format("%s%02d.ln3", InfoOf(file).name, den + 1);
    return InfoOf(file).name + Extension2006;
}

Record2006::Record2006(File2006 file) : ByteRecord(InfoOf(file).size), file(file)
{
    Init();
}

void Record2006::Init()
{
    // Init also runs on used records, from ReadOrNote and Create, so the old contents must go
    // first. The cases below then set only what is not zero.
    std::ranges::fill(bytes, std::byte(0));
    switch (file) {
    case File2006::ScoutIndex:
        NewOrder(*this, 0, At2006::IndexOrder, Scouts2006, 0);
        break;
    case File2006::AdultIndex:
        NewOrder(*this, 0, At2006::IndexOrder, Adults2006, 0);
        break;
    case File2006::POCIndex:
        NewOrder(*this, 0, At2006::IndexOrder, Adults2006, 0);
        // The order's entries 0 to 500 fill 501 integers from 8, so this array starts right behind
        // them at 2012.
        FillInts(*this, 2012, Adults2006, -1);
        break;
    case File2006::ScoutData:
        SetInt(At2006::ScoutHousehold, -1);
        SetText(4568, 20, "10");
        break;
    case File2006::ParentData:
        for (const std::size_t person : {0, 600, 1576}) {
            SetInt(person + 336, -1);
            SetInt(person + 340, -1);
        }
        SetInt(312, 1);
        SetInt(316, 1);
        SetInt(912, 2);
        SetInt(916, 1);
        SetInt(920, 1);
        SetInt(1888, 11);
        FillInts(*this, 2576, 10, -1);
        SetInt(2616, -1);
        break;
    case File2006::AdultData:
        SetInt(748, -1);
        SetInt(752, -1);
        // Dens run from 0 to 29, so 30 names none, while a zero would name the first den.
        FillInts(*this, 1096, 4, Dens2006);
        SetText(12392, 20, "10");
        break;
    case File2006::POCData:
        for (const std::size_t link : {840, 1444, 1448, 1452})
            SetInt(link, -1);
        break;
    case File2006::ScoutFund:
    case File2006::AdultFund:
        // The comparison gives 0 for ScoutFund and 1 for AdultFund, stored in the last integer of
        // the 18356 bytes.
        SetInt(18352, file == File2006::AdultFund);
        break;
    case File2006::Activity:
        NewOrder(*this, 0, At2006::ActivityOrder, PackActivities2006, 0);
        break;
    case File2006::DenActiv:
        // Den activities are numbered on from the pack's: entries 1 to 100 hold 500 to 599.
        NewOrder(*this, 0, At2006::DenActivityOrder, DenActivities2006, PackActivities2006);
        break;
    case File2006::UnitInfo:
        FillInts(*this, At2006::UnitScoutDen, Scouts2006, Dens2006);
        for (int den = 0; den < Dens2006; ++den)
            SetText(7140 + 8 * den, 8, Format("Den %d", den + 1));
        SetText(132898, 3, "US");
        for (int i = 0; const int value : {1, 1, 3, 4, 1, 3, 4})
            SetInt(133296 + 4 * i++, value);
        break;
    case File2006::RecharterInfo:
        for (int i = 0; const int fee : {1000, 100, 1200, 2000})
            SetInt(4 * i++, fee);
        break;
    case File2006::TourPermit:
        FillInts(*this, 12, 5, -1);
        break;
    case File2006::DBAccess:
        FillInts(*this, 10524, 32, -1);
        FillInts(*this, 10652, 32, -1);
        ResetAdministrator();
        break;
    case File2006::Advancement:
        SetInt(31356, 1);
        SetText(33752, 20, "10");
        break;
    case File2006::UserList:
        SetUserListDefaults2006(*this);
        break;
    case File2006::ParentIndex:
    case File2006::Attend:
        break;
    }
}

void Record2006::ResetAdministrator()
{
    SetInt(10652, -1);
    SetInt(10780, 1);
    // Each array has 32 integers, hence the step of 128 bytes. Entry 0 is set at 11908, 12036 and
    // so on to 12548, whose array ends with the record at 12676.
    for (int array = 0; array < 6; ++array)
        SetInt(11908 + 128 * array, 1);
}

RecordPlace Record2006::Place(const QString& folder, int number) const
{
    const File2006Info& info = InfoOf(file);
    const bool den = file == File2006::DenActiv;
    // A den's number picks the file, which holds a single record: den 3 becomes record 0 of
    // DenActiv04.ln3.
    return {.folder = folder,
            .name = FileName2006(file, den ? number : 0),
            .number = den ? 0 : number,
            .last = info.count - 1,
            .inSet = info.InSet(FileSet) && (!den || InRange2006(number, Dens2006)),
            .report = false};
}

// With tell false, CheckFileVersion is not called, and an advancement record whose first integer
// is above 0 counts as unreadable at once.
OldRead Record2006::Load(const QString& folder, int number, bool tell)
{
    const RecordPlace place = Place(folder, number);
    // A file the current set does not hold counts as done, and the record keeps the contents it
    // had.
    if (!place.inSet)
        return OldRead::Done;
    if (const OldRead read = ReadOldRecord(place, bytes, tell); read != OldRead::Done)
        return read;
    if (InfoOf(file).scrambled)
        DecryptRecord(bytes, place.number);
    // The rights of entry 0 are set again after each read, whatever the file holds for them.
    if (file == File2006::DBAccess)
        ResetAdministrator();
    // A record of a newer format than edition 2006 knows is of no edition that can be converted.
    if (file == File2006::Advancement && Int(0) > 0 && (!tell || !CheckFileVersion(Int(0), 0)))
        return OldRead::Unreadable;
    return OldRead::Done;
}

bool Record2006::Read(const QString& folder, int number)
{
    // Every failure is told here: the converter goes on, and the user must know what it could not read.
    return Load(folder, number, true) == OldRead::Done;
}

OldRead Record2006::ReadOrNote(const QString& folder, int number, const QString& outcome)
{
    const OldRead read = Load(folder, number, false);
    // Also drops an advancement record that was read whole but refused for its version.
    if (read == OldRead::Unreadable)
        Init();
    return NoteIfUnreadable(read, Place(folder, number), outcome);
}

bool Record2006::Write(const QString& folder, int number) const
{
    const RecordPlace place = Place(folder, number);
    // The object must stay plain for further use, so only this copy is encrypted.
    std::vector<std::byte> stored = bytes;
    if (InfoOf(file).scrambled)
        EncryptRecord(stored, place.number);
    return DataFile(FileOperation::Write, place, stored);
}

bool Record2006::Create(const QString& folder, int number)
{
    Init();
    RecordPlace place = Place(folder, number);
    std::vector<std::byte> stored = bytes;
    if (InfoOf(file).scrambled)
        EncryptRecord(stored, 0);
    if (!DataFile(FileOperation::Create, place, stored))
        return false;
    // The loop runs for Attend alone and adds records 1 to 599 with the same bytes.
    for (place.number = 1; file == File2006::Attend && place.number < InfoOf(file).count; ++place.number) {
        if (!DataFile(FileOperation::Write, place, stored))
            return false;
    }
    return true;
}
