/*
 * Keeps records of edition TS as blocks of bytes, gives them their new contents, and reads and
 * writes them without any scrambling. Place finds the file for the other methods; for the two
 * funds it goes by a kind word inside the bytes, which Init therefore carries over.
 * UpgradeAdvancementTS turns a loaded advancement record of the older layout into the newer one,
 * building on what Init sets. As with edition 2006, FileSet decides whether a file belongs to the
 * current set.
 */
#include "convertln/records_ts.h"

#include "convertln/old_records.h"
#include "kvl/foundation/text/format.h"

namespace {

void FillInts(RecordTS& record, std::size_t offset, int count, std::int32_t value, std::int32_t step = 0)
{
    for (int i = 0; i < count; ++i)
        record.SetInt(offset + 4 * i, value + step * i);
}

// Position 1 and the numbers first.. in positions 1 to count.
void NewOrder(RecordTS& record, std::size_t order, int count, int first)
{
    record.SetInt(AtTS::IndexPosition, 1);
    // Entry 0 of the order stays zero, so the first number goes one integer further on.
    FillInts(record, order + 4, count, first, 1);
}

} // namespace

// Any set but the active one gets the archive's extension.
QString OlderExtensionTS(DataSet set)
{
    return set == DataSet::Active ? ".ln2" : ".ln2a";
}

QString FileNameTS(FileTS file, int den)
{
    // Den files keep this extension whatever ExtensionTS holds, and count from 1: den 0 gives 01.
    if (file == FileTS::DenActiv)
        return Format("%s%02d.ln21", InfoOf(file).name, den + 1);
    return InfoOf(file).name + ExtensionTS;
}

RecordTS::RecordTS(FileTS file) : ByteRecord(InfoOf(file).size), file(file)
{
    Init();
    // Init carries the kind word over but does not choose it. Set once here, the adult kind
    // outlasts later calls of Init.
    if (file == FileTS::AdultFund)
        SetInt(AtTS::FundKind, 1);
}

void RecordTS::Init()
{
    const bool fund = file == FileTS::ScoutFund || file == FileTS::AdultFund;
    // Must be read before the fill wipes it. Other records have no kind word, so nothing is read
    // from them.
    const std::int32_t kind = fund ? Int(AtTS::FundKind) : 0;
    std::ranges::fill(bytes, std::byte(0));
    switch (file) {
    case FileTS::ScoutIndex:
        NewOrder(*this, AtTS::IndexOrder, ScoutsTS, 0);
        break;
    case FileTS::AdultIndex:
        NewOrder(*this, AtTS::IndexOrder, AdultsTS, 0);
        break;
    case FileTS::POCIndex:
        NewOrder(*this, AtTS::IndexOrder, POCsTS, 0);
        break;
    case FileTS::ScoutData:
        SetInt(AtTS::ScoutHousehold, -1);
        break;
    case FileTS::ParentData:
        // Records are numbered from 0, so a link to none must be -1; a zero left by the fill would
        // name the first record.
        for (const std::size_t link : {316, 320, 644, 648, 1308, 1312, 1740})
            SetInt(link, -1);
        for (const std::size_t relation : {296, 300, 628, 632})
            SetInt(relation, 1);
        SetInt(624, 2);
        SetInt(1288, 11);
        FillInts(*this, AtTS::HouseholdScouts, 10, -1);
        break;
    case FileTS::AdvancementOld:
        FillInts(*this, AtTS::OldBadgeNumbers, BadgeSlotsTS, -1);
        break;
    case FileTS::Advancement:
        FillInts(*this, AtTS::BadgeNumbers, BadgeSlotsTS, -1);
        // Marks the newer layout, so that UpgradeAdvancementTS leaves a new record alone.
        SetInt(AtTS::AdvancementLayout, 1);
        break;
    case FileTS::ScoutFund:
    case FileTS::AdultFund:
        SetInt(AtTS::FundKind, kind);
        break;
    case FileTS::AdultData:
        SetInt(780, -1);
        SetInt(784, -1);
        FillInts(*this, AtTS::AdultPositionDens, 4, NoDenTS);
        break;
    case FileTS::POCData:
        SetInt(896, -1);
        SetInt(900, -1);
        break;
    case FileTS::Activity:
        NewOrder(*this, AtTS::ActivityOrder, DenLevelTS ? DenActivitiesTS : PackActivitiesTS, 0);
        break;
    case FileTS::DenActiv:
        // The den's numbers start where the pack's end, so the two ranges do not overlap.
        NewOrder(*this, AtTS::DenActivityOrder, DenActivitiesTS, PackActivitiesTS);
        break;
    case FileTS::UnitInfo:
        FillInts(*this, AtTS::UnitScoutDen, ScoutsTS, NoDenTS);
        for (int den = 0; den < DensTS; ++den)
            SetText(AtTS::UnitDenNames + 8 * den, 8, Format("Den %d", den + 1));
        SetText(14906, 3, "US");
        for (int i = 0; const int value : {1, 1, 3, 4, 1, 3, 4})
            SetInt(15156 + 4 * i++, value);
        break;
    case FileTS::RecharterInfo:
        for (int i = 0; const int fee : {700, 100, 900, 2000})
            SetInt(4 * i++, fee);
        break;
    case FileTS::UserList:
        SetUserListDefaultsTS(*this);
        break;
    case FileTS::ParentIndex:
    case FileTS::Attend:
        break;
    }
}

// The name is worked out on each call: a ScoutFund object whose kind word is not zero uses the
// file of AdultFund. Size, record count and set still come from the object's own type.
RecordPlace RecordTS::Place(const QString& folder, int number) const
{
    const FileTSInfo& info = InfoOf(file);
    const bool den = file == FileTS::DenActiv;
    const bool fund = file == FileTS::ScoutFund || file == FileTS::AdultFund;
    // The kind word names a fund's file, whichever object holds it.
    const QString name = fund ? InfoOf(Int(AtTS::FundKind) ? FileTS::AdultFund : FileTS::ScoutFund).name + ExtensionTS
                              : FileNameTS(file, den ? number : 0);
    return {.folder = folder,
            .name = name,
            .number = den ? 0 : number,
            .last = info.count - 1,
            .inSet = info.InSet(FileSet) && (!den || InRangeTS(number, DensTS)),
            .report = false};
}

bool RecordTS::Read(const QString& folder, int number)
{
    // Fixed before the read, which can replace the kind word the name depends on.
    const RecordPlace place = Place(folder, number);
    // A file outside the current set counts as read, and the record stays as it was.
    return !place.inSet || ReadOldRecord(place, bytes) == OldRead::Done;
}

OldRead RecordTS::ReadQuietly(const QString& folder, int number)
{
    const RecordPlace place = Place(folder, number);
    return place.inSet ? ReadOldRecord(place, bytes, false) : OldRead::Done;
}

OldRead RecordTS::ReadOrNote(const QString& folder, int number, const QString& outcome)
{
    const OldRead read = ReadQuietly(folder, number);
    // For a fund, Init keeps the kind word, from which Place below takes the name for the note.
    if (read == OldRead::Unreadable)
        Init();
    return NoteIfUnreadable(read, Place(folder, number), outcome);
}

bool RecordTS::Write(const QString& folder, int number) const
{
    std::vector<std::byte> stored = bytes;
    return DataFile(FileOperation::Write, Place(folder, number), stored);
}

bool RecordTS::Create(const QString& folder, int number)
{
    Init();
    const RecordPlace place = Place(folder, number);
    // Attend is created with all its records in one call, and a set that does not hold it counts
    // as success.
    if (file == FileTS::Attend)
        return !place.inSet || CreateRecords(place, bytes, InfoOf(file).count);
    return DataFile(FileOperation::Create, place, bytes);
}

void UpgradeAdvancementTS(RecordTS& advancement)
{
    // Makes a second call harmless; moving the fields of a newer record again would take them from
    // the wrong offsets.
    if (advancement.Int(AtTS::AdvancementLayout) >= 1)
        return;
    // The moves need the old bytes as their source, and Init wipes the record's own.
    const std::vector<std::byte> old(advancement.Bytes().begin(), advancement.Bytes().end());
    // Fields that no move fills keep the values of a new record, such as -1 for a badge number.
    advancement.Init();
    Apply(AdvancementMovesTS, advancement.Bytes(), old);
    // The Webelos and Arrow of Light lists each gained a requirement before their last.
    for (const auto& [added, before] : {std::pair{5245, 5236}, std::pair{5353, 5344}}) {
        // The date must move before its place is overwritten: the one at 5236 goes to 5245, then
        // 5236 becomes "N/A". The same happens from 5344 to 5353.
        std::ranges::copy(advancement.Bytes(before, DateWidth), advancement.Bytes(added, DateWidth).begin());
        advancement.SetText(before, DateWidth, "N/A");
    }
    advancement.SetInt(AtTS::AdvancementLayout, 1);
}
