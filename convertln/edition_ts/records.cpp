#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "convertln/edition_ts/unit_layouts.h"

#include "convertln/edition_record.h"
#include "kvl/foundation/text/format.h"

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
        record.NewOrder(AtTS::IndexOrder, ScoutsTS, 0);
        break;
    case FileTS::AdultIndex:
        record.NewOrder(AtTS::IndexOrder, AdultsTS, 0);
        break;
    case FileTS::POCIndex:
        record.NewOrder(AtTS::IndexOrder, POCsTS, 0);
        break;
    case FileTS::ScoutData:
        record.SetInt(AtTS::ScoutHousehold, -1);
        break;
    case FileTS::ParentData:
        for (const std::size_t link : {316, 320, 644, 648, 1308, 1312, 1740})
            record.SetInt(link, -1);
        for (const std::size_t relation : {296, 300, 628, 632})
            record.SetInt(relation, 1);
        record.SetInt(624, 2);
        record.SetInt(1288, 11);
        record.FillInts(AtTS::HouseholdScouts, 10, -1);
        break;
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
    case FileTS::AdultData:
        record.SetInt(780, -1);
        record.SetInt(784, -1);
        record.FillInts(AtTS::AdultPositionDens, 4, NoDenTS);
        break;
    case FileTS::POCData:
        record.SetInt(896, -1);
        record.SetInt(900, -1);
        break;
    case FileTS::Activity:
        NewOrder(record.As<ACTIVITY_TS>(), DenLevelTS ? DenActivitiesTS : PackActivitiesTS, 0);
        break;
    case FileTS::DenActiv:
        NewOrder(record.As<DEN_ACTIV_TS>(), DenActivitiesTS, PackActivitiesTS);
        break;
    case FileTS::UnitInfo: {
        auto& unit = record.As<UNIT_INFO_TS>();
        unit.scoutDen.fill(NoDenTS);
        for (int den = 0; den < DensTS; ++den)
            unit.denNames[den] = Format("Den %d", den + 1);
        unit.defaultCountry = "US";
        unit.addressFormat = 1;
        unit.includeAreaCode = 1;
        unit.scoutPhoneTypes = {3, 4};
        unit.adultPhoneTypes = {1, 3, 4};
        break;
    }
    case FileTS::RecharterInfo: {
        auto& recharter = record.As<RECHARTER_INFO_TS>();
        recharter.registrationFee = 700;
        recharter.transferFee = 100;
        recharter.magazineFee = 900;
        recharter.charterFee = 2000;
        break;
    }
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
