#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"

#include "convertln/edition_record.h"
#include "kvl/foundation/text/format.h"

namespace {

void NewPerson(PERSON_TS& person, std::int32_t relation, std::int32_t guardian)
{
    person.adultLink = -1;
    person.pocLink = -1;
    person.relation = relation;
    person.guardian = guardian;
}

} // namespace

QString OlderExtensionTS(DataSet set)
{
    return set == DataSet::Active ? ".ln2" : ".ln2a";
}

QString FileNameTS(FileTS file, int den)
{
    if (file == FileTS::DenActiv)
        return Format("%s%02d.ln21", InfoOf(file).name, den + 1);
    return InfoOf(file).name + ExtensionTS;
}

QString EditionTS::Name(const ByteRecord& record, FileTS file, bool, int den)
{
    // The kind word names a fund's file, whichever object holds it.
    if (file == FileTS::ScoutFund || file == FileTS::AdultFund)
        return InfoOf(record.Int(AtTS::FundKind) ? FileTS::AdultFund : FileTS::ScoutFund).name + ExtensionTS;
    return FileNameTS(file, den);
}

void EditionTS::New(ByteRecord& record, FileTS file)
{
    if (file == FileTS::AdultFund)
        record.SetInt(AtTS::FundKind, 1);
}

void EditionTS::Init(ByteRecord& record, FileTS file)
{
    const bool fund = file == FileTS::ScoutFund || file == FileTS::AdultFund;
    const std::int32_t kind = fund ? record.Int(AtTS::FundKind) : 0;
    std::ranges::fill(record.Bytes(), std::byte(0));
    switch (file) {
    case FileTS::ScoutIndex:
        NewIndex<SCOUT_INDEX_TS>(record);
        break;
    case FileTS::AdultIndex:
        NewIndex<ADULT_INDEX_TS>(record);
        break;
    case FileTS::POCIndex:
        NewIndex<POC_INDEX_TS>(record);
        break;
    case FileTS::ScoutData:
        record.As<SCOUT_DATA_TS>().household = -1;
        break;
    case FileTS::ParentData: {
        PARENT_DATA_TS& household = record.As<PARENT_DATA_TS>();
        // Father, mother and other, the parents guardians; the second parent is a woman.
        NewPerson(household.parent1, 1, 1);
        NewPerson(household.parent2, 2, 1);
        NewPerson(household.altRelative, 11, 0);
        household.parent2.sex = 1;
        household.recordNumber = -1;
        household.scouts.fill(-1);
        break;
    }
    case FileTS::AdvancementOld:
        record.FillInts(AtTS::OldBadgeNumbers, BadgeSlotsTS, -1);
        break;
    case FileTS::Advancement:
        record.FillInts(AtTS::BadgeNumbers, BadgeSlotsTS, -1);
        record.SetInt(AtTS::AdvancementLayout, 1);
        break;
    case FileTS::ScoutFund:
    case FileTS::AdultFund:
        record.SetInt(AtTS::FundKind, kind);
        break;
    case FileTS::AdultData: {
        ADULT_DATA_TS& adult = record.As<ADULT_DATA_TS>();
        adult.householdLink = -1;
        adult.pocLink = -1;
        adult.positions.den.fill(NoDenTS);
        break;
    }
    case FileTS::POCData:
        record.As<POC_DATA_TS>().householdLink = -1;
        record.As<POC_DATA_TS>().adultLink = -1;
        break;
    case FileTS::Activity:
        record.NewOrder(AtTS::ActivityOrder, DenLevelTS ? DenActivitiesTS : PackActivitiesTS, 0);
        break;
    case FileTS::DenActiv:
        record.NewOrder(AtTS::DenActivityOrder, DenActivitiesTS, PackActivitiesTS);
        break;
    case FileTS::UnitInfo:
        record.FillInts(AtTS::UnitScoutDen, ScoutsTS, NoDenTS);
        for (int den = 0; den < DensTS; ++den)
            record.SetText(AtTS::UnitDenNames + 8 * den, 8, Format("Den %d", den + 1));
        record.SetText(14906, 3, "US");
        for (int i = 0; const int value : {1, 1, 3, 4, 1, 3, 4})
            record.SetInt(15156 + 4 * i++, value);
        break;
    case FileTS::RecharterInfo:
        for (int i = 0; const int fee : {700, 100, 900, 2000})
            record.SetInt(4 * i++, fee);
        break;
    case FileTS::UserList:
        SetUserListDefaultsTS(record);
        break;
    case FileTS::ParentIndex:
    case FileTS::Attend:
        break;
    }
}

void UpgradeAdvancementTS(RecordTS& advancement)
{
    if (advancement.Int(AtTS::AdvancementLayout) >= 1)
        return;
    const std::vector<std::byte> old(advancement.Bytes().begin(), advancement.Bytes().end());
    advancement.Init();
    Apply(AdvancementMovesTS, advancement.Bytes(), old);
    // The Webelos and Arrow of Light lists each gained a requirement before their last.
    for (const auto& [added, before] : {std::pair{5245, 5236}, std::pair{5353, 5344}}) {
        std::ranges::copy(advancement.Bytes(before, DateWidth), advancement.Bytes(added, DateWidth).begin());
        advancement.SetText(before, DateWidth, "N/A");
    }
    advancement.SetInt(AtTS::AdvancementLayout, 1);
}
